/*
 * Tests how typed birth data and name-box keys are judged. ValidateBirthData returns a verdict
 * made of an accepted flag, a message and whether the focus moves to the name. The cases fix which
 * check wins: an empty name is reported before any date problem. The date cases pin down a leap
 * rule that counts 1900 as leap, and they refuse unreadable day, month or year text. FilterNameKey
 * is swept code by code over bands of ints, each band kept, capitalised, passed on or refused.
 * Expected messages come from the design oracle's constants.
 */
#include "engine/validation.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "design_oracle.h"

namespace zel {
namespace {

using test::oracle::kEnterName;
using test::oracle::kOnlyLetters;
using test::oracle::kWrongThirtyFirst;
// This one message refuses every unreadable day, month or year below, not only a wrong day of
// February.
constexpr const char* kWrongDate = test::oracle::kWrongFebruaryDay;

struct BirthCase {
    const char* name;
    BirthData birth;
    // An empty message marks data that must be accepted.
    const char* message;  // "" when the data is accepted
};

class ValidateBirthDataTest : public testing::TestWithParam<BirthCase> {};

// Acceptance follows from the expected message alone: the data is accepted exactly when the
// message is empty, and focusName is set only for the enter-name message.
TEST_P(ValidateBirthDataTest, GivesTheMessageOfTheFirstFailingCheck) {
    const BirthCase& c = GetParam();
    const BirthDataVerdict verdict = ValidateBirthData(c.birth);
    EXPECT_EQ(verdict.accepted, std::string(c.message).empty());
    EXPECT_EQ(verdict.message, c.message);
    EXPECT_EQ(verdict.focusName, std::string(c.message) == kEnterName)
        << "only a missing name moves the focus";
}

// The four strings fill BirthData by brace initialisation in declaration order: name, day, month,
// year.
BirthCase Row(const char* name, const char* person, const char* day, const char* month,
              const char* year, const char* message) {
    return {name, {person, day, month, year}, message};
}

// The name is checked first, so an empty name is reported even with an impossible or unreadable
// date. A single space counts as a name, and no letter check applies here.
INSTANTIATE_TEST_SUITE_P(
    Name, ValidateBirthDataTest,
    testing::Values(Row("Empty", "", "12", "May", "1950", kEnterName),
                    Row("EmptyWithImpossibleDate", "", "31", "April", "1950", kEnterName),
                    Row("EmptyWithUnreadableDay", "", "x", "May", "1950", kEnterName),
                    Row("SingleSpace", " ", "12", "May", "1950", ""),
                    Row("NotCheckedForLetters", "R2-D2", "12", "May", "1950", ""),
                    // A translated name box hands over its language's
                    // capitals as UTF-8: here Juergen Weiss with U umlaut
                    // and capital sharp s.
                    Row("CapitalsBeyondAToZ", "J\xC3\x9CRGEN WEI\xE1\xBA\x9E", "12", "May", "1950",
                        "")),
    [](const testing::TestParamInfo<BirthCase>& info) { return std::string(info.param.name); });

// IsLeapYear makes 1900 a leap year, so 29 February 1900 is accepted, while a 30th or 31st of
// February fails in every year.
INSTANTIATE_TEST_SUITE_P(
    February, ValidateBirthDataTest,
    testing::Values(Row("Day28_CommonYear", "ANNA", "28", "February", "1931", ""),
                    Row("Day29_CommonYear", "ANNA", "29", "February", "1931", kWrongDate),
                    Row("Day29_LeapYear", "ANNA", "29", "February", "1932", ""),
                    Row("Day29_1900CountsAsLeap", "ANNA", "29", "February", "1900", ""),
                    Row("Day29_2000", "ANNA", "29", "February", "2000", ""),
                    Row("Day29_2001", "ANNA", "29", "February", "2001", kWrongDate),
                    Row("Day30_LeapYear", "ANNA", "30", "February", "1932", kWrongDate),
                    Row("Day30_CommonYear", "ANNA", "30", "February", "1931", kWrongDate),
                    Row("Day31_LeapYear", "ANNA", "31", "February", "1900", kWrongDate),
                    Row("Day31_CommonYear", "ANNA", "31", "February", "2011", kWrongDate)),
    [](const testing::TestParamInfo<BirthCase>& info) { return std::string(info.param.name); });

// The 31st of a 30-day month gets its own message, distinct from the one for unreadable dates, and
// the 30th of April passes.
INSTANTIATE_TEST_SUITE_P(
    ThirtyFirst, ValidateBirthDataTest,
    testing::Values(Row("January", "ANNA", "31", "January", "1950", ""),
                    Row("March", "ANNA", "31", "March", "1950", ""),
                    Row("April", "ANNA", "31", "April", "1950", kWrongThirtyFirst),
                    Row("May", "ANNA", "31", "May", "1950", ""),
                    Row("June", "ANNA", "31", "June", "1950", kWrongThirtyFirst),
                    Row("July", "ANNA", "31", "July", "1950", ""),
                    Row("August", "ANNA", "31", "August", "1950", ""),
                    Row("September", "ANNA", "31", "September", "1950", kWrongThirtyFirst),
                    Row("October", "ANNA", "31", "October", "1950", ""),
                    Row("November", "ANNA", "31", "November", "1950", kWrongThirtyFirst),
                    Row("December", "ANNA", "31", "December", "1950", ""),
                    Row("April30", "ANNA", "30", "April", "1950", "")),
    [](const testing::TestParamInfo<BirthCase>& info) { return std::string(info.param.name); });

// The lists never hand these over. They cannot be looked up, so they are
// refused rather than accepted for a lookup that finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Unreadable, ValidateBirthDataTest,
    testing::Values(Row("DayEmpty", "ANNA", "", "May", "1950", kWrongDate),
                    Row("DayZero", "ANNA", "0", "May", "1950", kWrongDate),
                    Row("DayThirtyTwo", "ANNA", "32", "May", "1950", kWrongDate),
                    Row("DayWithBlank", "ANNA", " 5", "May", "1950", kWrongDate),
                    Row("DayNegative", "ANNA", "-5", "May", "1950", kWrongDate),
                    Row("DayBeyondInt", "ANNA", "4294967301", "May", "1950", kWrongDate),
                    Row("MonthLowerCaseFebruary30", "ANNA", "30", "february", "1950", kWrongDate),
                    Row("MonthLowerCaseApril31", "ANNA", "31", "april", "1950", kWrongDate),
                    Row("MonthEmpty", "ANNA", "5", "", "1950", kWrongDate),
                    Row("YearEmpty", "ANNA", "5", "May", "", kWrongDate),
                    Row("YearWithLetterO", "ANNA", "29", "February", "19O0", kWrongDate),
                    Row("YearBeyondInt", "ANNA", "5", "May", "99999999999", kWrongDate)),
    [](const testing::TestParamInfo<BirthCase>& info) { return std::string(info.param.name); });

// Divisibility by four is the whole rule: 1900 and 2000 are leap years, 1931 and 2002 are not.
TEST(LeapYearTest, EveryFourthYearWithoutTheCenturyRule) {
    EXPECT_TRUE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(1932));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1931));
    EXPECT_FALSE(IsLeapYear(2002));
}

