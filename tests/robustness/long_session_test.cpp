// A long session of the real program, as a child process with everything
// the shipped program has (its pixmap cache too): the test program runs
// round after round of open, Find, Back, Find and Exit through the real
// windows, then ends the run through the hub and the exit screen. After a
// warm-up the heap stays where it was, and the run ends cleanly (under
// AddressSanitizer, with the leak check of the whole run at its end).
#include <QFile>
#include <QTest>

#include <algorithm>

#include "child_program.h"
#include "engine/bodies.h"

namespace zel {

using test::ChildHome;
using test::ChildProgram;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Each round takes several times as long; the leak check at the end is the
// point here, and neither the heap nor the resident size says anything under
// the sanitizer, whose allocator is not the C library's.
constexpr int kWarmUpRounds = 20;
constexpr int kMeasuredRounds = 40;
#else
// Long enough for Qt's caches (fonts, glyphs, icons, the style's drawings)
// to hold what a round of every body needs: the heap levels off after some
// fifty rounds.
constexpr int kWarmUpRounds = 120;
constexpr int kMeasuredRounds = 1000;
#endif
// The most the heap may grow over the measured rounds, in all: 64 bytes a
// round. Rounds that left the style pixmap-cache entries for the lists of
// each window grew it by some 1.4 KiB a round, rounds that left Qt's
// style-sheet style what it knew of a dropped-down list by about 1.1 KiB,
// and a round that kept its windows would grow it by about a megabyte. The heap is compared at its
// highest over a round of each body, since the bodies' rounds leave it at
// different heights.
constexpr long long kHeapGrowthBound = 64 * 1024;
// The most the resident size may grow over the measured rounds.
constexpr long kResidentGrowthBoundKiB = 1536;
// The most a session's memory may grow by beyond the warm-up, counting what
// Qt's pixmap cache may yet take. No round fills the cache today (the
// windows draw themselves), but a style that keeps its drawings there, on
// another desktop, would fill it up to its limit over a long session.
constexpr long long kSessionGrowthBound = 1536 * 1024;
constexpr int kSessionTimeoutMs = 240000;

// What the report says after a round.
struct RoundFigures {
    long residentKiB;
    long long heapBytes;
};

// The highest heap of the kBodyCount rounds that end with round `last`.
long long HighestHeap(const QMap<int, RoundFigures>& rounds, int last) {
    long long highest = 0;
    for (int round = last - kBodyCount + 1; round <= last; ++round)
        highest = std::max(highest, rounds.value(round).heapBytes);
    return highest;
}

}  // namespace

class LongSessionTest final : public QObject {
    Q_OBJECT

private slots:
    void heapStaysFlatAndTheRunEndsCleanly();
};

void LongSessionTest::heapStaysFlatAndTheRunEndsCleanly() {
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
    QMap<int, RoundFigures> rounds;
    long long pixmapCacheLimitKiB = -1;
    QString last;
    while (!file.atEnd()) {
        last = QString::fromUtf8(file.readLine()).trimmed();
        const QStringList fields = last.split(u' ');
        if (fields.size() == 4 && fields[0] == QLatin1String("round")) {
            rounds.insert(fields[1].toInt(), {fields[2].toLong(), fields[3].toLongLong()});
        } else if (last.startsWith(QLatin1String("pixmap cache limit "))) {
            pixmapCacheLimitKiB = fields.last().toLongLong();
        }
    }
    QCOMPARE(last, QStringLiteral("done"));
    QCOMPARE(rounds.size(), kWarmUpRounds + kMeasuredRounds);
    QVERIFY(pixmapCacheLimitKiB >= 0);

    const int warmRound = kWarmUpRounds - 1;
    const int endRound = kWarmUpRounds + kMeasuredRounds - 1;
    const long residentGrowth = rounds.value(endRound).residentKiB -
                                rounds.value(warmRound).residentKiB;
    const long long heapGrowth = HighestHeap(rounds, endRound) - HighestHeap(rounds, warmRound);
    qInfo(
        "after %d rounds and %d more: heap %+lld bytes, resident size %+ld KiB; pixmap cache "
        "limit %lld KiB",
        kWarmUpRounds, kMeasuredRounds, heapGrowth, residentGrowth, pixmapCacheLimitKiB);
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("neither the heap nor the resident size is comparable under AddressSanitizer");
#endif
    QVERIFY2(heapGrowth < kHeapGrowthBound,
             qPrintable(QStringLiteral("the heap grew by %1 bytes").arg(heapGrowth)));
    QVERIFY2(residentGrowth < kResidentGrowthBoundKiB,
             qPrintable(QStringLiteral("the resident size grew by %1 KiB").arg(residentGrowth)));
    QVERIFY2(heapGrowth + pixmapCacheLimitKiB * 1024 < kSessionGrowthBound,
             qPrintable(QStringLiteral("the heap grew by %1 bytes, and Qt's pixmap cache may "
                                       "take %2 KiB more")
                            .arg(heapGrowth)
                            .arg(pixmapCacheLimitKiB)));
}

}  // namespace zel

QTEST_GUILESS_MAIN(zel::LongSessionTest)
#include "long_session_test.moc"
