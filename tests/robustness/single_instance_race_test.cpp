// Copies of the real ZelOrbit program started at the same moment, round
// after round, on top of whatever an earlier copy left in the runtime
// folder: exactly one copy runs and shows the hub, every other one says
// "Application is already running" and ends with exit code 0.
//
// What a copy that was killed leaves behind (a lock naming a dead process,
// single_instance_process_test) is one of the starting points here; the
// others are the lock of a copy whose process number now belongs to another
// program, and lock files that name no process at all. Whatever the file
// holds, only a live holder keeps the next copy out: copies killed at random
// moments of their start never block the one after them.
//
// Whatever else stands under the lock's name in the runtime folder, the
// copies keep one another out through a lock in the cache folder, and leave
// it as it was; where no folder can hold a lock, every copy says so.
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <thread>

#include "child_program.h"
#include "design_oracle.h"
#include "file_snapshot.h"

namespace zel {

namespace oracle = test::oracle;

using test::ChildHome;
using test::ChildProgram;
using test::RunAs;
using test::Snapshot;

namespace {

// What lies in the runtime folder before each round.
enum class Leftover {
    Nothing,
    // The lock of the previous round's copy, killed with SIGKILL.
    KilledCopysLock,
    // The same, its process number since taken by another program (this
    // test).
    LockOfAReusedProcessNumber,
    // A lock file created but never written: the copy was killed between
    // the two.
    EmptyLock,
    // A lock file whose text names no process.
    GarbledLock,
};

constexpr int kRounds = 5;
constexpr char kAlreadyRunning[] = "information: Application is already running\n";

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// A lock file written before the machine's last minutes, as every leftover
// is: a lock file that is brand new may still be being written.
bool BackDate(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                            QFileDevice::FileModificationTime);
}

// What stands under the lock's name in the runtime folder.
enum class Odd {
    Folder,
    LinkToAFile,
    DanglingLink,
    Fifo,
    Socket,
    HardLinkToAFile,  // to one of the user's files
    UnreadableFile,   // the child's own, mode 000
    OthersFile,       // another user's, mode 0666
};

// Why no folder can hold the lock (there is no runtime folder).
enum class NoPlace {
    CacheFolderOthers,     // <cache>/ZelOrbit is another user's
    CacheFolderLink,       // <cache>/ZelOrbit is a link to a private folder
    CacheFolderOpenToAll,  // <cache>/ZelOrbit has mode 0777
    NoHome,                // neither HOME nor XDG_CACHE_HOME is set
};

const passwd* OtherUser() { return ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr; }

bool GiveToOtherUser(const QString& path) {
    const passwd* other = OtherUser();
    return other != nullptr &&
           ::lchown(QFile::encodeName(path).constData(), other->pw_uid, other->pw_gid) == 0;
}

bool MakeSocket(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.size() >= qsizetype(sizeof address.sun_path)) {
        return false;
    }
    std::copy(name.cbegin(), name.cend(), address.sun_path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = socket >= 0 && ::bind(socket, reinterpret_cast<const sockaddr*>(&address),
                                             sizeof address) == 0;
    if (socket >= 0) {
        ::close(socket);
    }
    return bound;
}

}  // namespace

class SingleInstanceRaceTest final : public QObject {
    Q_OBJECT

private slots:
    void exactlyOneOfTwoSimultaneousCopiesRuns_data();
    void exactlyOneOfTwoSimultaneousCopiesRuns();
    void lockFileWithoutAHolderNeverBlocks_data();
    void lockFileWithoutAHolderNeverBlocks();
    void copyKilledAtAnyMomentOfItsStartNeverBlocksTheNext();
    void secondCopyGivesWayWhateverStandsUnderTheLocksName_data();
    void secondCopyGivesWayWhateverStandsUnderTheLocksName();
    void everyCopySaysSoWhereNoFolderCanHoldTheLock_data();
    void everyCopySaysSoWhereNoFolderCanHoldTheLock();
};

void SingleInstanceRaceTest::exactlyOneOfTwoSimultaneousCopiesRuns_data() {
    QTest::addColumn<Leftover>("leftover");
    QTest::newRow("no lock") << Leftover::Nothing;
    QTest::newRow("lock of a killed copy") << Leftover::KilledCopysLock;
    QTest::newRow("lock naming a process that is no longer ZelOrbit")
        << Leftover::LockOfAReusedProcessNumber;
    QTest::newRow("empty lock file") << Leftover::EmptyLock;
    QTest::newRow("garbled lock file") << Leftover::GarbledLock;
}

