/*
 * Builds the modal frmAbout dialog from its own constants. The fixed size, flags and a literal
 * style sheet come first. Then the icon, three labels, two links, the line and OK are added, each
 * placed with setGeometry from twip rectangles. A final move centres the window. Every text is the
 * English written here, with no translation step. Link clicks reach the PageLauncher by reference,
 * so the launcher must outlive the window.
 */
#include "about_window.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "app_identity.h"
#include "body_design.h"
#include "design_widgets.h"
#include "icons.h"
#include "link_label.h"
#include "page_launcher.h"

namespace zel {

namespace {

constexpr TwipSize kClientSize{6810, 3870};
constexpr TwipRect kIconRect{120, 120, 480, 480};

constexpr char kDescription[] =
    "Zelorion is a collection of programs which relate the placement of asteroids in signs on "
    "the general personality of an individual. This consists of different asteroids like "
    "Chiron, Juno, Vesta, Eros & Ceres. "
    "Zelorion is free software, yours to share and change under the GNU GPL version 3 or later.";
constexpr char kBusinessOffer[] =
    "Home Business Opportunity. Start your own Internet business and make money online. Get "
    "this software fully branded for your website. ";

// A design for one text label: object name, twip rectangle, text, point size and weight. AddText
// turns it into a label.
struct TextDesign {
    const char* name;
    TwipRect rect;
    const char* text;
    double points;
    bool bold;
};

// The caption is set at 9.75 points bold; it is the only label not at kSmallPoints.
constexpr TextDesign kVersionLabel{"Label2", {840, 240, 3090, 240}, kApplicationCaption, 9.75,
                                   true};
constexpr TextDesign kDescriptionLabel{"Label1", {240, 960, 6465, 855}, kDescription, kSmallPoints,
                                       false};
constexpr TextDesign kBusinessLabel{"Label3", {240, 2280, 6105, 675}, kBusinessOffer,
                                    kSmallPoints, true};

struct LinkDesign {
    const char* name;
    TwipRect rect;
    const char* text;
    WebPage page;
};

// Each entry becomes a link whose click opens its WebPage. The names must stay lblHomePage and
// lblCoBrand to keep the link colour rule in kStyleSheet.
constexpr LinkDesign kLinks[] = {
    {"lblHomePage", {2640, 1920, 4050, 195}, "Click here to visit Starloom", WebPage::HomePage},
    // Under the full-branding offer, so it leads there and not to co-branding.
    {"lblCoBrand", {4320, 2880, 2355, 195}, "Click here for more details.",
     WebPage::FullyBranded},
};

// The line runs from (0, 3240) to (6900, 3240), two pixels wide.
constexpr int kLineTop = 3240;
constexpr int kLineRight = 6900;
constexpr int kLinePixels = 2;

constexpr TwipRect kOkRect{5400, 3360, 1260, 345};

// The selectors match the object names set below: frmAbout, Label1 to Label3, the two links, Line1
// and cmdOK. A control renamed without its rule loses its colours.
constexpr char kStyleSheet[] =
    "#frmAbout { background-color: #000000; }"
    "#Label1, #Label2, #Label3 { color: #FFFFFF; background: transparent; }"
    "#lblHomePage, #lblCoBrand { color: #00FFFF; background: transparent; }"
    "#Line1 { background-color: #E0E0E0; border: none; }"
    "#cmdOK { background-color: #C0C0C0; color: #000000; border: 1px solid #808080; }"
    "#cmdOK:focus { border: 1px solid #000000; }"
    "#cmdOK:pressed { background-color: #A8A8A8; }";

QLabel* AddText(QWidget* parent, const TextDesign& design) {
    return AddTextBlock(parent, QLatin1String(design.name), QString::fromUtf8(design.text),
                        DesignFont(design.points, design.bold), design.rect,
                        Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace

AboutWindow::AboutWindow(PageLauncher& launcher, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QLatin1String(kApplicationCaption));
    setWindowIcon(ApplicationIcon());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setAttribute(Qt::WA_StyledBackground);
    // The size is fixed before the final move, which reads rect() to centre the window.
    setFixedSize(kClientSize.ToPixels());
    setStyleSheet(QLatin1String(kStyleSheet));

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(kIconRect.ToPixels());
    // setGeometry has already sized the label, so the pixmap is drawn at exactly that size.
    picture->setPixmap(ApplicationIcon().pixmap(picture->size()));

    AddText(this, kVersionLabel)->setWordWrap(false);
    AddText(this, kDescriptionLabel);
    AddText(this, kBusinessLabel);
    for (const LinkDesign& design : kLinks) {
        LinkLabel* link = AddLink(this, QLatin1String(design.name), QLatin1String(design.text),
                                  DesignFont(kSmallPoints, false, true), design.rect,
                                  Qt::AlignLeft | Qt::AlignTop);
        link->setWordWrap(false);
        const WebPage page = design.page;
        connect(link, &LinkLabel::clicked, this, [&launcher, page] { launcher.OpenWebPage(page); });
    }

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    // One pixel (2 / 2) comes off the top, so the two-pixel line straddles y 3240. Its 6900-twip
    // right end lies past the 6810-twip client width, so it spans the window.
    line->setGeometry(0, Px(kLineTop) - kLinePixels / 2, Px(kLineRight), kLinePixels);

    // The & marks O as the button's access key.
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(kOkRect.ToPixels());
    ok->setFont(DesignFont(kSmallPoints, true));
    // Enter presses the default button and Esc rejects the dialog: both close.
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Centred on the screen, not over the window that opened it, where the
    // window system lets a program place its windows (Wayland does not).
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        // rect() starts at 0,0, so its centre is half the window. Example: an available area of
        // 0,0,1920×1040 has centre 959,519, and a 400×250 window has centre 199,124, so the window
        // moves to 760,395.
        move(screen->availableGeometry().center() - rect().center());
    }
}

}  // namespace zel
