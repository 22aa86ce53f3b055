// The shared vocabulary of the reading engine: zodiac signs, month names,
// the six bodies with their offered years, and the record a user enters.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace zel {

enum class ZodiacSign : std::uint8_t {
    Aries, Taurus, Gemini, Cancer, Leo, Virgo,
    Libra, Scorpio, Sagittarius, Capricorn, Aquarius, Pisces
};
inline constexpr int kSignCount = 12;

// The exact text of a sign ("Aries" ... "Pisces").
std::string_view SignText(ZodiacSign sign);

inline constexpr int kMonthCount = 12;
inline constexpr std::array<std::string_view, kMonthCount> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// "January" ... "December" for 1 ... 12; empty for any other number.
constexpr std::string_view MonthName(int month) {
    if (month < 1 || month > kMonthCount) return {};
    return kMonthNames[static_cast<std::size_t>(month - 1)];
}
// 1 ... 12 for an exact month name, otherwise none. Defined here, like
// ParseNumeral, so that a sign lookup can inline it.
constexpr std::optional<int> MonthFromName(std::string_view name) {
    for (std::size_t i = 0; i < kMonthNames.size(); ++i)
        if (kMonthNames[i] == name) return static_cast<int>(i) + 1;
    return std::nullopt;
}

enum class BodyId : std::uint8_t { Ceres, Eris, Juno, Quaoar, Sedna, Vesta };
inline constexpr int kBodyCount = 6;
inline constexpr BodyId kAllBodies[kBodyCount] = {
    BodyId::Ceres, BodyId::Eris, BodyId::Juno, BodyId::Quaoar, BodyId::Sedna, BodyId::Vesta};

// Fast bodies change sign several times a year and have day-exact tables;
// slow bodies stay in one sign for decades.
enum class TableKind : std::uint8_t { Fast, Slow };

struct YearRange {
    int first;
    int last;
    constexpr int Count() const { return last - first + 1; }
    constexpr bool Contains(int year) const { return year >= first && year <= last; }
};

std::string_view BodyText(BodyId body);
TableKind TableKindOf(BodyId body);

// The years a body's entry window offers. Constant, so that each sign table
// can prove at compile time that it answers all of them.
constexpr YearRange OfferedYears(BodyId body) {
    switch (body) {
    case BodyId::Ceres:
    case BodyId::Juno:
    case BodyId::Vesta:
        return {1930, 2012};
    case BodyId::Eris:
        return {1900, 2040};
    case BodyId::Quaoar:
        return {1946, 2016};
    case BodyId::Sedna:
        return {1900, 2022};
    }
    return {0, -1};  // no years for a value outside the enumeration
}

// Days run from 1 to this in every month's day list.
inline constexpr int kDaysInLongestMonth = 31;

// What an entry window hands to validation and lookup, exactly as its
// name box and its three lists show it.
struct BirthData {
    std::string nameText;
    std::string dayText;
    std::string monthText;
    std::string yearText;
};

// The list texts an entry window offers: "1" ... "31", the twelve month
// names, and the body's years in ascending order.
std::vector<std::string> DayListTexts();
std::vector<std::string> MonthListTexts();
std::vector<std::string> YearListTexts(BodyId body);

// The value of a plain decimal numeral ("1930", "7"); none for anything
// else: empty text, blanks, signs, letters, or more digits than an int holds.
inline std::optional<int> ParseNumeral(std::string_view text) {
    // from_chars alone would take a leading minus sign.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// The day a day-list text names: a numeral from 1 to 31; none otherwise.
inline std::optional<int> ParseDay(std::string_view text) {
    const std::optional<int> day = ParseNumeral(text);
    if (!day || *day < 1 || *day > kDaysInLongestMonth) return std::nullopt;
    return day;
}

}  // namespace zel
