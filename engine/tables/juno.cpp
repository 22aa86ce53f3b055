// Placeholder until the generated table lands: only the year 1930.
#include "sign_table.h"

namespace zel {
namespace {
using enum ZodiacSign;

// Only 1930 is covered. January opens in Sagittarius and turns to Capricorn on the 6th, and
// December is Aquarius throughout.
constexpr std::array<YearRule, 1> kRules = {{ByMonth(1930, {{
    Month(Sagittarius, 6, Capricorn), Month(Capricorn), Month(Capricorn), Month(Capricorn, 12, Aquarius),
    Month(Aquarius), Month(Aquarius), Month(Aquarius, 18, Capricorn), Month(Capricorn), Month(Capricorn),
    Month(Capricorn), Month(Capricorn, 8, Aquarius), Month(Aquarius)}})}};
constexpr auto kRuleOfYear = IndexYears<YearsCovered(kRules)>(kRules);
constexpr SignTable kTable{kRules, kRuleOfYear};
}  // namespace

// The reference is to a constexpr object with static storage, so it stays valid for the whole run.
const SignTable& JunoTable() { return kTable; }

}  // namespace zel
