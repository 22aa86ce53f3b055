// Checks for helper functions. QVERIFY and QCOMPARE return from the function
// they stand in, which in a helper is the helper, not the test: the test
// would go on after a failed check. A helper that checks returns bool
// instead, through ZEL_VERIFY and ZEL_COMPARE, which report a failure as
// QVERIFY and QCOMPARE do and then return false; a test runs it through
// ZEL_CHECK, which ends the test when the helper failed.
#pragma once

#include <QTest>

#define ZEL_VERIFY(statement)                                                                  \
    do {                                                                                       \
        if (!QTest::qVerify(static_cast<bool>(statement), #statement, "", __FILE__, __LINE__)) \
            return false;                                                                      \
    } while (false)

#define ZEL_VERIFY2(statement, description)                                                  \
    do {                                                                                     \
        if (!QTest::qVerify(static_cast<bool>(statement), #statement, description, __FILE__, \
                            __LINE__))                                                       \
            return false;                                                                    \
    } while (false)

#define ZEL_COMPARE(actual, expected)                                                   \
    do {                                                                                \
        if (!QTest::qCompare(actual, expected, #actual, #expected, __FILE__, __LINE__)) \
            return false;                                                               \
    } while (false)

// In a test function: runs a helper that checks, and ends the test when it
// failed (the helper has reported why).
#define ZEL_CHECK(helperCall)      \
    do {                           \
        if (!(helperCall)) return; \
    } while (false)
