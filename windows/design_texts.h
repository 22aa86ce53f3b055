// Texts that more than one window shows, each written once.
#pragma once

#include <QString>

#include "windows/kit/translated.h"

namespace zel {

// The group these texts are marked in for translation (QT_TRANSLATE_NOOP),
// and shown in through Translated (windows/kit/translated.h).
inline constexpr char kAdvertisingTextGroup[] = "Advertising";

// The forum banner at the top of both body windows (Label61).
//: The banner link at the top of every body window: it opens the maker's forum
//: (Starloom, a name kept as it is) in the web browser. One line of large bold text: keep it
//: about as long as the English. The hub's banner says the same with "Forum" for
//: "Discussion Board": the design words them differently; both exist.
inline constexpr char kBodyBannerText[] = QT_TRANSLATE_NOOP(
    "Advertising",
    "The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. "
    "Visit Starloom Now");
// The forum banner at the top of the hub (lblStarloomBanner).
//: The banner link at the top of the hub, opening the maker's forum in the web browser.
//: The body windows' banner says the same with "Discussion Board".
inline constexpr char kHubBannerText[] = QT_TRANSLATE_NOOP(
    "Advertising",
    "The Most Popular Online Mystic Forum. Best Resource For Everything Mystic. Visit Starloom "
    "Now");

// The full-branding offer and the call that leads to it. The hub and the
// body windows show both in one link label; the about window shows the
// offer as text (with its trailing blank) and the call as the link.
//: An offer to sell this program under a web site's own name. The hub and the body
//: windows show it in one link with "Click here for more details." after it, so keep the
//: blank at its end; the about window shows it as text, with that call as a link below.
inline constexpr char kFullBrandOffer[] = QT_TRANSLATE_NOOP(
    "Advertising",
    "Home Business Opportunity. Start your own Internet business and make money online. Get "
    "this software fully branded for your website. ");
//: Follows the full-branding offer in the same link, or stands as a link of its own in
//: the about window: it opens the page of that offer.
inline constexpr char kFullBrandCall[] = QT_TRANSLATE_NOOP("Advertising",
                                                           "Click here for more details.");

// Both, in the user's language.
inline QString FullBrandText() {
    return Translated(kAdvertisingTextGroup, kFullBrandOffer) +
           Translated(kAdvertisingTextGroup, kFullBrandCall);
}

}  // namespace zel
