// Texts that more than one window shows, each written once.
#pragma once

#include <QString>

#include "windows/kit/translated.h"

namespace zel {

// The group these texts are marked in for translation (QT_TRANSLATE_NOOP),
// and shown in through Translated (windows/kit/translated.h).
inline constexpr char kAdvertisingTextGroup[] = "Advertising";

// The forum banner at the top of both body windows (Label61).
inline constexpr char kBodyBannerText[] = QT_TRANSLATE_NOOP(
    "Advertising",
    "The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. "
    "Visit Starloom Now");
// The forum banner at the top of the hub (lblStarloomBanner).
inline constexpr char kHubBannerText[] = QT_TRANSLATE_NOOP(
    "Advertising",
    "The Most Popular Online Mystic Forum. Best Resource For Everything Mystic. Visit Starloom "
    "Now");

// The full-branding offer and the call that leads to it. The hub and the
// body windows show both in one link label; the about window shows the
// offer as text (with its trailing blank) and the call as the link.
inline constexpr char kFullBrandOffer[] = QT_TRANSLATE_NOOP(
    "Advertising",
    "Home Business Opportunity. Start your own Internet business and make money online. Get "
    "this software fully branded for your website. ");
inline constexpr char kFullBrandCall[] = QT_TRANSLATE_NOOP("Advertising",
                                                           "Click here for more details.");

// Both, in the user's language.
inline QString FullBrandText() {
    return Translated(kAdvertisingTextGroup, kFullBrandOffer) +
           Translated(kAdvertisingTextGroup, kFullBrandCall);
}

}  // namespace zel
