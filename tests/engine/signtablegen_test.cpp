// The sign-table generator without the ephemeris: how it writes a month's
// days as a rule, how it reads the anchored rows, and how it lays them over
// made-up longitudes.
#include "tools/signtablegen/anchored_rows.h"
#include "tools/signtablegen/fast_table.h"
#include "tools/signtablegen/month_rule.h"
#include "tools/signtablegen/writers.h"

#include <gtest/gtest.h>

#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zel::gen {
namespace {

// The tests pass signs as plain ints, from 0 for Aries to 11 for Pisces in zodiac order, so each
// expected rule in words, such as Days({{31, kLeo}}) reading "Leo", holds only if the generator
// numbers signs the same way.
enum : int {
    kAries,
    kTaurus,
    kGemini,
    kCancer,
    kLeo,
    kVirgo,
    kLibra,
    kScorpio,
    kSagittarius,
    kCapricorn,
    kAquarius,
    kPisces
};

// A month's days from runs of (number of days, sign).
std::vector<int> Days(std::initializer_list<std::pair<int, int>> runs) {
    // Runs are laid end to end with index 0 as day 1; {{4, kGemini}, {27, kCancer}} gives 4 + 27 =
    // 31 entries, days 1 to 4 Gemini and 5 to 31 Cancer, so the counts alone set the month's
    // length.
    std::vector<int> days;
    for (const auto& [count, sign] : runs)
        days.insert(days.end(), static_cast<std::size_t>(count), sign);
    return days;
}

// --- One month's days as a rule ------------------------------------------------

struct EncodeCase {
    const char* name;
    std::vector<int> days;
    // The sign on the first day of the following month, which decides, as the cases below show,
    // whether the month closes with a step on its last day.
    int nextMonthFirst;
    // The expected rule as ProseNotation writes it.
    std::string rule;
};

class EncodeMonthTest : public testing::TestWithParam<EncodeCase> {};

// The rule is checked twice: once as text, and once by asking SignOn for every day counted from 1,
// so a rule that reads right but gives a wrong sign on some day still fails.
TEST_P(EncodeMonthTest, WritesTheDaysAsOneRule) {
    const EncodeCase& c = GetParam();
    const MonthRule rule = EncodeMonth(c.days, c.nextMonthFirst);
    EXPECT_EQ(ProseNotation(rule), c.rule);
    for (std::size_t day = 1; day <= c.days.size(); ++day)
        EXPECT_EQ(rule.SignOn(static_cast<int>(day)), c.days[day - 1]) << "day " << day;
}

// In the month-end case all 30 days are Capricorn but the next month opens in Sagittarius, so the
// change is written as a step on day 30. A month that is Taurus throughout with Taurus next is
// plain "Taurus", since a change on its own first belongs to the month before. In the first loop,
// 11 Pisces and 18 Aquarius days put the return after day 11 + 18 = 29.
INSTANTIATE_TEST_SUITE_P(
    Months, EncodeMonthTest,
    testing::Values(EncodeCase{"OneSignAllMonth", Days({{31, kLeo}}), kLeo, "Leo"},
                    EncodeCase{"ChangeWithinTheMonth", Days({{4, kGemini}, {27, kCancer}}), kCancer,
                               "Gemini to day 4, then Cancer"},
                    EncodeCase{"ChangeOnTheNextMonthsFirstIsAStepOnTheLastDay",
                               Days({{30, kCapricorn}}), kSagittarius,
                               "Capricorn to day 30, then Sagittarius"},
                    EncodeCase{"ChangeOnThisMonthsFirstBelongsToTheMonthBefore",
                               Days({{28, kTaurus}}), kTaurus, "Taurus"},
                    EncodeCase{"LoopWithinTheMonth",
                               Days({{11, kPisces}, {18, kAquarius}, {2, kPisces}}), kPisces,
                               "Pisces to day 11, Aquarius to day 29, then Pisces"},
                    EncodeCase{"LoopBackOnTheNextMonthsFirst", Days({{3, kGemini}, {28, kTaurus}}),
                               kGemini, "Gemini to day 3, Taurus to day 31, then Gemini"}),
    [](const testing::TestParamInfo<EncodeCase>& info) { return std::string(info.param.name); });

// The first month changes after days 10 and 20 and again at its end, since day 31 is Leo and the
// next month opens in Virgo; the second changes three times inside the month. Both exceed two
// changes and must throw std::runtime_error.
TEST(EncodeMonthTest, MoreThanTwoChangesAreRefused) {
    EXPECT_THROW(EncodeMonth(Days({{10, kLeo}, {10, kVirgo}, {11, kLeo}}), kVirgo),
                 std::runtime_error);
    EXPECT_THROW(EncodeMonth(Days({{10, kLeo}, {10, kVirgo}, {10, kLeo}, {1, kVirgo}}), kVirgo),
                 std::runtime_error);
}

// --- Reading the anchored rows -------------------------------------------------

AnchoredRows Parse(const std::string& text) {
    // "rows.txt" is only the name the parser puts in its errors, which begin with that name, a
    // colon and the line number.
    std::istringstream in(text);
    return ParseAnchoredRows(in, "rows.txt");
}

TEST(AnchoredRowsTest, ReadsMonthRangesRulesAndFigures) {
    const AnchoredRows rows = Parse(
        "# a comment\n"
        "\n"
        "Ceres 1930: January-April: Gemini; May: Gemini to day 4, then Cancer\n"
        "Vesta 1952: April: Virgo to day 8, Leo to day 20, then Virgo\n"
        "Juno 1931: October\xE2\x80\x93November: Virgo\n"
        "Juno figures: no-step=709 one-step=286 two-step=1 month-end-steps=9 changes=288 "
        "back=31\n");
    // Eight months: four from the January-April range, May, Vesta's April and two from the Juno
    // range; the figures line adds no month.
    EXPECT_EQ(rows.months.size(), 8u);
    for (int month = 1; month <= 4; ++month) {
        const AnchoredMonth* row = rows.Find(FastBody::Ceres, 1930, month);
        ASSERT_NE(row, nullptr) << month;
        EXPECT_EQ(ProseNotation(row->rule), "Gemini");
        EXPECT_EQ(row->line, 3);
    }
    ASSERT_NE(rows.Find(FastBody::Ceres, 1930, 5), nullptr);
    EXPECT_EQ(ProseNotation(rows.Find(FastBody::Ceres, 1930, 5)->rule),
              "Gemini to day 4, then Cancer");
    // A month that no row names gives a null pointer rather than an error.
    EXPECT_EQ(rows.Find(FastBody::Ceres, 1930, 6), nullptr);
    ASSERT_NE(rows.Find(FastBody::Vesta, 1952, 4), nullptr);
    EXPECT_EQ(ProseNotation(rows.Find(FastBody::Vesta, 1952, 4)->rule),
              "Virgo to day 8, Leo to day 20, then Virgo");
    EXPECT_NE(rows.Find(FastBody::Juno, 1931, 10), nullptr);
    EXPECT_NE(rows.Find(FastBody::Juno, 1931, 11), nullptr);

    // published holds one optional set of figures per body, indexed by the FastBody value; only a
    // body with a figures line has a value.
    const auto& juno = rows.published[static_cast<std::size_t>(FastBody::Juno)];
    ASSERT_TRUE(juno.has_value());
    // The six numbers follow the order of the names on the figures line: no-step, one-step,
    // two-step, month-end-steps, changes, back.
    EXPECT_EQ(*juno, (SizeFigures{709, 286, 1, 9, 288, 31}));
    EXPECT_FALSE(rows.published[static_cast<std::size_t>(FastBody::Ceres)].has_value());
}

TEST(AnchoredRowsTest, SetAsideRowsAreReadButNotAnchored) {
    const AnchoredRows rows = Parse(
        "Ceres 1930: October-November: Virgo\n"
        "Ceres 1930 set aside: December: Virgo to day 19, then Libra\n");
    // The set-aside December is not among months, which holds only October and November, and Find
    // does not see it; FindSetAside reaches it, with its own line number.
    EXPECT_EQ(rows.months.size(), 2u);
    EXPECT_EQ(rows.Find(FastBody::Ceres, 1930, 12), nullptr);
    ASSERT_EQ(rows.setAside.size(), 1u);
    const AnchoredMonth* row = rows.FindSetAside(FastBody::Ceres, 1930, 12);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(ProseNotation(row->rule), "Virgo to day 19, then Libra");
    EXPECT_EQ(row->line, 2);
    EXPECT_EQ(rows.FindSetAside(FastBody::Ceres, 1930, 11), nullptr);
}

struct BadRowsCase {
    const char* name;
    std::string text;
    std::string message;  // a part of the error
};

class BadAnchoredRowsTest : public testing::TestWithParam<BadRowsCase> {};

// Passes when the error text contains the case's fragment. A parse that returns is a failure, and
// only std::runtime_error is caught.
TEST_P(BadAnchoredRowsTest, AreRefusedWithTheirLine) {
    try {
        Parse(GetParam().text);
        FAIL() << "accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
            << error.what();
    }
}

// Anchored and set-aside rows are checked for duplicates together, so a month may appear in only
// one of them. A range is checked month by month, so April-June clashes with an earlier May, and a
// step on day 31 fails for April alone. 1962 is no leap year, so February has 28 days, and any
// year outside 1930 to 2012 is refused.
INSTANTIATE_TEST_SUITE_P(
    Rows, BadAnchoredRowsTest,
    testing::Values(
        BadRowsCase{"UnknownBody", "Earth 1930: May: Gemini\n",
                    "rows.txt:1: \"Earth\" is not a fast body"},
        BadRowsCase{"SlowBody", "Eris 1930: May: Aries\n",
                    "rows.txt:1: \"Eris\" is not a fast body"},
        BadRowsCase{"MisspeltSign", "Ceres 1930: May: Gemeni\n",
                    "rows.txt:1: \"Gemeni\" is not a sign name"},
        BadRowsCase{"LowerCaseMonth", "Ceres 1930: may: Gemini\n", "\"may\" is not a month name"},
        BadRowsCase{"MonthGivenTwice", "Ceres 1930: May: Gemini\nCeres 1930: April-June: Gemini\n",
                    "rows.txt:2: Ceres May 1930 is already given on line 1"},
        BadRowsCase{"MonthAnchoredThenSetAside",
                    "Ceres 1930: December: Virgo\nCeres 1930 set aside: December: Libra\n",
                    "rows.txt:2: Ceres December 1930 is already given on line 1"},
        BadRowsCase{"MonthSetAsideThenAnchored",
                    "Ceres 1930 set aside: November-December: Virgo\nCeres 1930: December: Libra\n",
                    "rows.txt:2: Ceres December 1930 is already given on line 1"},
        BadRowsCase{"SetAsideWithoutAYear", "Ceres set aside: December: Libra\n",
                    "\"set aside\" is not a number"},
        BadRowsCase{"RangeRunningBackwards", "Ceres 1930: May-April: Gemini\n", "runs backwards"},
        BadRowsCase{"StepPastFebruarysEnd", "Juno 1962: February: Aries to day 29, then Taurus\n",
                    "February 1962 has only 28 days"},
        BadRowsCase{"StepPastTheEndOfOneMonthOfARange",
                    "Juno 1962: March-April: Aries to day 31, then Taurus\n",
                    "April 1962 has only 30 days"},
        BadRowsCase{"StepDaysOutOfOrder",
                    "Ceres 1997: October: Pisces to day 29, Aquarius to day 11, then Pisces\n",
                    "step days must increase"},
        BadRowsCase{"StepOnDayZero", "Ceres 1997: October: Pisces to day 0, then Aquarius\n",
                    "1 or later"},
        BadRowsCase{"TwoStepsThatDoNotReturn",
                    "Ceres 1997: October: Pisces to day 11, Aquarius to day 29, then Capricorn\n",
                    "must return to its first sign"},
        BadRowsCase{"StepThatChangesNothing", "Ceres 1930: May: Gemini to day 4, then Gemini\n",
                    "does not change the sign"},
        BadRowsCase{"ThreeSteps",
                    "Ceres 1930: May: Leo to day 4, Virgo to day 8, Leo to day 9, then Virgo\n",
                    "more than two steps"},
        BadRowsCase{"YearAfterTheTables", "Ceres 2013: May: Gemini\n", "outside 1930 to 2012"},
        BadRowsCase{"FigureMissing",
                    "Ceres figures: no-step=1 one-step=2 two-step=3 changes=4 back=5\n",
                    "figure \"month-end-steps\" missing"},
        BadRowsCase{
            "FiguresGivenTwice",
            "Ceres figures: no-step=1 one-step=2 two-step=3 month-end-steps=0 changes=4 back=5\n"
            "Ceres figures: no-step=1 one-step=2 two-step=3 month-end-steps=0 changes=4 back=5\n",
            "rows.txt:2: figures of Ceres given twice"}),
    [](const testing::TestParamInfo<BadRowsCase>& info) { return std::string(info.param.name); });

// --- A table from made-up longitudes ---------------------------------------------

constexpr double kInTaurus = 45.0;
// Longitudes in degrees. With 30 degrees to a sign counted from Aries, 45 lies in Taurus, 75 in
// Gemini and 25 in Aries, which is what the expected rules below read.
constexpr double kInGemini = 75.0;
constexpr double kInAries = 25.0;

// A longitude for every day BuildFastTable needs, all `value`.
std::vector<double> Longitudes(double value) {
    // One value per day index from IndexOf, TableDayCount() + 1 of them; Set writes into it
    // without a bounds check.
    return std::vector<double>(static_cast<std::size_t>(TableDayCount() + 1), value);
}

// Sets the longitude of the days from `first` to `last`, inclusive.
void Set(std::vector<double>& longitudes, const Date& first, const Date& last, double value) {
    // Both ends are included; if last comes before first, nothing is written.
    for (long i = IndexOf(first); i <= IndexOf(last); ++i)
        longitudes[static_cast<std::size_t>(i)] = value;
}

std::string MonthRuleOf(const FastTable& table, int year, int month) {
    return ProseNotation(table.Month(year, month));
}

// Taurus runs to 28 February 1950 and Gemini starts on 1 March, so February, 28 days long in 1950,
// closes with a step on day 28 and March is plain Gemini. The figures total 995 + 1 = 996 months,
// which is 83 years from 1930 to 2012 times 12. The single step is also the single month-end step
// and the single change, and none goes back.
TEST(BuildFastTableTest, AChangeOnTheFirstIsAStepOnTheLastDayOfTheMonthBefore) {
    std::vector<double> longitudes = Longitudes(kInTaurus);
    Set(longitudes, {1950, 3, 1}, kDayAfterLastDay, kInGemini);
    const FastTable table = BuildFastTable(FastBody::Ceres, longitudes, {});
    EXPECT_EQ(MonthRuleOf(table, 1950, 2), "Taurus to day 28, then Gemini");
    EXPECT_EQ(MonthRuleOf(table, 1950, 3), "Gemini");
    EXPECT_EQ(CountFigures(table), (SizeFigures{995, 1, 0, 1, 1, 0}));
}

// Aries on 10 to 20 May 1960 inside Taurus gives a two-step rule and two changes. The change on 10
// May goes from Taurus to the sign before it, so Back() marks it; the return on 21 May is not
// marked.
TEST(BuildFastTableTest, ALoopWithinAMonthIsTwoStepsAndOneChangeBack) {
    std::vector<double> longitudes = Longitudes(kInTaurus);
    Set(longitudes, {1960, 5, 10}, {1960, 5, 20}, kInAries);
    const FastTable table = BuildFastTable(FastBody::Vesta, longitudes, {});
    EXPECT_EQ(MonthRuleOf(table, 1960, 5), "Taurus to day 9, Aries to day 20, then Taurus");
    EXPECT_EQ(CountFigures(table), (SizeFigures{995, 0, 1, 0, 2, 1}));
    const std::vector<SignChange> changes = SignChanges(table);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].date, (Date{1960, 5, 10}));
    EXPECT_TRUE(changes[0].Back());
    EXPECT_FALSE(changes[1].Back());
}

