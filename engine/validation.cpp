#include "engine/validation.h"

#include <optional>

#include "engine/catalogue.h"

namespace zel {
namespace {

constexpr int kFebruary = 2;
constexpr int kDaysInLeapFebruary = 29;
constexpr int kDaysInFebruary = 28;

constexpr bool IsThirtyDayMonth(int month) {
    return month == 4 || month == 6 || month == 9 || month == 11;
}

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kSpace = 32;
constexpr int kCaseOffset = 'a' - 'A';

}  // namespace

BirthDataVerdict ValidateBirthData(const BirthData& birth) {
    if (birth.nameText.empty()) return {false, kEnterNameMessage, true};

    // The lists only ever hand over a day "1" to "31", a month name and a
    // year numeral. Anything else cannot be looked up, so it is refused as a
    // wrong date rather than let through to a lookup that finds nothing.
    const std::optional<int> day = ParseDay(birth.dayText);
    const std::optional<int> month = MonthFromName(birth.monthText);
    const std::optional<int> year = ParseNumeral(birth.yearText);
    if (!day || !month || !year) return {false, kWrongDateMessage, false};

    if (*month == kFebruary) {
        const int lastDay = IsLeapYear(*year) ? kDaysInLeapFebruary : kDaysInFebruary;
        if (*day > lastDay) return {false, kWrongDateMessage, false};
    }
    if (IsThirtyDayMonth(*month) && *day == kDaysInLongestMonth)
        return {false, kWrongThirtyFirstMessage, false};
    return {true, "", false};
}

NameKeyVerdict FilterNameKey(int code) {
    if (code >= 'A' && code <= 'Z') return {code, ""};
    if (code >= 'a' && code <= 'z') return {code - kCaseOffset, ""};
    if (code == kSpace || code == kBackspace || code == kEnter) return {code, ""};
    return {0, kOnlyLettersMessage};
}

}  // namespace zel
