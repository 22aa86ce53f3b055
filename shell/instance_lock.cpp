#include "instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QByteArray>
#include <QFile>

#include "user_folders.h"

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
int OpenRuntimeFolder(QString& path) {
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

// The safe folder for the lock, open, and its path; -1 when there is none.
int OpenLockFolder(const QString& programName, QString& path) {
    const int runtime = OpenRuntimeFolder(path);
    return runtime >= 0 ? runtime : OpenCacheFolder(programName, path);
}

QByteArray LockFileName(const QString& programName) {
    return QFile::encodeName(programName) + ".lock";
}

// The lock file in `folder`, created if need be: never through a symbolic
// link, and without waiting on something that is no file (a pipe). Closed
// when the process starts another program.
int OpenLockFile(int folder, const QByteArray& name) {
    int fd = -1;
    do {
        fd = ::openat(folder, name.constData(),
                      O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    return fd;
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
    QString folderPath;
    const Descriptor folder(OpenLockFolder(programName_, folderPath));
    if (!folder.IsOpen()) {
        return Claim::Unavailable;
    }
    Descriptor file(OpenLockFile(folder.get(), LockFileName(programName_)));
    struct stat status {};
    if (!file.IsOpen() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return Claim::Unavailable;
    }
    int locked = -1;
    do {
        locked = ::flock(file.get(), LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        return errno == EWOULDBLOCK ? Claim::HeldByAnother : Claim::Unavailable;
    }
    NameHolder(file.get());
    fd_ = file.Release();
    return Claim::Held;
}

void InstanceLock::Release() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

QString InstanceLock::FilePath() const {
    QString folderPath;
    const Descriptor folder(OpenLockFolder(programName_, folderPath));
    if (!folder.IsOpen()) {
        return {};
    }
    return folderPath + QLatin1Char('/') + QFile::decodeName(LockFileName(programName_));
}

}  // namespace zel
