/*
 * Tests the per-body zodiac sign tables and their lookup. LookUp on a table gives an optional sign
 * for a BirthData, while FindSign stores the matched sign's text as the body's current sign, which
 * CurrentSign reads and a failed lookup leaves as it was. Known dates pin each body's steps, and a
 * small fixture table built from WholeYears and ByMonth rules pins down how texts are read. Other
 * cases cover texts that are not numerals and sweeps over every date validation accepts. Current
 * signs persist between tests in one process, so tests first set a known sign, and the test that
 * needs an empty start runs in a fresh child process.
 */
#include "engine/sign_table.h"
#include "engine/validation.h"

#include <gtest/gtest.h>

#include "per_body.h"

#include <cstdlib>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zel {
namespace {

using enum ZodiacSign;

// Takes the three texts unchanged with a fixed name, so tests can pass malformed day, month or
// year texts that the numeric overload could never produce.
BirthData Date(std::string day, std::string month, std::string year) {
    return {"ANNA", std::move(day), std::move(month), std::move(year)};
}

// Builds the texts lookup reads: day and year as plain decimal and the month as MonthName's text,
// so Date(4, 6, 1922) gives "4", MonthName(6) and "1922".
BirthData Date(int day, int month, int year) {
    return Date(std::to_string(day), std::string(MonthName(month)), std::to_string(year));
}

// Gives the sign's text as a std::string, so it compares directly with CurrentSign's result.
std::string Text(ZodiacSign sign) { return std::string(SignText(sign)); }

// Treats the enumerators as a circle: a distance of 1 or kSignCount - 1 counts as neighbours, so
// the first and last enumerators, which differ by kSignCount - 1, are neighbours. Equal signs give
// distance 0 and are not neighbours; callers only ask when the signs differ.
bool AreNeighbours(ZodiacSign a, ZodiacSign b) {
    const int distance = std::abs(static_cast<int>(a) - static_cast<int>(b));
    return distance == 1 || distance == kSignCount - 1;
}

// Every date from 1 January of `first` to 31 December of `last` that
// validation accepts, in calendar order.
std::vector<BirthData> AcceptedDates(int first, int last) {
    // Leaves it to ValidateBirthData to decide which day and month combinations are real, so the
    // sweeps below follow exactly the rules that input validation applies.
    std::vector<BirthData> dates;
    for (int year = first; year <= last; ++year)
        for (int month = 1; month <= kMonthCount; ++month)
            for (int day = 1; day <= kDaysInLongestMonth; ++day) {
                BirthData date = Date(day, month, year);
                if (ValidateBirthData(date).accepted) dates.push_back(std::move(date));
            }
    return dates;
}

// Joins the three texts with blanks for failure messages.
std::string DateName(const BirthData& date) {
    return date.dayText + " " + date.monthText + " " + date.yearText;
}

// What each body's table covers, and the body's sign on 1 January of the
// first year.
struct TableCase {
    BodyId body;
    const SignTable* table;
    // Inclusive first and last year. Tests check that first - 1 and last + 1 give no match and
    // that these equal the table's own Years().
    YearRange covers;
    ZodiacSign firstSign;
};

constexpr auto kTables = test::PerBody<TableCase>({
    {BodyId::Ceres, &kCeresTable, {1930, 2012}, Gemini},
    {BodyId::Eris, &kErisTable, {1900, 2040}, Pisces},
    {BodyId::Juno, &kJunoTable, {1930, 2012}, Sagittarius},
    {BodyId::Quaoar, &kQuaoarTable, {1900, 2025}, Leo},
    {BodyId::Sedna, &kSednaTable, {1900, 2035}, Aries},
    {BodyId::Vesta, &kVestaTable, {1930, 2012}, Leo},
});

// Indexes kTables by the numeric BodyId, so it relies on PerBody holding the entries in
// enumeration order.
const TableCase& TableCaseOf(BodyId body) { return kTables[static_cast<std::size_t>(body)]; }

// --- Dates with a known sign -------------------------------------------------

struct KnownDate {
    // Also becomes the test name suffix, so it may hold only letters, digits and underscores.
    const char* name;
    BodyId body;
    int day;
    int month;
    int year;
    ZodiacSign sign;
};

class KnownDateTest : public testing::TestWithParam<KnownDate> {};

// Checks both layers: the table lookup alone, then that FindSign stores that sign's text as the
// body's current sign.
TEST_P(KnownDateTest, FindSignLeavesTheSignInTheBodysCurrentSign) {
    const KnownDate& c = GetParam();
    const BirthData date = Date(c.day, c.month, c.year);
    EXPECT_EQ(LookUp(TableOf(c.body), date), c.sign);
    FindSign(c.body, date);
    EXPECT_EQ(CurrentSign(c.body), Text(c.sign));
}

// Each step is pinned by its last day and the following day, so a lastDay off by one fails on one
// side. For Eris in 1922 the sign goes into Aries on 4 June and back to Pisces on 22 July.
INSTANTIATE_TEST_SUITE_P(
    SlowBodies, KnownDateTest,
    testing::Values(
        KnownDate{"Eris_1921Dec31_LastWholeYearOfPisces", BodyId::Eris, 31, 12, 1921, Pisces},
        KnownDate{"Eris_1922Jun03_LastDayOfTheStep", BodyId::Eris, 3, 6, 1922, Pisces},
        KnownDate{"Eris_1922Jun04_DayAfterTheStep", BodyId::Eris, 4, 6, 1922, Aries},
        KnownDate{"Eris_1922Jul21_LastDayBeforeGoingBack", BodyId::Eris, 21, 7, 1922, Aries},
        KnownDate{"Eris_1922Jul22_BackInPisces", BodyId::Eris, 22, 7, 1922, Pisces},
        KnownDate{"Eris_1927Jan01_LastDayOfPisces", BodyId::Eris, 1, 1, 1927, Pisces},
        KnownDate{"Eris_1927Jan02_SettledInAries", BodyId::Eris, 2, 1, 1927, Aries},
        KnownDate{"Eris_1900Feb29_CenturyLeapDay", BodyId::Eris, 29, 2, 1900, Pisces},
        KnownDate{"Eris_2040Dec31_LastDayOfTheTable", BodyId::Eris, 31, 12, 2040, Aries},
        KnownDate{"Sedna_1900Feb29_CenturyLeapDay", BodyId::Sedna, 29, 2, 1900, Aries},
        KnownDate{"Sedna_1965Jul09_FirstDayInTaurus", BodyId::Sedna, 9, 7, 1965, Taurus},
        KnownDate{"Sedna_1966Oct31_BeforeTheMonthBoundary", BodyId::Sedna, 31, 10, 1966, Taurus},
        KnownDate{"Sedna_1966Nov01_BackInAriesAtTheBoundary", BodyId::Sedna, 1, 11, 1966, Aries},
        KnownDate{"Sedna_2022Dec31_LastOfferedDay", BodyId::Sedna, 31, 12, 2022, Taurus},
        KnownDate{"Sedna_2023Dec02_LastDayInGemini", BodyId::Sedna, 2, 12, 2023, Gemini},
        KnownDate{"Sedna_2023Dec03_BackInTaurus", BodyId::Sedna, 3, 12, 2023, Taurus},
        KnownDate{"Sedna_2035Dec31_TableYearNotOffered", BodyId::Sedna, 31, 12, 2035, Gemini},
        KnownDate{"Quaoar_1900Jan01_TableYearNotOffered", BodyId::Quaoar, 1, 1, 1900, Leo},
        KnownDate{"Quaoar_1944Feb29_LeapDayInLeo", BodyId::Quaoar, 29, 2, 1944, Leo},
        KnownDate{"Quaoar_1944Mar01_BackInVirgoAtTheBoundary", BodyId::Quaoar, 1, 3, 1944, Virgo},
        KnownDate{"Quaoar_1946Jan01_FirstOfferedDay", BodyId::Quaoar, 1, 1, 1946, Libra},
        KnownDate{"Quaoar_1968Dec30_LastDayInLibra", BodyId::Quaoar, 30, 12, 1968, Libra},
        KnownDate{"Quaoar_1968Dec31_FirstDayInScorpio", BodyId::Quaoar, 31, 12, 1968, Scorpio},
        KnownDate{"Quaoar_2016Dec31_LastOfferedDay", BodyId::Quaoar, 31, 12, 2016, Sagittarius},
        KnownDate{"Quaoar_2017Jan26_LastDayInSagittarius", BodyId::Quaoar, 26, 1, 2017,
                  Sagittarius},
        KnownDate{"Quaoar_2025Dec31_LastDayOfTheTable", BodyId::Quaoar, 31, 12, 2025, Capricorn}),
    [](const testing::TestParamInfo<KnownDate>& info) { return std::string(info.param.name); });

// The first year of the fast tables is fixed; the rest is generated data.
INSTANTIATE_TEST_SUITE_P(
    FastBodiesFirstYear, KnownDateTest,
    testing::Values(
        KnownDate{"Ceres_1930Jan01_FirstDayOfTheTable", BodyId::Ceres, 1, 1, 1930, Gemini},
        KnownDate{"Ceres_1930May04_LastDayOfTheStep", BodyId::Ceres, 4, 5, 1930, Gemini},
        KnownDate{"Ceres_1930May05_DayAfterTheStep", BodyId::Ceres, 5, 5, 1930, Cancer},
        KnownDate{"Ceres_1930Dec01_IntoLibra", BodyId::Ceres, 1, 12, 1930, Libra},
        KnownDate{"Juno_1930Jul19_BackInCapricorn", BodyId::Juno, 19, 7, 1930, Capricorn},
        KnownDate{"Vesta_1930Dec30_IntoSagittarius", BodyId::Vesta, 30, 12, 1930, Sagittarius}),
    [](const testing::TestParamInfo<KnownDate>& info) { return std::string(info.param.name); });

// --- The lookup rules, on a small table made for them ------------------------

constexpr std::array<YearRule, 3> kFixtureRules = {{
    WholeYears(2000, 2001, Leo),
    ByMonth(2002, {{Month(Pisces, 11, Aquarius, 29, Pisces), Month(Capricorn, 28, Aquarius),
                    Month(Taurus), Month(Taurus), Month(Taurus), Month(Taurus), Month(Taurus),
                    Month(Taurus), Month(Taurus), Month(Taurus), Month(Taurus),
                    Month(Taurus, 31, Gemini)}}),
    WholeYears(2003, 2003, Virgo),
}};
// Each Month lists a sign, the last day it holds, the next sign and so on, and ends with the sign
// for the rest of the month. January 2002 is therefore Pisces to day 11, Aquarius from 12 to 29,
// then Pisces on 30 and 31. February's step ends on 28, so day 29 reads Aquarius. December's
// Taurus runs to 31, so its Gemini is never reached.
constexpr auto kFixtureIndex = IndexYears<YearsCovered(kFixtureRules)>(kFixtureRules);
// YearsCovered spans the rules' years, 2000 to 2003 here, so years 1999 and 2004 fall outside the
// table.
constexpr SignTable kFixture{kFixtureRules, kFixtureIndex};

struct LookUpCase {
    const char* name;
    BirthData date;
    // std::nullopt means LookUp must find no match.
    std::optional<ZodiacSign> sign;
};

class LookUpRuleTest : public testing::TestWithParam<LookUpCase> {};

TEST_P(LookUpRuleTest, AnswersAsTheRulesSay) {
    // Compares the optionals whole, so a case checks both the sign and the absence of a match.
    EXPECT_EQ(LookUp(kFixture, GetParam().date), GetParam().sign);
}

// In a month with steps, the day text must be 1 to 31: 0, 32 and 259 miss, and 259 would be 3 if
// cut to a byte. A month without steps never reads the day. Month names must match exactly, with
// case and blanks. Whole-year rules read neither month nor day. The year 4294969298 would wrap to
// 2002 in 32 bits (4294969298 - 4294967296) and must still miss.
INSTANTIATE_TEST_SUITE_P(
    Fixture, LookUpRuleTest,
    testing::Values(
        LookUpCase{"TwoSteps_FirstStepsLastDay", Date("11", "January", "2002"), Pisces},
        LookUpCase{"TwoSteps_FirstDayOfSecondStep", Date("12", "January", "2002"), Aquarius},
        LookUpCase{"TwoSteps_SecondStepsLastDay", Date("29", "January", "2002"), Aquarius},
        LookUpCase{"TwoSteps_BackInTheFirstSign", Date("30", "January", "2002"), Pisces},
        LookUpCase{"TwoSteps_DayThirtyOne", Date("31", "January", "2002"), Pisces},
        LookUpCase{"StepAtMonthEnd_LastDay", Date("31", "December", "2002"), Taurus},
        LookUpCase{"StepAtFebruaryEnd_DayTwentyNineNotChecked", Date("29", "February", "2002"),
                   Aquarius},
        LookUpCase{"StepMonth_DayZero", Date("0", "January", "2002"), std::nullopt},
        LookUpCase{"StepMonth_DayThirtyTwo", Date("32", "January", "2002"), std::nullopt},
        LookUpCase{"StepMonth_DayWrappingToThreeInAByte", Date("259", "January", "2002"),
                   std::nullopt},
        LookUpCase{"NoStepMonth_DayNotRead", Date("nonsense", "March", "2002"), Taurus},
        LookUpCase{"NoStepMonth_DayZeroNotRead", Date("0", "March", "2002"), Taurus},
        LookUpCase{"ByMonth_LowerCaseMonth", Date("1", "march", "2002"), std::nullopt},
        LookUpCase{"ByMonth_MonthWithBlank", Date("1", "March ", "2002"), std::nullopt},
        LookUpCase{"ByMonth_EmptyMonth", Date("1", "", "2002"), std::nullopt},
        LookUpCase{"WholeYear_FirstYear", Date("1", "January", "2000"), Leo},
        LookUpCase{"WholeYear_NoMonthNoDay", Date("", "", "2001"), Leo},
        LookUpCase{"WholeYear_AnyTexts", Date("99", "Smarch", "2001"), Leo},
        LookUpCase{"WholeYear_LastRuleOfTable", Date("1", "May", "2003"), Virgo},
        LookUpCase{"YearBeforeTable", Date("1", "January", "1999"), std::nullopt},
        LookUpCase{"YearAfterTable", Date("1", "January", "2004"), std::nullopt},
        LookUpCase{"YearZero", Date("1", "January", "0"), std::nullopt},
        LookUpCase{"YearWrappingTo2002InThirtyTwoBits", Date("1", "January", "4294969298"),
                   std::nullopt}),
    [](const testing::TestParamInfo<LookUpCase>& info) { return std::string(info.param.name); });

// --- Texts that are no numerals ----------------------------------------------

struct BadText {
    const char* name;
    std::string text;
};

// Only plain decimal digits that fit an int are numerals, so signs, blanks, points, prefixes, a
// trailing NUL and too-large values are all rejected. 4294967300 would wrap to 4 in 32 bits.
const BadText kBadNumerals[] = {
    {"Empty", ""},
    {"LeadingBlank", " 4"},
    {"TrailingBlank", "4 "},
    {"PlusSign", "+4"},
    {"MinusSign", "-4"},
    {"DecimalPoint", "4.0"},
    {"Hexadecimal", "0x4"},
    {"Letters", "four"},
    {"EmbeddedNul", std::string("4\0", 2)},
    {"BeyondInt", "4294967300"},
};

class BadNumeralTest : public testing::TestWithParam<BadText> {};

// Eris in June 1922 reads all three texts: Pisces to day 3, then Aries.
TEST_P(BadNumeralTest, DayTextGivesNoMatchAndKeepsTheCurrentSign) {
    // Sets a known sign first, because current signs carry over from earlier tests.
    FindSign(BodyId::Eris, Date(1, 1, 1921));
    ASSERT_EQ(CurrentSign(BodyId::Eris), "Pisces");
    // June 1922 has a step, so the day text is read and must be rejected.
    const BirthData date = Date(GetParam().text, "June", "1922");
    EXPECT_EQ(LookUp(kErisTable, date), std::nullopt);
    FindSign(BodyId::Eris, date);
    EXPECT_EQ(CurrentSign(BodyId::Eris), "Pisces");
}

TEST_P(BadNumeralTest, YearTextGivesNoMatchAndKeepsTheCurrentSign) {
    // 1950 is a whole year for Quaoar, yet the year text is read for every rule, so a bad year
    // misses whatever the month.
    FindSign(BodyId::Quaoar, Date(1, 1, 1950));
    ASSERT_EQ(CurrentSign(BodyId::Quaoar), "Libra");
    const BirthData date = Date("4", "June", GetParam().text);
    EXPECT_EQ(LookUp(kQuaoarTable, date), std::nullopt);
    FindSign(BodyId::Quaoar, date);
    EXPECT_EQ(CurrentSign(BodyId::Quaoar), "Libra");
}

INSTANTIATE_TEST_SUITE_P(Texts, BadNumeralTest, testing::ValuesIn(kBadNumerals),
                         [](const testing::TestParamInfo<BadText>& info) {
                             return std::string(info.param.name);
                         });

// --- Whole years ---------------------------------------------------------------

TEST(WholeYearTest, AnswersWhateverTheMonthAndDayTexts) {
    // Not a month name, so a match proves whole-year rules never read the month.
    const std::string notAMonth = "Brumaire";
    EXPECT_EQ(LookUp(kQuaoarTable, Date("1", notAMonth, "1950")), Libra);
    EXPECT_EQ(LookUp(kErisTable, Date("1", notAMonth, "1950")), Aries);
    // Neither a negative day text nor an empty month is read in a whole year.
    EXPECT_EQ(LookUp(kErisTable, Date("-7", "", "1950")), Aries);
    EXPECT_EQ(LookUp(kErisTable, Date("1", notAMonth, "1922")), std::nullopt)
        << "1922 is read month by month";
}

TEST(WholeYearTest, ErisIsInAriesOnEveryDayFrom1928To2040) {
    // Covers the span of Eris's whole Aries years up to the table's last year. ASSERT stops at the
    // first failing date rather than reporting thousands.
    for (const BirthData& date : AcceptedDates(1928, 2040))
        ASSERT_EQ(LookUp(kErisTable, date), Aries) << DateName(date);
}

// --- Current signs -------------------------------------------------------------

TEST(CurrentSignTest, StartsEmptyAndAFailedFirstLookupLeavesItEmpty) {
    // Run in a freshly started copy of this test program, so no other test
    // has looked anything up for Sedna yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Only the child's exit status reaches the parent, so the three checks are folded into ok and
    // turned into the exit code. 2036 lies past Sedna's table, which ends in 2035, so that first
    // FindSign must leave the current sign empty.
    EXPECT_EXIT(
        {
            bool ok = CurrentSign(BodyId::Sedna).empty();
            FindSign(BodyId::Sedna, Date(1, 1, 2036));
            ok = ok && CurrentSign(BodyId::Sedna).empty();
            FindSign(BodyId::Sedna, Date(1, 1, 1950));
            ok = ok && CurrentSign(BodyId::Sedna) == "Aries";
            std::exit(ok ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(CurrentSignTest, ALookupWithoutMatchKeepsThePreviousSign) {
    // Establishes Aries, then tries three misses: before the table (1899), after it (2041), and a
    // lower-case month in 1922, a year read month by month.
    FindSign(BodyId::Eris, Date(1, 1, 1950));
    ASSERT_EQ(CurrentSign(BodyId::Eris), "Aries");
    for (const BirthData& miss : {Date(1, 1, 1899), Date(1, 1, 2041), Date("4", "june", "1922")}) {
        FindSign(BodyId::Eris, miss);
        EXPECT_EQ(CurrentSign(BodyId::Eris), "Aries") << DateName(miss);
    }
    // 1 January 1921 is a match, Pisces, so the later miss in 2041 must keep Pisces rather than
    // the older Aries.
    FindSign(BodyId::Eris, Date(1, 1, 1921));
    EXPECT_EQ(CurrentSign(BodyId::Eris), "Pisces") << "a later match replaces it";
    FindSign(BodyId::Eris, Date(1, 1, 2041));
    EXPECT_EQ(CurrentSign(BodyId::Eris), "Pisces");
}

TEST(CurrentSignTest, YearsBeyondEachTableGiveNoMatch) {
    // Uses LookUp rather than FindSign, so these misses leave every current sign untouched.
    for (const TableCase& c : kTables) {
        for (const int year : {c.covers.first - 1, c.covers.last + 1}) {
            SCOPED_TRACE(std::string(BodyText(c.body)) + " " + std::to_string(year));
            EXPECT_EQ(LookUp(TableOf(c.body), Date(1, 1, year)), std::nullopt);
        }
    }
}

TEST(CurrentSignTest, ALookupTouchesOnlyItsOwnBody) {
    // A known sign for every body first: each table's 1 January of its first year.
    for (const TableCase& c : kTables) {
        FindSign(c.body, Date(1, 1, c.covers.first));
        ASSERT_EQ(CurrentSign(c.body), Text(c.firstSign)) << BodyText(c.body);
    }
    // 20 December 1930 comes after Ceres enters Libra on 1 December.
    FindSign(BodyId::Ceres, Date(20, 12, 1930));
    EXPECT_EQ(CurrentSign(BodyId::Ceres), "Libra");
    FindSign(BodyId::Eris, Date(1, 1, 1950));
    EXPECT_EQ(CurrentSign(BodyId::Eris), "Aries");
    // 1929 is one year before Juno's table starts, so Juno must keep its first-year sign too.
    FindSign(BodyId::Juno, Date(1, 1, 1929));  // no match
    for (const TableCase& c : kTables) {
        if (c.body == BodyId::Ceres || c.body == BodyId::Eris) continue;
        EXPECT_EQ(CurrentSign(c.body), Text(c.firstSign)) << BodyText(c.body);
    }
}

TEST(TableOfTest, EachBodyHasItsOwnTable) {
    // Compares addresses, so each body must get its own table object, not merely an equal one.
    for (const TableCase& c : kTables) EXPECT_EQ(&TableOf(c.body), c.table) << BodyText(c.body);
}

TEST(TableOfTest, AValueOutsideTheEnumerationHasNoTable) {
    // A value one past the enumerators must throw std::out_of_range rather than give any table.
    EXPECT_THROW(TableOf(static_cast<BodyId>(kBodyCount)), std::out_of_range);
}

// --- The slow bodies' tables as a whole ----------------------------------------

struct SlowTable {
    BodyId body;
    std::set<ZodiacSign> offeredSigns;  // the signs the offered years can yield
};

const auto kSlowTables = test::PerBodyOfKind<TableKind::Slow, SlowTable>({
    {BodyId::Eris, {Pisces, Aries}},
    {BodyId::Quaoar, {Libra, Scorpio, Sagittarius}},
    {BodyId::Sedna, {Aries, Taurus}},
});

class SlowTableTest : public testing::TestWithParam<SlowTable> {};

// The rules must tile the table's years exactly: each starts the year after the previous one ends,
// ByMonth rules cover a single year, and the last one ends on Years().last. For the fixture, next
// would run 2000, 2002, 2003, then 2004.
TEST_P(SlowTableTest, YearRulesAscendWithoutGapsOverTheWholeRange) {
    const SignTable& table = TableOf(GetParam().body);
    EXPECT_EQ(table.Years().first, TableCaseOf(GetParam().body).covers.first);
    EXPECT_EQ(table.Years().last, TableCaseOf(GetParam().body).covers.last);
    int next = table.Years().first;
    for (const YearRule& rule : table.Rules()) {
        EXPECT_EQ(rule.years.first, next);
        EXPECT_LE(rule.years.first, rule.years.last);
        if (rule.byMonth) {
            EXPECT_EQ(rule.years.first, rule.years.last);
        }
        next = rule.years.last + 1;
    }
    EXPECT_EQ(next, table.Years().last + 1);
}

TEST_P(SlowTableTest, MonthStepsAreSingleAndInsideTheMonth) {
    for (const YearRule& rule : TableOf(GetParam().body).Rules()) {
        if (!rule.byMonth) continue;
        for (int month = 1; month <= kMonthCount; ++month) {
            // months is zero-based, so month 1 is element 0.
            const MonthRule& m = rule.months[static_cast<std::size_t>(month - 1)];
            SCOPED_TRACE(std::string(MonthName(month)) + " " + std::to_string(rule.years.first));
            EXPECT_LE(m.stepCount, 1) << "these bodies never cross a boundary twice in a month";
            for (int i = 0; i < m.stepCount; ++i) {
                EXPECT_GE(m.steps[static_cast<std::size_t>(i)].lastDay, 1);
                EXPECT_LE(m.steps[static_cast<std::size_t>(i)].lastDay, kDaysInLongestMonth);
                EXPECT_NE(m.steps[static_cast<std::size_t>(i)].sign, m.closing)
                    << "a step that changes nothing";
            }
        }
    }
}

// previous carries over across month and year ends, so every day-to-day change in the whole table
// must move to an adjacent sign, including the wrap between the first and last enumerators.
TEST_P(SlowTableTest, EveryAcceptedDateFindsASignNextToTheDayBefore) {
    const YearRange covers = TableOf(GetParam().body).Years();
    std::optional<ZodiacSign> previous;
    for (const BirthData& date : AcceptedDates(covers.first, covers.last)) {
        const std::optional<ZodiacSign> sign = LookUp(TableOf(GetParam().body), date);
        ASSERT_TRUE(sign.has_value()) << DateName(date);
        if (previous && *sign != *previous) {
            ASSERT_TRUE(AreNeighbours(*previous, *sign))
                << DateName(date) << ": " << SignText(*previous) << " then " << SignText(*sign);
        }
        previous = sign;
    }
}

// The set must equal the listed signs exactly, so a missing sign fails as much as an extra one.
// Dates where LookUp finds no match are skipped.
TEST_P(SlowTableTest, OfferedYearsYieldTheirSigns) {
    const YearRange offered = OfferedYears(GetParam().body);
    std::set<ZodiacSign> seen;
    for (const BirthData& date : AcceptedDates(offered.first, offered.last))
        if (const auto sign = LookUp(TableOf(GetParam().body), date)) seen.insert(*sign);
    EXPECT_EQ(seen, GetParam().offeredSigns);
}

// Suite names come from the body's text.
INSTANTIATE_TEST_SUITE_P(Bodies, SlowTableTest, testing::ValuesIn(kSlowTables),
                         [](const testing::TestParamInfo<SlowTable>& info) {
                             return std::string(BodyText(info.param.body));
                         });

}  // namespace
}  // namespace zel
