// The single-instance lock: a file that a running copy holds locked through
// the kernel (flock) for as long as it runs. The kernel drops the lock the
// moment its process ends, however it ends, so a lock whose holder is gone
// never stands in the way, whatever state its file was left in. The file
// stays and is used again; it names its last holder's process number on its
// first line, for people to read. Nothing is decided by what it holds.
//
// The file lives only in a folder where no one but this user can create
// files:
//   1. the runtime folder, $XDG_RUNTIME_DIR, when it is a folder of the
//      user's own with mode 0700 (as the XDG base directory rules require);
//   2. otherwise <program name>/ in the user's cache folder
//      ($XDG_CACHE_HOME, by default ~/.cache), created with mode 0700 and
//      used only when it is a folder, not a symbolic link, that belongs to
//      the user and that no one else may write to.
// A shared folder such as /tmp is never used: there another user could
// create the file first and hold it for ever. When neither folder can be
// used, there is no lock; the program then runs without one, since a second
// copy does no harm that a lock another user could hold would not do worse.
//
// The folder is checked through an open handle, and the file is opened
// relative to that handle, so a folder swapped in after the check is never
// used.
#pragma once

#include <QString>

namespace zel {

class InstanceLock final {
public:
    enum class Claim {
        Held,           // this object holds the lock
        HeldByAnother,  // another process (or another object) holds it
        Unavailable,    // there is no safe folder, or the file cannot be locked
    };

    // The lock file "<programName>.lock".
    explicit InstanceLock(QString programName);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Tries once, without waiting. Claiming a lock already held returns Held.
    Claim TryClaim();
    // Lets the lock go; the file stays.
    void Release();
    bool IsHeld() const { return fd_ >= 0; }

    // Where the lock file is for this user, or empty when there is no safe
    // folder. Creates the cache folder when it is the one to use.
    QString FilePath() const;

private:
    QString programName_;
    int fd_ = -1;
};

}  // namespace zel
