#include "shell/services/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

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

// The safe folders for the lock, in the order FilePaths names them.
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
// A lock file that cannot be opened for writing (a folder on a read-only
// file system, a file the user made read-only) is opened for reading alone,
// if it is there: flock needs no write access, so copies still meet in it;
// only the holder's name is not written.
int OpenLockFile(int folder, const QByteArray& name) {
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int opened = -1;
    do {
        opened = ::openat(folder, name.constData(), O_RDWR | O_CREAT | kFlags, 0600);
    } while (opened < 0 && errno == EINTR);
    if (opened < 0 && (errno == EROFS || errno == EACCES)) {
        do {
            opened = ::openat(folder, name.constData(), O_RDONLY | kFlags);
        } while (opened < 0 && errno == EINTR);
    }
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

// Every folder that can hold a sound lock file is used, and its lock taken:
// two copies meet in any folder they share, whichever the other may lack.
// The locks are taken in the order of their files' identities, the same in
// every copy, without waiting: the first that another copy holds sends this
// one away, letting go of the ones it took. Of copies that start at the same
// moment, one always runs: a copy is sent away only by one that had taken
// every lock before the one they met, so following who sent whom away leads
// on through the order and ends at a copy that took all of its own.
InstanceLock::Claim InstanceLock::TryClaim() {
    if (IsHeld()) {
        return Claim::Held;
    }
    struct Candidate {
        int fd;
        QString path;
        std::pair<dev_t, ino_t> identity;
        bool locked;
    };
    // Each sound lock file once (two folders may be one), in folder order.
    std::vector<Candidate> candidates;
    const QByteArray name = LockFileName(programName_);
    for (const FolderOpener openFolder : kLockFolders) {
        QString folderPath;
        const Descriptor folder(openFolder(programName_, folderPath));
        if (!folder.IsOpen()) {
            continue;
        }
        Descriptor file(OpenLockFile(folder.get(), name));
        struct stat status {};
        if (!file.IsOpen() || ::fstat(file.get(), &status) != 0) {
            continue;
        }
        const std::pair identity(status.st_dev, status.st_ino);
        if (std::none_of(candidates.cbegin(), candidates.cend(),
                         [&identity](const Candidate& c) { return c.identity == identity; })) {
            candidates.push_back({file.Release(),
                                  folderPath + QLatin1Char('/') + QFile::decodeName(name), identity,
                                  false});
        }
    }

    std::vector<Candidate*> order;
    for (Candidate& candidate : candidates) {
        order.push_back(&candidate);
    }
    std::sort(order.begin(), order.end(),
              [](const Candidate* a, const Candidate* b) { return a->identity < b->identity; });
    for (Candidate* candidate : order) {
        int result = -1;
        do {
            result = ::flock(candidate->fd, LOCK_EX | LOCK_NB);
        } while (result != 0 && errno == EINTR);
        candidate->locked = result == 0;
        if (result != 0 && errno == EWOULDBLOCK) {
            for (const Candidate& each : candidates) {
                ::close(each.fd);
            }
            return Claim::HeldByAnother;
        }
        // Any other failure (a file system that keeps no locks) leaves that
        // folder out.
    }
    for (const Candidate& candidate : candidates) {
        if (candidate.locked) {
            NameHolder(candidate.fd);
            fds_.push_back(candidate.fd);
            filePaths_.append(candidate.path);
        } else {
            ::close(candidate.fd);
        }
    }
    return IsHeld() ? Claim::Held : Claim::Unavailable;
}

void InstanceLock::Release() {
    for (const int fd : fds_) {
        ::close(fd);
    }
    fds_.clear();
    filePaths_.clear();
}

}  // namespace zel
