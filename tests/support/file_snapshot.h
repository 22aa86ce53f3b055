// What a test must find unchanged: everything under a path, the path itself
// included, never followed through a symbolic link.
#pragma once

#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

#include <limits>

namespace zel::test {

// One sorted line per entry: path (relative to `root`), type and
// permissions, number of names and, for a regular file, size and checksum.
// Pipes are never opened. Nothing at all where nothing is. (Not the owner:
// a child program run as another user is handed its home first.) A file
// larger than `hashUpTo` bytes is not read: its line holds its size and its
// modification time, to the nanosecond, in place of the checksum.
inline QStringList Snapshot(const QString& root,
                            qint64 hashUpTo = std::numeric_limits<qint64>::max()) {
    QStringList paths{root};
    QDirIterator entries(root,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        paths << entries.next();
    }
    QStringList lines;
    for (const QString& path : paths) {
        struct stat status {};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
            continue;
        }
        QString line = QStringLiteral("%1 mode %2 links %3")
                           .arg(QDir(root).relativeFilePath(path))
                           .arg(status.st_mode, 0, 8)
                           .arg(status.st_nlink);
        if (S_ISREG(status.st_mode) && status.st_size > hashUpTo) {
            line += QStringLiteral(" size %1 modified %2.%3")
                        .arg(status.st_size)
                        .arg(status.st_mtim.tv_sec)
                        .arg(status.st_mtim.tv_nsec, 9, 10, QLatin1Char('0'));
        } else if (S_ISREG(status.st_mode)) {
            QFile file(path);
            QCryptographicHash hash(QCryptographicHash::Sha256);
            line += file.open(QIODevice::ReadOnly) && hash.addData(&file)
                        ? QStringLiteral(" size %1 sha256 %2")
                              .arg(status.st_size)
                              .arg(QString::fromLatin1(hash.result().toHex()))
                        : QStringLiteral(" unreadable");
        }
        lines << line;
    }
    lines.sort();
    return lines;
}

}  // namespace zel::test
