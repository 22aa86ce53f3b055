// The design of the hub frmMDI: strips, controls, texts and colours, in
// twips (15 to a pixel) exactly as designed. hub_window.cpp builds the
// window from these tables; ArrangeHub replaces the design lefts of the
// centred controls when the hub is created.
#pragma once

#include <array>

#include <QRgb>

#include "vocabulary.h"

namespace zel::hub_design {

struct Box {
    int left;
    int top;
    int width;
    int height;
};

// The frame: the size it returns to when restored from maximised.
inline constexpr int kRestoredClientWidth = 11880;
inline constexpr int kRestoredClientHeight = 8190;

// Picture6, the top strip with the banner link.
inline constexpr int kBannerStripHeight = 560;
inline constexpr QRgb kBannerStripColour = 0xC0C0FF;
inline constexpr Box kBanner = {960, 0, 9480, 465};
inline constexpr double kBannerPoints = 9.75;
inline constexpr char kBannerText[] =
    "The Most Popular Online Mystic Forum. Best Resource For Everything Mystic. Visit Starloom Now";

// Picture1, the option strip, and picButtonContainer inside it. Both take the
// desktop's window colour.
inline constexpr int kOptionStripHeight = 1380;
inline constexpr Box kButtonContainer = {533, 0, 10815, 1275};
inline constexpr int kOptionButtonWidth = 2610;
inline constexpr int kOptionButtonHeight = 495;
inline constexpr int kOptionIconSize = 510;
inline constexpr int kOptionIconPixels = 32;
inline constexpr QRgb kButtonFace = 0xC0C0C0;
// The design leaves the buttons' text to the desktop, black in its day; on
// the fixed face it stays black whatever the desktop's colours.
inline constexpr QRgb kButtonTextColour = 0x000000;
inline constexpr double kButtonPoints = 8.25;

// cmdSelectOption(i) opens BodyId i; its icon picture sits 600 twips to its
// left.
struct OptionButton {
    BodyId body;
    const char* caption;
    int left;
    int top;
    const char* iconName;
    int iconLeft;
    int iconTop;
};
inline constexpr std::array<OptionButton, kBodyCount> kOptionButtons = {{
    {BodyId::Ceres, "Ceres Astrology", 960, 188, "Picture2", 360, 180},
    {BodyId::Eris, "Eris Astrology", 7920, 720, "Picture3", 7320, 712},
    {BodyId::Juno, "Juno Astrology", 960, 720, "Picture4", 360, 712},
    {BodyId::Quaoar, "Quaoar Astrology", 7920, 188, "Picture5", 7320, 180},
    {BodyId::Sedna, "Sedna Astrology", 4440, 188, "Picture7", 3840, 180},
    {BodyId::Vesta, "Vesta Astrology", 4440, 720, "Picture8", 3840, 712},
}};

// picMain, the home panel, with the nine captions lblCaption(i). All are bold
// on a transparent background; all but the wrapped one are sized to their
// text, and their widths here are those sizes in Verdana.
inline constexpr int kHomePanelHeight = 8640;
inline constexpr QRgb kHomePanelColour = 0x000000;

struct Caption {
    const char* text;
    int top;
    int width;
    int height;
    QRgb colour;  // 0xRRGGBB
    double points;
    bool wraps;  // fixed width, text centred and wrapped
};
inline constexpr int kCaptionCount = 9;
// Captions from this index on open a body: caption i opens BodyId i - 3.
inline constexpr int kFirstBodyCaption = 3;
inline constexpr std::array<Caption, kCaptionCount> kCaptions = {{
    {"Welcome to Zelorion", 240, 4515, 270, 0x00FFFF, 12.0, false},
    {"Asteroids have always played an important role in astrology. Know more about how they can "
     "affect your personality. The different programs can help you analyze yourself better.",
     840, 8055, 825, 0xFF0000, 8.25, true},
    {"Zelorion includes the following programs", 1800, 7140, 270, 0x00FFFF, 12.0, false},
    {"Ceres Astrology", 2280, 2085, 270, 0xFFFF00, 12.0, false},
    {"Eris Astrology", 4680, 1800, 270, 0xFF00FF, 12.0, false},
    {"Juno Astrology", 3720, 1950, 270, 0x00FF00, 12.0, false},
    {"Quaoar Astrology", 3240, 2310, 270, 0xFF0000, 12.0, false},
    {"Sedna Astrology", 2760, 2145, 270, 0x00FFFF, 12.0, false},
    {"Vesta Astrology", 4200, 2070, 270, 0xFF8000, 12.0, false},
}};

// PicCoBrand, the bottom strip.
inline constexpr int kCoBrandStripHeight = 735;
inline constexpr QRgb kCoBrandStripColour = 0xC0C0FF;
inline constexpr Box kExitButton = {10440, 120, 1335, 495};
inline constexpr char kExitCaption[] = "&Exit";
// cmdMdiExit ends this far from the screen's right edge.
inline constexpr int kExitButtonRightGap = 120;
inline constexpr Box kFullBrandLink = {120, 0, 6975, 615};
inline constexpr double kFullBrandPoints = 8.25;
inline constexpr QRgb kLinkTextColour = 0x000000;
inline constexpr char kFullBrandText[] =
    "Home Business Opportunity. Start your own Internet business and make money online. Get this "
    "software fully branded for your website. Click here for more details.";

}  // namespace zel::hub_design
