// The real ZelOrbit program, started as separate processes that share one
// user's runtime folder: a second copy gives way to the first, a copy that
// was killed does not block the next start, and arguments change nothing.
// A second copy gives way as well when the two had different runtime
// folders, or one had none: the lock lives in the user's cache folder too,
// never in the temporary folder that every user shares.
//
// A child process's message box cannot be answered from here, so the copies
// run with ZEL_TEST_MESSAGE_LOG: boxes are written to a file and answered OK.
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "child_program.h"

namespace zel {

using test::ChildHome;
using test::ChildProgram;
using test::kChildStartTimeout;
using test::RunAs;

class SingleInstanceProcessTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void SecondCopyGivesWayToTheFirst();
    void SecondCopyGivesWayWhateverItsRuntimeFolder_data();
    void SecondCopyGivesWayWhateverItsRuntimeFolder();
    void KilledCopyDoesNotBlockTheNext();
    void ArgumentsAreIgnored();
    void UsersWithoutARuntimeFolderShareNoLock();
    void LockPlantedInTheSharedTemporaryFolderIsIgnored();

private:
    // The process named in the lock file, or 0.
    qint64 LockHolder() const;

    std::unique_ptr<ChildHome> home_;
};

void SingleInstanceProcessTest::init() {
    home_ = std::make_unique<ChildHome>();
    QVERIFY(home_->IsValid());
}

qint64 SingleInstanceProcessTest::LockHolder() const {
    QFile lock(home_->LockFile());
    if (!lock.open(QIODevice::ReadOnly)) {
        return 0;
    }
    return lock.readLine().trimmed().toLongLong();
}

void SingleInstanceProcessTest::SecondCopyGivesWayToTheFirst() {
    ChildProgram first(*home_, "first");
    QTRY_COMPARE_WITH_TIMEOUT(LockHolder(), first.process().processId(), kChildStartTimeout);

    ChildProgram second(*home_, "second");
    QVERIFY(second.process().waitForFinished(kChildStartTimeout));
    QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process().exitCode(), 0);
    QCOMPARE(second.Messages(), QStringLiteral("information: Application is already running\n"));

    // The first copy carries on, undisturbed and unaware.
    QVERIFY(first.IsStarted());
    QCOMPARE(LockHolder(), first.process().processId());
    QVERIFY(first.Messages().isEmpty());
}

namespace {

// The runtime folder a start is given.
enum class Runtime {
    Own,        // the home's, mode 0700
    None,       // XDG_RUNTIME_DIR unset, as in a start from su or cron
    OpenToAll,  // a folder of mode 0777, which cannot hold the lock
};

}  // namespace

void SingleInstanceProcessTest::SecondCopyGivesWayWhateverItsRuntimeFolder_data() {
    QTest::addColumn<Runtime>("first");
    QTest::addColumn<Runtime>("second");
    QTest::newRow("with a runtime folder, then without") << Runtime::Own << Runtime::None;
    QTest::newRow("without a runtime folder, then with") << Runtime::None << Runtime::Own;
    QTest::newRow("with a runtime folder, then an unusable one")
        << Runtime::Own << Runtime::OpenToAll;
    QTest::newRow("with an unusable runtime folder, then a usable one")
        << Runtime::OpenToAll << Runtime::Own;
}

void SingleInstanceProcessTest::SecondCopyGivesWayWhateverItsRuntimeFolder() {
    QFETCH(Runtime, first);
    QFETCH(Runtime, second);
    const QString open = home_->Path(QStringLiteral("open-runtime"));
    QVERIFY(QDir().mkpath(open));
    QVERIFY(::chmod(QFile::encodeName(open).constData(), 0777) == 0);
    const auto startWith = [&](Runtime runtime) {
        home_->environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                                  runtime == Runtime::Own    ? home_->RuntimeFolder()
                                  : runtime == Runtime::None ? QString()
                                                             : open);
    };

    startWith(first);
    ChildProgram running(*home_, QStringLiteral("running"));
    QTRY_VERIFY_WITH_TIMEOUT(running.HubShown() || !running.IsRunning(), kChildStartTimeout);
    QVERIFY2(running.HubShown(), qPrintable(running.Messages()));

    startWith(second);
    ChildProgram next(*home_, QStringLiteral("next"));
    QVERIFY(next.process().waitForFinished(kChildStartTimeout));
    QCOMPARE(next.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(next.process().exitCode(), 0);
    QCOMPARE(next.Messages(), QStringLiteral("information: Application is already running\n"));
    QVERIFY(running.IsStarted());
    QVERIFY(running.Messages().isEmpty());
}

void SingleInstanceProcessTest::KilledCopyDoesNotBlockTheNext() {
    ChildProgram crashed(*home_, "crashed");
    QTRY_COMPARE_WITH_TIMEOUT(LockHolder(), crashed.process().processId(), kChildStartTimeout);
    crashed.Kill();
    QVERIFY(QFile::exists(home_->LockFile()));  // left behind

    ChildProgram next(*home_, "next");
    QTRY_COMPARE_WITH_TIMEOUT(LockHolder(), next.process().processId(), kChildStartTimeout);
    QVERIFY(next.IsStarted());
    QVERIFY(next.Messages().isEmpty());
}

