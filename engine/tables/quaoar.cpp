// Quaoar: Leo, Virgo, Libra, Scorpio, Sagittarius and Capricorn, each entered
// after a year or three of crossing its boundary back and forth.
#include "engine/sign_table.h"

namespace zel {
namespace {
using enum ZodiacSign;

// Seventeen rules cover 1900 to 2025 in year order without gaps. There is a WholeYears span for
// each settled stretch and a ByMonth rule for each year with a crossing: 1918–1919, 1943–1945,
// 1968–1970, 1993–1994 and 2017. A change inside a month is written Month(from, day, to), as in
// December 1968's (Libra, 30, Scorpio), which leaves Scorpio only the month's last days. A year
// rule that follows another opens in the sign that rule ends in. For example, 1919's January stays
// in the Virgo that 1918 closes with.
constexpr std::array<YearRule, 17> kRules = {{
    WholeYears(1900, 1917, Leo),
    ByMonth(1918,
            {{Month(Leo), Month(Leo), Month(Leo), Month(Leo), Month(Leo), Month(Leo), Month(Leo),
              Month(Leo), Month(Leo, 23, Virgo), Month(Virgo), Month(Virgo), Month(Virgo)}}),
    ByMonth(1919, {{Month(Virgo), Month(Virgo, 20, Leo), Month(Leo), Month(Leo), Month(Leo),
                    Month(Leo), Month(Leo), Month(Leo, 9, Virgo), Month(Virgo), Month(Virgo),
                    Month(Virgo), Month(Virgo)}}),
    WholeYears(1920, 1942, Virgo),
    ByMonth(1943, {{Month(Virgo), Month(Virgo), Month(Virgo), Month(Virgo), Month(Virgo),
                    Month(Virgo), Month(Virgo), Month(Virgo), Month(Virgo), Month(Virgo),
                    Month(Virgo, 21, Leo), Month(Leo)}}),
    // Back into Virgo on 1 March, at the month boundary.
    ByMonth(1944, {{Month(Leo), Month(Leo), Month(Virgo), Month(Virgo), Month(Virgo), Month(Virgo),
                    Month(Virgo), Month(Virgo), Month(Virgo, 26, Libra), Month(Libra), Month(Libra),
                    Month(Libra)}}),
    ByMonth(1945, {{Month(Libra), Month(Libra), Month(Libra), Month(Libra), Month(Libra, 4, Virgo),
                    Month(Virgo), Month(Virgo), Month(Virgo, 2, Libra), Month(Libra), Month(Libra),
                    Month(Libra), Month(Libra)}}),
    WholeYears(1946, 1967, Libra),
    ByMonth(1968, {{Month(Libra), Month(Libra), Month(Libra), Month(Libra), Month(Libra),
                    Month(Libra), Month(Libra), Month(Libra), Month(Libra), Month(Libra),
                    Month(Libra), Month(Libra, 30, Scorpio)}}),
    ByMonth(1969, {{Month(Scorpio), Month(Scorpio), Month(Scorpio, 9, Libra), Month(Libra),
                    Month(Libra), Month(Libra), Month(Libra), Month(Libra), Month(Libra),
                    Month(Libra), Month(Libra, 4, Scorpio), Month(Scorpio)}}),
    ByMonth(1970, {{Month(Scorpio), Month(Scorpio), Month(Scorpio), Month(Scorpio),
                    Month(Scorpio, 23, Libra), Month(Libra), Month(Libra), Month(Libra),
                    Month(Libra, 10, Scorpio), Month(Scorpio), Month(Scorpio), Month(Scorpio)}}),
    WholeYears(1971, 1992, Scorpio),
    ByMonth(1993, {{Month(Scorpio), Month(Scorpio), Month(Scorpio), Month(Scorpio), Month(Scorpio),
                    Month(Scorpio), Month(Scorpio), Month(Scorpio), Month(Scorpio), Month(Scorpio),
                    Month(Scorpio), Month(Scorpio, 18, Sagittarius)}}),
    ByMonth(1994,
            {{Month(Sagittarius), Month(Sagittarius), Month(Sagittarius), Month(Sagittarius),
              Month(Sagittarius, 27, Scorpio), Month(Scorpio), Month(Scorpio), Month(Scorpio),
              Month(Scorpio), Month(Scorpio), Month(Scorpio, 3, Sagittarius), Month(Sagittarius)}}),
    WholeYears(1995, 2016, Sagittarius),
    ByMonth(2017, {{Month(Sagittarius, 26, Capricorn), Month(Capricorn), Month(Capricorn),
                    Month(Capricorn), Month(Capricorn), Month(Capricorn, 15, Sagittarius),
                    Month(Sagittarius), Month(Sagittarius), Month(Sagittarius), Month(Sagittarius),
                    Month(Sagittarius), Month(Sagittarius, 12, Capricorn)}}),
    WholeYears(2018, 2025, Capricorn),
}};
}  // namespace

// The rules are kRuleOfYear's template argument, so the year lookup is fixed at compile time from
// these seventeen entries.
constexpr SignTable kQuaoarTable{kRules, kRuleOfYear<kRules>};
// Compilation stops unless the table reports exactly 1900 to 2025 as its years. A rule added past
// 2025 has to be matched here.
static_assert(kQuaoarTable.Years() == YearRange{1900, 2025});
// Compilation also stops unless AnswersOfferedYears holds for this table and BodyId::Quaoar.
static_assert(AnswersOfferedYears(kQuaoarTable, BodyId::Quaoar));

}  // namespace zel