void SingleInstanceRaceTest::exactlyOneOfTwoSimultaneousCopiesRuns() {
    QFETCH(Leftover, leftover);
    ChildHome home;
    QVERIFY(home.IsValid());
    const QString lockFile = home.LockFile();

    // The lock text of the last copy that ran.
    QByteArray lastLock;
    {
        ChildProgram first(home, QStringLiteral("first"));
        QTRY_VERIFY_WITH_TIMEOUT(first.HubShown(), test::kChildStartTimeout);
        QFile lock(lockFile);
        QVERIFY(lock.open(QIODevice::ReadOnly));
        lastLock = lock.readAll();
        QCOMPARE(lastLock.left(lastLock.indexOf('\n')).toLongLong(), first.process().processId());
    }  // killed

    for (int round = 1; round <= kRounds; ++round) {
        switch (leftover) {
        case Leftover::Nothing:
            QVERIFY(QFile::remove(lockFile));
            break;
        case Leftover::KilledCopysLock:
            QVERIFY(QFile::exists(lockFile));
            break;
        case Leftover::LockOfAReusedProcessNumber:
            QVERIFY(WriteFile(lockFile, QByteArray::number(::getpid()) +
                                            lastLock.mid(lastLock.indexOf('\n'))));
            break;
        case Leftover::EmptyLock:
            QVERIFY(WriteFile(lockFile, {}));
            QVERIFY(BackDate(lockFile));
            break;
        case Leftover::GarbledLock:
            QVERIFY(WriteFile(lockFile, "garbage\n\x01\xff\n"));
            QVERIFY(BackDate(lockFile));
            break;
        }

        const QString tag = QStringLiteral("round%1-").arg(round);
        ChildProgram a(home, tag + QStringLiteral("a"));
        ChildProgram b(home, tag + QStringLiteral("b"));
        // Each copy either ends or gets as far as the hub.
        QTRY_VERIFY_WITH_TIMEOUT((!a.IsRunning() || a.HubShown()) &&
                                     (!b.IsRunning() || b.HubShown()),
                                 test::kChildStartTimeout);
        QVERIFY2(a.IsRunning() != b.IsRunning(),
                 qPrintable(QStringLiteral("round %1: %2 copies run")
                                .arg(round)
                                .arg(int(a.IsRunning()) + int(b.IsRunning()))));
        ChildProgram& runs = a.IsRunning() ? a : b;
        ChildProgram& gaveWay = a.IsRunning() ? b : a;
        QVERIFY(runs.HubShown());
        QCOMPARE(runs.Messages(), QString());
        QCOMPARE(gaveWay.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(gaveWay.process().exitCode(), 0);
        QCOMPARE(gaveWay.Messages(), QString::fromLatin1(kAlreadyRunning));
        QVERIFY(!gaveWay.HubShown());

        QFile lock(lockFile);
        QVERIFY(lock.open(QIODevice::ReadOnly));
        lastLock = lock.readAll();
        QCOMPARE(lastLock.left(lastLock.indexOf('\n')).toLongLong(), runs.process().processId());
        runs.Kill();  // leaves its lock for the next round
    }
}

// A lock file that no process holds, however new it is and whatever it
// holds, is no running copy: a copy killed between creating the file and
// writing its process number leaves one of these.
void SingleInstanceRaceTest::lockFileWithoutAHolderNeverBlocks_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty, just created") << QByteArray();
    QTest::newRow("garbled, just written") << QByteArray("garbage\n\x01\xff\n");
    QTest::newRow("naming this live process") << QByteArray::number(::getpid()) + '\n';
    QTest::newRow("a mebibyte of digits") << QByteArray(1024 * 1024, '7');
}

void SingleInstanceRaceTest::lockFileWithoutAHolderNeverBlocks() {
    QFETCH(QByteArray, bytes);
    ChildHome home;
    QVERIFY(home.IsValid());
    QVERIFY(WriteFile(home.LockFile(), bytes));

    ChildProgram copy(home, QStringLiteral("copy"));
    QTRY_VERIFY_WITH_TIMEOUT(copy.HubShown() || !copy.IsRunning(), test::kChildStartTimeout);
    QVERIFY2(copy.HubShown(), qPrintable(copy.Messages()));
    QCOMPARE(copy.Messages(), QString());
    QFile lock(home.LockFile());
    QVERIFY(lock.open(QIODevice::ReadOnly));
    QCOMPARE(lock.readAll(), QByteArray::number(copy.process().processId()) + '\n');
}