// Qt's own options are not taken either: with them, this platform name would
// stop the program before it started.
void SingleInstanceProcessTest::ArgumentsAreIgnored() {
    ChildProgram copy(*home_, "copy", RunAs::ThisUser,
                      {"-platform", "no-such-platform", "--help", "file.txt"});
    QTRY_COMPARE_WITH_TIMEOUT(LockHolder(), copy.process().processId(), kChildStartTimeout);
    QVERIFY(copy.IsStarted());
    QVERIFY(copy.Messages().isEmpty());
}

namespace {

// The entries of a folder, hidden ones included.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// A temporary folder as /tmp is: anyone may create files in it, and only
// their owner may remove them.
std::unique_ptr<QTemporaryDir> SharedTemporaryFolder() {
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid() || ::chmod(QFile::encodeName(folder->path()).constData(), 01777) != 0) {
        return nullptr;
    }
    return folder;
}

}  // namespace

// Two users (two homes) on a desktop without a runtime folder, sharing the
// temporary folder: each copy runs, with its lock in its own cache folder.
void SingleInstanceProcessTest::UsersWithoutARuntimeFolderShareNoLock() {
    const auto shared = SharedTemporaryFolder();
    QVERIFY(shared != nullptr);
    ChildHome& homeA = *home_;
    ChildHome homeB;
    QVERIFY(homeB.IsValid());
    for (ChildHome* home : {&homeA, &homeB}) {
        home->environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString());
        home->environment.insert(QStringLiteral("TMPDIR"), shared->path());
    }

    ChildProgram a(homeA, QStringLiteral("a"));
    QTRY_VERIFY_WITH_TIMEOUT(a.HubShown(), kChildStartTimeout);
    ChildProgram b(homeB, QStringLiteral("b"));
    QTRY_VERIFY_WITH_TIMEOUT(b.HubShown() || !b.IsRunning(), kChildStartTimeout);
    QVERIFY2(b.HubShown(), qPrintable(b.Messages()));
    QVERIFY(a.IsStarted());

    for (auto [home, copy] : {std::pair{&homeA, &a}, {&homeB, &b}}) {
        const QString folder = home->Path(QStringLiteral("cache/ZelOrbit"));
        QFile lock(folder + QStringLiteral("/ZelOrbit.lock"));
        QVERIFY(lock.open(QIODevice::ReadOnly));
        QCOMPARE(lock.readLine().trimmed().toLongLong(), copy->process().processId());
        QCOMPARE(QFile::permissions(folder), QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ExeOwner | QFile::ReadUser |
                                                 QFile::WriteUser | QFile::ExeUser);
    }
    // (Qt itself may make a runtime folder of its own there; no lock goes
    // into it.)
    QDirIterator everything(shared->path(),
                            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
    while (everything.hasNext()) {
        const QString entry = everything.next();
        QVERIFY2(!entry.contains(QLatin1String("ZelOrbit")), qPrintable(entry));
    }
}

// Another user has put a lock file, and a runtime folder of theirs under
// this user's name, into the shared temporary folder, where this user can
// remove neither. The copy takes no notice of them.
void SingleInstanceProcessTest::LockPlantedInTheSharedTemporaryFolderIsIgnored() {
    if (::geteuid() != 0) {
        QSKIP("needs root to act as the other user");
    }
    const QString unavailable = test::UnprivilegedUnavailable();
    if (!unavailable.isEmpty()) {
        QSKIP(qPrintable(unavailable));
    }
    const auto shared = SharedTemporaryFolder();
    QVERIFY(shared != nullptr);
    QVERIFY(QDir(shared->path()).mkdir(QStringLiteral("runtime-nobody")));
    const QString planted = shared->filePath(QStringLiteral("ZelOrbit.lock"));
    {
        QFile lock(planted);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write("not yours\n");
        QVERIFY(lock.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    }
    const QStringList before = Entries(shared->path());
    home_->environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString());
    home_->environment.insert(QStringLiteral("TMPDIR"), shared->path());

    ChildProgram copy(*home_, QStringLiteral("copy"), RunAs::Unprivileged);
    QTRY_VERIFY_WITH_TIMEOUT(copy.HubShown() || !copy.IsRunning(), kChildStartTimeout);
    QVERIFY2(copy.HubShown(), qPrintable(copy.Messages()));
    QCOMPARE(Entries(shared->path()), before);
    QVERIFY(QFile::exists(home_->Path(QStringLiteral("cache/ZelOrbit/ZelOrbit.lock"))));
}

}  // namespace zel

QTEST_GUILESS_MAIN(zel::SingleInstanceProcessTest)
#include "single_instance_process_test.moc"
