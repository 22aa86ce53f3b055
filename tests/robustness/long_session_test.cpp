// A long session of the real program, as a child process with everything
// the shipped program has (its pixmap cache too): the test program runs
// round after round of open, Find, Back, Find and Exit through the real
// windows, then ends the run through the hub and the exit screen. After a
// warm-up the resident size grows by no more than Qt's own bookkeeping, and
// the run ends cleanly (under AddressSanitizer, with the leak check of the
// whole run at its end).
#include <QFile>
#include <QTest>

#include "child_program.h"

namespace zel {

using test::ChildHome;
using test::ChildProgram;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Each round takes several times as long; the leak check at the end is the
// point here, and the resident size says nothing under the sanitizer.
constexpr int kWarmUpRounds = 20;
constexpr int kMeasuredRounds = 40;
#else
// Long enough for the pixmap cache to be full: from then on it holds what it
// holds, and the rounds keep only what Qt 6.4 itself keeps for every
// style-sheeted combo box and subwindow it has seen (some 1.5 KiB a round).
constexpr int kWarmUpRounds = 400;
constexpr int kMeasuredRounds = 600;
#endif
// The most the resident size may grow over the measured rounds: 2.5 KiB a
// round. Renderings kept for every closed window, as a pixmap cache of Qt's
// default size keeps them, grow it by 4 KiB a round; a round that kept its
// windows, by about a megabyte.
constexpr long kGrowthBoundKiB = 1536;
constexpr int kSessionTimeoutMs = 240000;

}  // namespace

class LongSessionTest final : public QObject {
    Q_OBJECT

private slots:
    void residentSizeLevelsOffAndTheRunEndsCleanly();
};

void LongSessionTest::residentSizeLevelsOffAndTheRunEndsCleanly() {
    ChildHome home;
    QVERIFY(home.IsValid());
    const QString report = home.Path(QStringLiteral("session.report"));
    home.environment.insert(QStringLiteral("ZEL_TEST_SESSION_ROUNDS"),
                            QString::number(kWarmUpRounds + kMeasuredRounds));
    home.environment.insert(QStringLiteral("ZEL_TEST_SESSION_REPORT"), report);

    ChildProgram program(home, QStringLiteral("session"));
    QVERIFY(program.process().waitForFinished(kSessionTimeoutMs));
    QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process().exitCode(), 0);
    QCOMPARE(program.Messages(), QString());

    QFile file(report);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<int, long> residentKiB;
    QString last;
    while (!file.atEnd()) {
        last = QString::fromUtf8(file.readLine()).trimmed();
        const QStringList fields = last.split(u' ');
        if (fields.size() == 3 && fields[0] == QLatin1String("round")) {
            residentKiB.insert(fields[1].toInt(), fields[2].toLong());
        }
    }
    QCOMPARE(last, QStringLiteral("done"));
    QCOMPARE(residentKiB.size(), kWarmUpRounds + kMeasuredRounds);

    const long warm = residentKiB.value(kWarmUpRounds - 1);
    const long end = residentKiB.value(kWarmUpRounds + kMeasuredRounds - 1);
    qInfo("resident size %ld KiB after %d rounds, %ld KiB after %d more: %+ld KiB", warm,
          kWarmUpRounds, end, kMeasuredRounds, end - warm);
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("resident size is not comparable under AddressSanitizer");
#endif
    QVERIFY2(end - warm < kGrowthBoundKiB,
             qPrintable(QStringLiteral("grew by %1 KiB").arg(end - warm)));
}

}  // namespace zel

QTEST_GUILESS_MAIN(zel::LongSessionTest)
#include "long_session_test.moc"
