/*
 * Holds the fixed layout and colours of every body's entry and display windows as one compile-time
 * table, checks that table at build time, and hands its rows out by BodyId. Design indexes the
 * table by the body's enum value, so the row-order assertion is what keeps each window reading its
 * own body's row. Three further compile-time checks reject a row whose controls leave their
 * containers, whose epithet fields disagree with the body's kind, or whose control names repeat
 * within one window. The remaining functions turn a row's advertising link into its caption and
 * target page, and a body into its windows' objectNames.
 */
#include "windows/body_design.h"

#include <array>
#include <cstddef>

#include "windows/design_texts.h"
#include "windows/kit/translated.h"

namespace zel {
namespace {

// The co-brand caption as designed: "&&" is a literal ampersand. The wide
// variant has four spaces between "details." and "Click".
//: A link at the bottom of some body windows, in a fixed box of a few lines: it opens
//: the maker's page on putting a web site's own name and link in this program. "&&" shows
//: one "&". "Help" is the menu of that name. The English has no blank after "details.";
//: write the sentences as your language does. A twin of this text, with four blanks
//: before "Click", stands in other body windows: the design has both. Translate both alike,
//: each keeping its own spacing there.
constexpr char kCoBrandCaption[] = QT_TRANSLATE_NOOP(
    "Advertising",
    "Co-brand this software for your site.  Increase loyalty and traffic to your site. "
    "Put your site's name &&  link here. See \"Help\" for details.Click Here for more info on "
    "co-branding.");
//: The co-branding link again, as other body windows show it: four blanks before
//: "Click" where the first has none. Translate it as the first, with the four blanks kept
//: before the last sentence.
constexpr char kCoBrandWideCaption[] = QT_TRANSLATE_NOOP(
    "Advertising",
    "Co-brand this software for your site.  Increase loyalty and traffic to your site. "
    "Put your site's name &&  link here. See \"Help\" for details.    Click Here for more info "
    "on co-branding.");

// The two description alignments the display rows choose from: the three rows that place an
// epithet centre their description text, the other three set it flush left, and both hang the text
// from the top of the description's rectangle.
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignTop;

// One row per body, in BodyId order.
constexpr std::array kBodyDesigns = {
    BodyDesign{
        .body = BodyId::Ceres,
        // The only entry window with its banner panel 120 twips down.
        .entry = {.clientArea = {7260, 5475},
                  .bannerPanelTop = 120,
                  .middlePanelTop = 720,
                  .middlePanelHeight = 3735,
                  .inputPanelTop = 1320,
                  .findButtonTop = 3000,
                  .description = {240, 180, 6735, 975},
                  .bottomPanelTop = 4560,
                  .exitButton = {6000, 240, 1140, 465},
                  .link = AdvertisingLink::CoBrand,
                  .linkRect = {120, 160, 5745, 615},
                  .findMenuItem = "mnuFindMotheringSign",
                  .frameColours = {.window = Rgb(0x804040),
                                   .panels = Rgb(0x3EBDEE),
                                   .bannerText = Rgb(0x800000),
                                   .buttons = Rgb(0x808080),
                                   .linkText = Rgb(0x0000FF),
                                   .linkBackground = kDesktopButtonFace},
                  .colours = {.middlePanel = Rgb(0x804040),
                              .inputPanel = Rgb(0x3EBDEE),
                              .fieldBackground = Rgb(0x3EBDEE),
                              .fieldText = Rgb(0x800000),
                              .captions = Rgb(0x000000),
                              .description = Rgb(0x80FFFF)}},
        .display = {.clientArea = {7230, 5415},
                    .panelWidth = 7215,
                    .bannerPanelTop = 120,
                    .bannerWidth = 7080,
                    .resultPanelTop = 720,
                    .resultPanelHeight = 3135,
                    .epithet = TwipPoint{1530, 360},
                    .placementLine = {2070, 840},
                    .sign = {2775, 1200},
                    .description = {120, 1560, 6975, 1335},
                    .descriptionAlignment = kCentred,
                    .backButton = {0, 3980},
                    .backButtonWidth = 5895,
                    .exitButton = {6000, 3980},
                    .exitButtonWidth = 1215,
                    .bottomPanelTop = 4560,
                    .link = AdvertisingLink::FullBrand,
                    .linkRect = {143, 160, 6945, 615},
                    .resultPanelName = "fraPowerSign",
                    .signLabelName = "lblMotheringSign",
                    .frameColours = {.window = Rgb(0x804040),
                                     .panels = Rgb(0x3EBDEE),
                                     .bannerText = Rgb(0x800000),
                                     .buttons = Rgb(0x808080),
                                     .linkText = Rgb(0x0000FF),
                                     .linkBackground = kDesktopButtonFace},
                    .colours = {.resultPanel = Rgb(0x804040),
                                .panelCaption = Rgb(0x80FFFF),
                                .epithet = Rgb(0x80FFFF),
                                .placementLine = Rgb(0x80FFFF),
                                .sign = Rgb(0xFFFFFF),
                                .description = Rgb(0xFFFFFF)}},
    },
    BodyDesign{
        .body = BodyId::Eris,
        .entry = {.clientArea = {7260, 5055},
                  .bannerPanelTop = 0,
                  .middlePanelTop = 600,
                  .middlePanelHeight = 3615,
                  .inputPanelTop = 1200,
                  .findButtonTop = 2880,
                  .description = {120, 360, 6975, 615},
                  .bottomPanelTop = 4200,
                  .exitButton = {6120, 195, 1020, 465},
                  .link = AdvertisingLink::FullBrand,
                  .linkRect = {120, 120, 5985, 615},
                  .findMenuItem = "mnuFindSexualitySign",
                  .frameColours = {.window = Rgb(0xE0E0E0),
                                   .panels = Rgb(0xE0E0E0),
                                   .bannerText = Rgb(0x000080),
                                   .buttons = Rgb(0xE0E0E0),
                                   .linkText = Rgb(0x000080),
                                   .linkBackground = Rgb(0xE0E0E0)},
                  .colours = {.middlePanel = Rgb(0xE0E0E0),
                              .inputPanel = Rgb(0x808080),
                              .fieldBackground = Rgb(0xE0E0E0),
                              .fieldText = Rgb(0x0000FF),
                              .captions = Rgb(0x0000FF),
                              .description = Rgb(0x0000FF)}},
        .display = {.clientArea = {7215, 4935},
                    .panelWidth = 7215,
                    .bannerPanelTop = 0,
                    .bannerWidth = 7080,
                    .resultPanelTop = 600,
                    .resultPanelHeight = 2895,
                    .epithet = std::nullopt,
                    .placementLine = {240, 360},
                    .sign = {3960, 360},
                    .description = {150, 840, 6975, 1935},
                    .descriptionAlignment = kLeft,
                    .backButton = {0, 3600},
                    .backButtonWidth = 5895,
                    .exitButton = {6000, 3600},
                    .exitButtonWidth = 1215,
                    .bottomPanelTop = 4080,
                    .link = AdvertisingLink::CoBrandWide,
                    .linkRect = {120, 160, 6945, 615},
                    .resultPanelName = "fraSexualitySign",
                    .signLabelName = "lblXenaSign",
                    .frameColours = {.window = Rgb(0xFFFFFF),
                                     .panels = Rgb(0xE0E0E0),
                                     .bannerText = Rgb(0x000080),
                                     .buttons = Rgb(0xE0E0E0),
                                     .linkText = Rgb(0x000080),
                                     .linkBackground = Rgb(0xE0E0E0)},
                    .colours = {.resultPanel = Rgb(0xE0E0E0),
                                .panelCaption = std::nullopt,
                                .epithet = std::nullopt,
                                .placementLine = Rgb(0x0000C0),
                                .sign = Rgb(0x000000),
                                .description = Rgb(0x0000FF)}},
    },
    BodyDesign{
        .body = BodyId::Juno,
        .entry = {.clientArea = {7245, 5085},
                  .bannerPanelTop = 0,
                  .middlePanelTop = 600,
                  .middlePanelHeight = 3615,
                  .inputPanelTop = 1200,
                  .findButtonTop = 2880,
                  .description = {120, 140, 6975, 975},
                  .bottomPanelTop = 4200,
                  .exitButton = {5880, 240, 1260, 465},
                  .link = AdvertisingLink::FullBrand,
                  .linkRect = {120, 160, 5745, 615},
                  .findMenuItem = "mnuFindSoulmateSign",
                  .frameColours = {.window = Rgb(0x400040),
                                   .panels = Rgb(0xFFE0C0),
                                   .bannerText = Rgb(0xFF00FF),
                                   .buttons = Rgb(0xE0E0E0),
                                   .linkText = Rgb(0x0000FF),
                                   .linkBackground = kDesktopButtonFace},
                  .colours = {.middlePanel = Rgb(0x400040),
                              .inputPanel = Rgb(0x0000FF),
                              .fieldBackground = Rgb(0xFFE0C0),
                              .fieldText = Rgb(0x0000FF),
                              .captions = Rgb(0xFFE0C0),
                              .description = Rgb(0xFFE0C0)}},
        // Wider than the others, with a wider banner.
        .display = {.clientArea = {7575, 5295},
                    .panelWidth = 7575,
                    .bannerPanelTop = 0,
                    .bannerWidth = 7440,
                    .resultPanelTop = 600,
                    .resultPanelHeight = 3255,
                    .epithet = TwipPoint{1785, 360},
                    .placementLine = {2287, 720},
                    .sign = {2977, 1200},
                    .description = {180, 1800, 7215, 1335},
                    .descriptionAlignment = kCentred,
                    .backButton = {0, 3920},
                    .backButtonWidth = 6135,
                    .exitButton = {6240, 3920},
                    .exitButtonWidth = 1335,
                    .bottomPanelTop = 4440,
                    .link = AdvertisingLink::FullBrand,
                    .linkRect = {315, 160, 6945, 615},
                    .resultPanelName = "fraSoulmateSign",
                    .signLabelName = "lblSoulmateSign",
                    .frameColours = {.window = Rgb(0x400040),
                                     .panels = Rgb(0xFFE0C0),
                                     .bannerText = Rgb(0xFF00FF),
                                     .buttons = Rgb(0xE0E0E0),
                                     .linkText = Rgb(0x0000FF),
                                     .linkBackground = kDesktopButtonFace},
                    .colours = {.resultPanel = Rgb(0x400040),
                                .panelCaption = Rgb(0xFFFFFF),
                                .epithet = Rgb(0xFFC0C0),
                                .placementLine = Rgb(0xFFE0C0),
                                .sign = Rgb(0xFFE0C0),
                                .description = Rgb(0xFFC0C0)}},
    },
    BodyDesign{
        .body = BodyId::Quaoar,
        .entry = {.clientArea = {7260, 5055},
                  .bannerPanelTop = 0,
                  .middlePanelTop = 600,
                  .middlePanelHeight = 3615,
                  .inputPanelTop = 1200,
                  .findButtonTop = 2880,
                  .description = {120, 240, 6975, 735},
                  .bottomPanelTop = 4200,
                  .exitButton = {6120, 240, 1020, 465},
                  .link = AdvertisingLink::FullBrand,
                  .linkRect = {120, 120, 5985, 615},
                  .findMenuItem = "mnuFindSexualitySign",
                  .frameColours = {.window = Rgb(0xFFC0FF),
                                   .panels = Rgb(0xFF80FF),
                                   .bannerText = Rgb(0x000080),
                                   .buttons = Rgb(0xE0E0E0),
                                   .linkText = Rgb(0x000080),
                                   .linkBackground = Rgb(0xFF80FF)},
                  .colours = {.middlePanel = Rgb(0xFF80FF),
                              .inputPanel = Rgb(0xFFC0C0),
                              .fieldBackground = Rgb(0xFF80FF),
                              .fieldText = Rgb(0x0000FF),
                              .captions = Rgb(0x0000FF),
                              .description = Rgb(0x0000FF)}},
        .display = {.clientArea = {7215, 4455},
                    .panelWidth = 7215,
                    .bannerPanelTop = 0,
                    .bannerWidth = 7080,
                    .resultPanelTop = 600,
                    .resultPanelHeight = 2415,
                    .epithet = std::nullopt,
                    .placementLine = {120, 480},
                    .sign = {3480, 480},
                    .description = {150, 960, 6975, 1335},
                    .descriptionAlignment = kLeft,
                    .backButton = {0, 3120},
                    .backButtonWidth = 5895,
                    .exitButton = {6000, 3120},
                    .exitButtonWidth = 1215,
                    .bottomPanelTop = 3600,
                    .link = AdvertisingLink::CoBrandWide,
                    .linkRect = {135, 160, 6945, 615},
                    .resultPanelName = "fraSexualitySign",
                    .signLabelName = "lblQuaoarSign",
                    .frameColours = {.window = Rgb(0xFF80FF),
                                     .panels = Rgb(0xFF80FF),
                                     .bannerText = Rgb(0x000080),
                                     .buttons = Rgb(0xE0E0E0),
                                     .linkText = Rgb(0x000080),
                                     .linkBackground = Rgb(0xFF80FF)},
                    .colours = {.resultPanel = Rgb(0xFF80FF),
                                .panelCaption = std::nullopt,
                                .epithet = std::nullopt,
                                .placementLine = Rgb(0x0000C0),
                                .sign = Rgb(0x000000),
                                .description = Rgb(0x0000FF)}},
    },
    BodyDesign{
        .body = BodyId::Sedna,
        .entry = {.clientArea = {7260, 5055},
                  .bannerPanelTop = 0,
                  .middlePanelTop = 600,
                  .middlePanelHeight = 3615,
                  .inputPanelTop = 1200,
                  .findButtonTop = 2880,
                  .description = {120, 360, 6975, 735},
                  .bottomPanelTop = 4200,
                  .exitButton = {6120, 240, 1020, 465},
                  .link = AdvertisingLink::CoBrandWide,
                  .linkRect = {120, 120, 5985, 615},
                  .findMenuItem = "mnuFindSexualitySign",
                  .frameColours = {.window = Rgb(0xFFE0C0),
                                   .panels = Rgb(0x0000C0),
                                   .bannerText = Rgb(0xFFE0C0),
                                   .buttons = Rgb(0xE0E0E0),
                                   .linkText = Rgb(0xFFE0C0),
                                   .linkBackground = Rgb(0x0000C0)},
                  .colours = {.middlePanel = Rgb(0xFFE0C0),
                              .inputPanel = Rgb(0xFFE0C0),
                              .fieldBackground = Rgb(0xFFE0C0),
                              .fieldText = Rgb(0x0000FF),
                              .captions = Rgb(0x0000FF),
                              .description = Rgb(0x0000FF)}},
        .display = {.clientArea = {7215, 4095},
                    .panelWidth = 7215,
                    .bannerPanelTop = 0,
                    .bannerWidth = 7080,
                    .resultPanelTop = 600,
                    .resultPanelHeight = 2055,
                    .epithet = std::nullopt,
                    .placementLine = {240, 360},
                    .sign = {3480, 360},
                    .description = {150, 720, 6975, 1335},
                    .descriptionAlignment = kLeft,
                    .backButton = {0, 2760},
                    .backButtonWidth = 5895,
                    .exitButton = {6000, 2760},
                    .exitButtonWidth = 1215,
                    .bottomPanelTop = 3240,
                    .link = AdvertisingLink::FullBrand,
                    .linkRect = {120, 165, 6945, 615},
                    .resultPanelName = "fraSexualitySign",
                    .signLabelName = "lblSednaSign",
                    .frameColours = {.window = Rgb(0xFFE0C0),
                                     .panels = Rgb(0x0000C0),
                                     .bannerText = Rgb(0xFFE0C0),
                                     .buttons = Rgb(0xE0E0E0),
                                     .linkText = Rgb(0xFFE0C0),
                                     .linkBackground = Rgb(0x0000C0)},
                    .colours = {.resultPanel = Rgb(0xFFE0C0),
                                .panelCaption = std::nullopt,
                                .epithet = std::nullopt,
                                .placementLine = Rgb(0x0000C0),
                                .sign = Rgb(0x000000),
                                .description = Rgb(0x0000FF)}},
    },
    BodyDesign{
        .body = BodyId::Vesta,
        .entry = {.clientArea = {7260, 5055},
                  .bannerPanelTop = 0,
                  .middlePanelTop = 600,
                  .middlePanelHeight = 3615,
                  .inputPanelTop = 1200,
                  .findButtonTop = 2880,
                  .description = {143, 120, 6975, 975},
                  .bottomPanelTop = 4200,
                  .exitButton = {5880, 240, 1260, 465},
                  .link = AdvertisingLink::CoBrand,
                  .linkRect = {120, 165, 5745, 615},
                  .findMenuItem = "mnuFindSexualitySign",
                  .frameColours = {.window = Rgb(0xDCCE81),
                                   .panels = Rgb(0xDCCE81),
                                   .bannerText = Rgb(0xFF00FF),
                                   .buttons = Rgb(0x808080),
                                   .linkText = Rgb(0x0000FF),
                                   .linkBackground = kDesktopButtonFace},
                  .colours = {.middlePanel = Rgb(0xDCCE81),
                              .inputPanel = Rgb(0xFF80FF),
                              .fieldBackground = Rgb(0xDCCE81),
                              .fieldText = Rgb(0xFF00FF),
                              .captions = Rgb(0x423F13),
                              .description = Rgb(0x400000)}},
        .display = {.clientArea = {7215, 4920},
                    .panelWidth = 7215,
                    .bannerPanelTop = 0,
                    .bannerWidth = 7080,
                    .resultPanelTop = 600,
                    .resultPanelHeight = 2895,
                    .epithet = TwipPoint{1560, 360},
                    .placementLine = {2092, 720},
                    .sign = {2827, 1080},
                    .description = {150, 1440, 6975, 1335},
                    .descriptionAlignment = kCentred,
                    .backButton = {0, 3600},
                    .backButtonWidth = 5895,
                    .exitButton = {6000, 3600},
                    .exitButtonWidth = 1215,
                    .bottomPanelTop = 4080,
                    .link = AdvertisingLink::FullBrand,
                    .linkRect = {135, 160, 6945, 615},
                    .resultPanelName = "fraSexualitySign",
                    .signLabelName = "lblSexualitySign",
                    .frameColours = {.window = Rgb(0xDCCE81),
                                     .panels = Rgb(0xDCCE81),
                                     .bannerText = Rgb(0xFF00FF),
                                     .buttons = Rgb(0x808080),
                                     .linkText = Rgb(0x0000FF),
                                     .linkBackground = kDesktopButtonFace},
                    .colours = {.resultPanel = Rgb(0xFF80FF),
                                .panelCaption = Rgb(0x423F13),
                                .epithet = Rgb(0x400000),
                                .placementLine = Rgb(0x423F13),
                                .sign = Rgb(0x423F13),
                                .description = Rgb(0x400000)}},
    },
};
// Design looks a row up by the body's enum value, so the table must list bodies in BodyId order
// with none missing or doubled. This assertion turns a row added, dropped or moved out of place
// into a build error instead of one window quietly showing another body's layout. A new body
// therefore needs its row at the position of its enumerator.
static_assert(RowsFollowBodyIdOrder(kBodyDesigns, &BodyDesign::body),
              "kBodyDesigns needs one row per body: row i designs the body whose BodyId is i");

// Every control of a design lies inside its container.
constexpr bool EntryFits(const EntryDesign& d) {
    // The three panels span the full client width and are checked against the client area; every
    // other control is checked against its own panel's width and height, so its coordinates are
    // relative to that panel, not to the window. The banner is the same fixed kEntryBanner in
    // every row, so only its panel's top varies.
    const int w = d.clientArea.width;
    // Traced through the Ceres row: the middle panel runs from 720 to 4455, within the client
    // height 5475; the description {240, 180, 6735, 975} ends at x 6975 and y 1155, within the
    // 7260 by 3735 middle panel; and the link's right edge, 120 + 5745 = 5865, stays left of the
    // exit button at 6000.
    return Inside({0, d.bannerPanelTop, w, kBannerPanelHeight}, w, d.clientArea.height) &&
           Inside({0, d.middlePanelTop, w, d.middlePanelHeight}, w, d.clientArea.height) &&
           Inside({0, d.bottomPanelTop, w, kEntryBottomPanelHeight}, w, d.clientArea.height) &&
           Inside(kEntryBanner, w, kBannerPanelHeight) &&
           Inside(d.description, w, d.middlePanelHeight) &&
           Inside({kEntryInputPanelLeft, d.inputPanelTop, kEntryInputPanelSize.width,
                   kEntryInputPanelSize.height},
                  w, d.middlePanelHeight) &&
           Inside({kEntryFindButtonLeft, d.findButtonTop, kEntryFindButtonSize.width,
                   kEntryFindButtonSize.height},
                  w, d.middlePanelHeight) &&
           Inside(d.exitButton, w, kEntryBottomPanelHeight) &&
           Inside(d.linkRect, w, kEntryBottomPanelHeight) &&
           d.linkRect.left + d.linkRect.width <= d.exitButton.left;
}

// Checks a display row as EntryFits checks an entry row, with two differences: the panels are
// panelWidth wide rather than the full client width, and the back and exit buttons sit directly on
// the client area, so they are checked in window coordinates and must also lie left to right and
// between the result panel and the bottom panel.
constexpr bool DisplayFits(const DisplayDesign& d) {
    const int w = d.clientArea.width;
    // Buttons are stored as a top-left point and a separate width, sharing kDisplayButtonHeight,
    // which is why each is rebuilt into a rectangle before its Inside call.
    const int h = d.clientArea.height;
    // Traced through the Juno row: the result panel ends at 600 + 3255 = 3855, above the buttons'
    // top at 3920; the back button ends at 0 + 6135 = 6135, left of the exit button at 6240; and
    // the exit button ends at 6240 + 1335 = 7575, exactly the client width. The link is checked
    // against a bottom panel height that DisplayBottomPanelHeight derives from the row, not
    // against a shared constant as in the entry window.
    return d.panelWidth <= w &&
           Inside({0, d.bannerPanelTop, d.panelWidth, kBannerPanelHeight}, w, h) &&
           Inside({kDisplayBanner.left, kDisplayBanner.top, d.bannerWidth, kDisplayBannerHeight},
                  d.panelWidth, kBannerPanelHeight) &&
           Inside({0, d.resultPanelTop, d.panelWidth, d.resultPanelHeight}, w, h) &&
           Inside(d.description, d.panelWidth, d.resultPanelHeight) &&
           Inside({d.backButton.left, d.backButton.top, d.backButtonWidth, kDisplayButtonHeight}, w,
                  h) &&
           Inside({d.exitButton.left, d.exitButton.top, d.exitButtonWidth, kDisplayButtonHeight}, w,
                  h) &&
           d.backButton.left + d.backButtonWidth <= d.exitButton.left &&
           d.resultPanelTop + d.resultPanelHeight <= d.backButton.top &&
           d.backButton.top + kDisplayButtonHeight <= d.bottomPanelTop &&
           Inside(d.linkRect, d.panelWidth, DisplayBottomPanelHeight(d));
}

// Loops over every row so that one static_assert covers the whole table. It stops at the first row
// that fails, and the assertion's message names neither the row nor the check, so a failure is
// traced by evaluating EntryFits and DisplayFits on each row in turn.
constexpr bool AllFit() {
    for (const BodyDesign& d : kBodyDesigns)
        if (!EntryFits(d.entry) || !DisplayFits(d.display)) return false;
    return true;
}
static_assert(AllFit(), "a designed control lies outside its container");

// The fast bodies have an epithet and a captioned panel, the slow ones
// neither, as their profiles in the catalogue do: the display window shows a
// profile's epithet only where the design places it.
constexpr bool EpithetsFollowTheKind() {
    // For each row, the display design's epithet position, epithet colour and panel-caption colour
    // must all be present when the body is of the fast kind and all absent otherwise; a row
    // setting only one or two of them fails. As the table stands, Ceres, Juno and Vesta set all
    // three and the other three rows set none, so the build holds only while Body gives exactly
    // those three bodies the fast kind.
    for (const BodyDesign& d : kBodyDesigns) {
        // The kind comes from Body, not from this table, so changing a body's kind there without
        // editing its row here breaks the build at the assertion below.
        const bool fast = Body(d.body).kind == TableKind::Fast;
        const DisplayDesign& display = d.display;
        if (display.epithet.has_value() != fast || display.colours.epithet.has_value() != fast ||
            display.colours.panelCaption.has_value() != fast)
            return false;
    }
    return true;
}
static_assert(EpithetsFollowTheKind(),
              "a fast body's display design places and colours an epithet and colours the panel's "
              "caption; a slow body's does none of these");

// No two controls or menu items of a body's window share an objectName.
constexpr bool NamesAreUnique() {
    // Uniqueness is checked per window only: the entry names and the display names of one row are
    // each searched for a repeat, but rows may share names, as several rows use
    // mnuFindSexualitySign and fraSexualitySign. A FirstRepeatedName result of zero or more marks
    // a repeat; only a negative result lets the row pass.
    for (const BodyDesign& d : kBodyDesigns) {
        // EntryControlNames and DisplayControlNames gather each window's names, this row's
        // findMenuItem, resultPanelName and signLabelName among them, as the assertion message
        // below lists.
        if (FirstRepeatedName(EntryControlNames(d.entry)) >= 0 ||
            FirstRepeatedName(DisplayControlNames(d.display)) >= 0)
            return false;
    }
    return true;
}
static_assert(NamesAreUnique(),
              "two controls or menu items of a body window share an objectName: see its row's "
              "names (findMenuItem, resultPanelName, signLabelName) against EntryControlNames "
              "and DisplayControlNames in body_design.h");

// Indexes by the enum's integer value, which the row-order assertion ties to the row's position; a
// BodyId beyond the array makes std::array::at throw std::out_of_range rather than read past the
// table.
const BodyDesign& Design(BodyId body) { return kBodyDesigns.at(static_cast<std::size_t>(body)); }

}  // namespace

// Returns the caption for a link kind: the two co-brand kinds go through Translated with their own
// source text and then through ShownCaption, while the full-brand kind comes from FullBrandText.
// The two co-brand texts differ only in spacing, so a row's choice between CoBrand and CoBrandWide
// decides only which spacing its window shows.
QString AdvertisingLinkText(AdvertisingLink link) {
    switch (link) {
    case AdvertisingLink::CoBrand:
        // QT_TRANSLATE_NOOP only marks the caption for extraction and leaves the English in the
        // constant, so any translation comes from this Translated call, made each time the text is
        // asked for.
        return ShownCaption(Translated(kAdvertisingTextGroup, kCoBrandCaption));
    case AdvertisingLink::CoBrandWide:
        return ShownCaption(Translated(kAdvertisingTextGroup, kCoBrandWideCaption));
    case AdvertisingLink::FullBrand:
        // No co-brand source text or ShownCaption step applies to this kind here; FullBrandText
        // supplies the whole caption.
        return FullBrandText();
    }
    // Reached only for a value that matches no enumerator, such as one cast from an out-of-range
    // integer; the caller then gets an empty QString.
    return {};
}

WebPage AdvertisingLinkPage(AdvertisingLink link) {
    // Both co-brand kinds open the same co-brand page and only FullBrand opens the fully branded
    // one, so a row's link kind picks the page as well as the caption.
    return link == AdvertisingLink::FullBrand ? WebPage::FullyBranded : WebPage::CoBrand;
}

// Both return references into the static table, so they stay valid for the whole run and need no
// copy; for a body with no row they throw as Design does.
const EntryDesign& GetEntryDesign(BodyId body) { return Design(body).entry; }
const DisplayDesign& GetDisplayDesign(BodyId body) { return Design(body).display; }

QString EntryWindowName(BodyId body) {
    // The objectName of a body's entry window: the body's text, converted from UTF-8, goes between
    // frm and AstrologyMain, so a body text of Vesta would give frmVestaAstrologyMain.
    return QStringLiteral("frm%1AstrologyMain").arg(FromUtf8(BodyText(body)));
}

QString DisplayWindowName(BodyId body) {
    // Same pattern with AstrologyDisplay, so a body's entry and display windows differ only in
    // that suffix.
    return QStringLiteral("frm%1AstrologyDisplay").arg(FromUtf8(BodyText(body)));
}

}  // namespace zel
