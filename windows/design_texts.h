// Texts that more than one window shows, each written once.
#pragma once

#include <QString>

namespace zel {

// The forum banner at the top of both body windows (Label61).
inline constexpr char kBodyBannerText[] =
    "The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. "
    "Visit Starloom Now";
// The forum banner at the top of the hub (lblStarloomBanner).
inline constexpr char kHubBannerText[] =
    "The Most Popular Online Mystic Forum. Best Resource For Everything Mystic. Visit Starloom Now";

// The full-branding offer and the call that leads to it. The hub and the
// body windows show both in one link label; the about window shows the
// offer as text (with its trailing blank) and the call as the link.
inline constexpr char kFullBrandOffer[] =
    "Home Business Opportunity. Start your own Internet business and make money online. Get "
    "this software fully branded for your website. ";
inline constexpr char kFullBrandCall[] = "Click here for more details.";

inline QString FullBrandText() {
    return QLatin1String(kFullBrandOffer) + QLatin1String(kFullBrandCall);
}

}  // namespace zel
