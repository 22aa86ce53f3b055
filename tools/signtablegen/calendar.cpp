/*
 * Counts days from 1 January 1900 in the proleptic Gregorian calendar by walking whole years and
 * then months, and turns a count back into a date the same way. Month, sign and fast-body names
 * map to numbers and back by their position in fixed tables: months 1 to 12, signs 0 to 11.
 * Outside those ranges, or for an unknown name, the lookups give an empty view or nullopt.
 */
#include "tools/signtablegen/calendar.h"

namespace zel::gen {
namespace {

constexpr std::array<std::string_view, kMonthsPerYear> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

constexpr std::array<std::string_view, kSignCount> kSignNames = {
    "Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// Day counts start here; the generator only walks 1930 to 2013.
constexpr int kEpochYear = 1900;

}  // namespace

// Century years are leap only when divisible by 400: 1900 is not, 2000 is.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr std::array<int, kMonthsPerYear> kLengths = {31, 28, 31, 30, 31, 30,
                                                                 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year)) return 29;
    return kLengths[static_cast<std::size_t>(month - 1)];
}

long DaysFromCivil(const Date& date) {
    long days = 0;
    // Only one of these two loops runs: the first adds the years from 1900 up to the date's year,
    // the second subtracts those from that year up to 1900. For 1 January 1930, 30 years with 7
    // leap days give 10957.
    for (int year = kEpochYear; year < date.year; ++year) days += IsLeapYear(year) ? 366 : 365;
    for (int year = date.year; year < kEpochYear; ++year) days -= IsLeapYear(year) ? 366 : 365;
    for (int month = 1; month < date.month; ++month) days += DaysInMonth(date.year, month);
    return days + date.day - 1;
}

Date CivilFromDays(long days) {
    // The loops step back a year at a time while the count is negative, then forward by whole
    // years and months while the rest is at least their length, so -1 goes to 1899 with 364 left
    // and ends on 31 December 1899.
    Date date{kEpochYear, 1, 1};
    while (days < 0) days += IsLeapYear(--date.year) ? 366 : 365;
    while (days >= (IsLeapYear(date.year) ? 366 : 365)) days -= IsLeapYear(date.year++) ? 366 : 365;
    while (days >= DaysInMonth(date.year, date.month)) days -= DaysInMonth(date.year, date.month++);
    date.day = static_cast<int>(days) + 1;
    return date;
}

Date NextDay(const Date& date) { return CivilFromDays(DaysFromCivil(date) + 1); }

std::string IsoText(const Date& date) {
    std::string text = std::to_string(date.year) + '-';
    if (date.month < 10) text += '0';
    text += std::to_string(date.month) + '-';
    if (date.day < 10) text += '0';
    return text + std::to_string(date.day);
}

std::string LongText(const Date& date) {
    return std::to_string(date.day) + ' ' + std::string(MonthName(date.month)) + ' ' +
           std::to_string(date.year);
}

std::string_view MonthName(int month) {
    if (month < 1 || month > kMonthsPerYear) return {};
    return kMonthNames[static_cast<std::size_t>(month - 1)];
}

std::optional<int> MonthFromName(std::string_view name) {
    for (std::size_t i = 0; i < kMonthNames.size(); ++i)
        if (kMonthNames[i] == name) return static_cast<int>(i) + 1;
    return std::nullopt;
}

std::string_view SignName(int sign) {
    if (sign < 0 || sign >= kSignCount) return {};
    return kSignNames[static_cast<std::size_t>(sign)];
}

std::optional<int> SignFromName(std::string_view name) {
    for (std::size_t i = 0; i < kSignNames.size(); ++i)
        if (kSignNames[i] == name) return static_cast<int>(i);
    return std::nullopt;
}

// Adding kSignCount before the second remainder keeps a negative difference in range: from Pisces
// (11) to Aries (0) gives (-11 + 12) % 12 = 1.
int SignsForward(int from, int to) { return ((to - from) % kSignCount + kSignCount) % kSignCount; }

std::optional<FastBody> FastBodyFromName(std::string_view name) {
    for (FastBody body : kFastBodies)
        if (BodyText(body) == name) return body;
    return std::nullopt;
}

std::string FastBodyNames() {
    std::string names;
    for (std::size_t i = 0; i < kFastBodies.size(); ++i) {
        // Every name after the first is joined by a comma and the last by "and"; a single body
        // gives its name alone.
        if (i > 0) names += i + 1 < kFastBodies.size() ? ", " : " and ";
        names += BodyText(kFastBodies[i]);
    }
    return names;
}

}  // namespace zel::gen