// Copies killed with SIGKILL at random moments of their start, from before
// the lock file exists to after the hub is on screen: the copy started after
// each one runs. The kills are spread over the time a start takes here.
void SingleInstanceRaceTest::copyKilledAtAnyMomentOfItsStartNeverBlocksTheNext() {
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kKills = 30;  // each start takes several times as long
#else
    constexpr int kKills = 100;
#endif
    ChildHome home;
    QVERIFY(home.IsValid());
    // How long a start takes, to the hub on screen.
    qint64 startMs = 0;
    {
        QElapsedTimer clock;
        clock.start();
        ChildProgram probe(home, QStringLiteral("probe"));
        QTRY_VERIFY_WITH_TIMEOUT(probe.HubShown(), test::kChildStartTimeout);
        startMs = clock.elapsed();
    }
    // Where each kill landed, by what the lock file said afterwards.
    int beforeAnyLock = 0;
    int lockOfAnEarlierCopy = 0;
    int ownLock = 0;
    QRandomGenerator random(20240611);  // fixed: the same moments on every run
    for (int kill = 0; kill < kKills; ++kill) {
        const auto delay = std::chrono::microseconds(random.bounded(startMs * 1200));
        {
            ChildProgram killed(home, QStringLiteral("killed"));
            std::this_thread::sleep_for(delay);
            const qint64 pid = killed.process().processId();
            killed.Kill();
            QFile lock(home.LockFile());
            const qint64 named = lock.open(QIODevice::ReadOnly)
                                     ? lock.readLine().trimmed().toLongLong()
                                     : -1;
            (named == pid ? ownLock : named < 0 ? beforeAnyLock : lockOfAnEarlierCopy)++;
        }
        ChildProgram next(home, QStringLiteral("next"));
        QTRY_VERIFY_WITH_TIMEOUT(next.HubShown() || !next.IsRunning(), test::kChildStartTimeout);
        QVERIFY2(next.HubShown(),
                 qPrintable(QStringLiteral("kill %1, %2 us into the start: the next copy said %3")
                                .arg(kill)
                                .arg(delay.count())
                                .arg(next.Messages())));
        QVERIFY(QFile::remove(home.Path(QStringLiteral("next.ready"))));
        if (kill % 2 == 0) {
            QVERIFY(QFile::remove(home.LockFile()));  // the next kill may land before it exists
        }
    }
    qInfo(
        "start %lld ms; %d kills: %d before any lock file, %d beside an earlier copy's, "
        "%d after naming itself",
        startMs, kKills, beforeAnyLock, lockOfAnEarlierCopy, ownLock);
}

void SingleInstanceRaceTest::secondCopyGivesWayWhateverStandsUnderTheLocksName_data() {
    QTest::addColumn<Odd>("odd");
    QTest::newRow("a folder") << Odd::Folder;
    QTest::newRow("a link to a file") << Odd::LinkToAFile;
    QTest::newRow("a link to nothing") << Odd::DanglingLink;
    QTest::newRow("a named pipe") << Odd::Fifo;
    QTest::newRow("a socket") << Odd::Socket;
    QTest::newRow("a hard link to a file of the user's") << Odd::HardLinkToAFile;
    QTest::newRow("an unreadable file") << Odd::UnreadableFile;
    QTest::newRow("a file of another user's") << Odd::OthersFile;
}