// The Ceres row is read but ignored for a Juno table. The Juno rows replace the all-Taurus
// ephemeris for March and April only, and May falls back to it, so the table changes from Gemini
// to Taurus at the April-May boundary with no step in April's rule.
TEST(BuildFastTableTest, AnchoredRowsStandAndEveryDayTheyChangeIsListed) {
    const AnchoredRows rows = Parse(
        "Ceres 1950: March: Aries\n"
        "Juno 1950: March: Taurus to day 10, then Gemini; April: Gemini\n");
    const FastTable table = BuildFastTable(FastBody::Juno, Longitudes(kInTaurus), rows);
    EXPECT_EQ(MonthRuleOf(table, 1950, 3), "Taurus to day 10, then Gemini");
    EXPECT_TRUE(table.anchored[FastTable::MonthIndex(1950, 3)]);
    EXPECT_EQ(MonthRuleOf(table, 1950, 4), "Gemini")
        << "a change at the boundary without a step, as anchored";
    EXPECT_EQ(MonthRuleOf(table, 1950, 5), "Taurus");
    EXPECT_FALSE(table.anchored[FastTable::MonthIndex(1950, 5)]);

    // Each day where the row's sign differs from the ephemeris' is listed in date order with the
    // row's line: 11 to 31 March gives 21 days, and April adds 30, all Gemini against Taurus.
    ASSERT_EQ(table.disagreements.size(), 21u + 30u) << "11 to 31 March and all April";
    const Disagreement& first = table.disagreements.front();
    EXPECT_EQ(first.date, (Date{1950, 3, 11}));
    EXPECT_EQ(first.rowSign, kGemini);
    EXPECT_EQ(first.ephemerisSign, kTaurus);
    EXPECT_EQ(first.line, 2);
    EXPECT_EQ(table.disagreements.back().date, (Date{1950, 4, 30}));
}

