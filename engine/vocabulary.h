// The shared vocabulary of the reading engine: zodiac signs, month names,
// the bodies (from their registry) and the record a user enters.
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

#include "engine/bodies.h"
#include "engine/texts.h"

namespace zel {

enum class ZodiacSign : std::uint8_t {
    Aries,
    Taurus,
    Gemini,
    Cancer,
    Leo,
    Virgo,
    Libra,
    Scorpio,
    Sagittarius,
    Capricorn,
    Aquarius,
    Pisces
};
inline constexpr int kSignCount = 12;

// The exact text of a sign ("Aries" ... "Pisces").
std::string_view SignText(ZodiacSign sign);

inline constexpr int kMonthCount = 12;
inline constexpr std::array<std::string_view, kMonthCount> kMonthNames = {
    //: An item of the month list in a body's entry window, between the day list and the year
    //: list; a screen reader reads it as the list's value. Write the months as your language
    //: writes them in a date or a list: with a small letter where it does (French, Spanish,
    //: Portuguese), a capital where it does (German). The list hands the program the English
    //: month whatever it shows.
    ZEL_TEXT("Months", "January"),
    ZEL_TEXT("Months", "February"),
    ZEL_TEXT("Months", "March"),
    ZEL_TEXT("Months", "April"),
    //: The month, an item of the month list: not the verb.
    ZEL_TEXT("Months", "May"),
    ZEL_TEXT("Months", "June"),
    ZEL_TEXT("Months", "July"),
    ZEL_TEXT("Months", "August"),
    ZEL_TEXT("Months", "September"),
    ZEL_TEXT("Months", "October"),
    ZEL_TEXT("Months", "November"),
    ZEL_TEXT("Months", "December"),
};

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
