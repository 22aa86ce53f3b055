// The real ZelOrbit program, started as separate processes that share one
// user's runtime folder: a second copy gives way to the first, a copy that
// was killed does not block the next start, and arguments change nothing.
//
// A child process's message box cannot be answered from here, so the copies
// run with ZEL_TEST_MESSAGE_LOG: boxes are written to a file and answered OK.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace zel {

namespace {

constexpr int kStartTimeout = 15000;  // milliseconds

class Copy {
public:
    Copy(const QTemporaryDir& home, const QString& name, const QStringList& arguments = {})
        : log_(home.filePath(name + QStringLiteral(".log"))) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("ZEL_TEST_MESSAGE_LOG", log_);
        process_.setProcessEnvironment(environment);
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.start(QStringLiteral(ZEL_ORBIT_PROGRAM), arguments);
    }
    ~Copy() { Kill(); }

    QProcess& process() { return process_; }
    bool IsRunning() const { return process_.state() == QProcess::Running; }
    void Kill() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();  // SIGKILL: no chance to clean up
            process_.waitForFinished();
        }
    }
    // The message boxes the copy has shown, one line each.
    QString Messages() const {
        QFile file(log_);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QString log_;
    QProcess process_;
};

}  // namespace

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

    std::unique_ptr<QTemporaryDir> home_;
};

void SingleInstanceProcessTest::init() {
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
    QVERIFY(QDir(home_->path()).mkpath("runtime"));
    QVERIFY(QDir(home_->path()).mkpath("config"));
    QVERIFY(QFile::setPermissions(home_->filePath("runtime"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

qint64 SingleInstanceProcessTest::LockHolder() const {
    QFile lock(home_->filePath("runtime/ZelOrbit.lock"));
    if (!lock.open(QIODevice::ReadOnly)) {
        return 0;
    }
    return lock.readLine().trimmed().toLongLong();
}

void SingleInstanceProcessTest::SecondCopyGivesWayToTheFirst() {
    Copy first(*home_, "first");
    QTRY_COMPARE_WITH_TIMEOUT(LockHolder(), first.process().processId(), kStartTimeout);

    Copy second(*home_, "second");
    QVERIFY(second.process().waitForFinished(kStartTimeout));
    QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process().exitCode(), 0);
    QCOMPARE(second.Messages(), QStringLiteral("information: Application is already running\n"));

    // The first copy carries on, undisturbed and unaware.
    QVERIFY(first.IsRunning());
    QCOMPARE(LockHolder(), first.process().processId());
    QVERIFY(first.Messages().isEmpty());
}

void SingleInstanceProcessTest::KilledCopyDoesNotBlockTheNext() {
    Copy crashed(*home_, "crashed");
    QTRY_COMPARE_WITH_TIMEOUT(LockHolder(), crashed.process().processId(), kStartTimeout);
    crashed.Kill();
    QVERIFY(QFile::exists(home_->filePath("runtime/ZelOrbit.lock")));  // left behind

    Copy next(*home_, "next");
    QTRY_COMPARE_WITH_TIMEOUT(LockHolder(), next.process().processId(), kStartTimeout);
    QVERIFY(next.IsRunning());
    QVERIFY(next.Messages().isEmpty());
}

// Qt's own options are not taken either: with them, this platform name would
// stop the program before it started.
void SingleInstanceProcessTest::ArgumentsAreIgnored() {
    Copy copy(*home_, "copy", {"-platform", "no-such-platform", "--help", "file.txt"});
    QTRY_COMPARE_WITH_TIMEOUT(LockHolder(), copy.process().processId(), kStartTimeout);
    QVERIFY(copy.IsRunning());
    QVERIFY(copy.Messages().isEmpty());
}

}  // namespace zel

QTEST_GUILESS_MAIN(zel::SingleInstanceProcessTest)
#include "single_instance_process_test.moc"