// A set-aside row does not replace its month. The table follows the ephemeris, so March is Gemini
// and February steps into it, no disagreement is listed, and the figures equal those of a table
// built without rows.
TEST(BuildFastTableTest, ASetAsideRowLeavesItsMonthToTheEphemerisAndListsTheDaysItWouldChange) {
    std::vector<double> longitudes = Longitudes(kInTaurus);
    Set(longitudes, {1950, 3, 1}, kDayAfterLastDay, kInGemini);
    const AnchoredRows rows = Parse(
        "Juno 1950 set aside: March: Taurus to day 10, then Gemini\n"
        "Ceres 1950 set aside: March: Aries\n");
    const FastTable table = BuildFastTable(FastBody::Juno, longitudes, rows);
    EXPECT_EQ(MonthRuleOf(table, 1950, 2), "Taurus to day 28, then Gemini");
    EXPECT_EQ(MonthRuleOf(table, 1950, 3), "Gemini");
    EXPECT_TRUE(table.setAside[FastTable::MonthIndex(1950, 3)]);
    EXPECT_FALSE(table.anchored[FastTable::MonthIndex(1950, 3)]);
    EXPECT_FALSE(table.setAside[FastTable::MonthIndex(1950, 2)]);
    EXPECT_TRUE(table.disagreements.empty());
    EXPECT_EQ(CountFigures(table), CountFigures(BuildFastTable(FastBody::Juno, longitudes, {})));

    // The days the row would have changed go to setAsideDays instead: 1 to 10 March, Taurus in the
    // row against Gemini from longitude 75.
    ASSERT_EQ(table.setAsideDays.size(), 10u)
        << "1 to 10 March, in Gemini, where the row says Taurus";
    EXPECT_EQ(table.setAsideDays.front().date, (Date{1950, 3, 1}));
    EXPECT_EQ(table.setAsideDays.front().rowSign, kTaurus);
    EXPECT_EQ(table.setAsideDays.front().ephemerisSign, kGemini);
    EXPECT_EQ(table.setAsideDays.front().line, 1);
    EXPECT_EQ(table.setAsideDays.back().date, (Date{1950, 3, 10}));

    // The report line shows the row, the ephemeris sign, the count and span of those days, the
    // longitude range at four decimals and the row's line. Only Juno's table is passed, so the
    // Ceres set-aside row gets no line.
    std::ostringstream report;
    WriteReport(report, std::span(&table, 1), rows);
    EXPECT_NE(report.str().find("| Juno | March 1950 | Taurus to day 10, then Gemini | Gemini | "
                                "10, 1 March 1950 to 10 March 1950 | 75.0000 to 75.0000 | 1 |"),
              std::string::npos)
        << report.str();
    EXPECT_EQ(report.str().find("| Ceres | March 1950 |"), std::string::npos)
        << "Ceres has no table here";
}

