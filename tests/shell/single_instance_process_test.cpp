// The real ZelOrbit program, started as separate processes that share one
// user's runtime folder: a second copy gives way to the first, a copy that
// was killed does not block the next start, and arguments change nothing.
//
// A child process's message box cannot be answered from here, so the copies
// run with ZEL_TEST_MESSAGE_LOG: boxes are written to a file and answered OK.
#include <QFile>
#include <QProcess>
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
    void KilledCopyDoesNotBlockTheNext();
    void ArgumentsAreIgnored();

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

}  // namespace zel

QTEST_GUILESS_MAIN(zel::SingleInstanceProcessTest)
#include "single_instance_process_test.moc"
