#include "engine/vocabulary.h"

namespace zel {
namespace {

constexpr std::array<std::string_view, kSignCount> kSignTexts = {
    //: The signs of the zodiac, as your language's astrologers name them. A reading window
    //: shows the sign found in a label of its own right after the placement line ("Ceres in
    //: your Chart is Placed in"), and a screen reader reads them one after the other: the
    //: sign's name as it stands alone, in the form that can follow that line.
    ZEL_TEXT("Signs", "Aries"),     ZEL_TEXT("Signs", "Taurus"),   ZEL_TEXT("Signs", "Gemini"),
    ZEL_TEXT("Signs", "Cancer"),    ZEL_TEXT("Signs", "Leo"),      ZEL_TEXT("Signs", "Virgo"),
    ZEL_TEXT("Signs", "Libra"),     ZEL_TEXT("Signs", "Scorpio"),  ZEL_TEXT("Signs", "Sagittarius"),
    ZEL_TEXT("Signs", "Capricorn"), ZEL_TEXT("Signs", "Aquarius"), ZEL_TEXT("Signs", "Pisces"),
};

}  // namespace

std::string_view SignText(ZodiacSign sign) {
    const auto i = static_cast<std::size_t>(sign);
    return i < kSignTexts.size() ? kSignTexts[i] : std::string_view{};
}

std::vector<std::string> DayListTexts() {
    std::vector<std::string> days;
    days.reserve(kDaysInLongestMonth);
    for (int day = 1; day <= kDaysInLongestMonth; ++day) days.push_back(std::to_string(day));
    return days;
}

std::vector<std::string> MonthListTexts() { return {kMonthNames.begin(), kMonthNames.end()}; }

std::vector<std::string> YearListTexts(BodyId body) {
    const YearRange years = OfferedYears(body);
    std::vector<std::string> texts;
    if (years.Count() > 0) texts.reserve(static_cast<std::size_t>(years.Count()));
    for (int year = years.first; year <= years.last; ++year) texts.push_back(std::to_string(year));
    return texts;
}

}  // namespace zel
