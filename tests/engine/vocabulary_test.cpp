/*
 * Holds the engine's vocabulary functions against fixed expected tables: sign texts, month names
 * and their reverse lookup, each body's text, table kind and offered years, the day, month and
 * year list texts, and the numeral parser. The body tests run once per entry of kAllBodies and
 * find their expected row by using the BodyId value as an index into kBodyCases. Values outside a
 * range are expected to give an empty text, nullopt, an empty list or a zero count; Body alone is
 * expected to throw.
 */
#include "engine/vocabulary.h"

#include <gtest/gtest.h>

#include "per_body.h"

#include <climits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zel {
namespace {

using namespace std::string_view_literals;

// The signs in zodiac order, as users read them.
const std::vector<std::string_view> kZodiac = {"Aries",       "Taurus",    "Gemini",   "Cancer",
                                               "Leo",         "Virgo",     "Libra",    "Scorpio",
                                               "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// Month names in calendar order, so index month - 1 gives the name: January is at 0 and December
// at 11.
const std::vector<std::string_view> kCalendar = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

// The size is asserted first so the loop cannot index past kZodiac; the cast to ZodiacSign expects
// enum values 0 to kSignCount - 1 to follow zodiac order.
TEST(SignTextTest, SignsRunInZodiacOrderWithTheirExactTexts) {
    ASSERT_EQ(kZodiac.size(), static_cast<std::size_t>(kSignCount));
    for (int i = 0; i < kSignCount; ++i) {
        SCOPED_TRACE(kZodiac[static_cast<std::size_t>(i)]);
        EXPECT_EQ(SignText(static_cast<ZodiacSign>(i)), kZodiac[static_cast<std::size_t>(i)]);
    }
}

// Each name must read back to its own number, e.g. MonthName(3) gives "March" and
// MonthFromName("March") gives 3.
TEST(MonthNameTest, NamesRunInCalendarOrderAndReadBackExactly) {
    for (int month = 1; month <= kMonthCount; ++month) {
        SCOPED_TRACE(month);
        EXPECT_EQ(MonthName(month), kCalendar[static_cast<std::size_t>(month - 1)]);
        EXPECT_EQ(MonthFromName(MonthName(month)), month);
    }
}

// Both neighbours of the range, 0 and 13, and the int extremes must all give the empty text.
TEST(MonthNameTest, NumbersOutsideTheYearHaveNoName) {
    for (int month : {INT_MIN, -1, 0, 13, 100, INT_MAX}) {
        SCOPED_TRACE(month);
        EXPECT_EQ(MonthName(month), "");
    }
}

// Matching is exact: a different case, an abbreviation, a surrounding blank or a digit all give
// nullopt.
TEST(MonthNameTest, OnlyTheExactNameIsAMonth) {
    struct Case {
        const char* name;
        std::string_view text;
    };
    // The sv literal keeps the NUL inside the view, so "July\0" is five characters long and must
    // not match "July".
    const Case cases[] = {
        {"empty", ""},
        {"lower case", "may"},
        {"upper case", "JUNE"},
        {"abbreviated", "Sep"},
        {"leading blank", " March"},
        {"trailing blank", "March "},
        {"number", "5"},
        {"name with a NUL and more", "July\0"sv},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MonthFromName(c.text), std::nullopt);
    }
}

// One expected row per body; yearCount is lastYear - firstYear + 1, e.g. 2012 - 1930 + 1 = 83 for
// Ceres.
struct BodyCase {
    BodyId body;
    std::string_view text;
    TableKind kind;
    int firstYear;
    int lastYear;
    int yearCount;
};

// Rows must stay in BodyId value order, because Case() indexes this table by the enum value and
// ValuesFollowTheHubsButtonOrder checks that row i holds the body of value i.
constexpr auto kBodyCases = test::PerBody<BodyCase>({
    {BodyId::Ceres, "Ceres", TableKind::Fast, 1930, 2012, 83},
    {BodyId::Eris, "Eris", TableKind::Slow, 1900, 2040, 141},
    {BodyId::Juno, "Juno", TableKind::Fast, 1930, 2012, 83},
    {BodyId::Quaoar, "Quaoar", TableKind::Slow, 1946, 2016, 71},
    {BodyId::Sedna, "Sedna", TableKind::Slow, 1900, 2022, 123},
    {BodyId::Vesta, "Vesta", TableKind::Fast, 1930, 2012, 83},
});

// Every body of the registry, each held against its row above.
class BodyTest : public testing::TestWithParam<BodyId> {
protected:
    // Casts the test parameter to an index, so this is correct only while row order matches the
    // BodyId values.
    static const BodyCase& Case() { return kBodyCases[static_cast<std::size_t>(GetParam())]; }
};

TEST_P(BodyTest, TextKindAndOfferedYears) {
    const BodyCase& c = Case();
    EXPECT_EQ(BodyText(c.body), c.text);
    EXPECT_EQ(Body(c.body).kind, c.kind);
    EXPECT_EQ(OfferedYears(c.body).first, c.firstYear);
    EXPECT_EQ(OfferedYears(c.body).last, c.lastYear);
    EXPECT_EQ(OfferedYears(c.body).Count(), c.yearCount);
}

// Position i must hold the decimal text of firstYear + i, e.g. the last Eris entry, position 140,
// is "2040".
TEST_P(BodyTest, YearListRunsThroughTheOfferedYearsWithoutGaps) {
    const BodyCase& c = Case();
    const std::vector<std::string> years = YearListTexts(c.body);
    // Asserted rather than expected, so the loop never reads past a list that is too short.
    ASSERT_EQ(years.size(), static_cast<std::size_t>(c.yearCount));
    for (std::size_t i = 0; i < years.size(); ++i)
        EXPECT_EQ(years[i], std::to_string(c.firstYear + static_cast<int>(i)))
            << "at position " << i;
}

// Each test's name is the body's text, so these texts must be unique and valid as googletest
// names.
INSTANTIATE_TEST_SUITE_P(AllBodies, BodyTest, testing::ValuesIn(kAllBodies),
                         [](const testing::TestParamInfo<BodyId>& info) {
                             return std::string(BodyText(info.param));
                         });

TEST(BodyIdTest, ValuesFollowTheHubsButtonOrder) {
    for (std::size_t i = 0; i < kBodyCases.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(kAllBodies[i]), i);
        EXPECT_EQ(BodyText(kAllBodies[i]), kBodyCases[i].text);
    }
}

