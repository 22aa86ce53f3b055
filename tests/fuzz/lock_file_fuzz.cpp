// Feeds arbitrary contents, and odd kinds of file, to the single-instance
// lock file and checks what must hold whatever stands under its name: a
// plain file, whatever it holds, is taken over at once when no one holds it,
// then names its holder and keeps a second claimant out until the holder
// lets go; anything else (a folder, a link, a pipe) is never used, and
// nothing is created through a link.
//
// Input layout: the first byte picks the kind of file (plain file, folder,
// link to a file, link to nothing, pipe); the rest is the plain file's
// contents.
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

#include "instance_lock.h"

namespace zel {
namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

QTemporaryDir* folder = nullptr;

QString Runtime() { return folder->filePath(QStringLiteral("runtime")); }
QString LockFile() { return Runtime() + QStringLiteral("/ZelOrbit.lock"); }
QString Target() { return folder->filePath(QStringLiteral("target")); }

enum class Kind { File, Folder, Link, DanglingLink, Pipe, Count };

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
    case Kind::Link: {
        QFile target(Target());
        Require(target.open(QIODevice::WriteOnly) && target.write(contents) == contents.size());
        Require(QFile::link(Target(), LockFile()));
        break;
    }
    case Kind::DanglingLink:
        Require(QFile::link(Target(), LockFile()));
        break;
    case Kind::Pipe:
        Require(::mkfifo(QFile::encodeName(LockFile()).constData(), 0600) == 0);
        break;
    case Kind::Count:
        break;
    }

    const QString program = QStringLiteral("ZelOrbit");
    InstanceLock first(program);
    InstanceLock second(program);
    if (kind != Kind::File) {
        Require(first.TryClaim() == InstanceLock::Claim::Unavailable);
        Require(!first.IsHeld());
        if (kind == Kind::Link) {
            QFile target(Target());
            Require(target.open(QIODevice::ReadOnly) && target.readAll() == contents);
        }
        if (kind == Kind::DanglingLink) Require(!QFileInfo::exists(Target()));
        return 0;
    }
    Require(first.TryClaim() == InstanceLock::Claim::Held);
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
