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
inline constexpr char kEnterNameMessage[] = ZEL_TEXT("Validation", "Please Enter Your Name");
inline constexpr char kWrongDateMessage[] = ZEL_TEXT("Validation",
                                                     "Please Enter Correct Date Or Month!");
// The thirty-day months' message has a blank before its "!".
inline constexpr char kWrongThirtyFirstMessage[] = ZEL_TEXT("Validation",
                                                            "Please Enter Correct Date Or Month !");
inline constexpr char kOnlyLettersMessage[] = ZEL_TEXT("Validation", "Please Enter only Letters");

}  // namespace zel
