// Calendar dates, signs and bodies as the generator needs them: proleptic
// Gregorian dates with a day count, and the names the tables are written in.
#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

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

// The three fast bodies, in the order their tables are written.
enum class FastBody { Ceres, Juno, Vesta };
inline constexpr std::array<FastBody, 3> kFastBodies = {FastBody::Ceres, FastBody::Juno, FastBody::Vesta};
std::string_view BodyName(FastBody body);
std::optional<FastBody> BodyFromName(std::string_view name);

}  // namespace zel::gen
