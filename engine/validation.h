// Checks of what the user enters: the birth data before a lookup, and each
// character typed into the name box. Both return what to show; the engine
// shows nothing itself.
#pragma once

#include <span>
#include <string>

#include "engine/vocabulary.h"

namespace zel {

// A year is a leap year when it is divisible by 4, and only then: 1900 is
// one here.
constexpr bool IsLeapYear(int year) { return year % 4 == 0; }

struct BirthDataVerdict {
    bool accepted;
    std::string message;  // the information message to show when not accepted
    bool focusName;       // move the keyboard focus to the name box
};

// Name first, then February, then the thirty-day months.
BirthDataVerdict ValidateBirthData(const BirthData& birth);

// The longest name, in characters (UTF-16 code units), that a name box
// takes: the name box of the entry windows, and the two names of the
// refer-a-friend form. Longer than the full names people go by (a box shows
// about thirty characters of one), and small enough that text of any size
// pasted or typed into a box costs no more than this much.
inline constexpr int kLongestName = 64;

struct NameKeyVerdict {
    int code;             // the character to insert; 0 = discard it
    std::string message;  // the information message to show, or ""
};

// A letter of the user's language beyond A to Z (German's A with diaeresis,
// French's OE ligature), as code points: its capital, which the name box
// writes, and its small letter, which the box takes as that capital. A
// letter without a small form of its own has the capital as its small letter.
struct NameLetter {
    int capital;
    int small;
};

// One typed character code (a Unicode code point) of the name box: A to Z
// and the given letters of the user's language are taken as capitals, a to
// z and those letters' small forms turned into their capitals; space,
// Backspace and Enter pass unchanged; anything else is refused with a
// message. Without `letters` (English) A to Z are the only letters. Only
// letters beyond the first 128 codes count: a letter given within them (an
// A to Z, a control character) changes nothing.
NameKeyVerdict FilterNameKey(int code, std::span<const NameLetter> letters = {});

}  // namespace zel
