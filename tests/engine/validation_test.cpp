#include "engine/validation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <span>
#include <string>

#include "design_oracle.h"

namespace zel {
namespace {

using test::oracle::kEnterName;
using test::oracle::kOnlyLetters;
using test::oracle::kWrongThirtyFirst;
constexpr const char* kWrongDate = test::oracle::kWrongFebruaryDay;

struct BirthCase {
    const char* name;
    BirthData birth;
    const char* message;  // "" when the data is accepted
};

class ValidateBirthDataTest : public testing::TestWithParam<BirthCase> {};

TEST_P(ValidateBirthDataTest, GivesTheMessageOfTheFirstFailingCheck) {
    const BirthCase& c = GetParam();
    const BirthDataVerdict verdict = ValidateBirthData(c.birth);
    EXPECT_EQ(verdict.accepted, std::string(c.message).empty());
    EXPECT_EQ(verdict.message, c.message);
    EXPECT_EQ(verdict.focusName, std::string(c.message) == kEnterName)
        << "only a missing name moves the focus";
}

BirthCase Row(const char* name, const char* person, const char* day, const char* month,
              const char* year, const char* message) {
    return {name, {person, day, month, year}, message};
}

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

TEST(LeapYearTest, EveryFourthYearWithoutTheCenturyRule) {
    EXPECT_TRUE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(1932));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1931));
    EXPECT_FALSE(IsLeapYear(2002));
}

// --- Keys typed into the name box ------------------------------------------------

enum class KeyOutcome { Kept, Capitalised, PassedOn, Refused };

struct KeyRange {
    const char* name;
    int first;
    int last;
    KeyOutcome outcome;
};

class FilterNameKeyTest : public testing::TestWithParam<KeyRange> {};

TEST_P(FilterNameKeyTest, TreatsEveryCodeOfTheRangeAlike) {
    const KeyRange& r = GetParam();
    for (long long wide = r.first; wide <= r.last; ++wide) {
        const int code = static_cast<int>(wide);
        const NameKeyVerdict verdict = FilterNameKey(code);
        switch (r.outcome) {
        case KeyOutcome::Kept:
        case KeyOutcome::PassedOn:
            ASSERT_EQ(verdict.code, code) << "code " << code;
            ASSERT_EQ(verdict.message, "") << "code " << code;
            break;
        case KeyOutcome::Capitalised:
            ASSERT_EQ(verdict.code, code - ('a' - 'A')) << "code " << code;
            ASSERT_EQ(verdict.message, "") << "code " << code;
            break;
        case KeyOutcome::Refused:
            ASSERT_EQ(verdict.code, 0) << "code " << code;
            ASSERT_EQ(verdict.message, kOnlyLetters) << "code " << code;
            break;
        }
    }
}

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

TEST(FilterNameKeyTest, SmallLettersBecomeTheirCapitals) {
    EXPECT_EQ(FilterNameKey('a').code, 'A');
    EXPECT_EQ(FilterNameKey('z').code, 'Z');
    EXPECT_EQ(FilterNameKey(0xE9).code, 0) << "e acute is no letter of the name box";
}

// --- The letters of a language beyond A to Z -----------------------------------

// German's letters beyond A to Z: the umlauts, and sharp s, whose capital is
// U+1E9E.
constexpr NameLetter kGerman[] = {{0xC4, 0xE4}, {0xD6, 0xF6}, {0xDC, 0xFC}, {0x1E9E, 0xDF}};
// Some of French's: e acute, the ligatures, and y with diaeresis, whose
// capital lies beyond Latin-1.
constexpr NameLetter kFrench[] = {{0xC9, 0xE9}, {0xC6, 0xE6}, {0x152, 0x153}, {0x178, 0xFF}};
// Letters that cannot stand beyond A to Z: a capital within the first 128
// codes (an A to Z, a control character, Nul), whatever its small letter.
constexpr NameLetter kWithinAscii[] = {{'I', 0x131}, {0, 0xE9}, {13, 0xF1}, {'1', 0xE0}};
// A capital beyond them whose small letter is an A to Z: dotted capital I.
constexpr NameLetter kDottedI[] = {{0x130, 'i'}};

struct LetterCase {
    const char* name;
    std::span<const NameLetter> letters;
    int code;
    int expected;  // 0 when refused
};

class FilterNameKeyWithLettersTest : public testing::TestWithParam<LetterCase> {};

