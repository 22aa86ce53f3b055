// The designs of the two body windows, as data: one row per body (in
// body_design.cpp) with, for each of its windows, where each control sits
// (in twips, relative to its container, exactly as designed), its colours,
// which advertising link the bottom panel shows and the names that differ
// between bodies. Body texts (titles, captions, paragraphs) are not here:
// they come from the catalogue (GetBodyProfile).
//
// A control's field is named by its role, its objectName beside it. What
// every body has in the same place inside its container (the banner in the
// top panel, everything inside the input panel, ...) is a shared constant
// below; the rows hold only what varies.
#pragma once

#include <QString>
#include <optional>

#include "engine/vocabulary.h"
#include "windows/kit/design_types.h"
#include "windows/kit/web_page.h"

namespace zel {

// The bottom panel of every body window shows one of two advertising links.
enum class AdvertisingLink {
    CoBrand,      // lblCobrand, opens the co-branding offer
    FullBrand,    // lblFullBrand, opens the full-branding offer
    CoBrandWide,  // lblCobrand with four spaces between "details." and "Click"
};

// The link label's objectName, its text as shown, and the page it opens.
QString AdvertisingLinkName(AdvertisingLink link);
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
    int bannerPanelTop;     // Frame2
    int middlePanelTop;     // Frame1
    int middlePanelHeight;
    int inputPanelTop;      // Picture1, in Frame1
    int findButtonTop;      // cmdNext, in Frame1
    TwipRect description;   // Label3, in Frame1
    int bottomPanelTop;     // Frame5
    TwipRect exitButton;    // cmdExit, in Frame5
    AdvertisingLink link;
    TwipRect linkRect;      // in Frame5
    const char* findMenuItem;  // objectName of the File menu's find item
    FrameColours frameColours;
    EntryColours colours;
};

// Shared by every entry window.
inline constexpr int kEntryBottomPanelHeight = 855;
inline constexpr TwipRect kEntryBanner{120, 120, 7080, 435};  // Label61, in Frame2
// Picture1, the input panel, and what is in it.
inline constexpr int kEntryInputPanelLeft = 600;
inline constexpr TwipSize kEntryInputPanelSize{6015, 1575};
inline constexpr TwipPoint kEntryNameCaption{240, 330};         // Label1
inline constexpr TwipRect kEntryNameBox{1680, 240, 3735, 375};  // txtName
inline constexpr TwipPoint kEntryBirthCaption{240, 1020};       // Label2
inline constexpr TwipPoint kEntryDayCaption{1920, 720};         // Label5
inline constexpr TwipPoint kEntryMonthCaption{3240, 720};       // Label7
inline constexpr TwipPoint kEntryYearCaption{4680, 720};        // Label6
inline constexpr TwipPoint kEntryDayList{1680, 960};            // cboDate
inline constexpr int kEntryDayListWidth = 900;
inline constexpr TwipPoint kEntryMonthList{2760, 960};          // cboMonth
inline constexpr int kEntryMonthListWidth = 1500;
inline constexpr TwipPoint kEntryYearList{4440, 960};           // cboYear
inline constexpr int kEntryYearListWidth = 1020;
// cmdNext, in Frame1.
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
    int panelWidth;          // Frame2, the result panel and Frame5
    int bannerPanelTop;      // Frame2
    int bannerWidth;         // Label61, in Frame2
    int resultPanelTop;
    int resultPanelHeight;
    std::optional<TwipPoint> epithet;  // Label2, fast bodies only
    TwipPoint placementLine;           // Label12
    TwipPoint sign;                    // the sign label
    TwipRect description;              // lblSignDesc
    Qt::Alignment descriptionAlignment;
    TwipPoint backButton;    // cmdBack
    int backButtonWidth;
    TwipPoint exitButton;    // cmdExit
    int exitButtonWidth;
    int bottomPanelTop;      // Frame5, down to the client area's bottom edge
    AdvertisingLink link;
    TwipRect linkRect;       // in Frame5
    const char* resultPanelName;
    const char* signLabelName;
    FrameColours frameColours;
    DisplayColours colours;
};

// Shared by every display window.
inline constexpr TwipPoint kDisplayBanner{60, 120};  // Label61, in Frame2
inline constexpr int kDisplayBannerHeight = 465;
inline constexpr int kDisplayButtonHeight = 465;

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

const EntryDesign& GetEntryDesign(BodyId body);
const DisplayDesign& GetDisplayDesign(BodyId body);

// "frmCeresAstrologyMain" ... and "frmCeresAstrologyDisplay" ...
QString EntryWindowName(BodyId body);
QString DisplayWindowName(BodyId body);

}  // namespace zel