// Gemini on 6 to 10 and 16 to 20 June 1970 gives changes on 6, 11, 16 and 21 June, four in one
// month, so the build throws with body, month and count in its message.
TEST(BuildFastTableTest, AMonthWithMoreThanTwoChangesIsRefusedByName) {
    std::vector<double> longitudes = Longitudes(kInTaurus);
    // Taurus, Gemini, Taurus, Gemini, Taurus.
    Set(longitudes, {1970, 6, 6}, {1970, 6, 10}, kInGemini);
    Set(longitudes, {1970, 6, 16}, {1970, 6, 20}, kInGemini);
    try {
        BuildFastTable(FastBody::Juno, longitudes, {});
        FAIL() << "built";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Juno June 1970: 4 sign changes in one month"),
                  std::string::npos)
            << error.what();
    }
    // An anchored row for that month takes the ephemeris' days out of it.
    const FastTable table = BuildFastTable(FastBody::Juno, longitudes,
                                           Parse("Juno 1970: June: Taurus\n"));
    EXPECT_EQ(MonthRuleOf(table, 1970, 6), "Taurus");
    // The anchored Taurus row covers the whole month, and its ten disagreements are the two
    // five-day Gemini runs.
    EXPECT_EQ(table.disagreements.size(), 10u);
}

