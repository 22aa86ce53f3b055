// The single-instance lock: where it lives for each state of the runtime and
// cache folders, and that only a live holder keeps it, whatever stands under
// its name.
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include "file_snapshot.h"
#include "scoped_variable.h"
#include "shell/services/instance_lock.h"

namespace zel {

using test::ScopedVariable;
using test::Snapshot;

namespace {

// The program name given to every InstanceLock here; the lock file's name ZelOrbit.lock and the
// cache folder's ZelOrbit are also written out by hand below, so all of them must change together.
constexpr char kProgram[] = "ZelOrbit";

// States place() can put the XDG_RUNTIME_DIR folder in; in the rows only Usable and LinkToUsable
// are expected to take a lock in the runtime folder, and every other state falls back to the cache
// folder or to nowhere.
enum class Runtime {
    Usable,
    Unset,
    Relative,
    Missing,
    OpenToGroup,
    OpenToAll,
    File,
    LinkToUsable,
    OthersOwn,
    NoSoundLock
};
// States place() can put the cache home and the program's folder in; in the rows only Fresh,
// Unset, Relative, Private and Readable are expected to hold a lock in the cache folder.
enum class Cache {
    Fresh,
    Unset,
    Relative,
    NoHome,
    RelativeHome,
    Private,
    Readable,
    WritableByGroup,
    WritableByAll,
    Link,
    File,
    OthersOwn
};
// Where the lock ends up: in each folder that can hold one.
enum class Place { RuntimeAndCache, Runtime, Cache, Nowhere };

// lstat reads the path itself, not what a link points to; the 07777 mask keeps the setuid, setgid
// and sticky bits with the permissions, and -1 on failure never matches a mode the tests compare
// against.
int ModeOf(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0
               ? static_cast<int>(status.st_mode & 07777)
               : -1;
}

// mkpath makes any missing parents, then chmod sets the mode exactly, so the umask cannot narrow
// it; only the last folder gets the mode. Example: 01777 for shared-tmp keeps the sticky bit and
// the write bits for all that a 022 umask would drop.
bool MakeFolder(const QString& path, int mode) {
    return QDir().mkpath(path) &&
           ::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode)) == 0;
}

// Creates an empty file, or empties an existing one; the file is closed when `file` goes out of
// scope.
bool MakeFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// Only root can give a path to another user, so this yields "nobody" only when the effective user
// is root, and nullptr otherwise; callers skip the rows that need it on nullptr.
const passwd* Nobody() { return ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr; }

// lchown changes the owner of the path itself even where it is a link; returns false when Nobody()
// gives nothing.
bool GiveToNobody(const QString& path) {
    const passwd* nobody = Nobody();
    return nobody != nullptr &&
           ::lchown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid) == 0;
}

// The folders of one start: its runtime folder, and which of two cache
// folders.
enum class StartRuntime { Usable, OtherUsable, Unset, OpenToAll };
// Usual points XDG_CACHE_HOME at <home>/cache, Other at <home>/other-cache.
enum class StartCache { Usual, Other };
// claimAs in copiesMeetWhateverTheirFolders turns these two fields into XDG_RUNTIME_DIR and
// XDG_CACHE_HOME for one claim.
struct Start {
    StartRuntime runtime;
    StartCache cache;
};

// What may stand under the lock file's name in the runtime folder.
enum class Odd { Folder, Link, DanglingLink, Fifo, Socket, HardLink, OthersFile };

