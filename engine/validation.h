// Checks of what the user enters: the birth data before a lookup, and each
// character typed into the name box. Both return what to show; the engine
// shows nothing itself.
#pragma once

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

// The longest name that a name box takes: in letters as a reader counts
// them (a letter with its accents is one) in the name box of the entry
// windows, in characters (UTF-16 code units) in the two names of the
// refer-a-friend form. Longer than the full names people go by (a box shows
// about thirty characters of one), and small enough that text of any size
// pasted or typed into a box costs no more than this much.
inline constexpr int kLongestName = 64;

struct NameKeyVerdict {
    int code;             // the character to insert; 0 = discard it
    std::string message;  // the information message to show, or ""
};

// One typed character code (a Unicode code point) of the name box of the
// English program: A to Z are taken as they are, a to z turned into their
// capitals; space, Backspace and Enter pass unchanged; anything else is
// refused with a message. A translated program takes the letters of every
// script, as its language writes them in capitals; the windows decide that
// with Unicode's tables, which the engine does without.
NameKeyVerdict FilterNameKey(int code);

}  // namespace zel
