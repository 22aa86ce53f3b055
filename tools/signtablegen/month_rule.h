// A month rule as the engine's tables hold it: up to two steps (last day,
// sign) and a closing sign. Here also how one month's days become a rule,
// and the two ways a rule is written out.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace zel::gen {

struct Step {
    int lastDay;
    int sign;
    bool operator==(const Step&) const = default;
};

struct MonthRule {
    std::vector<Step> steps;  // at most two, last days increasing
    int closing = 0;

    int SignOn(int day) const;
    bool operator==(const MonthRule&) const = default;
};

inline constexpr int kMostStepsInAMonth = 2;

// The rule of a month whose days have the signs `days` (day 1 first) and
// whose next month opens in `nextMonthFirst`. A change on the 1st of the
// next month becomes a step on this month's last day. More than two changes
// cannot be written as one rule: throws std::runtime_error.
MonthRule EncodeMonth(std::span<const int> days, int nextMonthFirst);

// "Month(Gemini, 4, Cancer)", as the table sources write it.
std::string TableNotation(const MonthRule& rule);
// "Gemini to day 4, then Cancer", as the anchored rows and the report write it.
std::string ProseNotation(const MonthRule& rule);

}  // namespace zel::gen
