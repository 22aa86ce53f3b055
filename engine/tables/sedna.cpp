// Sedna: Aries until 1965, Taurus from 1968 after three years of crossing,
// and Gemini from 2024.
#include "engine/sign_table.h"

namespace zel {
namespace {
using enum ZodiacSign;

// Nine rules cover 1900 to 2035 without gaps: Aries in whole years to 1964, crossings in each year
// from 1965 to 1968, Taurus in whole years 1969–2022, crossings in 2023 and 2024, then Gemini in
// whole years 2025–2035. The first crossing is brief: Taurus from 8 July 1965, then Aries again
// from 27 August.
constexpr std::array<YearRule, 9> kRules = {{
    WholeYears(1900, 1964, Aries),
    ByMonth(1965, {{Month(Aries), Month(Aries), Month(Aries), Month(Aries), Month(Aries),
                    Month(Aries), Month(Aries, 8, Taurus), Month(Taurus, 27, Aries), Month(Aries),
                    Month(Aries), Month(Aries), Month(Aries)}}),
    // Back into Aries on 1 November, at the month boundary.
    ByMonth(1966, {{Month(Aries), Month(Aries), Month(Aries), Month(Aries),
                    Month(Aries, 14, Taurus), Month(Taurus), Month(Taurus), Month(Taurus),
                    Month(Taurus), Month(Taurus), Month(Aries), Month(Aries)}}),
    ByMonth(1967, {{Month(Aries), Month(Aries), Month(Aries), Month(Aries, 9, Taurus),
                    Month(Taurus), Month(Taurus), Month(Taurus), Month(Taurus), Month(Taurus),
                    Month(Taurus), Month(Taurus), Month(Taurus, 26, Aries)}}),
    ByMonth(1968, {{Month(Aries), Month(Aries, 13, Taurus), Month(Taurus), Month(Taurus),
                    Month(Taurus), Month(Taurus), Month(Taurus), Month(Taurus), Month(Taurus),
                    Month(Taurus), Month(Taurus), Month(Taurus)}}),
    WholeYears(1969, 2022, Taurus),
    ByMonth(2023, {{Month(Taurus), Month(Taurus), Month(Taurus), Month(Taurus), Month(Taurus),
                    Month(Taurus, 24, Gemini), Month(Gemini), Month(Gemini), Month(Gemini),
                    Month(Gemini), Month(Gemini), Month(Gemini, 2, Taurus)}}),
    ByMonth(2024, {{Month(Taurus), Month(Taurus), Month(Taurus), Month(Taurus, 29, Gemini),
                    Month(Gemini), Month(Gemini), Month(Gemini), Month(Gemini), Month(Gemini),
                    Month(Gemini), Month(Gemini), Month(Gemini)}}),
    WholeYears(2025, 2035, Gemini),
}};
}  // namespace

// The rules are kRuleOfYear's template argument, so the year lookup is fixed at compile time from
// these nine entries.
constexpr SignTable kSednaTable{kRules, kRuleOfYear<kRules>};
// Compilation stops unless the table reports exactly 1900 to 2035 as its years. A rule added past
// 2035 has to be matched here.
static_assert(kSednaTable.Years() == YearRange{1900, 2035});
// Compilation also stops unless AnswersOfferedYears holds for this table and BodyId::Sedna.
static_assert(AnswersOfferedYears(kSednaTable, BodyId::Sedna));

}  // namespace zel
