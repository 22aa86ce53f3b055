// Checks of what the user enters: the birth data before a lookup, and each
// character typed into the name box. Both return what to show; the engine
// shows nothing itself.
#pragma once

#include <string>

#include "vocabulary.h"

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

struct NameKeyVerdict {
    int code;             // the character to insert; 0 = discard it
    std::string message;  // the information message to show, or ""
};

// One typed character code (Latin-1) of the name box: letters are taken as
// capitals; space, Backspace and Enter pass unchanged; anything else is
// refused with a message.
NameKeyVerdict FilterNameKey(int code);

}  // namespace zel