// What a copy whose view of `folder` is a read-only file system gets from
// TryClaim: run in a child process with a mount namespace of its own, where
// `folder` is bound read-only onto itself. -1 where the system allows no
// such namespace (a user without the right to mount).
int ClaimThroughReadOnlyView(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    // Exit status meaning the namespace or a mount failed, which the parent turns into -1; 101
    // means the view stayed writable and is passed on as it is, so the caller's compare fails on
    // it.
    constexpr int kCannotMount = 100;
    const pid_t child = ::fork();
    // In the child, unshare gives a mount table of its own; making / private and recursive keeps
    // the bind and the read-only remount from reaching the parent's view, and binding the folder
    // onto itself lets the remount make just that folder read-only.
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                    nullptr) != 0) {
            ::_exit(kCannotMount);
        }
        // Read-only for root as well.
        if (::access(path.constData(), W_OK) == 0 || errno != EROFS) {
            ::_exit(kCannotMount + 1);
        }
        // The claim runs in another process from the parent's lock; its Claim value becomes the
        // exit status, and _exit skips atexit handlers and stdio flushing in the forked copy of
        // the test.
        InstanceLock copy(QString::fromLatin1(kProgram));
        ::_exit(static_cast<int>(copy.TryClaim()));
    }
    int status = 0;
    // -2 when fork or waitpid fails or the child ends by a signal; it matches no Claim value, so
    // the caller's compare fails rather than skips.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -2;
    }
    // Only 100 becomes -1, the signal to skip; every other status, 101 included, goes back as it
    // is.
    return WEXITSTATUS(status) == kCannotMount ? -1 : WEXITSTATUS(status);
}

}  // namespace

// init() gives each test, and each data row, a fresh temporary folder; the tests set
// XDG_RUNTIME_DIR, XDG_CACHE_HOME, HOME and TMPDIR to folders in it through ScopedVariable.
class InstanceLockTest final : public QObject {
    Q_OBJECT

private slots:
    void init();

    void place_data();
    void place();
    void onlyTheHolderKeepsTheLock();
    void lockIsNotPassedOnToProgramsItStarts();
    void oddThingsUnderTheFilesName_data();
    void oddThingsUnderTheFilesName();
    void copiesMeetWhateverTheirFolders_data();
    void copiesMeetWhateverTheirFolders();
    void readOnlyCacheFolderStillMeets();

private:
    // Replaced in init() before each test, which destroys the last QTemporaryDir and, by its
    // default, removes its folder, so no test sees another's files.
    std::unique_ptr<QTemporaryDir> home_;
};

void InstanceLockTest::init() {
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
}

// Each row gives a runtime state, a cache state and where the lock must end up: a usable runtime
// folder gets a lock beside the cache one unless the cache folder cannot hold one, and anything
// else leaves the cache folder alone or nowhere.
void InstanceLockTest::place_data() {
    QTest::addColumn<Runtime>("runtime");
    QTest::addColumn<Cache>("cache");
    QTest::addColumn<Place>("place");

    QTest::newRow("runtime folder of the user's own")
        << Runtime::Usable << Cache::Fresh << Place::RuntimeAndCache;
    QTest::newRow("runtime folder through a link")
        << Runtime::LinkToUsable << Cache::Fresh << Place::RuntimeAndCache;
    QTest::newRow("runtime folder, and a cache folder all may write to")
        << Runtime::Usable << Cache::WritableByAll << Place::Runtime;
    QTest::newRow("runtime folder, and no home")
        << Runtime::Usable << Cache::NoHome << Place::Runtime;
    QTest::newRow("no runtime folder: cache folder created")
        << Runtime::Unset << Cache::Fresh << Place::Cache;
    QTest::newRow("no cache variable: ~/.cache") << Runtime::Unset << Cache::Unset << Place::Cache;
    QTest::newRow("relative cache variable: ~/.cache")
        << Runtime::Unset << Cache::Relative << Place::Cache;
    // Without the cache variable, ~/.cache needs a HOME that is set and absolute; these two rows
    // give neither.
    QTest::newRow("no cache variable and no home")
        << Runtime::Unset << Cache::NoHome << Place::Nowhere;
    QTest::newRow("no cache variable and a relative home")
        << Runtime::Unset << Cache::RelativeHome << Place::Nowhere;
    QTest::newRow("relative runtime folder") << Runtime::Relative << Cache::Fresh << Place::Cache;
    QTest::newRow("missing runtime folder") << Runtime::Missing << Cache::Fresh << Place::Cache;
    QTest::newRow("runtime folder open to the group")
        << Runtime::OpenToGroup << Cache::Fresh << Place::Cache;
    QTest::newRow("runtime folder open to all")
        << Runtime::OpenToAll << Cache::Private << Place::Cache;
    QTest::newRow("runtime folder is a file") << Runtime::File << Cache::Fresh << Place::Cache;
    QTest::newRow("runtime folder holds no sound lock")
        << Runtime::NoSoundLock << Cache::Fresh << Place::Cache;
    // The runtime folder is fine but for a folder under the lock's name, and the cache folder may
    // be written by all, so no place is left.
    QTest::newRow("neither folder can hold a sound lock")
        << Runtime::NoSoundLock << Cache::WritableByAll << Place::Nowhere;
    QTest::newRow("existing cache folder others may read")
        << Runtime::Unset << Cache::Readable << Place::Cache;
    QTest::newRow("cache folder the group may write to")
        << Runtime::Unset << Cache::WritableByGroup << Place::Nowhere;
    QTest::newRow("cache folder all may write to")
        << Runtime::Unset << Cache::WritableByAll << Place::Nowhere;
    QTest::newRow("cache folder is a link") << Runtime::Unset << Cache::Link << Place::Nowhere;
    QTest::newRow("cache folder is a file") << Runtime::Unset << Cache::File << Place::Nowhere;
    // Ownership needs root to set up.
    QTest::newRow("runtime folder of another user")
        << Runtime::OthersOwn << Cache::Fresh << Place::Cache;
    QTest::newRow("cache folder of another user")
        << Runtime::Unset << Cache::OthersOwn << Place::Nowhere;
}

