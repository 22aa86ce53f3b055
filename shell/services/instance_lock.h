// The single-instance lock: a file that a running copy holds locked through
// the kernel (flock) for as long as it runs. The kernel drops the lock the
// moment its process ends, however it ends, so a lock whose holder is gone
// never stands in the way, whatever state its file was left in. The file
// stays and is used again; it names its last holder's process number on its
// first line, for people to read. Nothing is decided by what it holds.
//
// The file lives only in folders where no one but this user can create
// files (the folders' names follow user_folders.h):
//   1. the runtime folder, $XDG_RUNTIME_DIR, when it is a folder of the
//      user's own with mode 0700 (as the XDG base directory rules require);
//   2. <program name>/ in the user's cache folder ($XDG_CACHE_HOME, by
//      default ~/.cache), created with mode 0700 and used only when it is a
//      folder, not a symbolic link, that belongs to the user and that no one
//      else may write to.
// A copy holds the lock in each of them that can hold one, not only in the
// first: copies started with different environments (one from a desktop
// session with a runtime folder, one from su, cron or ssh without one, or
// after the runtime folder became unusable) still meet in the cache folder,
// and copies whose cache folders differ meet in the runtime folder. One
// fixed place would not do: the runtime folder is missing in those starts,
// and the cache folder can be unusable where the runtime folder is fine.
// A shared folder such as /tmp is never used: there another user could
// create the file first and hold it for ever.
//
// Only a sound lock file is used: a regular file of the user's own with no
// other name (a hard link to one of the user's files would have that file
// written over), never opened through a symbolic link, and neither cut short
// nor written before it has been checked. Where a folder holds something
// else under the file's name, or the file cannot be opened or locked, that
// folder is left out, as where it is missing. When no folder can hold a
// sound lock, there is none: TryClaim says so, and the caller decides.
//
// Each folder is checked through an open handle, and the file is opened
// relative to that handle, so a folder swapped in after the check is never
// used.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace zel {

class InstanceLock final {
public:
    enum class Claim {
        Held,           // this object holds the lock
        HeldByAnother,  // another process (or another object) holds it
        Unavailable,    // no safe folder can hold a sound lock file
    };

    // The lock file "<programName>.lock".
    explicit InstanceLock(QString programName);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Tries once, without waiting: Held when it took the lock in every
    // folder that can hold one, HeldByAnother when another holds it in any
    // of them. Claiming a lock already held returns Held.
    Claim TryClaim();
    // Lets the locks go; the files stay.
    void Release();
    bool IsHeld() const { return !fds_.empty(); }

    // The lock files this object holds, the runtime folder's first; empty
    // while it holds none.
    QStringList FilePaths() const { return filePaths_; }

private:
    QString programName_;
    std::vector<int> fds_;
    QStringList filePaths_;
};

}  // namespace zel
