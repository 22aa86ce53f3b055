#include "shell/services/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QByteArray>
#include <QFile>

#include "shell/services/user_folders.h"

namespace zel {

namespace {

constexpr mode_t kPrivateMode = 0700;

// A file descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

int OpenFolder(const QByteArray& path, bool followLink) {
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
    int fd = -1;
    do {
        fd = ::open(path.constData(), flags);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool Owned(const struct stat& status) { return status.st_uid == ::geteuid(); }

// $XDG_RUNTIME_DIR, open, when it is the user's own with mode 0700. Like
// Qt's runtime location, a symbolic link to such a folder will do: the
// user's session sets the variable.
int OpenRuntimeFolder(const QString& /*programName*/, QString& path) {
    const QByteArray folder = RuntimeFolder();
    if (folder.isEmpty()) {
        return -1;
    }
    Descriptor fd(OpenFolder(folder, true));
    struct stat status {};
    if (!fd.IsOpen() || ::fstat(fd.get(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        !Owned(status) || (status.st_mode & 0777) != kPrivateMode) {
        return -1;
    }
    path = QFile::decodeName(folder);
    return fd.Release();
}

// Creates each missing folder of the absolute `path` with mode 0700, as the
// XDG base directory rules ask. Failures show when the folder is opened.
void MakeFolders(const QByteArray& path) {
    for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
        ::mkdir((slash < 0 ? path : path.left(slash)).constData(), kPrivateMode);
        if (slash < 0) {
            return;
        }
    }
}

// <cache folder>/<programName>, created if need be, open, when it is a
// folder of the user's own (not a symbolic link) that no one else may write
// to.
int OpenCacheFolder(const QString& programName, QString& path) {
    const QByteArray cache = CacheHome();
    if (cache.isEmpty()) {
        return -1;
    }
    const QByteArray folder = cache + '/' + QFile::encodeName(programName);
    MakeFolders(folder);
    Descriptor fd(OpenFolder(folder, false));
    struct stat status {};
    if (!fd.IsOpen() || ::fstat(fd.get(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        !Owned(status) || (status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return -1;
    }
    path = QFile::decodeName(folder);
    return fd.Release();
}

// The safe folders for the lock, in the order they are tried.
using FolderOpener = int (*)(const QString& programName, QString& path);
constexpr FolderOpener kLockFolders[] = {OpenRuntimeFolder, OpenCacheFolder};

QByteArray LockFileName(const QString& programName) {
    return QFile::encodeName(programName) + ".lock";
}

// The lock file in `folder`, created if need be, open, when it is sound: a
// regular file of the user's own that has no other name. The file is opened
// without following a symbolic link, without waiting on something that is
// no file (a pipe) and without changing it; anything else under its name, a
// hard link to one of the user's files included, is closed again untouched.
// Closed when the process starts another program.
int OpenLockFile(int folder, const QByteArray& name) {
    int opened = -1;
    do {
        opened = ::openat(folder, name.constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    } while (opened < 0 && errno == EINTR);
    Descriptor fd(opened);
    struct stat status {};
    if (!fd.IsOpen() || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        !Owned(status) || status.st_nlink != 1) {
        return -1;
    }
    return fd.Release();
}

// Names the holder on the file's first line. The text is written over the
// old one before the rest is cut off, so a reader never finds the file empty
// on the way.
void NameHolder(int fd) {
    const QByteArray text = QByteArray::number(static_cast<qint64>(::getpid())) + '\n';
    if (::pwrite(fd, text.constData(), static_cast<size_t>(text.size()), 0) == text.size()) {
        (void)::ftruncate(fd, text.size());
    }
}

}  // namespace

InstanceLock::InstanceLock(QString programName) : programName_(std::move(programName)) {}

InstanceLock::~InstanceLock() { Release(); }

InstanceLock::Claim InstanceLock::TryClaim() {
    if (IsHeld()) {
        return Claim::Held;
    }
    const QByteArray name = LockFileName(programName_);
    for (const FolderOpener openFolder : kLockFolders) {
        QString folderPath;
        const Descriptor folder(openFolder(programName_, folderPath));
        if (!folder.IsOpen()) {
            continue;
        }
        Descriptor file(OpenLockFile(folder.get(), name));
        if (!file.IsOpen()) {
            continue;
        }
        int locked = -1;
        do {
            locked = ::flock(file.get(), LOCK_EX | LOCK_NB);
        } while (locked != 0 && errno == EINTR);
        if (locked == 0) {
            NameHolder(file.get());
            fd_ = file.Release();
            filePath_ = folderPath + QLatin1Char('/') + QFile::decodeName(name);
            return Claim::Held;
        }
        if (errno == EWOULDBLOCK) {
            return Claim::HeldByAnother;
        }
    }
    return Claim::Unavailable;
}

void InstanceLock::Release() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
        filePath_.clear();
    }
}

}  // namespace zel