void InstanceLockTest::place() {
    QFETCH(Runtime, runtime);
    QFETCH(Cache, cache);
    QFETCH(Place, place);
    // Rows needing another owner are skipped unless running as root with a "nobody" account.
    if ((runtime == Runtime::OthersOwn || cache == Cache::OthersOwn) && Nobody() == nullptr) {
        QSKIP("needs root and the user \"nobody\" to give a folder away");
    }

    // A private 0700 folder made for every row: the runtime folder for Usable, and the link target
    // for LinkToUsable.
    const QString usable = home_->filePath(QStringLiteral("usable-runtime"));
    QVERIFY(MakeFolder(usable, 0700));
    // The default path for the other states; Missing leaves it uncreated.
    QString runtimeFolder = home_->filePath(QStringLiteral("runtime"));
    switch (runtime) {
    case Runtime::Usable:
        runtimeFolder = usable;
        break;
    case Runtime::Unset:
        runtimeFolder = QString();
        break;
    case Runtime::Relative:
        // Relative to the current folder, which is set to home_ below, so anything made through it
        // would show up as home_/relative.
        runtimeFolder = QStringLiteral("relative/runtime");
        break;
    case Runtime::Missing:
        break;
    case Runtime::OpenToGroup:
        QVERIFY(MakeFolder(runtimeFolder, 0750));
        break;
    case Runtime::OpenToAll:
        QVERIFY(MakeFolder(runtimeFolder, 0755));
        break;
    case Runtime::File:
        QVERIFY(MakeFile(runtimeFolder));
        break;
    case Runtime::LinkToUsable:
        QVERIFY(QFile::link(usable, runtimeFolder));
        break;
    case Runtime::OthersOwn:
        QVERIFY(MakeFolder(runtimeFolder, 0700));
        QVERIFY(GiveToNobody(runtimeFolder));
        break;
    case Runtime::NoSoundLock:  // more of these in oddThingsUnderTheFilesName
        // mkpath makes both the runtime folder and a folder named ZelOrbit.lock in it, but
        // MakeFolder chmods only the inner one, so the chmod after it sets the runtime folder to
        // 0700 as well, leaving the folder under the lock's name as its only flaw.
        QVERIFY(MakeFolder(runtimeFolder + QStringLiteral("/ZelOrbit.lock"), 0700));
        QVERIFY(::chmod(QFile::encodeName(runtimeFolder).constData(), 0700) == 0);
        break;
    }

    // The cache folder, and the program's folder in it.
    QString cacheHome = home_->filePath(QStringLiteral("fresh/cache"));
    // Unset and Relative expect the fallback <HOME>/.cache, with HOME set to home_ below.
    if (cache == Cache::Unset || cache == Cache::Relative) {
        cacheHome = home_->filePath(QStringLiteral(".cache"));
    } else if (cache == Cache::NoHome || cache == Cache::RelativeHome) {
        // Not given to any variable; it only fills `folder`, and the rows with these states never
        // expect a cache lock.
        cacheHome = QStringLiteral("/nowhere");
    } else if (cache != Cache::Fresh) {
        // The remaining states need an existing cache home, 0755, to place the program's folder
        // in.
        cacheHome = home_->filePath(QStringLiteral("cache"));
        QVERIFY(MakeFolder(cacheHome, 0755));
    }
    // <cache home>/ZelOrbit, where a cache lock is expected.
    const QString folder = cacheHome + QLatin1Char('/') + QLatin1String(kProgram);
    // Target of the Cache::Link link; it must still be empty at the end.
    const QString elsewhere = home_->filePath(QStringLiteral("elsewhere"));
    QVERIFY(MakeFolder(elsewhere, 0700));
    switch (cache) {
    case Cache::Fresh:
    case Cache::Unset:
    case Cache::Relative:
    case Cache::NoHome:
    case Cache::RelativeHome:
        break;
    case Cache::Private:
        QVERIFY(MakeFolder(folder, 0700));
        break;
    case Cache::Readable:
        QVERIFY(MakeFolder(folder, 0755));
        break;
    case Cache::WritableByGroup:
        QVERIFY(MakeFolder(folder, 0770));
        break;
    case Cache::WritableByAll:
        QVERIFY(MakeFolder(folder, 0777));
        break;
    case Cache::Link:
        QVERIFY(QFile::link(elsewhere, folder));
        break;
    case Cache::File:
        QVERIFY(MakeFile(folder));
        break;
    case Cache::OthersOwn:
        QVERIFY(MakeFolder(folder, 0755));
        QVERIFY(GiveToNobody(folder));
        break;
    }

    const ScopedVariable runtimeVariable("XDG_RUNTIME_DIR", runtimeFolder);
    // Unset, NoHome and RelativeHome pass a null QString for XDG_CACHE_HOME, Relative a relative
    // path, and the rest the absolute cacheHome.
    const bool cacheUnset = cache == Cache::Unset || cache == Cache::NoHome ||
                            cache == Cache::RelativeHome;
    const ScopedVariable cacheVariable("XDG_CACHE_HOME", cacheUnset ? QString()
                                                         : cache == Cache::Relative
                                                             ? QStringLiteral("relative/cache")
                                                             : cacheHome);
    // HOME is a null QString for NoHome, relative for RelativeHome, and home_ otherwise.
    const ScopedVariable homeVariable("HOME", cache == Cache::NoHome ? QString()
                                              : cache == Cache::RelativeHome
                                                  ? QStringLiteral("relative/home")
                                                  : home_->path());
    // Relative paths would lead below the current folder: nothing may.
    const QString current = QDir::currentPath();
    // With home_ as the current folder, a relative path that got used would create home_/relative
    // and fail the check after the claim.
    QVERIFY(QDir::setCurrent(home_->path()));
    // The guard restores the current folder even when a QVERIFY returns early.
    const auto restoreCurrent = qScopeGuard([&current] { QDir::setCurrent(current); });
    // A sticky folder writable by all, like /tmp; the check at the end catches a lock that went
    // into the temporary folder.
    const ScopedVariable tempVariable("TMPDIR", home_->filePath(QStringLiteral("shared-tmp")));
    QVERIFY(MakeFolder(home_->filePath(QStringLiteral("shared-tmp")), 01777));

    // Runtime path first, then cache: FilePaths must match in this order and exactly, so a lock in
    // an extra place fails too. Example: Usable with Fresh gives
    // [home_/usable-runtime/ZelOrbit.lock, home_/fresh/cache/ZelOrbit/ZelOrbit.lock].
    QStringList expected;
    if (place == Place::RuntimeAndCache || place == Place::Runtime) {
        expected << runtimeFolder + QStringLiteral("/ZelOrbit.lock");
    }
    if (place == Place::RuntimeAndCache || place == Place::Cache) {
        expected << folder + QStringLiteral("/ZelOrbit.lock");
    }
    InstanceLock lock(QString::fromLatin1(kProgram));
    const InstanceLock::Claim claim = lock.TryClaim();
    // Nowhere must give Unavailable; every other place gives Held.
    QCOMPARE(claim, place == Place::Nowhere ? InstanceLock::Claim::Unavailable
                                            : InstanceLock::Claim::Held);
    QCOMPARE(lock.FilePaths(), expected);
    for (const QString& file : expected) {
        QVERIFY(QFile::exists(file));
    }
    // This catches a relative runtime, cache or home path that was used under the current folder.
    QVERIFY(!QFileInfo::exists(home_->filePath(QStringLiteral("relative"))));
    // For Fresh the lock makes fresh/cache and ZelOrbit, for Unset .cache and ZelOrbit; both
    // levels must come out 0700.
    if (cache == Cache::Fresh || cache == Cache::Unset) {
        // Made for the lock or not, the folders it creates are private.
        if (QFileInfo::exists(folder)) {
            QCOMPARE(ModeOf(folder), 0700);
            QCOMPARE(ModeOf(cacheHome), 0700);
        }
    }
    // Nothing is ever put in the shared temporary folder, nor through a link.
    QVERIFY(QDir(home_->filePath(QStringLiteral("shared-tmp")))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                .isEmpty());
    // A lock made through the Cache::Link link would land here.
    QVERIFY(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void InstanceLockTest::onlyTheHolderKeepsTheLock() {
    const ScopedVariable runtime("XDG_RUNTIME_DIR", home_->path());
    // 0700 lets home_ pass as a usable runtime folder.
    QVERIFY(QFile::setPermissions(home_->path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    InstanceLock first(QString::fromLatin1(kProgram));
    InstanceLock second(QString::fromLatin1(kProgram));
    QCOMPARE(first.TryClaim(), InstanceLock::Claim::Held);
    // Claiming again while holding stays Held.
    QCOMPARE(first.TryClaim(), InstanceLock::Claim::Held);
    // A second object in the same process is refused, so the lock belongs to one InstanceLock
    // object, not to the process.
    QCOMPARE(second.TryClaim(), InstanceLock::Claim::HeldByAnother);
    QVERIFY(!second.IsHeld());

    QCOMPARE(first.FilePaths().size(), 2);
    for (const QString& path : first.FilePaths()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Each file holds the holder's pid and a newline, for example "4321\n".
        QCOMPARE(file.readAll(), QByteArray::number(QCoreApplication::applicationPid()) + '\n');
    }
    // Kept to check that the file outlives the release.
    const QString file = first.FilePaths().constFirst();

    first.Release();
    QVERIFY(first.FilePaths().isEmpty());
    QVERIFY(QFile::exists(file));  // the file stays for the next holder
    QCOMPARE(second.TryClaim(), InstanceLock::Claim::Held);
    // The roles swap: first, now let go, is refused while second holds.
    QCOMPARE(first.TryClaim(), InstanceLock::Claim::HeldByAnother);
}

// A program started while the lock is held (the browser for a page) does not
// take the lock with it: once this process lets go, the next copy gets it
// while that program still runs.
void InstanceLockTest::lockIsNotPassedOnToProgramsItStarts() {
    const ScopedVariable runtime("XDG_RUNTIME_DIR", home_->path());
    QVERIFY(QFile::setPermissions(home_->path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    InstanceLock running(QString::fromLatin1(kProgram));
    QCOMPARE(running.TryClaim(), InstanceLock::Claim::Held);
    // sleep runs 30 seconds, long past the next claim; started while the lock is held, it would
    // keep any lock descriptor passed on across exec.
    QProcess browser;
    browser.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(browser.waitForStarted());
    // Let go while the child still runs, so only an inherited descriptor could keep the lock.
    running.Release();

    InstanceLock next(QString::fromLatin1(kProgram));
    QCOMPARE(next.TryClaim(), InstanceLock::Claim::Held);
    // The child is killed and reaped so it does not outlive the test.
    browser.kill();
    browser.waitForFinished();
}

// A cache folder on a file system mounted read-only (a read-only home, a
// live system) still holds a lock file that an earlier start made: it is
// opened for reading, and copies meet in it all the same.
void InstanceLockTest::readOnlyCacheFolderStillMeets() {
    // A null QString for XDG_RUNTIME_DIR, so the lock may only go to the cache folder.
    const ScopedVariable runtime("XDG_RUNTIME_DIR", QString());
    const QString cache = home_->filePath(QStringLiteral("cache"));
    const ScopedVariable cacheHome("XDG_CACHE_HOME", cache);
    const QString folder = cache + QLatin1Char('/') + QLatin1String(kProgram);

    InstanceLock running(QString::fromLatin1(kProgram));
    QCOMPARE(running.TryClaim(), InstanceLock::Claim::Held);
    // The first claim makes the folder and lock file while the folder is still writable.
    QCOMPARE(running.FilePaths(), QStringList{folder + QLatin1String("/ZelOrbit.lock")});
    const int whileHeld = ClaimThroughReadOnlyView(folder);
    // Only -1 skips; -2 or 101 go on and fail the compare.
    if (whileHeld == -1) {
        QSKIP("needs the right to mount a read-only view of a folder");
    }
    QCOMPARE(whileHeld, static_cast<int>(InstanceLock::Claim::HeldByAnother));

    running.Release();
    // Once let go, the copy behind the read-only view must get the lock.
    QCOMPARE(ClaimThroughReadOnlyView(folder), static_cast<int>(InstanceLock::Claim::Held));
}

void InstanceLockTest::oddThingsUnderTheFilesName_data() {
    QTest::addColumn<Odd>("odd");
    QTest::newRow("a folder") << Odd::Folder;
    QTest::newRow("a link to a file elsewhere") << Odd::Link;
    QTest::newRow("a link to nothing") << Odd::DanglingLink;
    QTest::newRow("a named pipe") << Odd::Fifo;
    QTest::newRow("a socket") << Odd::Socket;
    QTest::newRow("a hard link to a file of the user's") << Odd::HardLink;
    QTest::newRow("a file of another user's") << Odd::OthersFile;
}

// Nothing but a sound lock file is used for the lock, nor opened through a
// link, nor changed: the lock goes to the cache folder instead, as where
// there is no runtime folder, and keeps a second copy out there.
void InstanceLockTest::oddThingsUnderTheFilesName() {
    QFETCH(Odd, odd);
    if (odd == Odd::OthersFile && Nobody() == nullptr) {
        QSKIP("needs root and the user \"nobody\" to give a file away");
    }
    // Made 0700, the runtime folder is usable, so what stands under the lock's name is its only
    // flaw.
    const ScopedVariable runtime("XDG_RUNTIME_DIR", home_->filePath(QStringLiteral("runtime")));
    const ScopedVariable cache("XDG_CACHE_HOME", home_->filePath(QStringLiteral("cache")));
    QVERIFY(MakeFolder(home_->filePath(QStringLiteral("runtime")), 0700));
    const QString name = home_->filePath(QStringLiteral("runtime/ZelOrbit.lock"));
    const QString target = home_->filePath(QStringLiteral("target"));
    // Written to the target so the snapshots can show it stays unchanged.
    const QByteArray text = "the user's own text\n";
    const auto makeTarget = [&target, &text] {
        QFile file(target);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    };
    switch (odd) {
    case Odd::Folder:
        QVERIFY(QDir().mkpath(name));
        break;
    case Odd::Link:
        QVERIFY(makeTarget());
        QVERIFY(QFile::link(target, name));
        break;
    case Odd::DanglingLink:
        QVERIFY(QFile::link(target, name));
        break;
    case Odd::Fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        break;
    case Odd::Socket: {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(socket >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(name);
        // sun_path has a fixed size; the path must leave room for the closing zero, which
        // address{} already holds.
        QVERIFY(path.size() < qsizetype(sizeof address.sun_path));
        std::copy(path.cbegin(), path.cend(), address.sun_path);
        // The socket file stays on disk after close.
        const int bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&address),
                                 sizeof address);
        ::close(socket);
        QCOMPARE(bound, 0);
        break;
    }
    case Odd::HardLink:
        QVERIFY(makeTarget());
        // name and target become one file with a link count of 2.
        QCOMPARE(::link(QFile::encodeName(target).constData(), QFile::encodeName(name).constData()),
                 0);
        break;
    case Odd::OthersFile:
        QVERIFY(makeTarget());
        // Moved under the lock's name, opened to others for reading and writing, then given to
        // nobody.
        QVERIFY(QFile::rename(target, name));
        QVERIFY(QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadOther | QFile::WriteOther));
        QVERIFY(GiveToNobody(name));
        break;
    }
    // Taken before either claim and compared after both.
    const QStringList before = Snapshot(name) + Snapshot(target);

    InstanceLock lock(QString::fromLatin1(kProgram));
    QCOMPARE(lock.TryClaim(), InstanceLock::Claim::Held);
    // Only the cache lock, none in the runtime folder.
    QCOMPARE(lock.FilePaths(),
             QStringList{home_->filePath(QStringLiteral("cache/ZelOrbit/ZelOrbit.lock"))});
    InstanceLock second(QString::fromLatin1(kProgram));
    // The second copy meets the first in the cache folder.
    QCOMPARE(second.TryClaim(), InstanceLock::Claim::HeldByAnother);
    QCOMPARE(Snapshot(name) + Snapshot(target), before);
}

void InstanceLockTest::copiesMeetWhateverTheirFolders_data() {
    QTest::addColumn<Start>("first");
    QTest::addColumn<Start>("second");
    const Start usual{StartRuntime::Usable, StartCache::Usual};
    const Start noRuntime{StartRuntime::Unset, StartCache::Usual};
    const Start openRuntime{StartRuntime::OpenToAll, StartCache::Usual};
    QTest::newRow("runtime folder, then none") << usual << noRuntime;
    QTest::newRow("no runtime folder, then one") << noRuntime << usual;
    QTest::newRow("runtime folder, then one open to all") << usual << openRuntime;
    QTest::newRow("runtime folder open to all, then a usable one") << openRuntime << usual;
    QTest::newRow("two runtime folders, one cache folder")
        << usual << Start{StartRuntime::OtherUsable, StartCache::Usual};
    QTest::newRow("one runtime folder, two cache folders")
        << usual << Start{StartRuntime::Usable, StartCache::Other};
}

// Two starts of one user find each other whether or not they had the same
// runtime folder, or a usable one, or the same cache folder, as long as they
// share one of them; once the first lets go, the second takes the lock.
void InstanceLockTest::copiesMeetWhateverTheirFolders() {
    QFETCH(Start, first);
    QFETCH(Start, second);
    // Two private runtime folders, each usable.
    for (const char* folder : {"runtime", "other-runtime"}) {
        QVERIFY(MakeFolder(home_->filePath(QLatin1String(folder)), 0700));
    }
    // 0777 makes this runtime folder unusable for the lock.
    QVERIFY(MakeFolder(home_->filePath(QStringLiteral("open-runtime")), 0777));
    // The ScopedVariable objects live only inside this lambda, so each claim sees its own start's
    // folders and no other test gets them.
    const auto claimAs = [this](InstanceLock& lock, const Start& start) {
        // nullptr, for Unset, gives XDG_RUNTIME_DIR a null QString below.
        const char* runtime = start.runtime == StartRuntime::Usable        ? "runtime"
                              : start.runtime == StartRuntime::OtherUsable ? "other-runtime"
                              : start.runtime == StartRuntime::OpenToAll   ? "open-runtime"
                                                                           : nullptr;
        const ScopedVariable runtimeVariable("XDG_RUNTIME_DIR",
                                             runtime != nullptr
                                                 ? home_->filePath(QLatin1String(runtime))
                                                 : QString());
        const ScopedVariable cacheVariable("XDG_CACHE_HOME",
                                           home_->filePath(start.cache == StartCache::Usual
                                                               ? QStringLiteral("cache")
                                                               : QStringLiteral("other-cache")));
        return lock.TryClaim();
    };

    InstanceLock running(QString::fromLatin1(kProgram));
    QCOMPARE(claimAs(running, first), InstanceLock::Claim::Held);
    InstanceLock next(QString::fromLatin1(kProgram));
    // The starts share at least one folder; in "two runtime folders, one cache folder" the runtime
    // folders differ but both use <home>/cache, so they meet there.
    QCOMPARE(claimAs(next, second), InstanceLock::Claim::HeldByAnother);
    QVERIFY(!next.IsHeld());
    running.Release();
    // The same `next` object claims again and now holds.
    QCOMPARE(claimAs(next, second), InstanceLock::Claim::Held);
}

}  // namespace zel

// Runs every slot under a QCoreApplication, with no GUI; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(zel::InstanceLockTest)
#include "instance_lock_test.moc"
