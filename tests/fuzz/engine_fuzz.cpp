// Feeds arbitrary texts to the engine's entry points and checks what must
// hold for any input: lookups agree with the current signs, touch no other
// body, and find a sign for every date validation accepts inside a table;
// the name filter only lets capitals and three editing keys through; texts
// that convert to a value convert back to themselves, and only the exact
// text of a sign reads a paragraph of its own.
//
// Input layout (FuzzedDataProvider): the last byte picks the body; from the
// front, four texts (name, day, month, year), each ended by a backslash and
// another character ("\\" is a literal backslash); the remaining bytes are
// read as key codes, four bytes each, from the back.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/catalogue.h"
#include "engine/sign_table.h"
#include "engine/validation.h"

namespace zel {
namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

bool IsSignText(const std::string& text) {
    for (int i = 0; i < kSignCount; ++i)
        if (SignText(static_cast<ZodiacSign>(i)) == text) return true;
    return false;
}

void CheckConversions(const std::string& text) {
    // A reading keeps the sign text as given, and only a sign's exact text
    // can read anything but the body's default paragraph.
    for (BodyId body : kAllBodies) {
        const Reading reading = ComposeReading(body, text);
        Require(reading.signText == text);
        if (reading.descriptionText != GetBodyProfile(body).defaultDescription)
            Require(IsSignText(text));
    }
    if (const auto month = MonthFromName(text)) Require(MonthName(*month) == text);
    if (const auto value = ParseNumeral(text)) {
        const std::size_t firstSignificant = text.find_first_not_of('0');
        const std::string significant = firstSignificant == std::string::npos
                                            ? "0"
                                            : text.substr(firstSignificant);
        Require(*value >= 0 && std::to_string(*value) == significant);
    }
}

void CheckLookup(std::uint8_t bodyByte, const BirthData& birth) {
    const auto body = static_cast<BodyId>(bodyByte);
    const bool known = bodyByte < kBodyCount;
    std::array<std::string, kBodyCount> before;
    for (int i = 0; i < kBodyCount; ++i)
        before[static_cast<std::size_t>(i)] = CurrentSign(kAllBodies[i]);

    const std::optional<ZodiacSign> found = known ? LookUp(TableOf(body), birth) : std::nullopt;
    FindSign(body, birth);
    for (int i = 0; i < kBodyCount; ++i) {
        const std::string& now = CurrentSign(kAllBodies[i]);
        if (known && kAllBodies[i] == body && found)
            Require(now == SignText(*found));
        else
            Require(now == before[static_cast<std::size_t>(i)]);
    }

    const BirthDataVerdict verdict = ValidateBirthData(birth);
    Require(verdict.accepted == verdict.message.empty());
    Require(verdict.focusName == (verdict.message == "Please Enter Your Name"));
    if (verdict.accepted && known) {
        const std::optional<int> year = ParseNumeral(birth.yearText);
        Require(year.has_value());
        if (TableOf(body).Years().Contains(*year)) Require(found.has_value());
    }
}

void CheckNameKey(int code) {
    const NameKeyVerdict verdict = FilterNameKey(code);
    Require((verdict.code == 0) == !verdict.message.empty());
    if (verdict.code == 0) return;
    Require((verdict.code >= 'A' && verdict.code <= 'Z') || verdict.code == ' ' ||
            verdict.code == 8 || verdict.code == 13);
    Require(verdict.code == code || verdict.code == code - ('a' - 'A'));
}

}  // namespace
}  // namespace zel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto body = input.ConsumeIntegral<std::uint8_t>();
    zel::BirthData birth;
    birth.nameText = input.ConsumeRandomLengthString(64);
    birth.dayText = input.ConsumeRandomLengthString(64);
    birth.monthText = input.ConsumeRandomLengthString(64);
    birth.yearText = input.ConsumeRandomLengthString(64);

    for (const std::string* text : {&birth.dayText, &birth.monthText, &birth.yearText})
        zel::CheckConversions(*text);
    zel::CheckLookup(body, birth);
    while (input.remaining_bytes() > 0) zel::CheckNameKey(input.ConsumeIntegral<int>());
    return 0;
}