TEST(BodyIdTest, BodiesOfAKindAreThoseOfThatKindInBodyIdOrder) {
    // Slot 0 collects the fast bodies and slot 1 the slow ones, each in row order, which is BodyId
    // order.
    std::vector<BodyId> expected[2];
    for (const BodyCase& c : kBodyCases)
        expected[c.kind == TableKind::Fast ? 0 : 1].push_back(c.body);
    EXPECT_EQ(std::vector<BodyId>(kBodiesOfKind<TableKind::Fast>.begin(),
                                  kBodiesOfKind<TableKind::Fast>.end()),
              expected[0]);
    EXPECT_EQ(std::vector<BodyId>(kBodiesOfKind<TableKind::Slow>.begin(),
                                  kBodiesOfKind<TableKind::Slow>.end()),
              expected[1]);
}

TEST(BodyIdTest, AValueOutsideTheEnumerationHasNoNameYearsOrRow) {
    // kBodyCount is one past the last enumerated value, so this stands outside the enumeration.
    const auto stray = static_cast<BodyId>(kBodyCount);
    EXPECT_FALSE(IsKnownBody(stray));
    EXPECT_EQ(BodyText(stray), "");
    EXPECT_EQ(OfferedYears(stray).Count(), 0);
    EXPECT_TRUE(YearListTexts(stray).empty());
    // The other lookups report a stray body with empty or zero results; Body throws instead.
    EXPECT_THROW(Body(stray), std::out_of_range);
}

TEST(ListTextsTest, DayListIsOneToThirtyOneWithoutLeadingZeros) {
    const std::vector<std::string> days = DayListTexts();
    ASSERT_EQ(days.size(), 31u);
    EXPECT_EQ(days.front(), "1");
    // Positions 8 and 9 straddle the change from one digit to two: "9" then "10", with no "09".
    EXPECT_EQ(days[8], "9");
    EXPECT_EQ(days[9], "10");
    EXPECT_EQ(days.back(), "31");
    for (std::size_t i = 0; i < days.size(); ++i)
        EXPECT_EQ(ParseNumeral(days[i]), static_cast<int>(i) + 1);
}

TEST(ListTextsTest, MonthListIsTheCalendar) {
    const std::vector<std::string> months = MonthListTexts();
    ASSERT_EQ(months.size(), kCalendar.size());
    for (std::size_t i = 0; i < months.size(); ++i) EXPECT_EQ(months[i], kCalendar[i]);
}

struct NumeralCase {
    const char* name;
    std::string_view text;
    std::optional<int> value;
};

class ParseNumeralTest : public testing::TestWithParam<NumeralCase> {};

// Only unsigned decimal digits within int range are read. Leading zeros are allowed, so "0031"
// reads 31, but signs, blanks, separators, letters and values above INT_MAX give nullopt.
TEST_P(ParseNumeralTest, ReadsPlainDecimalNumeralsOnly) {
    EXPECT_EQ(ParseNumeral(GetParam().text), GetParam().value);
}

// The embedded-NUL literal is split in two so that \0 is not read together with the 3 that follows
// as one octal escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumeralTest,
    testing::Values(NumeralCase{"Zero", "0", 0}, NumeralCase{"OneDigit", "7", 7},
                    NumeralCase{"Year", "1930", 1930}, NumeralCase{"LeadingZeros", "0031", 31},
                    NumeralCase{"LargestInt", "2147483647", INT_MAX},
                    NumeralCase{"Empty", "", std::nullopt},
                    NumeralCase{"LeadingBlank", " 1930", std::nullopt},
                    NumeralCase{"TrailingBlank", "1930 ", std::nullopt},
                    NumeralCase{"LeadingTab", "\t5", std::nullopt},
                    NumeralCase{"TrailingLineBreak", "5\n", std::nullopt},
                    NumeralCase{"PlusSign", "+5", std::nullopt},
                    NumeralCase{"MinusSign", "-5", std::nullopt},
                    NumeralCase{"MinusZero", "-0", std::nullopt},
                    NumeralCase{"TrailingLetter", "12a", std::nullopt},
                    NumeralCase{"Exponent", "1e3", std::nullopt},
                    NumeralCase{"Hexadecimal", "0x1F", std::nullopt},
                    NumeralCase{"DecimalPoint", "19.5", std::nullopt},
                    NumeralCase{"ThousandsSeparator", "1,930", std::nullopt},
                    NumeralCase{"EmbeddedNul",
                                "19\0"
                                "30"sv,
                                std::nullopt},
                    NumeralCase{"ArabicIndicDigits", "\xD9\xA1\xD9\xA9", std::nullopt},
                    NumeralCase{"OneBeyondLargestInt", "2147483648", std::nullopt},
                    NumeralCase{"TwentyDigits", "99999999999999999999", std::nullopt}),
    [](const testing::TestParamInfo<NumeralCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zel
