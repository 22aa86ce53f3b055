// Placeholder until the generated table lands: only the year 1930.
#include "sign_table.h"

namespace zel {
namespace {
using enum ZodiacSign;

constexpr std::array<YearRule, 1> kRules = {{ByMonth(1930, {{
    Month(Gemini), Month(Gemini), Month(Gemini), Month(Gemini), Month(Gemini, 4, Cancer), Month(Cancer),
    Month(Cancer, 14, Leo), Month(Leo), Month(Leo, 19, Virgo), Month(Virgo), Month(Virgo), Month(Virgo, 19, Libra)}})}};
constexpr auto kRuleOfYear = IndexYears<YearsCovered(kRules)>(kRules);
constexpr SignTable kTable{kRules, kRuleOfYear};
}  // namespace

const SignTable& CeresTable() { return kTable; }

}  // namespace zel
