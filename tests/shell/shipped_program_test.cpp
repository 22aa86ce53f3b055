// The shipped ZelOrbit takes no notice of the test program's environment
// variables: with ZEL_TEST_READY_FILE and ZEL_TEST_MESSAGE_LOG set it neither
// touches the ready file nor writes a log, and a second copy shows its real
// message box. The test program, started the same way, shows that the
// variables are set as it reads them.
#include <QFile>
#include <QTest>

#include "child_program.h"

namespace zel {

using test::ChildHome;
using test::ChildProgram;
using test::kChildStartTimeout;
using test::RunAs;

namespace {

constexpr char kReadyFileText[] = "a file the program must leave alone\n";
// How long the second copy of the shipped program is given to answer its
// message box from a log, as the test program does within milliseconds.
constexpr int kSettleMs = 3000;

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

}  // namespace

class ShippedProgramTest final : public QObject {
    Q_OBJECT

private slots:
    void testSwitches_data();
    void testSwitches();
};

void ShippedProgramTest::testSwitches_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("follows");
    QTest::newRow("test program follows them") << QStringLiteral(ZEL_ORBIT_PROGRAM) << true;
    QTest::newRow("shipped program ignores them") << QStringLiteral(ZEL_SHIPPED_PROGRAM) << false;
}

void ShippedProgramTest::testSwitches() {
    QFETCH(QString, program);
    QFETCH(bool, follows);
    ChildHome home;
    QVERIFY(home.IsValid());
    const QString readyFile = home.Path(QStringLiteral("first.ready"));
    {
        QFile ready(readyFile);
        QVERIFY(ready.open(QIODevice::WriteOnly));
        ready.write(kReadyFileText);
    }
    const auto lockHolder = [&home] {
        QFile lock(home.LockFile());
        return lock.open(QIODevice::ReadOnly) ? lock.readLine().trimmed().toLongLong() : 0;
    };

    ChildProgram first(home, QStringLiteral("first"), RunAs::ThisUser, {}, program);
    QTRY_COMPARE_WITH_TIMEOUT(lockHolder(), first.process().processId(), kChildStartTimeout);
    ChildProgram second(home, QStringLiteral("second"), RunAs::ThisUser, {}, program);
    if (follows) {
        QTRY_COMPARE_WITH_TIMEOUT(Contents(readyFile), QByteArray(), kChildStartTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(!second.IsRunning(), kChildStartTimeout);
        QCOMPARE(second.process().exitCode(), 0);
        QCOMPARE(second.Messages(),
                 QStringLiteral("information: Application is already running\n"));
        return;
    }
    QTest::qWait(kSettleMs);
    QVERIFY(first.IsStarted());
    QVERIFY2(second.IsStarted(), "the second copy did not wait for its message box");
    QCOMPARE(Contents(readyFile), QByteArray(kReadyFileText));
    QVERIFY(!QFile::exists(home.Path(QStringLiteral("first.log"))));
    QVERIFY(!QFile::exists(home.Path(QStringLiteral("second.log"))));
}

}  // namespace zel

QTEST_GUILESS_MAIN(zel::ShippedProgramTest)
#include "shipped_program_test.moc"