TEST_P(FilterNameKeyWithLettersTest, TakesTheLettersAsTheirCapitals) {
    const LetterCase& c = GetParam();
    const NameKeyVerdict verdict = FilterNameKey(c.code, c.letters);
    EXPECT_EQ(verdict.code, c.expected);
    EXPECT_EQ(verdict.message, c.expected == 0 ? kOnlyLetters : "");
}

INSTANTIATE_TEST_SUITE_P(
    Letters, FilterNameKeyWithLettersTest,
    testing::Values(LetterCase{"GermanCapitalStays", kGerman, 0xD6, 0xD6},
                    LetterCase{"GermanSmallBecomesItsCapital", kGerman, 0xFC, 0xDC},
                    LetterCase{"SharpSBecomesCapitalSharpS", kGerman, 0xDF, 0x1E9E},
                    LetterCase{"CapitalSharpSStays", kGerman, 0x1E9E, 0x1E9E},
                    LetterCase{"EAcuteIsNoGermanLetter", kGerman, 0xE9, 0},
                    LetterCase{"CapitalEAcuteIsNoGermanLetter", kGerman, 0xC9, 0},
                    LetterCase{"SmallAToZStillCapitalised", kGerman, 'j', 'J'},
                    LetterCase{"DigitStillRefused", kGerman, '5', 0},
                    LetterCase{"HyphenStillRefused", kFrench, '-', 0},
                    LetterCase{"SpacePassesOn", kFrench, ' ', ' '},
                    LetterCase{"BackspacePassesOn", kGerman, 8, 8},
                    LetterCase{"EnterPassesOn", kFrench, 13, 13},
                    LetterCase{"FrenchEAcuteBecomesItsCapital", kFrench, 0xE9, 0xC9},
                    LetterCase{"SmallOeBecomesCapitalOe", kFrench, 0x153, 0x152},
                    LetterCase{"SmallAeBecomesCapitalAe", kFrench, 0xE6, 0xC6},
                    LetterCase{"YDiaeresisBecomesItsCapitalBeyondLatin1", kFrench, 0xFF, 0x178},
                    LetterCase{"SharpSIsNoFrenchLetter", kFrench, 0xDF, 0},
                    LetterCase{"UmlautIsNoFrenchLetter", kFrench, 0xE4, 0},
                    LetterCase{"DotlessIWithCapitalIChangesNothing", kWithinAscii, 0x131, 0},
                    LetterCase{"EAcuteWithCapitalNulChangesNothing", kWithinAscii, 0xE9, 0},
                    LetterCase{"NTildeWithCapitalEnterChangesNothing", kWithinAscii, 0xF1, 0},
                    LetterCase{"AGraveWithCapitalDigitChangesNothing", kWithinAscii, 0xE0, 0},
                    LetterCase{"NulStillRefused", kWithinAscii, 0, 0},
                    LetterCase{"SmallIStaysCapitalI", kDottedI, 'i', 'I'},
                    LetterCase{"DottedCapitalIStays", kDottedI, 0x130, 0x130}),
    [](const testing::TestParamInfo<LetterCase>& info) { return std::string(info.param.name); });

// A language's letters add those letters and change nothing else: every other
// code, of every plane and beyond, is treated as English treats it.
TEST(FilterNameKeyWithLettersTest, AddsItsLettersAndNothingElse) {
    for (const std::span<const NameLetter> letters :
         {std::span<const NameLetter>(kGerman), std::span<const NameLetter>(kFrench),
          std::span<const NameLetter>(kWithinAscii), std::span<const NameLetter>(kDottedI)}) {
        for (int code = -300; code <= 0x110000; ++code) {
            const auto own = std::find_if(letters.begin(), letters.end(), [&](const NameLetter& l) {
                return l.capital > 0x7F && code > 0x7F && (l.capital == code || l.small == code);
            });
            const NameKeyVerdict verdict = FilterNameKey(code, letters);
            const NameKeyVerdict english = FilterNameKey(code);
            if (own != letters.end()) {
                ASSERT_EQ(verdict.code, own->capital) << "code " << code;
                ASSERT_EQ(verdict.message, "") << "code " << code;
            } else {
                ASSERT_EQ(verdict.code, english.code) << "code " << code;
                ASSERT_EQ(verdict.message, english.message) << "code " << code;
            }
        }
        EXPECT_EQ(FilterNameKey(INT_MIN, letters).code, 0);
        EXPECT_EQ(FilterNameKey(INT_MAX, letters).code, 0);
    }
}

}  // namespace
}  // namespace zel