struct RefusedCase {
    const char* name;
    std::string rows;
    std::string message;  // a part of the error
};

class RefusedTableTest : public testing::TestWithParam<RefusedCase> {};

// Passes when the build throws a std::runtime_error whose text contains the fragment; the
// ephemeris is Taurus on every day.
TEST_P(RefusedTableTest, IsNotBuilt) {
    try {
        BuildFastTable(FastBody::Juno, Longitudes(kInTaurus), Parse(GetParam().rows));
        FAIL() << "built";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
            << error.what();
    }
}

// Anchored rows are still checked against their neighbours. Scorpio after Taurus on 28 February is
// more than one sign away, and a step into Gemini on 31 March meets an ephemeris April that opens
// in Taurus.
INSTANTIATE_TEST_SUITE_P(
    Tables, RefusedTableTest,
    testing::Values(
        RefusedCase{"AnchoredRowForcingAJump", "Juno 1950: March: Scorpio\n",
                    "Juno 28 February 1950 is Taurus and 1 March 1950 is Scorpio: a jump of more "
                    "than one sign "
                    "(1 March 1950 lies in the anchored row of line 1)"},
        RefusedCase{"AnchoredStepAtTheMonthsEndIntoAnotherSignThanTheNextMonth",
                    "Juno 1950: March: Taurus to day 31, then Gemini\n",
                    "Juno March 1950 (line 1) closes in Gemini but 1 April 1950 is Taurus"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zel::gen
