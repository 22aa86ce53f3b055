// Calendar dates, signs and bodies as the generator needs them: proleptic
// Gregorian dates with a day count, the names the tables are written in, and
// the bodies whose tables it writes.
#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "engine/bodies.h"

namespace zel::gen {

// The years every fast body's table covers, and the year its two stored
// halves meet in.
inline constexpr int kFirstYear = 1930;
inline constexpr int kLastYear = 2012;
inline constexpr int kSecondHalfFirstYear = 1971;
inline constexpr int kYearCount = kLastYear - kFirstYear + 1;
inline constexpr int kMonthsPerYear = 12;

struct Date {
    int year;
    int month;  // 1 to 12
    int day;    // 1 to the month's length
    auto operator<=>(const Date&) const = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// Days since 1 January 1900 (negative before it).
long DaysFromCivil(const Date& date);
Date CivilFromDays(long days);
Date NextDay(const Date& date);

// "1930-05-04"
std::string IsoText(const Date& date);
// "4 May 1930"
std::string LongText(const Date& date);

std::string_view MonthName(int month);
std::optional<int> MonthFromName(std::string_view name);

inline constexpr int kSignCount = 12;
// "Aries" ... "Pisces", in zodiac order: sign 0 is Aries.
std::string_view SignName(int sign);
std::optional<int> SignFromName(std::string_view name);
// How many signs `to` lies after `from`, 0 to 11.
int SignsForward(int from, int to);

// The generator writes the table of every fast body of the registry, in
// BodyId order, and of no other.
using FastBody = BodyId;
inline constexpr const auto& kFastBodies = kBodiesOfKind<TableKind::Fast>;
// The fast body of that name ("Ceres"), if there is one.
std::optional<FastBody> FastBodyFromName(std::string_view name);
// "Ceres, Juno and Vesta"
std::string FastBodyNames();

// Its tables answer 1930 to 2012 only, so every fast body must offer those years.
constexpr bool EveryFastBodyOffersTheTableYears() {
    for (const FastBody body : kFastBodies)
        if (OfferedYears(body) != YearRange{kFirstYear, kLastYear}) return false;
    return true;
}
static_assert(EveryFastBodyOffersTheTableYears(),
              "a fast body offers other years than 1930 to 2012");

}  // namespace zel::gen
