// Feeds arbitrary contents, and odd kinds of file, to the single-instance
// lock file in the runtime folder and checks what must hold whatever stands
// under its name: a plain file of the user's, whatever it holds, is taken
// over at once when no one holds it, beside the one in the cache folder,
// then names its holder and keeps a second claimant out until the holder
// lets go; anything else (a folder, a link, a pipe, a hard link to another
// file) is left exactly as it was, and the lock is held in the cache folder
// alone, where it keeps a second claimant out just the same.
//
// Input layout: the first byte picks the kind of file (plain file, folder,
// link to a file, link to nothing, pipe, hard link to a file); the rest is
// the plain file's contents, or the linked file's.
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "shell/services/instance_lock.h"

namespace zel {
namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

QTemporaryDir* folder = nullptr;

QString Runtime() { return folder->filePath(QStringLiteral("runtime")); }
QString Cache() { return folder->filePath(QStringLiteral("cache")); }
QString LockFile() { return Runtime() + QStringLiteral("/ZelOrbit.lock"); }
QString CacheLockFile() { return Cache() + QStringLiteral("/ZelOrbit/ZelOrbit.lock"); }
QString Target() { return folder->filePath(QStringLiteral("target")); }

enum class Kind { File, Folder, Link, DanglingLink, Pipe, HardLink, Count };

bool WriteTarget(const QByteArray& contents) {
    QFile target(Target());
    return target.open(QIODevice::WriteOnly) && target.write(contents) == contents.size();
}

// What stands under `path`, not followed: which file, of what kind, with
// how many names, of what size.
QByteArray Status(const QString& path) {
    struct stat status {};
    Require(::lstat(QFile::encodeName(path).constData(), &status) == 0);
    return QByteArray::number(static_cast<qulonglong>(status.st_ino)) + ' ' +
           QByteArray::number(status.st_mode) + ' ' +
           QByteArray::number(static_cast<qulonglong>(status.st_nlink)) + ' ' +
           QByteArray::number(static_cast<qlonglong>(status.st_size));
}

QByteArray TargetContents() {
    QFile target(Target());
    return target.open(QIODevice::ReadOnly) ? target.readAll() : QByteArray("(unreadable)");
}

void Clear() {
    const QFileInfo lock(LockFile());
    if (lock.isDir() && !lock.isSymLink()) {
        Require(QDir(LockFile()).removeRecursively());
    } else if (lock.exists() || lock.isSymLink()) {
        Require(::unlink(QFile::encodeName(LockFile()).constData()) == 0);
    }
    if (QFileInfo::exists(Target())) Require(QFile::remove(Target()));
}

}  // namespace
}  // namespace zel

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zel::folder = new QTemporaryDir;
    zel::Require(zel::folder->isValid());
    zel::Require(QDir().mkpath(zel::Runtime()));
    zel::Require(::chmod(QFile::encodeName(zel::Runtime()).constData(), 0700) == 0);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(zel::Runtime()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(zel::Cache()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zel;
    if (size == 0) return 0;
    const auto kind = static_cast<Kind>(data[0] % static_cast<int>(Kind::Count));
    const QByteArray contents(reinterpret_cast<const char*>(data + 1),
                              static_cast<qsizetype>(size - 1));
    Clear();
    switch (kind) {
    case Kind::File: {
        QFile file(LockFile());
        Require(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size());
        break;
    }
    case Kind::Folder:
        Require(QDir().mkpath(LockFile()));
        break;
    case Kind::Link:
        Require(WriteTarget(contents));
        Require(QFile::link(Target(), LockFile()));
        break;
    case Kind::DanglingLink:
        Require(QFile::link(Target(), LockFile()));
        break;
    case Kind::Pipe:
        Require(::mkfifo(QFile::encodeName(LockFile()).constData(), 0600) == 0);
        break;
    case Kind::HardLink:
        Require(WriteTarget(contents));
        Require(::link(QFile::encodeName(Target()).constData(),
                       QFile::encodeName(LockFile()).constData()) == 0);
        break;
    case Kind::Count:
        break;
    }

    const QString program = QStringLiteral("ZelOrbit");
    InstanceLock first(program);
    InstanceLock second(program);
    if (kind != Kind::File) {
        const QByteArray before = Status(LockFile());
        Require(first.TryClaim() == InstanceLock::Claim::Held);
        Require(first.FilePaths() == QStringList{CacheLockFile()});
        Require(second.TryClaim() == InstanceLock::Claim::HeldByAnother);
        Require(Status(LockFile()) == before);
        if (kind == Kind::Link || kind == Kind::HardLink) Require(TargetContents() == contents);
        if (kind == Kind::DanglingLink) Require(!QFileInfo::exists(Target()));
        return 0;
    }
    Require(first.TryClaim() == InstanceLock::Claim::Held);
    Require(first.FilePaths() == QStringList({LockFile(), CacheLockFile()}));
    {
        QFile file(LockFile());
        Require(file.open(QIODevice::ReadOnly));
        Require(file.readAll() == QByteArray::number(static_cast<qint64>(::getpid())) + '\n');
    }
    Require(second.TryClaim() == InstanceLock::Claim::HeldByAnother);
    first.Release();
    Require(second.TryClaim() == InstanceLock::Claim::Held);
    Require(first.TryClaim() == InstanceLock::Claim::HeldByAnother);
    return 0;
}
