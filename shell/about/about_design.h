// The design of the about window frmAbout: controls, texts and colours, in
// twips exactly as designed. The shell's about window builds itself from it.
#pragma once

#include <array>
#include <cstddef>

#include "windows/design_texts.h"
#include "windows/kit/design_types.h"
#include "windows/kit/object_names.h"
#include "windows/kit/translated.h"
#include "windows/kit/web_page.h"

namespace zel::about_design {

// The group its texts are marked in for translation (QT_TRANSLATE_NOOP), and
// shown in through Translated (windows/kit/translated.h).
inline constexpr char kTextGroup[] = "AboutWindow";

inline constexpr char kAboutName[] = "frmAbout";
inline constexpr TwipSize kClientArea{6810, 3870};
inline constexpr DesignColour kBackground = Rgb(0x000000);
inline constexpr char kIconName[] = "Picture1";
inline constexpr TwipRect kIcon{120, 120, 480, 480};

// The labels, white on the black background. Their texts: the application
// caption, kDescription and kFullBrandOffer.
struct Label {
    const char* name;
    TwipRect rect;
    FontDesign font;
};
inline constexpr Label kVersionLabel{"Label2", {840, 240, 3090, 240}, {kLargerPoints, true}};
inline constexpr Label kDescriptionLabel{"Label1", {240, 960, 6465, 855}, {kSmallPoints}};
inline constexpr Label kOfferLabel{"Label3", {240, 2280, 6105, 675}, {kSmallPoints, true}};
inline constexpr DesignColour kTextColour = Rgb(0xFFFFFF);

//: The about window's text under the program's name and version, in a box of four
//: lines. Chiron and Eros are other asteroids, named as your astrologers write them;
//: "&" here is a plain ampersand, not an access key ("and" is as good). GNU GPL stays
//: as it is.
inline constexpr char kDescription[] = QT_TRANSLATE_NOOP(
    "AboutWindow",
    "Zelorion is a collection of programs which relate the placement of asteroids in signs on "
    "the general personality of an individual. This consists of different asteroids like "
    "Chiron, Juno, Vesta, Eros & Ceres. "
    "Zelorion is free software, yours to share and change under the GNU GPL version 3 or later.");

struct Link {
    const char* name;
    TwipRect rect;
    const char* text;  // in the group of the advertising texts (design_texts.h)
    WebPage page;
};
// Laid out by hand, a row to a line or two: clang-format would give each
// field of a row that needs two lines a line of its own.
// clang-format off
inline constexpr std::array kLinks = {
    Link{.name = "lblHomePage", .rect = {2640, 1920, 4050, 195},
         //: A link of the about window that opens the maker's home page; one short line.
         .text = QT_TRANSLATE_NOOP("Advertising", "Click here to visit Starloom"),
         .page = WebPage::HomePage},
    // Under the full-branding offer, so it leads there and not to co-branding.
    Link{.name = "lblCoBrand", .rect = {4320, 2880, 2355, 195}, .text = kFullBrandCall,
         .page = WebPage::FullyBranded},
};
// clang-format on
inline constexpr FontDesign kLinkFont{kSmallPoints, false, true};
inline constexpr DesignColour kLinkColour = Rgb(0x00FFFF);

// Line1 runs from (0, kLineTop) to (kLineRight, kLineTop).
inline constexpr char kLineName[] = "Line1";
inline constexpr int kLineTop = 3240;
inline constexpr int kLineRight = 6900;
inline constexpr int kLinePixels = 2;
inline constexpr DesignColour kLineColour = Rgb(0xE0E0E0);

// cmdOK, the default and the cancel button.
inline constexpr char kOkName[] = "cmdOK";
inline constexpr TwipRect kOkButton{5400, 3360, 1260, 345};
//: The about window's button, which closes it: your desktop's OK.
inline constexpr char kOkCaption[] = QT_TRANSLATE_NOOP("AboutWindow", "&OK");
inline constexpr FontDesign kOkFont{kSmallPoints, true};
inline constexpr DesignColour kOkFace = kGreyButtonFace;

// Every name the about window gives, its own and its controls'.
constexpr auto AboutNames() {
    std::array<ObjectName, kLinks.size()> links{};
    for (std::size_t i = 0; i < links.size(); ++i) links[i] = kLinks[i].name;
    return JoinNames(std::array<ObjectName, 7>{kAboutName, kIconName, kVersionLabel.name,
                                               kDescriptionLabel.name, kOfferLabel.name, kLineName,
                                               kOkName},
                     links);
}
static_assert(FirstRepeatedName(AboutNames()) < 0,
              "two controls of the about window share an objectName: see AboutNames()");

}  // namespace zel::about_design
