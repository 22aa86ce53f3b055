/*
 * Turns one month's day-by-day signs into a rule of steps and a closing sign, and gives back a
 * day's sign or either written form of the rule. EncodeMonth builds the rule; SignOn,
 * TableNotation and ProseNotation only read it.
 */
#include "tools/signtablegen/month_rule.h"

#include <stdexcept>

#include "tools/signtablegen/calendar.h"

namespace zel::gen {

int MonthRule::SignOn(int day) const {
    // Steps are in increasing lastDay order, so the first step whose last day is not before `day`
    // gives the sign; days past every step take `closing`.
    for (const Step& step : steps)
        if (day <= step.lastDay) return step.sign;
    return closing;
}

MonthRule EncodeMonth(std::span<const int> days, int nextMonthFirst) {
    if (days.empty()) throw std::runtime_error("a month without days");
    MonthRule rule;
    const auto length = static_cast<int>(days.size());
    for (int day = 1; day <= length; ++day) {
        const int today = days[static_cast<std::size_t>(day - 1)];
        // Example: thirty days of sign 3 up to the 4th and 4 after, next month opening in 4: only
        // day 4 differs from the following day, giving step {4, 3} and closing 4.
        const int tomorrow = day < length ? days[static_cast<std::size_t>(day)] : nextMonthFirst;
        if (today != tomorrow) rule.steps.push_back({day, today});
    }
    if (rule.steps.size() > static_cast<std::size_t>(kMostStepsInAMonth))
        throw std::runtime_error(std::to_string(rule.steps.size()) +
                                 " sign changes in one month; a month rule holds at most two");
    // The closing sign is the sign after the last change: the next month's
    // opening sign when that change falls on the month's last day.
    const bool changesAtMonthEnd = !rule.steps.empty() && rule.steps.back().lastDay == length;
    rule.closing = changesAtMonthEnd ? nextMonthFirst : days.back();
    return rule;
}

std::string TableNotation(const MonthRule& rule) {
    std::string text = "Month(";
    for (const Step& step : rule.steps)
        text += std::string(SignName(step.sign)) + ", " + std::to_string(step.lastDay) + ", ";
    return text + std::string(SignName(rule.closing)) + ")";
}

std::string ProseNotation(const MonthRule& rule) {
    std::string text;
    for (const Step& step : rule.steps)
        text += std::string(SignName(step.sign)) + " to day " + std::to_string(step.lastDay) + ", ";
    if (!rule.steps.empty()) text += "then ";
    return text + std::string(SignName(rule.closing));
}

}  // namespace zel::gen