// --- Keys typed into the name box ------------------------------------------------

enum class KeyOutcome { Kept, Capitalised, PassedOn, Refused };

// first and last are both inclusive, and outcome applies to every code between them.
struct KeyRange {
    const char* name;
    int first;
    int last;
    KeyOutcome outcome;
};

class FilterNameKeyTest : public testing::TestWithParam<KeyRange> {};

TEST_P(FilterNameKeyTest, TreatsEveryCodeOfTheRangeAlike) {
    const KeyRange& r = GetParam();
    // The counter is long long so that a range ending at INT_MAX stops instead of overflowing on
    // ++.
    for (long long wide = r.first; wide <= r.last; ++wide) {
        const int code = static_cast<int>(wide);
        const NameKeyVerdict verdict = FilterNameKey(code);
        switch (r.outcome) {
        // Kept and passed-on codes are checked alike: the same code comes back with no message.
        case KeyOutcome::Kept:
        case KeyOutcome::PassedOn:
            ASSERT_EQ(verdict.code, code) << "code " << code;
            ASSERT_EQ(verdict.message, "") << "code " << code;
            break;
        case KeyOutcome::Capitalised:
            // A small letter comes back 32 lower, which is 'a' - 'A'; 'q', 113, becomes 81, 'Q'.
            ASSERT_EQ(verdict.code, code - ('a' - 'A')) << "code " << code;
            ASSERT_EQ(verdict.message, "") << "code " << code;
            break;
        case KeyOutcome::Refused:
            // A refused key comes back as code 0 with the only-letters message.
            ASSERT_EQ(verdict.code, 0) << "code " << code;
            ASSERT_EQ(verdict.message, kOnlyLetters) << "code " << code;
            break;
        }
    }
}

// Only codes 65 to 90 are kept, 97 to 122 are capitalised, and backspace 8, enter 13 and space 32
// are passed on. Every other listed code is refused, including the upper half of Latin-1 and each
// code up to 0x10FFFF.
INSTANTIATE_TEST_SUITE_P(
    Codes, FilterNameKeyTest,
    testing::Values(KeyRange{"SmallestInt", INT_MIN, INT_MIN, KeyOutcome::Refused},
                    KeyRange{"Negative", -300, -1, KeyOutcome::Refused},
                    KeyRange{"Nul", 0, 0, KeyOutcome::Refused},
                    KeyRange{"ControlsBeforeBackspace", 1, 7, KeyOutcome::Refused},
                    KeyRange{"Backspace", 8, 8, KeyOutcome::PassedOn},
                    KeyRange{"TabAndLineFeed", 9, 12, KeyOutcome::Refused},
                    KeyRange{"Enter", 13, 13, KeyOutcome::PassedOn},
                    KeyRange{"ControlsAfterEnter", 14, 31, KeyOutcome::Refused},
                    KeyRange{"Space", 32, 32, KeyOutcome::PassedOn},
                    KeyRange{"PunctuationAndDigits", 33, 64, KeyOutcome::Refused},
                    KeyRange{"CapitalLetters", 65, 90, KeyOutcome::Kept},
                    KeyRange{"BetweenZAndSmallA", 91, 96, KeyOutcome::Refused},
                    KeyRange{"SmallLetters", 97, 122, KeyOutcome::Capitalised},
                    KeyRange{"AfterSmallZ", 123, 127, KeyOutcome::Refused},
                    KeyRange{"UpperHalfOfLatin1", 128, 255, KeyOutcome::Refused},
                    KeyRange{"BeyondLatin1", 256, 0x10FFFF, KeyOutcome::Refused},
                    KeyRange{"LargestInt", INT_MAX, INT_MAX, KeyOutcome::Refused}),
    [](const testing::TestParamInfo<KeyRange>& info) { return std::string(info.param.name); });

// Spot checks at both ends of the small letters and at one code above 127.
TEST(FilterNameKeyTest, SmallLettersBecomeTheirCapitals) {
    EXPECT_EQ(FilterNameKey('a').code, 'A');
    EXPECT_EQ(FilterNameKey('z').code, 'Z');
    EXPECT_EQ(FilterNameKey(0xE9).code, 0) << "e acute is no letter of the name box";
}

}  // namespace
}  // namespace zel
