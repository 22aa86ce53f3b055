// The tables of the fast bodies: the published dates and rows of Ceres, Juno
// and Vesta, the shape every one of a fast table's 996 month rules must have,
// and a check of every 7th day against the ephemeris data the generator
// wrote.
#include "engine/sign_table.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zel {
namespace {

using enum ZodiacSign;

// 1930 through 2012 inclusive, 83 years, one by-month rule each.
constexpr YearRange kFastYears = {1930, 2012};

BirthData Date(std::string day, std::string month, std::string year) {
    // Every date carries the same name, so only the day, month and year texts vary. The string
    // overload lets tests pass texts such as "may" unchanged.
    return {"ANNA", std::move(day), std::move(month), std::move(year)};
}

BirthData Date(int day, int month, int year) {
    // Month is 1-based and turned into its text by MonthName.
    return Date(std::to_string(day), std::string(MonthName(month)), std::to_string(year));
}

std::string DateName(const BirthData& date) {
    // Day, month text and year text joined by spaces. Used in messages and, in the spot check, to
    // compare two dates as text.
    return date.dayText + " " + date.monthText + " " + date.yearText;
}

// Every year divisible by 4 has a 29 February; the tables' years hold no
// century but 2000.
int DaysIn(int year, int month) {
    constexpr std::array<int, kMonthCount> kLengths = {31, 28, 31, 30, 31, 30,
                                                       31, 31, 30, 31, 30, 31};
    // Month must be 1 to 12 because it indexes kLengths at month - 1. Example: DaysIn(1932, 2) is
    // 29 and DaysIn(1931, 2) is 28.
    return month == 2 && year % 4 == 0 ? 29 : kLengths[static_cast<std::size_t>(month - 1)];
}

bool AreNeighbours(ZodiacSign a, ZodiacSign b) {
    // Forward distance around the circle of signs. With kSignCount 12, a = 11 and b = 0 gives (0 -
    // 11 + 12) % 12 = 1, so they are neighbours. Equal signs give 0 and are not neighbours.
    const int forward = (static_cast<int>(b) - static_cast<int>(a) + kSignCount) % kSignCount;
    return forward == 1 || forward == kSignCount - 1;
}

std::string Describe(const MonthRule& rule) {
    // Renders a rule as text so published and actual rules can be compared and shown. Example:
    // Month(Pisces, 11, Aquarius, 29, Pisces) reads "Pisces to day 11, Aquarius to day 29, then
    // Pisces". Only the first two steps are printed.
    std::string text;
    for (int i = 0; i < rule.stepCount && i < 2; ++i) {
        const Step& step = rule.steps[static_cast<std::size_t>(i)];
        text += std::string(SignText(step.sign)) + " to day " + std::to_string(step.lastDay) + ", ";
    }
    return text + (rule.stepCount ? "then " : "") + std::string(SignText(rule.closing));
}

const MonthRule& MonthOf(BodyId body, int year, int month) {
    // A default rule returned after a failure is recorded, so callers can keep going without a
    // null check.
    static const MonthRule kMissing{};
    const YearRule* rule = TableOf(body).RuleFor(year);
    if (rule == nullptr) {
        ADD_FAILURE() << BodyText(body) << " has no rule for " << year;
        return kMissing;
    }
    // Month is 1-based.
    return rule->months[static_cast<std::size_t>(month - 1)];
}

// --- Dates the published tables fix --------------------------------------------

struct PublishedDate {
    const char* name;
    BodyId body;
    BirthData date;
    // nullopt means LookUp finds no sign for the date. In that case FindSign must leave the
    // current sign unchanged.
    std::optional<ZodiacSign> sign;  // none: no match
};

class PublishedDateTest : public testing::TestWithParam<PublishedDate> {};

TEST_P(PublishedDateTest, FindSignGivesThePublishedSign) {
    const PublishedDate& c = GetParam();
    EXPECT_EQ(LookUp(TableOf(c.body), c.date), c.sign);

    // FindSign changes CurrentSign for this body only when a sign is found, so the value before
    // the call is the expectation for no-match dates.
    const std::string before = CurrentSign(c.body);
    FindSign(c.body, c.date);
    EXPECT_EQ(CurrentSign(c.body), c.sign ? std::string(SignText(*c.sign)) : before);
}

// Cases sit on each side of a step's last day, on month, year and table edges, and just outside
// 1930 to 2012. They also include a lower-case month text that matches nothing.
INSTANTIATE_TEST_SUITE_P(
    FastBodies, PublishedDateTest,
    testing::Values(
        PublishedDate{"Ceres_1930Jan01_FirstDayOfTheFirstHalf", BodyId::Ceres, Date(1, 1, 1930),
                      Gemini},
        PublishedDate{"Ceres_1930May04_LastDayInGemini", BodyId::Ceres, Date(4, 5, 1930), Gemini},
        PublishedDate{"Ceres_1930May05_FirstDayInCancer", BodyId::Ceres, Date(5, 5, 1930), Cancer},
        PublishedDate{"Ceres_1930Nov30_LastDayInVirgo", BodyId::Ceres, Date(30, 11, 1930), Virgo},
        PublishedDate{"Ceres_1930Dec01_FirstDayInLibra", BodyId::Ceres, Date(1, 12, 1930), Libra},
        PublishedDate{"Ceres_1930Dec19_LibraNotThePublishedVirgo", BodyId::Ceres,
                      Date(19, 12, 1930), Libra},
        PublishedDate{"Ceres_1930May_LowerCaseMonthText", BodyId::Ceres, Date("4", "may", "1930"),
                      std::nullopt},
        PublishedDate{"Ceres_1941Jun30_StepOnTheMonthsLastDay", BodyId::Ceres, Date(30, 6, 1941),
                      Capricorn},
        PublishedDate{"Ceres_1941Jul01_NextMonthOpensInTheClosingSign", BodyId::Ceres,
                      Date(1, 7, 1941), Sagittarius},
        PublishedDate{"Ceres_1964Dec31_StepOnTheYearsLastDay", BodyId::Ceres, Date(31, 12, 1964),
                      Capricorn},
        PublishedDate{"Ceres_1965Jan01_NextYearOpensInAquarius", BodyId::Ceres, Date(1, 1, 1965),
                      Aquarius},
        PublishedDate{"Ceres_1997Oct11_LastDayOfTheFirstStep", BodyId::Ceres, Date(11, 10, 1997),
                      Pisces},
        PublishedDate{"Ceres_1997Oct12_BackInAquarius", BodyId::Ceres, Date(12, 10, 1997),
                      Aquarius},
        PublishedDate{"Ceres_1997Oct29_LastDayOfTheSecondStep", BodyId::Ceres, Date(29, 10, 1997),
                      Aquarius},
        PublishedDate{"Ceres_1997Oct30_PiscesAgain", BodyId::Ceres, Date(30, 10, 1997), Pisces},
        PublishedDate{"Ceres_1999Jan03_LastDayInGemini", BodyId::Ceres, Date(3, 1, 1999), Gemini},
        PublishedDate{"Ceres_1999Jan04_BackInTaurus", BodyId::Ceres, Date(4, 1, 1999), Taurus},
        PublishedDate{"Ceres_1999Jan31_SecondStepEndsWithTheMonth", BodyId::Ceres,
                      Date(31, 1, 1999), Taurus},
        PublishedDate{"Ceres_1999Feb01_GeminiAgain", BodyId::Ceres, Date(1, 2, 1999), Gemini},
        PublishedDate{"Ceres_2012Dec04_LastDayInCancer", BodyId::Ceres, Date(4, 12, 2012), Cancer},
        PublishedDate{"Ceres_2012Dec05_BackInGemini", BodyId::Ceres, Date(5, 12, 2012), Gemini},
        PublishedDate{"Ceres_2012Dec31_LastDayOfTheSecondHalf", BodyId::Ceres, Date(31, 12, 2012),
                      Gemini},
        PublishedDate{"Juno_1930Jan06_LastDayInSagittarius", BodyId::Juno, Date(6, 1, 1930),
                      Sagittarius},
        PublishedDate{"Juno_1930Jan07_FirstDayInCapricorn", BodyId::Juno, Date(7, 1, 1930),
                      Capricorn},
        PublishedDate{"Juno_1930Jul19_BackInCapricorn", BodyId::Juno, Date(19, 7, 1930), Capricorn},
        PublishedDate{"Juno_1962Feb28_StepOnFebruarysLastDay", BodyId::Juno, Date(28, 2, 1962),
                      Aries},
        PublishedDate{"Juno_1962Mar01_NextMonthOpensInTaurus", BodyId::Juno, Date(1, 3, 1962),
                      Taurus},
        PublishedDate{"Juno_1977Mar14_LastDayOfTheFirstStep", BodyId::Juno, Date(14, 3, 1977),
                      Scorpio},
        PublishedDate{"Juno_1977Mar15_IntoSagittarius", BodyId::Juno, Date(15, 3, 1977),
                      Sagittarius},
        PublishedDate{"Juno_1977Mar22_LastDayOfTheSecondStep", BodyId::Juno, Date(22, 3, 1977),
                      Sagittarius},
        PublishedDate{"Juno_1977Mar23_BackInScorpio", BodyId::Juno, Date(23, 3, 1977), Scorpio},
        PublishedDate{"Juno_2012Dec20_FirstDayInCapricorn", BodyId::Juno, Date(20, 12, 2012),
                      Capricorn},
        PublishedDate{"Vesta_1930Jul03_LastDayInLeo", BodyId::Vesta, Date(3, 7, 1930), Leo},
        PublishedDate{"Vesta_1930Jul04_FirstDayInVirgo", BodyId::Vesta, Date(4, 7, 1930), Virgo},
        PublishedDate{"Vesta_1930Dec30_FirstDayInSagittarius", BodyId::Vesta, Date(30, 12, 1930),
                      Sagittarius},
        PublishedDate{"Vesta_1952Apr08_LastDayOfTheFirstStep", BodyId::Vesta, Date(8, 4, 1952),
                      Virgo},
        PublishedDate{"Vesta_1952Apr09_BackInLeo", BodyId::Vesta, Date(9, 4, 1952), Leo},
        PublishedDate{"Vesta_1952Apr21_VirgoAgain", BodyId::Vesta, Date(21, 4, 1952), Virgo},
        PublishedDate{"Vesta_1978Jan31_ScorpioToTheMonthsEnd", BodyId::Vesta, Date(31, 1, 1978),
                      Scorpio},
        PublishedDate{"Vesta_1978Feb01_SagittariusWithoutAStep", BodyId::Vesta, Date(1, 2, 1978),
                      Sagittarius},
        PublishedDate{"Vesta_2008Dec04_LastDayOfTheFirstStep", BodyId::Vesta, Date(4, 12, 2008),
                      Taurus},
        PublishedDate{"Vesta_2008Dec05_BackInAries", BodyId::Vesta, Date(5, 12, 2008), Aries},
        PublishedDate{"Vesta_2008Dec28_TaurusAgain", BodyId::Vesta, Date(28, 12, 2008), Taurus},
        PublishedDate{"Vesta_2012Dec31_LastDayOfTheSecondHalf", BodyId::Vesta, Date(31, 12, 2012),
                      Gemini},
        PublishedDate{"Ceres_1929Dec31_BeforeTheTable", BodyId::Ceres, Date(31, 12, 1929),
                      std::nullopt},
        PublishedDate{"Ceres_2013Jan01_AfterTheTable", BodyId::Ceres, Date(1, 1, 2013),
                      std::nullopt},
        PublishedDate{"Juno_1929Dec31_BeforeTheTable", BodyId::Juno, Date(31, 12, 1929),
                      std::nullopt},
        PublishedDate{"Juno_2013Jan01_AfterTheTable", BodyId::Juno, Date(1, 1, 2013), std::nullopt},
        PublishedDate{"Vesta_1929Dec31_BeforeTheTable", BodyId::Vesta, Date(31, 12, 1929),
                      std::nullopt},
        PublishedDate{"Vesta_2013Jan01_AfterTheTable", BodyId::Vesta, Date(1, 1, 2013),
                      std::nullopt}),
    [](const testing::TestParamInfo<PublishedDate>& info) { return std::string(info.param.name); });

// Per the test's name, the two halves of each fast table meet here. Across the join, a day may
// keep its sign or move to a neighbour, but may not jump further.
TEST(FastTableHalvesTest, TheHalvesMeetBetween1970And1971) {
    for (BodyId body : kBodiesOfKind<TableKind::Fast>) {
        SCOPED_TRACE(BodyText(body));
        const auto last = LookUp(TableOf(body), Date(31, 12, 1970));
        const auto first = LookUp(TableOf(body), Date(1, 1, 1971));
        ASSERT_TRUE(last.has_value());
        ASSERT_TRUE(first.has_value());
        EXPECT_TRUE(*first == *last || AreNeighbours(*last, *first));
    }
}

// --- Month rules the published tables give word for word -----------------------

// A published year, or the part of it that was published.
struct PublishedYear {
    const char* name;
    BodyId body;
    int year;
    // One entry per month, January first. Only published months are compared.
    std::array<std::optional<MonthRule>, kMonthCount> months;  // none: not published
};

class PublishedRowTest : public testing::TestWithParam<PublishedYear> {};

TEST_P(PublishedRowTest, MonthRulesStandAsPublished) {
    const PublishedYear& c = GetParam();
    for (int month = 1; month <= kMonthCount; ++month) {
        const std::optional<MonthRule>& published = c.months[static_cast<std::size_t>(month - 1)];
        // Months that were not published are not checked.
        if (!published) continue;
        const MonthRule& actual = MonthOf(c.body, c.year, month);
        // Compared as Describe text, so a mismatch prints both rules in readable form.
        EXPECT_EQ(Describe(actual), Describe(*published)) << MonthName(month) << " " << c.year;
    }
}

constexpr std::optional<MonthRule> kUnpublished = std::nullopt;

// Month(sign, day, next) reads "sign up to and including day, then next", as in Ceres May 1930:
// Gemini to the 4th, Cancer from the 5th. Month(sign) has no step.
INSTANTIATE_TEST_SUITE_P(
    FastBodies, PublishedRowTest,
    testing::Values(
        // December follows the ephemeris: the published row has Ceres in
        // Virgo until the 19th, when it has been in Libra since the 1st.
        PublishedYear{"Ceres1930_FirstYear",
                      BodyId::Ceres,
                      1930,
                      {Month(Gemini), Month(Gemini), Month(Gemini), Month(Gemini),
                       Month(Gemini, 4, Cancer), Month(Cancer), Month(Cancer, 14, Leo), Month(Leo),
                       Month(Leo, 19, Virgo), Month(Virgo), Month(Virgo), kUnpublished}},
        PublishedYear{"Juno1930_FirstYear",
                      BodyId::Juno,
                      1930,
                      {Month(Sagittarius, 6, Capricorn), Month(Capricorn), Month(Capricorn),
                       Month(Capricorn, 12, Aquarius), Month(Aquarius), Month(Aquarius),
                       Month(Aquarius, 18, Capricorn), Month(Capricorn), Month(Capricorn),
                       Month(Capricorn), Month(Capricorn, 8, Aquarius), Month(Aquarius)}},
        PublishedYear{"Vesta1930_FirstYear",
                      BodyId::Vesta,
                      1930,
                      {Month(Leo), Month(Leo), Month(Leo), Month(Leo), Month(Leo), Month(Leo),
                       Month(Leo, 3, Virgo), Month(Virgo), Month(Virgo, 5, Libra), Month(Libra),
                       Month(Libra, 2, Scorpio), Month(Scorpio, 29, Sagittarius)}},
        PublishedYear{"Ceres2012_LastYear",
                      BodyId::Ceres,
                      2012,
                      {Month(Pisces, 20, Aries), Month(Aries), Month(Aries),
                       Month(Aries, 10, Taurus), Month(Taurus), Month(Taurus, 24, Gemini),
                       Month(Gemini), Month(Gemini), Month(Gemini, 25, Cancer), Month(Cancer),
                       Month(Cancer), Month(Cancer, 4, Gemini)}},
        PublishedYear{"Juno2012_LastYear",
                      BodyId::Juno,
                      2012,
                      {Month(Scorpio, 29, Sagittarius), Month(Sagittarius), Month(Sagittarius),
                       Month(Sagittarius), Month(Sagittarius, 17, Scorpio), Month(Scorpio),
                       Month(Scorpio), Month(Scorpio), Month(Scorpio, 17, Sagittarius),
                       Month(Sagittarius), Month(Sagittarius), Month(Sagittarius, 19, Capricorn)}},
        PublishedYear{"Vesta2012_LastYear",
                      BodyId::Vesta,
                      2012,
                      {Month(Pisces), Month(Pisces, 25, Aries), Month(Aries), Month(Aries),
                       Month(Aries, 1, Taurus), Month(Taurus), Month(Taurus, 10, Gemini),
                       Month(Gemini), Month(Gemini), Month(Gemini), Month(Gemini), Month(Gemini)}},
        PublishedYear{"Ceres1997_TwoStepsInOctober",
                      BodyId::Ceres,
                      1997,
                      {kUnpublished, kUnpublished, kUnpublished, kUnpublished, kUnpublished,
                       kUnpublished, kUnpublished, kUnpublished, Month(Pisces),
                       Month(Pisces, 11, Aquarius, 29, Pisces), Month(Pisces), kUnpublished}},
        PublishedYear{"Ceres1998_DecemberBeforeTheLoop",
                      BodyId::Ceres,
                      1998,
                      {kUnpublished, kUnpublished, kUnpublished, kUnpublished, kUnpublished,
                       kUnpublished, kUnpublished, kUnpublished, kUnpublished, kUnpublished,
                       kUnpublished, Month(Gemini)}},
        PublishedYear{"Ceres1999_TwoStepsInJanuary",
                      BodyId::Ceres,
                      1999,
                      {Month(Gemini, 3, Taurus, 31, Gemini), Month(Gemini), kUnpublished,
                       kUnpublished, kUnpublished, kUnpublished, kUnpublished, kUnpublished,
                       kUnpublished, kUnpublished, kUnpublished, kUnpublished}},
        PublishedYear{"Juno1977_TwoStepsInMarch",
                      BodyId::Juno,
                      1977,
                      {kUnpublished, Month(Scorpio), Month(Scorpio, 14, Sagittarius, 22, Scorpio),
                       Month(Scorpio), kUnpublished, kUnpublished, kUnpublished, kUnpublished,
                       kUnpublished, kUnpublished, kUnpublished, kUnpublished}},
        PublishedYear{"Vesta1952_TwoStepsInApril",
                      BodyId::Vesta,
                      1952,
                      {kUnpublished, kUnpublished, Month(Virgo), Month(Virgo, 8, Leo, 20, Virgo),
                       Month(Virgo), kUnpublished, kUnpublished, kUnpublished, kUnpublished,
                       kUnpublished, kUnpublished, kUnpublished}},
        PublishedYear{"Vesta2008_TwoStepsInDecember",
                      BodyId::Vesta,
                      2008,
                      {kUnpublished, kUnpublished, kUnpublished, kUnpublished, kUnpublished,
                       kUnpublished, kUnpublished, kUnpublished, kUnpublished, kUnpublished,
                       Month(Taurus), Month(Taurus, 4, Aries, 27, Taurus)}},
        PublishedYear{"Vesta2009_JanuaryAfterTheLoop",
                      BodyId::Vesta,
                      2009,
                      {Month(Taurus), kUnpublished, kUnpublished, kUnpublished, kUnpublished,
                       kUnpublished, kUnpublished, kUnpublished, kUnpublished, kUnpublished,
                       kUnpublished, kUnpublished}},
        PublishedYear{"Ceres1941_StepOnJunesLastDay",
                      BodyId::Ceres,
                      1941,
                      {kUnpublished, kUnpublished, kUnpublished, kUnpublished, kUnpublished,
                       Month(Capricorn, 30, Sagittarius), Month(Sagittarius), kUnpublished,
                       kUnpublished, kUnpublished, kUnpublished, kUnpublished}},
        PublishedYear{"Ceres1964_StepOnDecembersLastDay",
                      BodyId::Ceres,
                      1964,
                      {kUnpublished, kUnpublished, kUnpublished, kUnpublished, kUnpublished,
                       kUnpublished, kUnpublished, kUnpublished, kUnpublished, kUnpublished,
                       kUnpublished, Month(Capricorn, 31, Aquarius)}},
        PublishedYear{"Ceres1965_JanuaryInAquarius",
                      BodyId::Ceres,
                      1965,
                      {Month(Aquarius), kUnpublished, kUnpublished, kUnpublished, kUnpublished,
                       kUnpublished, kUnpublished, kUnpublished, kUnpublished, kUnpublished,
                       kUnpublished, kUnpublished}},
        PublishedYear{"Juno1962_StepOnFebruarysLastDay",
                      BodyId::Juno,
                      1962,
                      {kUnpublished, Month(Aries, 28, Taurus), Month(Taurus), kUnpublished,
                       kUnpublished, kUnpublished, kUnpublished, kUnpublished, kUnpublished,
                       kUnpublished, kUnpublished, kUnpublished}},
        PublishedYear{"Vesta1978_ChangeAtTheBoundaryWithoutAStep",
                      BodyId::Vesta,
                      1978,
                      {Month(Scorpio), Month(Sagittarius), kUnpublished, kUnpublished, kUnpublished,
                       kUnpublished, kUnpublished, kUnpublished, kUnpublished, kUnpublished,
                       kUnpublished, kUnpublished}}),
    [](const testing::TestParamInfo<PublishedYear>& info) { return std::string(info.param.name); });

// --- The shape of every month rule ----------------------------------------------

class FastTableTest : public testing::TestWithParam<BodyId> {
protected:
    // The table of the fast body under test.
    const SignTable& Table() const { return TableOf(GetParam()); }
};

TEST_P(FastTableTest, OneByMonthRulePerYearFrom1930To2012) {
    EXPECT_EQ(Table().Years().first, kFastYears.first);
    EXPECT_EQ(Table().Years().last, kFastYears.last);
    // ASSERT, because the loop below walks the rules by position and assumes one rule per year.
    ASSERT_EQ(Table().Rules().size(), static_cast<std::size_t>(kFastYears.Count()));
    int year = kFastYears.first;
    for (const YearRule& rule : Table().Rules()) {
        EXPECT_TRUE(rule.byMonth) << year;
        EXPECT_EQ(rule.years.first, year);
        EXPECT_EQ(rule.years.last, year);
        // RuleFor must return this very element, not an equal copy.
        EXPECT_EQ(Table().RuleFor(year), &rule);
        ++year;
    }
}

// Every rule of every month: at most two steps, with strictly rising last days inside the month.
// Each step's sign must neighbour the sign that follows it, either the next step's or the closing
// one.
TEST_P(FastTableTest, StepsLieInsideTheirMonthAndEachChangesTheSign) {
    for (const YearRule& rule : Table().Rules()) {
        const int year = rule.years.first;
        for (int month = 1; month <= kMonthCount; ++month) {
            const MonthRule& m = rule.months[static_cast<std::size_t>(month - 1)];
            SCOPED_TRACE(std::string(MonthName(month)) + " " + std::to_string(year) + ": " +
                         Describe(m));
            ASSERT_LE(m.stepCount, 2);
            // Starting at 0 forces the first step's last day to be at least 1.
            int previousDay = 0;
            for (int i = 0; i < m.stepCount; ++i) {
                const Step& step = m.steps[static_cast<std::size_t>(i)];
                const ZodiacSign next = i + 1 < m.stepCount
                                            ? m.steps[static_cast<std::size_t>(i + 1)].sign
                                            : m.closing;
                EXPECT_GT(step.lastDay, previousDay);
                EXPECT_LE(step.lastDay, DaysIn(year, month));
                EXPECT_TRUE(AreNeighbours(step.sign, next));
                previousDay = step.lastDay;
            }
            // Example: Ceres October 1997 runs Pisces to the 11th, Aquarius to the 29th, then
            // Pisces again.
            if (m.stepCount == 2) {
                EXPECT_EQ(m.closing, m.steps[0].sign)
                    << "a month with two steps comes back to its first sign";
            }
        }
    }
}

// Continuity across month ends. When the last step ends on the month's last day, the closing sign
// first applies on day 1 of the next month and must equal it, as in Ceres June 1941 closing in
// Sagittarius and July opening in Sagittarius. Otherwise a change at the boundary is allowed only
// to a neighbour, as with Vesta going from Scorpio in January 1978 to Sagittarius in February.
TEST_P(FastTableTest, AStepOnAMonthsLastDayClosesInTheSignTheNextMonthOpensWith) {
    for (int year = kFastYears.first; year <= kFastYears.last; ++year) {
        for (int month = 1; month <= kMonthCount; ++month) {
            const bool lastMonth = year == kFastYears.last && month == kMonthCount;
            // December 2012 has no following month inside the table; MonthOf would record a
            // failure for 2013.
            if (lastMonth) continue;
            const MonthRule& m = MonthOf(GetParam(), year, month);
            // December's successor is January of the next year.
            const MonthRule& next = month < kMonthCount ? MonthOf(GetParam(), year, month + 1)
                                                        : MonthOf(GetParam(), year + 1, 1);
            SCOPED_TRACE(std::string(MonthName(month)) + " " + std::to_string(year) + ": " +
                         Describe(m) + "; next month: " + Describe(next));
            const bool stepsAtTheEnd = m.stepCount > 0 &&
                                       m.steps[static_cast<std::size_t>(m.stepCount - 1)].lastDay ==
                                           DaysIn(year, month);
            if (stepsAtTheEnd) {
                // The sign the next month's rule yields for its first day.
                EXPECT_EQ(m.closing, next.SignOn(1));
            } else {
                EXPECT_TRUE(m.closing == next.SignOn(1) ||
                            AreNeighbours(m.closing, next.SignOn(1)));
            }
        }
    }
}

TEST_P(FastTableTest, EveryDayIsAtMostOneSignFromTheDayBeforeAndEveryYearChanges) {
    // Kept across years, so 31 December to 1 January is checked like any other pair of days.
    std::optional<ZodiacSign> previous;
    for (int year = kFastYears.first; year <= kFastYears.last; ++year) {
        int changes = 0;
        for (int month = 1; month <= kMonthCount; ++month) {
            for (int day = 1; day <= DaysIn(year, month); ++day) {
                const BirthData date = Date(day, month, year);
                const std::optional<ZodiacSign> sign = LookUp(Table(), date);
                // Stops at the first gap; a date without a sign would make the comparisons below
                // meaningless.
                ASSERT_TRUE(sign.has_value()) << DateName(date);
                if (previous && *sign != *previous) {
                    ASSERT_TRUE(AreNeighbours(*previous, *sign))
                        << DateName(date) << ": " << SignText(*previous) << " then "
                        << SignText(*sign);
                    ++changes;
                }
                previous = sign;
            }
        }
        // A year with no change at all is taken as an error in the table.
        EXPECT_GE(changes, 1) << year << " keeps one sign all year";
    }
}

// --- Every 7th day against the ephemeris ----------------------------------------

// One line of the spot-check data: "1930-12-03 Virgo/Libra Aquarius Scorpio",
// the signs of the bodies its header names ("# date Ceres Juno Vesta");
// where an anchored row overrides the ephemeris, the row's sign comes first.
struct SpotCheckLine {
    int year;
    int month;
    int day;
    // One column per body in the header, keeping only the part before any '/'.
    std::vector<std::string> signs;
};

struct SpotCheck {
    std::vector<std::string> bodies;
    std::vector<SpotCheckLine> lines;
};

// Reads ZEL_SPOTCHECK_FILE. The "# date " header supplies the body names, other '#' lines and
// blank lines are skipped, and every remaining line becomes one SpotCheckLine. A line that fails
// to parse is still added and flagged, so the date walk below reports it out of step.
SpotCheck ReadSpotCheck() {
    constexpr std::string_view kHeader = "# date ";
    std::ifstream in(ZEL_SPOTCHECK_FILE);
    EXPECT_TRUE(in) << "cannot read " << ZEL_SPOTCHECK_FILE;
    SpotCheck data;
    std::string text;
    while (std::getline(in, text)) {
        // Tested before the comment skip below, which would otherwise drop the header because it
        // starts with '#'.
        if (text.starts_with(kHeader)) {
            std::istringstream names(text.substr(kHeader.size()));
            for (std::string name; names >> name;) data.bodies.push_back(name);
        }
        if (text.empty() || text.front() == '#') continue;
        std::istringstream fields(text);
        SpotCheckLine line{};
        char dash1 = 0;
        char dash2 = 0;
        fields >> line.year >> dash1 >> line.month >> dash2 >> line.day;
        for (std::string sign; fields >> sign;)
            line.signs.push_back(sign.substr(0, sign.find('/')));
        // Reading "1930-12-03" as int, char, int, char, int leaves the two dashes in dash1 and
        // dash2.
        EXPECT_TRUE(dash1 == '-' && dash2 == '-') << "unreadable line: " << text;
        data.lines.push_back(line);
    }
    return data;
}

// The data hold a column for each fast body, in BodyId order.
TEST(FastTableSpotCheckTest, EverySeventhDayHasTheEphemerisSign) {
    const auto [names, lines] = ReadSpotCheck();
    const auto& bodies = kBodiesOfKind<TableKind::Fast>;
    std::vector<std::string> fast;
    for (BodyId body : bodies) fast.emplace_back(BodyText(body));
    // Columns must name the fast bodies in BodyId order, because column b is checked against
    // bodies[b].
    ASSERT_EQ(names, fast);
    ASSERT_FALSE(lines.empty());

    // The lines run every 7 days from the table's first day to its last week.
    int year = kFastYears.first;
    // The expected date starts at 1 January 1930 and moves forward 7 days per line.
    int month = 1;
    int day = 1;
    for (const SpotCheckLine& line : lines) {
        const BirthData date = Date(day, month, year);
        // Both sides are built through Date(int, int, int), so a line whose date is not the
        // expected one fails at once, rather than shifting every later comparison.
        ASSERT_EQ(DateName(Date(line.day, line.month, line.year)), DateName(date))
            << "a line out of step";
        ASSERT_EQ(line.signs.size(), bodies.size()) << DateName(date);
        for (std::size_t b = 0; b < bodies.size(); ++b) {
            const std::optional<ZodiacSign> sign = LookUp(TableOf(bodies[b]), date);
            // A date with no sign is shown as "no match" so it can be compared with the data's
            // text.
            EXPECT_EQ(sign ? std::string(SignText(*sign)) : "no match", line.signs[b])
                << BodyText(bodies[b]) << ", " << DateName(date);
        }
        // Advances one day at a time, rolling over months and years with DaysIn. Example: 29
        // January 1930 plus 7 gives 5 February 1930.
        for (int step = 0; step < 7; ++step) {
            if (++day > DaysIn(year, month)) {
                day = 1;
                if (++month > kMonthCount) {
                    month = 1;
                    ++year;
                }
            }
        }
    }
    // After the last line the walk must have left 2012, so the data reach the table's final week.
    // Example: a last line of 28 December 2012 advances to 4 January 2013.
    EXPECT_GT(year, kFastYears.last) << "the data stop at " << DateName(Date(day, month, year));
}

// One instantiation per fast body, named by its text.
INSTANTIATE_TEST_SUITE_P(Bodies, FastTableTest, testing::ValuesIn(kBodiesOfKind<TableKind::Fast>),
                         [](const testing::TestParamInfo<BodyId>& info) {
                             return std::string(BodyText(info.param));
                         });

}  // namespace
}  // namespace zel
