// Placeholder until the generated table lands: only the year 1930.
#include "sign_table.h"

namespace zel {
namespace {
using enum ZodiacSign;

constexpr std::array<YearRule, 1> kRules = {{ByMonth(1930, {{
    Month(Leo), Month(Leo), Month(Leo), Month(Leo), Month(Leo), Month(Leo), Month(Leo, 3, Virgo),
    Month(Virgo), Month(Virgo, 5, Libra), Month(Libra), Month(Libra, 2, Scorpio), Month(Scorpio, 29, Sagittarius)}})}};
constexpr auto kRuleOfYear = IndexYears<YearsCovered(kRules)>(kRules);
constexpr SignTable kTable{kRules, kRuleOfYear};
}  // namespace

const SignTable& VestaTable() { return kTable; }

}  // namespace zel