// Nothing but a regular file of the user's own with one name is used for the
// lock, or written to: the first copy takes its lock in the cache folder
// instead, and the second finds it there.
void SingleInstanceRaceTest::secondCopyGivesWayWhateverStandsUnderTheLocksName() {
    QFETCH(Odd, odd);
    // Permissions stop only a user other than root; see child_program.h.
    const RunAs runAs = odd == Odd::UnreadableFile ? RunAs::Unprivileged : RunAs::ThisUser;
    if (runAs == RunAs::Unprivileged) {
        const QString unavailable = test::UnprivilegedUnavailable();
        if (!unavailable.isEmpty()) {
            QSKIP(qPrintable(unavailable));
        }
    }
    if (odd == Odd::OthersFile && OtherUser() == nullptr) {
        QSKIP("needs root and the user \"nobody\" to give a file away");
    }
    ChildHome home;
    QVERIFY(home.IsValid());
    const QString name = home.LockFile();
    const QString usersFile = home.Path(QStringLiteral("notes.txt"));
    QVERIFY(WriteFile(usersFile, "the user's own notes\n"));
    switch (odd) {
    case Odd::Folder:
        QVERIFY(QDir().mkpath(name));
        break;
    case Odd::LinkToAFile:
        QVERIFY(QFile::link(usersFile, name));
        break;
    case Odd::DanglingLink:
        QVERIFY(QFile::link(home.Path(QStringLiteral("nothing")), name));
        break;
    case Odd::Fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        break;
    case Odd::Socket:
        QVERIFY(MakeSocket(name));
        break;
    case Odd::HardLinkToAFile:
        QCOMPARE(::link(QFile::encodeName(usersFile).constData(),
                        QFile::encodeName(name).constData()),
                 0);
        break;
    case Odd::UnreadableFile:
        QVERIFY(WriteFile(name, "1\n"));
        QVERIFY(QFile::setPermissions(name, {}));
        break;
    case Odd::OthersFile:
        QVERIFY(WriteFile(name, "1\n"));
        QCOMPARE(::chmod(QFile::encodeName(name).constData(), 0666), 0);
        QVERIFY(GiveToOtherUser(name));
        break;
    }
    const QStringList before = Snapshot(name) + Snapshot(usersFile);

    ChildProgram first(home, QStringLiteral("first"), runAs);
    QTRY_VERIFY_WITH_TIMEOUT(first.HubShown() || !first.IsRunning(), test::kChildStartTimeout);
    QVERIFY(first.HubShown());
    QCOMPARE(first.Messages(), QString());
    ChildProgram second(home, QStringLiteral("second"), runAs);
    QVERIFY(second.process().waitForFinished(test::kChildStartTimeout));
    QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process().exitCode(), 0);
    QCOMPARE(second.Messages(), QString::fromLatin1(kAlreadyRunning));
    QVERIFY(first.IsRunning());

    QCOMPARE(Snapshot(name) + Snapshot(usersFile), before);
    QFile lock(home.Path(QStringLiteral("cache/ZelOrbit/ZelOrbit.lock")));
    QVERIFY(lock.open(QIODevice::ReadOnly));
    QCOMPARE(lock.readAll(), QByteArray::number(first.process().processId()) + '\n');
}

void SingleInstanceRaceTest::everyCopySaysSoWhereNoFolderCanHoldTheLock_data() {
    QTest::addColumn<NoPlace>("noPlace");
    QTest::newRow("cache folder of another user's") << NoPlace::CacheFolderOthers;
    QTest::newRow("cache folder is a link") << NoPlace::CacheFolderLink;
    QTest::newRow("cache folder open to all") << NoPlace::CacheFolderOpenToAll;
    QTest::newRow("no home") << NoPlace::NoHome;
}

// No runtime folder, and no cache folder fit for the lock: nothing tells
// whether another copy runs. Each copy says so, and runs on.
void SingleInstanceRaceTest::everyCopySaysSoWhereNoFolderCanHoldTheLock() {
    QFETCH(NoPlace, noPlace);
    if (noPlace == NoPlace::CacheFolderOthers && OtherUser() == nullptr) {
        QSKIP("needs root and the user \"nobody\" to give a folder away");
    }
    ChildHome home;
    QVERIFY(home.IsValid());
    home.environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString());
    const QString folder = home.Path(QStringLiteral("cache/ZelOrbit"));
    const QString elsewhere = home.Path(QStringLiteral("elsewhere"));
    switch (noPlace) {
    case NoPlace::CacheFolderOthers:
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(GiveToOtherUser(folder));
        break;
    case NoPlace::CacheFolderLink:
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(QFile::setPermissions(elsewhere,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QDir().mkpath(home.Path(QStringLiteral("cache"))));
        QVERIFY(QFile::link(elsewhere, folder));
        break;
    case NoPlace::CacheFolderOpenToAll:
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        break;
    case NoPlace::NoHome:
        home.environment.insert(QStringLiteral("HOME"), QString());
        home.environment.insert(QStringLiteral("XDG_CACHE_HOME"), QString());
        break;
    }
    const QString saysSo = QStringLiteral("information: %1\n").arg(oracle::kCannotCheckForACopy);

    ChildProgram first(home, QStringLiteral("first"));
    QTRY_VERIFY_WITH_TIMEOUT(first.HubShown() || !first.IsRunning(), test::kChildStartTimeout);
    QVERIFY(first.HubShown());
    QCOMPARE(first.Messages(), saysSo);
    ChildProgram second(home, QStringLiteral("second"));
    QTRY_VERIFY_WITH_TIMEOUT(second.HubShown() || !second.IsRunning(), test::kChildStartTimeout);
    QVERIFY(second.HubShown());
    QCOMPARE(second.Messages(), saysSo);
    QVERIFY(first.IsRunning());
    QVERIFY(QDir(elsewhere).isEmpty());
}

}  // namespace zel

QTEST_GUILESS_MAIN(zel::SingleInstanceRaceTest)
#include "single_instance_race_test.moc"
