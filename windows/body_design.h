// The designs of the two body windows, as data: one row per body (in
// body_design.cpp) with, for each of its windows, where each control sits
// (in twips, relative to its container, exactly as designed), its colours,
// which advertising link the bottom panel shows and the names that differ
// between bodies. The texts that differ between bodies (titles, captions,
// paragraphs) are not here: they come from the catalogue (GetBodyProfile).
//
// A control's field is named by its role, its objectName beside it. What
// every body has in the same place inside its container (the banner in the
// top panel, everything inside the input panel, ...) is a shared constant
// below, and so are the names and texts every body's window shares; the
// rows hold only what varies.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "engine/vocabulary.h"
#include "windows/kit/design_types.h"
#include "windows/kit/object_names.h"
#include "windows/kit/translated.h"
#include "windows/kit/web_page.h"
#include "windows/menu_design.h"

namespace zel {

// The bottom panel of every body window shows one of two advertising links,
// the co-branding offer (in one of two spacings) or the full-branding offer.
enum class AdvertisingLink {
    CoBrand,      // lblCobrand, opens the co-branding offer
    FullBrand,    // lblFullBrand, opens the full-branding offer
    CoBrandWide,  // lblCobrand with four spaces between "details." and "Click"
};

// The link label's objectName, its text as shown, and the page it opens.
constexpr const char* AdvertisingLinkName(AdvertisingLink link) {
    return link == AdvertisingLink::FullBrand ? "lblFullBrand" : "lblCobrand";
}
QString AdvertisingLinkText(AdvertisingLink link);
WebPage AdvertisingLinkPage(AdvertisingLink link);

// The colours of what both windows of a body have around their middle.
struct FrameColours {
    DesignColour window;
    DesignColour panels;      // the banner panel Frame2 and the bottom panel Frame5
    DesignColour bannerText;  // Label61
    DesignColour buttons;     // every button of the window
    DesignColour linkText;
    DesignColour linkBackground;
};

// The group the body windows' own texts below are marked in for
// translation (QT_TRANSLATE_NOOP), and shown in through Translated
// (windows/kit/translated.h).
inline constexpr char kBodyWindowTextGroup[] = "BodyWindows";

// What both windows of a body name alike: the frame around their middles
// (body_window.h). The banner's text is kBodyBannerText (design_texts.h).
inline constexpr char kClientAreaName[] = "clientArea";
inline constexpr char kMenuBarName[] = "menuBar";
inline constexpr char kBannerPanelName[] = "Frame2";
inline constexpr char kBannerName[] = "Label61";
inline constexpr char kBottomPanelName[] = "Frame5";
inline constexpr char kExitButtonName[] = "cmdExit";
//: Button at the bottom of every body window (entry and reading): it closes that body's
//: window only and returns to the hub; the program goes on. Your desktop's word for Close,
//: not the one for quitting a program. The hub's own Exit (group "Hub") ends the program.
//: A narrow button: keep the word about as short as the English.
inline constexpr char kExitButtonCaption[] = QT_TRANSLATE_NOOP("BodyWindows", "&Exit");
//: The last item of a body window's File menu, under the find or Back item: like the window's
//: Exit button, it closes that window only. Your desktop's word for a File menu's Close item,
//: not its Quit. "&" marks its key within the menu: not the other item's.
inline constexpr char kExitMenuItemCaption[] = QT_TRANSLATE_NOOP("BodyWindows", "E&xit");

// Both windows show the forum banner in a panel of this height at the top.
inline constexpr int kBannerPanelHeight = 615;
// The fonts every body window uses.
inline constexpr FontDesign kBannerFont{kLargePoints, true, true};
inline constexpr FontDesign kLinkFont{kSmallPoints, true, true};
inline constexpr FontDesign kButtonFont{kSmallPoints, true};

// ------------------------------------------------------------ entry window

struct EntryColours {
    DesignColour middlePanel;  // Frame1
    DesignColour inputPanel;   // Picture1
    DesignColour fieldBackground;
    DesignColour fieldText;
    DesignColour captions;     // Label1, Label2, Label5, Label7, Label6
    DesignColour description;  // Label3
};

struct EntryDesign {
    TwipSize clientArea;
    int bannerPanelTop;  // Frame2
    int middlePanelTop;  // Frame1
    int middlePanelHeight;
    int inputPanelTop;     // Picture1, in Frame1
    int findButtonTop;     // cmdNext, in Frame1
    TwipRect description;  // Label3, in Frame1
    int bottomPanelTop;    // Frame5
    TwipRect exitButton;   // cmdExit, in Frame5
    AdvertisingLink link;
    TwipRect linkRect;         // in Frame5
    const char* findMenuItem;  // objectName of the File menu's find item
    FrameColours frameColours;
    EntryColours colours;
};

// Shared by every entry window.
inline constexpr int kEntryBottomPanelHeight = 855;
inline constexpr TwipRect kEntryBanner{120, 120, 7080, 435};  // Label61, in Frame2
inline constexpr char kEntryMiddlePanelName[] = "Frame1";
inline constexpr char kEntryDescriptionName[] = "Label3";
// Picture1, the input panel, and what is in it.
inline constexpr char kEntryInputPanelName[] = "Picture1";
inline constexpr int kEntryInputPanelLeft = 600;
inline constexpr TwipSize kEntryInputPanelSize{6015, 1575};
// The name box and its caption, in bold.
inline constexpr char kEntryNameCaptionName[] = "Label1";
//: Caption left of the name box in a body's entry window (a person's name, the user's
//: own). A screen reader names the box by it.
inline constexpr char kEntryNameCaptionText[] = QT_TRANSLATE_NOOP("BodyWindows", "Name");
inline constexpr TwipPoint kEntryNameCaption{240, 330};
inline constexpr char kEntryNameBoxName[] = "txtName";
inline constexpr TwipRect kEntryNameBox{1680, 240, 3735, 375};
// The input panel's other captions, all underlined: the birth date's, in
// bold, beside the lists, and one above each of the three lists, in regular
// weight, centred over its text.
struct InputCaption {
    const char* name;
    const char* text;
    bool bold;
    TwipPoint at;  // of the caption as written, in English
    bool centred;  // a translation keeps the centre of the English caption
};
inline constexpr std::array kEntryBirthCaptions = {
    //: Bold caption left of the three lists (day, month, year) of the birth date, in a
    //: body's entry window. Little room: about as long as the English.
    InputCaption{
        "Label2", QT_TRANSLATE_NOOP("BodyWindows", "Date Of Birth"), true, {240, 1020}, false},
    //: The day of the month (1 to 31), not a whole date: caption over the list of days,
    //: and the list's name for a screen reader. A short word; the caption is centred over
    //: a narrow list.
    InputCaption{"Label5", QT_TRANSLATE_NOOP("BodyWindows", "Date"), false, {1920, 720}, true},
    //: Caption over the list of months, and the list's name for a screen reader.
    InputCaption{"Label7", QT_TRANSLATE_NOOP("BodyWindows", "Month"), false, {3240, 720}, true},
    //: Caption over the list of years, and the list's name for a screen reader.
    InputCaption{"Label6", QT_TRANSLATE_NOOP("BodyWindows", "Year"), false, {4680, 720}, true},
};
// The captions above the day, month and year lists, in kEntryBirthCaptions.
enum BirthCaption : std::size_t { kDayCaptionRow = 1, kMonthCaptionRow, kYearCaptionRow };
// The lists, each named for a screen reader by the caption above it.
inline constexpr char kEntryDayListName[] = "cboDate";
inline constexpr TwipPoint kEntryDayList{1680, 960};
inline constexpr int kEntryDayListWidth = 900;
inline constexpr char kEntryMonthListName[] = "cboMonth";
inline constexpr TwipPoint kEntryMonthList{2760, 960};
inline constexpr int kEntryMonthListWidth = 1500;
inline constexpr char kEntryYearListName[] = "cboYear";
inline constexpr TwipPoint kEntryYearList{4440, 960};
inline constexpr int kEntryYearListWidth = 1020;
// cmdNext, in Frame1; its caption is the profile's findCaption, as is the
// caption of the File menu's find item.
inline constexpr char kEntryFindButtonName[] = "cmdNext";
inline constexpr int kEntryFindButtonLeft = 600;
inline constexpr TwipSize kEntryFindButtonSize{6015, 615};

// ---------------------------------------------------------- display window

struct DisplayColours {
    DesignColour resultPanel;
    std::optional<DesignColour> panelCaption;  // fast bodies only
    std::optional<DesignColour> epithet;       // fast bodies only
    DesignColour placementLine;
    DesignColour sign;
    DesignColour description;
};

struct DisplayDesign {
    TwipSize clientArea;
    int panelWidth;      // Frame2, the result panel and Frame5
    int bannerPanelTop;  // Frame2
    int bannerWidth;     // Label61, in Frame2
    int resultPanelTop;
    int resultPanelHeight;
    std::optional<TwipPoint> epithet;  // Label2, fast bodies only
    TwipPoint placementLine;           // Label12
    TwipPoint sign;                    // the sign label
    TwipRect description;              // lblSignDesc
    Qt::Alignment descriptionAlignment;
    TwipPoint backButton;  // cmdBack
    int backButtonWidth;
    TwipPoint exitButton;  // cmdExit
    int exitButtonWidth;
    int bottomPanelTop;  // Frame5, down to the client area's bottom edge
    AdvertisingLink link;
    TwipRect linkRect;  // in Frame5
    const char* resultPanelName;
    const char* signLabelName;
    FrameColours frameColours;
    DisplayColours colours;
};

// Shared by every display window.
inline constexpr TwipPoint kDisplayBanner{60, 120};  // Label61, in Frame2
inline constexpr int kDisplayBannerHeight = 465;
inline constexpr int kDisplayButtonHeight = 465;
// Back, the button cmdBack and the File menu's item mnuFileBack alike.
//: Button of a body's reading window, and an item of its File menu: goes back to the
//: entry window with the name and date still filled in.
inline constexpr char kDisplayBackCaption[] = QT_TRANSLATE_NOOP("BodyWindows", "&Back");
inline constexpr char kDisplayBackButtonName[] = "cmdBack";
inline constexpr char kDisplayBackItemName[] = "mnuFileBack";
// In the result panel: the epithet (fast bodies only), the placement line
// with the sign beside or below it, and the sign's paragraph.
inline constexpr char kDisplayEpithetName[] = "Label2";
inline constexpr char kDisplayPlacementLineName[] = "Label12";
inline constexpr char kDisplaySignDescriptionName[] = "lblSignDesc";

// The bottom panel of a display window reaches down to the client area's
// bottom edge.
constexpr int DisplayBottomPanelHeight(const DisplayDesign& design) {
    return design.clientArea.height - design.bottomPanelTop;
}

// ------------------------------------------------------------------- bodies

struct BodyDesign {
    BodyId body;
    EntryDesign entry;
    DisplayDesign display;
};

// ------------------------------------------------------------- object names

// Every name the frame of a body window gives, with its menus'.
constexpr auto FrameNames(AdvertisingLink link, const char* findOrBackItem) {
    return JoinNames(std::array<ObjectName, 9>{kClientAreaName, kMenuBarName, kBannerPanelName,
                                               kBannerName, kBottomPanelName, kExitButtonName,
                                               AdvertisingLinkName(link),
                                               menu_design::kBodyMakeMoneyName, findOrBackItem},
                     menu_design::kMenuNames);
}

// Every name an entry window gives its controls and menu items; its own is
// EntryWindowName.
constexpr auto EntryControlNames(const EntryDesign& design) {
    std::array<ObjectName, 9 + kEntryBirthCaptions.size()> middle = {
        kEntryMiddlePanelName, kEntryDescriptionName, kEntryInputPanelName,
        kEntryNameCaptionName, kEntryNameBoxName,     kEntryDayListName,
        kEntryMonthListName,   kEntryYearListName,    kEntryFindButtonName};
    for (std::size_t i = 0; i < kEntryBirthCaptions.size(); ++i)
        middle[9 + i] = kEntryBirthCaptions[i].name;
    return JoinNames(FrameNames(design.link, design.findMenuItem), middle);
}

// Every name a display window gives its controls and menu items; its own is
// DisplayWindowName.
constexpr auto DisplayControlNames(const DisplayDesign& design) {
    return JoinNames(FrameNames(design.link, kDisplayBackItemName),
                     std::array<ObjectName, 6>{kDisplayBackButtonName, kDisplayEpithetName,
                                               kDisplayPlacementLineName,
                                               kDisplaySignDescriptionName, design.resultPanelName,
                                               design.signLabelName});
}

const EntryDesign& GetEntryDesign(BodyId body);
const DisplayDesign& GetDisplayDesign(BodyId body);

// "frmCeresAstrologyMain" ... and "frmCeresAstrologyDisplay" ...
QString EntryWindowName(BodyId body);
QString DisplayWindowName(BodyId body);

}  // namespace zel
