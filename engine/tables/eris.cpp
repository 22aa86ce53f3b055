// Eris: Pisces until it crosses into Aries in 1922, back and forth until it
// settles there in January 1927.
#include "engine/sign_table.h"

namespace zel {
namespace {
using enum ZodiacSign;

// The rules run in year order with no gap or overlap: 1900–1921 whole, one ByMonth rule for each
// year from 1922 to 1927, then 1928–2040 whole. A ByMonth rule lists January to December.
// Month(sign) keeps one sign for the whole month, and Month(a, day, b) changes from a to b on that
// day, as in 1922's June (Pisces, 3, Aries) and July (Aries, 21, Pisces). Each month here opens in
// the sign that the month before it closes in.
constexpr std::array<YearRule, 8> kRules = {{
    WholeYears(1900, 1921, Pisces),
    ByMonth(1922, {{Month(Pisces), Month(Pisces), Month(Pisces), Month(Pisces), Month(Pisces),
                    Month(Pisces, 3, Aries), Month(Aries, 21, Pisces), Month(Pisces), Month(Pisces),
                    Month(Pisces), Month(Pisces), Month(Pisces)}}),
    ByMonth(1923, {{Month(Pisces), Month(Pisces), Month(Pisces), Month(Pisces, 27, Aries),
                    Month(Aries), Month(Aries), Month(Aries), Month(Aries, 29, Pisces),
                    Month(Pisces), Month(Pisces), Month(Pisces), Month(Pisces)}}),
    ByMonth(1924, {{Month(Pisces), Month(Pisces), Month(Pisces), Month(Pisces, 1, Aries),
                    Month(Aries), Month(Aries), Month(Aries), Month(Aries),
                    Month(Aries, 24, Pisces), Month(Pisces), Month(Pisces), Month(Pisces)}}),
    ByMonth(1925, {{Month(Pisces), Month(Pisces), Month(Pisces, 10, Aries), Month(Aries),
                    Month(Aries), Month(Aries), Month(Aries), Month(Aries), Month(Aries),
                    Month(Aries, 22, Pisces), Month(Pisces), Month(Pisces)}}),
    ByMonth(1926, {{Month(Pisces), Month(Pisces, 13, Aries), Month(Aries), Month(Aries),
                    Month(Aries), Month(Aries), Month(Aries), Month(Aries), Month(Aries),
                    Month(Aries), Month(Aries), Month(Aries, 5, Pisces)}}),
    ByMonth(1927, {{Month(Pisces, 1, Aries), Month(Aries), Month(Aries), Month(Aries), Month(Aries),
                    Month(Aries), Month(Aries), Month(Aries), Month(Aries), Month(Aries),
                    Month(Aries), Month(Aries)}}),
    WholeYears(1928, 2040, Aries),
}};
}  // namespace

// The array itself is kRuleOfYear's template argument, so the year lookup is built at compile time
// from exactly these eight rules.
constexpr SignTable kErisTable{kRules, kRuleOfYear<kRules>};
// Compilation stops unless the table reports exactly 1900 to 2040 as its years.
static_assert(kErisTable.Years() == YearRange{1900, 2040});
// Compilation also stops unless AnswersOfferedYears holds for this table and BodyId::Eris.
static_assert(AnswersOfferedYears(kErisTable, BodyId::Eris));

}  // namespace zel
