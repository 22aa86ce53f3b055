// Waits for what the event loop or the window system delivers (the focus, a
// paste that goes in from the event loop, a window's deletion), bounded so
// that a fault fails every row of a table at once and by its name, rather
// than run the test past its time limit.
//
// QTRY_COMPARE waits 5 s on a failing row and then twice as long again, to
// say whether a longer wait would have done: 15 s a row, most of an hour for
// a table of a few hundred rows. ZEL_TRY_COMPARE and ZEL_TRY_VERIFY wait as
// long as a loaded machine needs, once: the waits of one test function that
// come to nothing share one budget, and once it is spent every later wait in
// that function gives the event loop one last look and fails. Nothing that
// passes waits longer than it takes.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>

namespace zel::test {

// Milliseconds one wait may take: what a loaded machine may need.
constexpr int kWaitMs = 5000;
// Milliseconds all the waits of one test function that came to nothing may
// take together.
constexpr int kFailedWaitsBudgetMs = 5000;
// Milliseconds of the last look, once the budget is spent.
constexpr int kLastLookMs = 50;

namespace internal {

struct FailedWaits {
    QByteArray function;  // the test function they belong to
    qint64 spentMs = 0;
};

inline FailedWaits& Failed() {
    static FailedWaits failed;
    return failed;
}

}  // namespace internal

// Milliseconds the current test function's waits may still take.
inline int WaitBudgetLeft() {
    internal::FailedWaits& failed = internal::Failed();
    const QByteArray function = QTest::currentTestFunction();
    if (failed.function != function) failed = {function, 0};
    return int(std::clamp<qint64>(kFailedWaitsBudgetMs - failed.spentMs, kLastLookMs, kWaitMs));
}

// Runs the event loop until `done` holds, for as long as the budget allows;
// true when it holds.
template <typename Predicate>
bool WaitFor(Predicate done) {
    if (done()) return true;
    const int timeout = WaitBudgetLeft();
    QElapsedTimer waited;
    waited.start();
    if (QTest::qWaitFor(done, timeout)) return true;
    internal::Failed().spentMs += waited.elapsed();
    return false;
}

}  // namespace zel::test

// QTRY_COMPARE and QTRY_VERIFY with the bounded wait above; they report a
// failure as QCOMPARE and QVERIFY do.
#define ZEL_TRY_COMPARE(actual, expected)                                     \
    do {                                                                      \
        zel::test::WaitFor([&]() -> bool { return (actual) == (expected); }); \
        QCOMPARE(actual, expected);                                           \
    } while (false)

#define ZEL_TRY_VERIFY(statement)                                                   \
    do {                                                                            \
        zel::test::WaitFor([&]() -> bool { return static_cast<bool>(statement); }); \
        QVERIFY(statement);                                                         \
    } while (false)

#define ZEL_TRY_VERIFY2(statement, description)                                     \
    do {                                                                            \
        zel::test::WaitFor([&]() -> bool { return static_cast<bool>(statement); }); \
        QVERIFY2(statement, description);                                           \
    } while (false)
