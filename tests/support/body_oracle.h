// The design's facts with a row per body that more than one test checks,
// written down once, as design_oracle.h writes the rest. A body added to the
// registry stops these tables from compiling, each named by the compiler,
// until its rows are written (per_body.h).
#pragma once

#include "per_body.h"

namespace zel::test::oracle {

// The sign label of each body's display window, in BodyId order.
inline constexpr auto kSignLabel = PerBody<const char*>({"lblMotheringSign", "lblXenaSign",
                                                         "lblSoulmateSign", "lblQuaoarSign",
                                                         "lblSednaSign", "lblSexualitySign"});

// The hub's captions lblCaption(i): three welcome lines, then one caption
// per body.
inline constexpr int kWelcomeCaptionCount = 3;
// The caption that opens each body, in BodyId order.
inline constexpr auto kBodyCaption = PerBody<int>({3, 4, 5, 6, 7, 8});
inline constexpr int kHubCaptionCount = kWelcomeCaptionCount +
                                        static_cast<int>(kBodyCaption.size());

}  // namespace zel::test::oracle
