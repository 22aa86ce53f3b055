// Feeds arbitrary bytes to the settings file and reads them the way the
// reminder does: through IniSettingsStore, unscrambled, into
// ParseReminderDate. What must hold for any file: the store refuses exactly
// the files on which a fresh QSettings reports a format error and those
// larger than kLargestSettingsFile (and then leaves them byte for byte as
// they were, even when asked to write); on any
// other file it reads what a fresh QSettings reads, unscrambled; and a date
// it reads back is written and read again as the same date.
//
// The store's file lives in a configuration folder of the target's own,
// made at start-up; QSettings's own verdict comes from a copy under a name
// that no QSettings of the process has seen.
#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "shell/services/settings_store.h"
#include "shell/services/update_reminder.h"

namespace zel {
namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

QTemporaryDir* folder = nullptr;
qint64 files = 0;

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush())
        return false;
    // A time of its own for every version of the file, seconds apart:
    // QSettings rereads a file it has seen only when its size or its time,
    // to the millisecond, has changed.
    return file.setFileTime(QDateTime::fromSecsSinceEpoch(1000000000 + ++files),
                            QFileDevice::FileModificationTime);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

}  // namespace
}  // namespace zel

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zel::folder = new QTemporaryDir;
    zel::Require(zel::folder->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(zel::folder->filePath(QStringLiteral("config"))));
    zel::Require(QDir().mkpath(zel::folder->filePath(QStringLiteral("config/ZelOrbit"))));
    zel::Require(zel::IniSettingsStore::FileName() ==
                 zel::folder->filePath(QStringLiteral("config/ZelOrbit/ZelOrbit.ini")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zel;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString key = QLatin1String(kReminderDateKey);

    const QString probe = folder->filePath(QStringLiteral("probe-%1.ini").arg(files));
    Require(WriteFile(probe, bytes));
    QString expected;
    bool damaged = false;
    {
        const QSettings fresh(probe, QSettings::IniFormat);
        fresh.allKeys();
        damaged = fresh.status() == QSettings::FormatError || bytes.size() > kLargestSettingsFile;
        expected = UnscrambleSetting(
            fresh.value(QStringLiteral("Settings/") + ScrambleSetting(key)).toString());
    }
    Require(QFile::remove(probe));

    const QString fileName = IniSettingsStore::FileName();
    Require(WriteFile(fileName, bytes));
    IniSettingsStore store;
    const std::optional<QString> stored = store.Read(key);
    Require(stored.has_value() == !damaged);
    if (damaged) {
        Require(!store.Write(key, QStringLiteral("2024-03-05")));
        Require(ReadFile(fileName) == bytes);
        return 0;
    }
    Require(*stored == expected);
    const QDate date = ParseReminderDate(*stored);
    if (date.isValid()) {
        Require(ParseReminderDate(ReminderDateText(date)) == date);
    }
    return 0;
}
