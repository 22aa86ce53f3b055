// The body catalogue: each body's window texts and interpretation paragraphs,
// the composer that turns a body's current sign into a reading, and the
// messages the engine's checks give (validation.h).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/texts.h"
#include "engine/vocabulary.h"

namespace zel {

struct Interpretation {
    ZodiacSign sign;
    std::string_view paragraph;
};

struct BodyProfile {
    std::string_view windowTitle;
    std::string_view findCaption;  // "&" marks the access key
    std::string_view entryDescription;
    std::optional<std::string_view> signFrameCaption;
    std::optional<std::string_view> knownAsLine;
    std::string_view placementLine;
    std::string_view defaultDescription;
    std::span<const Interpretation> paragraphs;  // in matching order, Aries to Pisces
};

const BodyProfile& GetBodyProfile(BodyId body);

struct Reading {
    BodyId body;
    std::string signText;
    std::string descriptionText;
};

// The sign text unchanged, with the body's paragraph for it, or the body's
// default paragraph when the body has none for that text.
Reading ComposeReading(BodyId body, std::string_view signText);

// What validation says when it refuses a birth date or a typed key, as the
// entry window shows it.
//: Message box when the find button of a body's entry window is pressed with the name box
//: empty. The exit screen's form (group "ExitScreen") has the same English.
inline constexpr char kEnterNameMessage[] = ZEL_TEXT("Validation", "Please Enter Your Name");
//: Message box when the birth date picked does not exist (the 29th, 30th or 31st of a
//: February that lacks it). "Date" is the day of the month. The 31st of a thirty-day
//: month has its own message, the same words with a blank before "!": the design has
//: both. The blank is the English's quirk, not a rule: write both messages as your
//: language writes an exclamation (French: a narrow no-break space, U+202F, before "!").
inline constexpr char kWrongDateMessage[] = ZEL_TEXT("Validation",
                                                     "Please Enter Correct Date Or Month!");
// The thirty-day months' message has a blank before its "!".
//: Message box when the 31st of a month of thirty days is picked. The same words as the
//: message for a day February lacks, but for the blank before "!": the design has both
//: messages. Write it as your language writes an exclamation, not with the English blank
//: (French: U+202F before "!"); it may then read exactly as the other.
inline constexpr char kWrongThirtyFirstMessage[] = ZEL_TEXT("Validation",
                                                            "Please Enter Correct Date Or Month !");
//: Message box when the name box of a body's entry window refuses a key or a paste
//: that is no letter or blank. Shown once per key: keep it short.
inline constexpr char kOnlyLettersMessage[] = ZEL_TEXT("Validation", "Please Enter only Letters");

}  // namespace zel
