// The design of the hub frmMDI: strips, controls, texts and colours, in
// twips exactly as designed. The shell's hub window builds itself from
// these tables; ArrangeHub replaces the design lefts of the centred controls
// when the hub is created and whenever its size changes.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "engine/vocabulary.h"
#include "windows/kit/design_types.h"
#include "windows/kit/object_names.h"
#include "windows/kit/translated.h"
#include "windows/menu_design.h"

namespace zel::hub_design {

// The group its texts are marked in for translation (QT_TRANSLATE_NOOP), and
// shown in through Translated (windows/kit/translated.h).
inline constexpr char kTextGroup[] = "Hub";

// The frame: the client area it returns to when restored from maximised.
inline constexpr char kHubName[] = "frmMDI";
inline constexpr TwipSize kRestoredClientArea{11880, 8190};

// Picture6, the top strip with the banner link lblStarloomBanner (its text:
// kHubBannerText). A screen reader names the strip, which takes clicks too.
inline constexpr char kBannerStripName[] = "Picture6";
//: Never shown: what a screen reader calls the hub's top strip, which opens the maker's
//: forum (Starloom) in the web browser when clicked. A short call to visit it.
inline constexpr char kBannerStripAccessibleName[] = QT_TRANSLATE_NOOP("Hub", "Visit Starloom");
inline constexpr char kBannerName[] = "lblStarloomBanner";
inline constexpr int kBannerStripHeight = 560;
inline constexpr DesignColour kBannerStripColour = Rgb(0xC0C0FF);
inline constexpr TwipRect kBanner{960, 0, 9480, 465};
inline constexpr FontDesign kBannerFont{kLargerPoints, true, true};

// The grid of option buttons in picButtonContainer: the button in row r and
// column c (from 0) has its top left corner at kFirstCell plus r row pitches
// down and c column pitches across; its icon picture sits kIconOffset from
// that corner, to the button's left.
inline constexpr TwipSize kOptionButtonSize{2610, 495};
inline constexpr TwipPoint kFirstCell{960, 188};
inline constexpr int kColumnPitch = 3480;
inline constexpr int kRowPitch = 532;
inline constexpr int kGridColumns = 3;
inline constexpr TwipPoint kIconOffset{-600, -8};
inline constexpr int kOptionIconSize = 510;
inline constexpr int kOptionIconPixels = 32;
// The hub's buttons: the option buttons and cmdMdiExit.
inline constexpr DesignColour kButtonFace = kGreyButtonFace;
inline constexpr FontDesign kButtonFont{kSmallPoints, true};
// The option buttons form the control array cmdSelectOption: button i is
// named "cmdSelectOption_<i>".
inline constexpr char kOptionButtonPrefix[] = "cmdSelectOption_";

struct GridCell {
    int row;
    int column;
};

// cmdSelectOption(i) opens the body of its row, from its cell of the grid.
struct OptionButton {
    BodyId body;
    const char* caption;
    GridCell cell;
    const char* iconName;
};
// Row i is button i, which opens the body whose BodyId is i.
// Laid out by hand, a row to a line or two: clang-format would give each
// field of a row that needs two lines a line of its own.
// clang-format off
inline constexpr std::array kOptionButtons = {
    //: A button of the hub's grid that opens the body's window; the same text is a line of
    //: the list below the grid. The body's name as your astrologers write it. The six buttons
    //: are narrow: keep each about as long as the English.
    OptionButton{.body = BodyId::Ceres, .caption = QT_TRANSLATE_NOOP("Hub", "Ceres Astrology"),
                 .cell = {0, 0}, .iconName = "Picture2"},
    OptionButton{.body = BodyId::Eris, .caption = QT_TRANSLATE_NOOP("Hub", "Eris Astrology"),
                 .cell = {1, 2}, .iconName = "Picture3"},
    OptionButton{.body = BodyId::Juno, .caption = QT_TRANSLATE_NOOP("Hub", "Juno Astrology"),
                 .cell = {1, 0}, .iconName = "Picture4"},
    OptionButton{.body = BodyId::Quaoar, .caption = QT_TRANSLATE_NOOP("Hub", "Quaoar Astrology"),
                 .cell = {0, 2}, .iconName = "Picture5"},
    OptionButton{.body = BodyId::Sedna, .caption = QT_TRANSLATE_NOOP("Hub", "Sedna Astrology"),
                 .cell = {0, 1}, .iconName = "Picture7"},
    OptionButton{.body = BodyId::Vesta, .caption = QT_TRANSLATE_NOOP("Hub", "Vesta Astrology"),
                 .cell = {1, 1}, .iconName = "Picture8"},
};
// clang-format on

// How many rows of buttons the grid has.
constexpr int GridRows() {
    int rows = 0;
    for (const OptionButton& option : kOptionButtons) rows = std::max(rows, option.cell.row + 1);
    return rows;
}

// Where option button i and its icon picture sit in picButtonContainer.
constexpr TwipRect OptionButtonRect(const OptionButton& button) {
    return {kFirstCell.left + button.cell.column * kColumnPitch,
            kFirstCell.top + button.cell.row * kRowPitch, kOptionButtonSize.width,
            kOptionButtonSize.height};
}
constexpr TwipRect OptionIconRect(const OptionButton& button) {
    const TwipRect at = OptionButtonRect(button);
    return {at.left + kIconOffset.left, at.top + kIconOffset.top, kOptionIconSize, kOptionIconSize};
}

// Picture1, the option strip, and picButtonContainer inside it. Both take the
// desktop's window colour. Below the last row of buttons the container shows
// 60 twips of its background, and the strip 105 more below the container:
// each row of the grid makes both a row pitch taller.
inline constexpr char kOptionStripName[] = "Picture1";
inline constexpr char kButtonContainerName[] = "picButtonContainer";
//: Never shown: what a screen reader calls the group of the hub's six buttons, each of
//: which opens one body's program.
inline constexpr char kButtonContainerAccessibleName[] = QT_TRANSLATE_NOOP("Hub",
                                                                           "Astrology programs");
inline constexpr int kContainerBelowGrid = 60;
inline constexpr int kStripBelowContainer = 105;
inline constexpr TwipRect kButtonContainer{533, 0, 10815,
                                           kFirstCell.top + (GridRows() - 1) * kRowPitch +
                                               kOptionButtonSize.height + kContainerBelowGrid};
inline constexpr int kOptionStripHeight = kButtonContainer.height + kStripBelowContainer;

// The grid of option buttons and their icon pictures in the container, from
// the left of the leftmost to the right of the rightmost. Around it the
// container shows only its background, the strip's colour.
struct TwipSpan {
    int left;
    int width;
};
constexpr TwipSpan OptionGrid() {
    int left = kButtonContainer.width;
    int right = 0;
    for (const OptionButton& option : kOptionButtons) {
        const TwipRect button = OptionButtonRect(option);
        const TwipRect icon = OptionIconRect(option);
        left = std::min({left, icon.left, button.left});
        right = std::max({right, icon.left + icon.width, button.left + button.width});
    }
    return {left, right - left};
}
inline constexpr TwipSpan kOptionGrid = OptionGrid();

// picMain, the home panel, with the captions lblCaption(i): three welcome
// lines, then one per body, which reads as the body's option button. All are
// bold on a transparent background; all but the wrapped one are sized to
// their text in the font the desktop gives. Their heights here are the rows
// they take in Verdana.
inline constexpr char kHomePanelName[] = "picMain";
//: Never shown: the name a screen reader reads for the hub's black welcome panel. A noun
//: naming a panel ("Welcome" as a title, as a welcome page is named), not a greeting said
//: to someone.
inline constexpr char kHomePanelAccessibleName[] = QT_TRANSLATE_NOOP("Hub", "Welcome");
// The captions form the control array lblCaption: caption i is named
// "lblCaption_<i>".
inline constexpr char kCaptionPrefix[] = "lblCaption_";
inline constexpr int kHomePanelHeight = 8640;
inline constexpr DesignColour kHomePanelColour = Rgb(0x000000);
inline constexpr double kCaptionPoints = 12.0;

struct Caption {
    const char* text;  // a welcome caption's; a body's caption has none of its own
    int top;
    int height;
    DesignColour colour;
    double points;
    int wrapWidth = 0;  // wrapped and centred at this width; 0: one line
    // The body a click opens; the welcome captions open none.
    std::optional<BodyId> opens = std::nullopt;
};
// Laid out by hand, a row to a line or two: clang-format would give each
// field of a row that needs two lines a line of its own.
// clang-format off
inline constexpr std::array kCaptions = {
    //: The first line of the hub's welcome panel, a greeting in large bold letters.
    Caption{.text = QT_TRANSLATE_NOOP("Hub", "Welcome to Zelorion"),
            .top = 240, .height = 270, .colour = Rgb(0x00FFFF), .points = kCaptionPoints},
    //: The welcome panel's paragraph, wrapped and centred in a box of four lines.
    Caption{.text = QT_TRANSLATE_NOOP("Hub",
                                      "Asteroids have always played an important role in "
                                      "astrology. Know more about how they can affect your "
                                      "personality. The different programs can help you "
                                      "analyze yourself better."),
            .top = 840, .height = 825, .colour = Rgb(0xFF0000), .points = kSmallPoints,
            .wrapWidth = 8055},
    //: Line of the welcome panel above the list of the six bodies' programs; no colon
    //: follows it in the design.
    Caption{.text = QT_TRANSLATE_NOOP("Hub", "Zelorion includes the following programs"),
            .top = 1800, .height = 270, .colour = Rgb(0x00FFFF), .points = kCaptionPoints},
    Caption{.text = nullptr, .top = 2280, .height = 270, .colour = Rgb(0xFFFF00),
            .points = kCaptionPoints, .opens = BodyId::Ceres},
    Caption{.text = nullptr, .top = 4680, .height = 270, .colour = Rgb(0xFF00FF),
            .points = kCaptionPoints, .opens = BodyId::Eris},
    Caption{.text = nullptr, .top = 3720, .height = 270, .colour = Rgb(0x00FF00),
            .points = kCaptionPoints, .opens = BodyId::Juno},
    Caption{.text = nullptr, .top = 3240, .height = 270, .colour = Rgb(0xFF0000),
            .points = kCaptionPoints, .opens = BodyId::Quaoar},
    Caption{.text = nullptr, .top = 2760, .height = 270, .colour = Rgb(0x00FFFF),
            .points = kCaptionPoints, .opens = BodyId::Sedna},
    Caption{.text = nullptr, .top = 4200, .height = 270, .colour = Rgb(0xFF8000),
            .points = kCaptionPoints, .opens = BodyId::Vesta},
};
// clang-format on

// A caption's text: a body's caption reads as the body's option button.
constexpr const char* CaptionText(const Caption& caption) {
    return caption.opens ? kOptionButtons.at(static_cast<std::size_t>(*caption.opens)).caption
                         : caption.text;
}

// mdiChildArea, the child area, where the body windows open below picMain.
inline constexpr char kChildAreaName[] = "mdiChildArea";
// The items a body window's frame leaves out of its system menu, as Qt
// captions them in English: texts of Qt's own, which Qt translates as
// QMdiSubWindow's in the language it shows. The frame is fixed in size, and can be neither
// minimised nor maximised.
inline constexpr std::array kRemovedSystemMenuItems = {"&Size", "Mi&nimize", "Ma&ximize"};

// PicCoBrand, the bottom strip, with cmdMdiExit and the link Label7 (its
// text: FullBrandText()).
inline constexpr char kCoBrandStripName[] = "PicCoBrand";
inline constexpr char kExitButtonName[] = "cmdMdiExit";
inline constexpr char kFullBrandLinkName[] = "Label7";
inline constexpr int kCoBrandStripHeight = 735;
inline constexpr DesignColour kCoBrandStripColour = Rgb(0xC0C0FF);
inline constexpr TwipRect kExitButton{10440, 120, 1335, 495};
//: The hub's button at the bottom right: it ends the program (after the exit screen).
//: Your desktop's word for quitting a program. A narrow button.
inline constexpr char kExitCaption[] = QT_TRANSLATE_NOOP("Hub", "&Exit");
// cmdMdiExit ends this far from the screen's right edge (or, in a hub too
// narrow for that, from the hub's).
inline constexpr int kExitButtonRightGap = 120;
inline constexpr TwipRect kFullBrandLink{120, 0, 6975, 615};
inline constexpr FontDesign kLinkFont{kSmallPoints, true, true};
// The design leaves the links' text to the desktop, black in its day.
inline constexpr DesignColour kLinkTextColour = Rgb(0x000000);

// Every option button and icon picture lies inside picButtonContainer, and
// none covers another: each body's button has a cell of its own, in one of
// the grid's columns.
constexpr bool OptionsFitTheirContainer() {
    std::array<TwipRect, 2 * kOptionButtons.size()> placed{};
    for (std::size_t i = 0; i < kOptionButtons.size(); ++i) {
        const GridCell cell = kOptionButtons[i].cell;
        if (cell.row < 0 || cell.column < 0 || cell.column >= kGridColumns) return false;
        placed[2 * i] = OptionButtonRect(kOptionButtons[i]);
        placed[2 * i + 1] = OptionIconRect(kOptionButtons[i]);
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (!Inside(placed[i], kButtonContainer.width, kButtonContainer.height)) return false;
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            if (Overlap(placed[i], placed[j])) return false;
    }
    return true;
}
static_assert(OptionsFitTheirContainer(),
              "an option button lies outside the grid's columns or in the cell of another");

// The rows of picMain a caption takes, as a strip one twip wide: the
// captions are centred, so two on common rows cover each other.
constexpr TwipRect CaptionRows(const Caption& caption) {
    return {0, caption.top, 1, caption.height};
}

// Every caption lies within picMain's height, each on rows of its own.
constexpr bool CaptionsFitTheHomePanel() {
    for (std::size_t i = 0; i < kCaptions.size(); ++i) {
        if (!Inside(CaptionRows(kCaptions[i]), 1, kHomePanelHeight)) return false;
        for (std::size_t j = i + 1; j < kCaptions.size(); ++j)
            if (Overlap(CaptionRows(kCaptions[i]), CaptionRows(kCaptions[j]))) return false;
    }
    return true;
}
static_assert(CaptionsFitTheHomePanel(),
              "a caption lies outside picMain or on the rows of another");

static_assert(RowsFollowBodyIdOrder(kOptionButtons, &OptionButton::body),
              "kOptionButtons needs one row per body: option button i opens the body whose BodyId "
              "is i");

// Every body has one caption, and only the welcome captions have texts of
// their own.
constexpr bool EveryBodyHasOneCaption() {
    for (const BodyId body : kAllBodies) {
        int captions = 0;
        for (const Caption& caption : kCaptions) captions += caption.opens == body ? 1 : 0;
        if (captions != 1) return false;
    }
    for (const Caption& caption : kCaptions)
        if (caption.opens.has_value() == (caption.text != nullptr)) return false;
    return true;
}
static_assert(EveryBodyHasOneCaption(),
              "one caption of kCaptions opens each body, and has no text of its own");

// Every name the hub gives its controls and menu items, but those of the
// control arrays, which are their prefixes with an index.
constexpr auto HubNames() {
    std::array<ObjectName, kOptionButtons.size()> icons{};
    for (std::size_t i = 0; i < icons.size(); ++i) icons[i] = kOptionButtons[i].iconName;
    return JoinNames(std::array<ObjectName, 11>{kHubName, kBannerStripName, kBannerName,
                                                kOptionStripName, kButtonContainerName,
                                                kHomePanelName, kChildAreaName, kCoBrandStripName,
                                                kExitButtonName, kFullBrandLinkName,
                                                menu_design::kHubMakeMoneyName},
                     icons, menu_design::kMenuNames);
}
inline constexpr std::array<ObjectName, 2> kControlArrays = {kOptionButtonPrefix, kCaptionPrefix};
static_assert(FirstRepeatedName(HubNames(), kControlArrays) < 0,
              "two controls or menu items of the hub share an objectName, or one is named as "
              "a control array's are: see HubNames() (an icon picture's iconName, perhaps)");

}  // namespace zel::hub_design
