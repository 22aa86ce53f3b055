// The designs of the two body windows, as data: per body, where each control
// sits (in twips, relative to its container, exactly as designed), its
// colours, which advertising link the bottom panel shows and the names that
// differ between bodies. Body texts (titles, captions, paragraphs) are not
// here: they come from the catalogue (GetBodyProfile).
//
// Controls that every body has in the same place inside their container
// (Label61 in the top panel, everything inside the input panel, ...) are
// shared constants below; the per-body tables hold only what varies.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <optional>

#include "twips.h"
#include "vocabulary.h"
#include "web_page.h"

namespace zel {

struct TwipPoint {
    int left;
    int top;
    QPoint ToPixels() const { return PxPoint(left, top); }
};

struct TwipSize {
    int width;
    int height;
    QSize ToPixels() const { return PxSize(width, height); }
};

struct TwipRect {
    int left;
    int top;
    int width;
    int height;
    QRect ToPixels() const { return PxRect(left, top, width, height); }
};

// A designed colour: an exact #RRGGBB, or the desktop's button face.
struct DesignColour {
    enum class Kind { Rgb, ButtonFace };
    Kind kind;
    QRgb rgb;

    // The colour on screen, with the button face taken from `palette`.
    QColor Resolve(const QPalette& palette) const;
    // The colour as a style-sheet value.
    QString StyleValue() const;
};
constexpr DesignColour Rgb(QRgb rgb) { return {DesignColour::Kind::Rgb, rgb}; }
inline constexpr DesignColour kButtonFace{DesignColour::Kind::ButtonFace, 0};

// Colours come in pairs. The design gives the buttons a face of their own
// and leaves their text to the desktop, whose default was black: on the
// fixed face the text stays black whatever the desktop's colours.
inline constexpr DesignColour kButtonText = Rgb(0x000000);

// How far apart two colours are for the eye: the ratio of their relative
// luminances (each plus 0.05), from 1 (the same) to 21 (black and white).
double ContrastRatio(const QColor& first, const QColor& second);
// Text that reads easily: at least this ratio to its background.
inline constexpr double kReadableContrast = 4.5;

// The text colour of a link label with the design's `text` colour on the
// design's `background`. Where the background is the desktop's button face,
// the design's colour stays only while it reads on this desktop's face (blue
// on a light desktop); on a dark face the link takes the desktop's button
// text, since the desktop chose the background.
QColor LinkTextColour(const DesignColour& text, const DesignColour& background,
                      const QPalette& palette);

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

// The forum banner at the top of both windows (Label61, opens the home page).
QString BannerText();

// A caption as designed ("&&" for a literal ampersand, "&" before an access
// key) turned into the text a label shows: "&&" becomes "&".
QString ShownCaption(const QString& designed);

// Verdana where it exists, otherwise the sans-serif fontconfig offers.
QFont DesignFont(double points, bool bold, bool underline = false);
inline constexpr double kSmallPoints = 8.25;
inline constexpr double kLargePoints = 9.0;

// ------------------------------------------------------------ entry window

struct EntryColours {
    DesignColour window;
    DesignColour panels;  // Frame2 and Frame5
    DesignColour bannerText;
    DesignColour middlePanel;  // Frame1
    DesignColour inputPanel;   // Picture1
    DesignColour fieldBackground;
    DesignColour fieldText;
    DesignColour fieldCaptions;  // Label1, Label2, Label5, Label7, Label6
    DesignColour description;    // Label3
    DesignColour buttons;
    DesignColour linkText;
    DesignColour linkBackground;
};

struct EntryDesign {
    TwipSize clientArea;
    int frame2Top;
    int frame1Top;
    int frame1Height;
    int picture1Top;
    int cmdNextTop;
    TwipRect label3;
    int frame5Top;
    TwipRect cmdExit;
    TwipRect advertisingLinkRect;
    AdvertisingLink advertisingLink;
    EntryColours colours;
    const char* findMenuItem;  // objectName of the File menu's find item
};

const EntryDesign& GetEntryDesign(BodyId body);

// Shared by every entry window.
inline constexpr int kEntryFrame2Height = 615;
inline constexpr int kEntryFrame5Height = 855;
inline constexpr TwipRect kEntryLabel61{120, 120, 7080, 435};
inline constexpr int kEntryPicture1Left = 600;
inline constexpr TwipSize kEntryPicture1Size{6015, 1575};
inline constexpr TwipPoint kEntryLabel1{240, 330};
inline constexpr TwipRect kEntryTxtName{1680, 240, 3735, 375};
inline constexpr TwipPoint kEntryLabel2{240, 1020};
inline constexpr TwipPoint kEntryLabel5{1920, 720};
inline constexpr TwipPoint kEntryLabel7{3240, 720};
inline constexpr TwipPoint kEntryLabel6{4680, 720};
inline constexpr TwipPoint kEntryCboDate{1680, 960};
inline constexpr int kEntryCboDateWidth = 900;
inline constexpr TwipPoint kEntryCboMonth{2760, 960};
inline constexpr int kEntryCboMonthWidth = 1500;
inline constexpr TwipPoint kEntryCboYear{4440, 960};
inline constexpr int kEntryCboYearWidth = 1020;
inline constexpr int kEntryCmdNextLeft = 600;
inline constexpr TwipSize kEntryCmdNextSize{6015, 615};

// ---------------------------------------------------------- display window

struct DisplayColours {
    DesignColour window;
    DesignColour panels;  // Frame2 and Frame5
    DesignColour bannerText;
    DesignColour resultPanel;
    std::optional<DesignColour> panelCaption;  // fast bodies only
    std::optional<DesignColour> epithet;       // fast bodies only
    DesignColour placementLine;
    DesignColour sign;
    DesignColour description;
    DesignColour buttons;
    DesignColour linkText;
    DesignColour linkBackground;
};

struct DisplayDesign {
    TwipSize clientArea;
    int panelWidth;  // Frame2, the result panel and Frame5
    int frame2Top;
    int label61Width;
    int resultPanelTop;
    int resultPanelHeight;
    std::optional<TwipPoint> label2;  // the epithet, fast bodies only
    TwipPoint label12;
    TwipPoint signLabel;
    TwipRect signDesc;
    Qt::Alignment signDescAlignment;
    TwipPoint cmdBack;
    int cmdBackWidth;
    TwipPoint cmdExit;
    int cmdExitWidth;
    int frame5Top;
    TwipRect advertisingLinkRect;
    AdvertisingLink advertisingLink;
    DisplayColours colours;
    const char* resultPanelName;
    const char* signLabelName;
};

const DisplayDesign& GetDisplayDesign(BodyId body);

// Shared by every display window.
inline constexpr int kDisplayFrame2Height = 615;
inline constexpr TwipPoint kDisplayLabel61{60, 120};
inline constexpr int kDisplayLabel61Height = 465;
inline constexpr int kDisplayButtonHeight = 465;

// The bottom panel of a display window reaches down to the client area's
// bottom edge.
constexpr int DisplayFrame5Height(const DisplayDesign& design) {
    return design.clientArea.height - design.frame5Top;
}

// "frmCeresAstrologyMain" ... and "frmCeresAstrologyDisplay" ...
QString EntryWindowName(BodyId body);
QString DisplayWindowName(BodyId body);

}  // namespace zel
