// A long session through the real hub: round after round, open a body, find
// a reading, go back, find again and exit, a different body each round.
// Afterwards no window is left behind, nor any widget, and the process has
// not grown.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "running_application.h"
#include "session_round.h"
#include "windows/body_design.h"

namespace zel {

using test::FlushDeletes;
using test::ResidentKiB;
using test::RunningApplication;

namespace {

// Rounds before the first measurement: long enough for every body to have
// been opened several times, so that Qt's caches (fonts, glyphs, style
// sheets, icons) have what a round needs.
constexpr int kWarmUpRounds = 24;
constexpr int kMeasuredRounds = 200;
// How much the resident size may grow over the measured rounds. The windows
// of one round hold about a megabyte while they are open, so a round that
// left them behind would blow this at once, and drawings the style cached
// anew for each window's lists grew it by 700 KiB. What grows without
// anything being kept: Qt's caches still filling after the short warm-up
// (some 60 KiB here), and pages the allocator holds on to as freed memory
// fragments. The child-process session (long_session_test.cpp) holds the
// heap itself to a much tighter bound.
constexpr long kResidentSlackKiB = 2048;

struct Census {
    int topLevelWindows;
    int widgets;
    int subWindows;
    bool operator==(const Census&) const = default;
};

char* toString(const Census& census) {
    return QTest::toString(QStringLiteral("%1 top-level windows, %2 widgets, %3 subwindows")
                               .arg(census.topLevelWindows)
                               .arg(census.widgets)
                               .arg(census.subWindows));
}

}  // namespace

class LifecycleTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void longSessionLeavesNothingBehind();

private:
    // One round with `body`; false, with the reason in `failure`, when a
    // step did not do what it should.
    bool Round(BodyId body, QString& failure);
    Census Count() const;

    RunningApplication run_;
};

void LifecycleTest::initTestCase() {
    test::QuietOffscreenNotices();
    Application::ConfigureProcess();
    QVERIFY(run_.Start());
}

Census LifecycleTest::Count() const {
    return {static_cast<int>(QApplication::topLevelWidgets().size()),
            static_cast<int>(QApplication::allWidgets().size()),
            static_cast<int>(run_.hub()->findChild<QMdiArea*>()->subWindowList().size())};
}

bool LifecycleTest::Round(BodyId body, QString& failure) {
    if (!test::RunSessionRound(*run_.hub(), body, failure)) {
        return false;
    }
    if (!run_.messages.shown.isEmpty() || run_.processEnd.ends != 0) {
        failure = QStringLiteral("a message box appeared or the run ended");
        return false;
    }
    return true;
}

void LifecycleTest::longSessionLeavesNothingBehind() {
    QString failure;
    int round = 0;
    const auto runRounds = [&](int count) {
        for (int i = 0; i < count; ++i, ++round) {
            if (!Round(kAllBodies[round % kBodyCount], failure)) {
                failure = QStringLiteral("round %1: %2").arg(round).arg(failure);
                return false;
            }
        }
        return true;
    };

    QVERIFY2(runRounds(kWarmUpRounds), qPrintable(failure));
    FlushDeletes();
    const long residentBefore = ResidentKiB();
    const Census warm = Count();
    QVERIFY(residentBefore > 0);

    QVERIFY2(runRounds(kMeasuredRounds), qPrintable(failure));
    FlushDeletes();
    const long residentAfter = ResidentKiB();
    // After each round the last entry window waits, hidden, for the hub to
    // open a body again: one subwindow, and the same windows and widgets as
    // after the warm-up.
    QCOMPARE(Count(), warm);
    QCOMPARE(warm.subWindows, 1);
    const long growth = residentAfter - residentBefore;
    qInfo("resident size after %d rounds: %ld KiB, %+ld KiB over the last %d", round, residentAfter,
          growth, kMeasuredRounds);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed memory in quarantine, so the resident size
    // grows whatever the program does; its leak checker watches instead.
    QSKIP("resident size is not comparable under AddressSanitizer");
#endif
    QVERIFY2(growth < kResidentSlackKiB, qPrintable(QStringLiteral("grew by %1 KiB").arg(growth)));
}

}  // namespace zel

QTEST_MAIN(zel::LifecycleTest)
#include "lifecycle_test.moc"
