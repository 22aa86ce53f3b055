// The sign-table model: a constant decision table from calendar date to the
// sign a body stood in, and the lookup that leaves its answer in the body's
// current sign.
//
// A table is a run of year rules in ascending order. A whole-year rule gives
// one sign to a range of years; a by-month rule gives one year twelve month
// rules. A month rule has up to two steps (last day, sign) and a closing
// sign: with the single step (4, Gemini) and the closing sign Cancer, days 1
// to 4 are Gemini and days 5 to 31 Cancer. The lookup reaches a year's rule
// through a per-year index built at compile time, so it never scans.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/vocabulary.h"

namespace zel {

struct Step {
    std::uint8_t lastDay;  // last day of the month in `sign`, 1 to 31
    ZodiacSign sign;
};

struct MonthRule {
    std::uint8_t stepCount = 0;  // 0, 1 or 2
    std::array<Step, 2> steps{};
    ZodiacSign closing{};

    constexpr ZodiacSign SignOn(int day) const {
        for (int i = 0; i < stepCount; ++i)
            if (day <= steps[i].lastDay) return steps[i].sign;
        return closing;
    }
};

// A month in one sign.
constexpr MonthRule Month(ZodiacSign sign) { return {0, {}, sign}; }
// The last day of a step, checked before it is narrowed: a table that gives
// a day outside 1 to 31 is not a constant expression.
constexpr std::uint8_t StepDay(int lastDay) {
    if (lastDay < 1 || lastDay > kDaysInLongestMonth)
        throw "a step's last day lies outside 1 to 31";
    return static_cast<std::uint8_t>(lastDay);
}

// A month in `before` up to `lastDay`, then in `after`.
constexpr MonthRule Month(ZodiacSign before, int lastDay, ZodiacSign after) {
    return {1, {{{StepDay(lastDay), before}, {}}}, after};
}
// A month that leaves a sign and comes back to it (or moves on twice).
constexpr MonthRule Month(ZodiacSign first, int firstLastDay, ZodiacSign second, int secondLastDay,
                          ZodiacSign closing) {
    return {2, {{{StepDay(firstLastDay), first}, {StepDay(secondLastDay), second}}}, closing};
}

// True when the rule has at most two steps whose last days lie in 1 to 31
// and increase strictly.
constexpr bool IsWellFormed(const MonthRule& month) {
    if (static_cast<std::size_t>(month.stepCount) > month.steps.size()) return false;
    int previous = 0;
    for (int i = 0; i < month.stepCount; ++i) {
        const int day = month.steps[static_cast<std::size_t>(i)].lastDay;
        if (day <= previous || day > kDaysInLongestMonth) return false;
        previous = day;
    }
    return true;
}

using MonthRules = std::array<MonthRule, kMonthCount>;

struct YearRule {
    YearRange years;
    bool byMonth = false;
    ZodiacSign sign{};    // the sign of a whole-year rule
    MonthRules months{};  // the months of a by-month rule, January first
};

constexpr YearRule WholeYears(int first, int last, ZodiacSign sign) {
    return {{first, last}, false, sign, {}};
}
constexpr YearRule ByMonth(int year, const MonthRules& months) {
    return {{year, year}, true, {}, months};
}

// One body's table: its rules and, per year of its range, the index of the
// rule that holds that year.
class SignTable {
public:
    constexpr SignTable(std::span<const YearRule> rules, std::span<const std::uint8_t> ruleOfYear)
        : rules_(rules), ruleOfYear_(ruleOfYear) {}

    constexpr YearRange Years() const {
        return {rules_.front().years.first, rules_.back().years.last};
    }
    constexpr std::span<const YearRule> Rules() const { return rules_; }

    // The rule that holds `year`, or null outside the table's range.
    constexpr const YearRule* RuleFor(int year) const {
        if (!Years().Contains(year)) return nullptr;
        return &rules_[ruleOfYear_[static_cast<std::size_t>(year - Years().first)]];
    }

private:
    std::span<const YearRule> rules_;
    std::span<const std::uint8_t> ruleOfYear_;
};

// Builds the per-year index of a table's rules. Evaluated at compile time,
// it refuses (by not being a constant expression) rules that are out of
// order, overlap or leave a gap, and month rules that are not well formed.
template <std::size_t YearCount, std::size_t RuleCount>
constexpr std::array<std::uint8_t, YearCount> IndexYears(
    const std::array<YearRule, RuleCount>& rules) {
    static_assert(RuleCount > 0 && RuleCount < 256);
    std::array<std::uint8_t, YearCount> index{};
    int next = rules[0].years.first;
    for (std::size_t r = 0; r < RuleCount; ++r) {
        const YearRange y = rules[r].years;
        if (y.first != next || y.last < y.first) throw "year rules out of order or with a gap";
        if (rules[r].byMonth && y.first != y.last)
            throw "a by-month rule covers more than one year";
        for (const MonthRule& month : rules[r].months)
            if (!IsWellFormed(month)) throw "a month rule with steps out of order or out of range";
        for (int year = y.first; year <= y.last; ++year)
            index[static_cast<std::size_t>(year - rules[0].years.first)] =
                static_cast<std::uint8_t>(r);
        next = y.last + 1;
    }
    if (next - rules[0].years.first != static_cast<int>(YearCount))
        throw "index size differs from the years covered";
    return index;
}

// The number of years a run of rules covers.
template <std::size_t RuleCount>
constexpr std::size_t YearsCovered(const std::array<YearRule, RuleCount>& rules) {
    return static_cast<std::size_t>(rules[RuleCount - 1].years.last - rules[0].years.first + 1);
}

// The per-year index of a table's rules, built and checked once at compile
// time: a table is SignTable{kRules, kRuleOfYear<kRules>}.
template <const auto& Rules>
inline constexpr auto kRuleOfYear = IndexYears<YearsCovered(Rules)>(Rules);

// Joins the two stored halves of a fast body's table into one run.
template <std::size_t A, std::size_t B>
constexpr std::array<YearRule, A + B> JoinHalves(const std::array<YearRule, A>& first,
                                                 const std::array<YearRule, B>& second) {
    std::array<YearRule, A + B> all{};
    for (std::size_t i = 0; i < A; ++i) all[i] = first[i];
    for (std::size_t i = 0; i < B; ++i) all[A + i] = second[i];
    return all;
}

// True when `table` answers every year `body`'s entry window offers; a fast
// body's table, made for exactly those years, must cover no others. Each
// table file proves it with a static_assert.
constexpr bool AnswersOfferedYears(const SignTable& table, BodyId body) {
    const YearRange offered = OfferedYears(body);
    const YearRange covered = table.Years();
    if (Body(body).kind == TableKind::Fast) return covered == offered;
    return covered.first <= offered.first && covered.last >= offered.last;
}

// The body's table, one of those defined in tables/.
inline const SignTable& TableOf(BodyId body) { return Body(body).table; }

// The sign `table` gives for the date, or none: a year outside the table, a
// month text that is no month name in a by-month year, or a day text that is
// not a numeral from 1 to 31 where the day matters.
std::optional<ZodiacSign> LookUp(const SignTable& table, const BirthData& birth);

// Looks the date of `birth` up in the body's table; a sign found replaces the
// body's current sign, no match leaves it as it was. The name is not used.
void FindSign(BodyId body, const BirthData& birth);

// The sign text of the body's last successful lookup in this run, or "" if
// there was none.
const std::string& CurrentSign(BodyId body);

}  // namespace zel
