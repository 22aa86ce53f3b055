// The program's design as the tests know it, written down here once and
// independently of the code that builds the windows, so that a test compares
// what the program shows with what was designed rather than with itself.
// Facts that only one test file checks stay in that file's own table.
#pragma once

#include <array>

#include "vocabulary.h"

namespace zel::test::oracle {

// The hub's nine captions lblCaption(0..8): three welcome lines, then one
// caption per body.
inline constexpr int kHubCaptionCount = 9;
inline constexpr int kWelcomeCaptionCount = 3;
// The caption that opens each body, in BodyId order.
inline constexpr std::array<int, kBodyCount> kBodyCaption = {3, 4, 5, 6, 7, 8};

// The hub's client area when restored from maximised, in twips.
inline constexpr int kHubRestoredWidth = 11880;
inline constexpr int kHubRestoredHeight = 8190;

}  // namespace zel::test::oracle
