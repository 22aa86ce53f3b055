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

// The letters of the user's language beyond A to Z, which its name box takes
// besides A to Z, as a translation lists them (the windows read them there).
// The English text lists none: its letters are all A to Z.
//: Not a text to translate: the letters of your language beyond A to Z that names are written
//: with, each once, as its capital, the way your language writes a name in capitals. German:
//: A, O and U with diaeresis and the capital sharp s (U+1E9E). The name box takes each one
//: typed as a capital or as a small letter, writes its capital, and refuses every other letter
//: with "Please Enter only Letters". Anything but letters in your text is left out. Where your
//: language needs no letter beyond A to Z, leave the English text as it is.
inline constexpr char kLettersBeyondAToZ[] = ZEL_TEXT("Validation", "Letters beyond A to Z");

}  // namespace zel
