#include "engine/sign_table.h"

namespace zel {
namespace {

// The current sign of every body, the engine's only state: empty at start,
// replaced by each lookup of the body that finds a sign, never cleared.
std::array<std::optional<ZodiacSign>, kBodyCount> currentSigns;

std::size_t IndexOf(BodyId body) { return static_cast<std::size_t>(body); }

// The texts CurrentSign hands out, built once, so that asking for a body's
// sign allocates nothing.
const std::string& StoredText(const std::optional<ZodiacSign>& sign) {
    static const std::string kNoSign;
    static const std::array<std::string, kSignCount> kTexts = [] {
        std::array<std::string, kSignCount> texts;
        for (int i = 0; i < kSignCount; ++i)
            texts[static_cast<std::size_t>(i)] = std::string(SignText(static_cast<ZodiacSign>(i)));
        return texts;
    }();
    if (!sign) return kNoSign;
    const auto i = static_cast<std::size_t>(*sign);
    return i < kTexts.size() ? kTexts[i] : kNoSign;
}

}  // namespace

std::optional<ZodiacSign> LookUp(const SignTable& table, const BirthData& birth) {
    const std::optional<int> year = ParseNumeral(birth.yearText);
    if (!year) return std::nullopt;
    const YearRule* const rule = table.RuleFor(*year);
    if (rule == nullptr) return std::nullopt;
    if (!rule->byMonth) return rule->sign;

    const std::optional<int> month = MonthFromName(birth.monthText);
    if (!month) return std::nullopt;
    const MonthRule& monthRule = rule->months[static_cast<std::size_t>(*month - 1)];
    if (monthRule.stepCount == 0) return monthRule.closing;

    const std::optional<int> day = ParseDay(birth.dayText);
    if (!day) return std::nullopt;
    return monthRule.SignOn(*day);
}

void FindSign(BodyId body, const BirthData& birth) {
    const std::size_t i = IndexOf(body);
    if (i >= currentSigns.size()) return;
    if (const std::optional<ZodiacSign> sign = LookUp(TableOf(body), birth)) currentSigns[i] = sign;
}

const std::string& CurrentSign(BodyId body) {
    const std::size_t i = IndexOf(body);
    return StoredText(i < currentSigns.size() ? currentSigns[i] : std::nullopt);
}

}  // namespace zel
