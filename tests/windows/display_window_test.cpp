// The display window: its design for each body, what it shows, its focus
// and Enter/Esc rules, Back and Exit, and where its links and menu items
// lead. Display windows are reached as a user reaches them: through a
// successful Find in the body's entry window.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <array>

#include "design_oracle.h"
#include "engine/catalogue.h"
#include "engine/sign_table.h"
#include "per_body.h"
#include "shell/services/translations.h"
#include "window_test_support.h"
#include "windows/display_window.h"
#include "windows/kit/translated.h"

using namespace zel;
using namespace zel::test;
using namespace zel::test::oracle;

namespace {

// Sedna's designed default paragraph. controls_data expects it in lblSignDesc of a new Sedna
// window instead of the profile's default description. aLongParagraphMakesTheWindowTaller uses it
// as a paragraph that fits every body's label and, repeated three times, as one that does not.
const QString kSednaAries = QStringLiteral(
    "You will learn to overcome your fears. You will prosper in fields of teaching, education and "
    "communication. This will give rise to a significant happening in your life. You will learn "
    "to pursue your interests in life and attain satisfaction by achieving happiness in something "
    "that you have always wanted to do but never got around to doing it.");

// The advertising link in a display window's bottom panel: its name, its
// text as shown and the page it opens.
struct DesignedLink {
    // Object name of the link QLabel, which the checks look up with findChild.
    const char* name;
    // Expected label text, read with QString::fromUtf8 in controls_data.
    const char* text;
    // Page name expected in host.openedPages after a click on the label.
    const char* page;
};
// The two link designs. Per kDesigned, Eris and Quaoar use the co-brand one and the other four
// bodies use the full-brand one.
constexpr DesignedLink kCoBrandWideLink{"lblCobrand", kCoBrandWide, "co-brand"};
constexpr DesignedLink kFullBrandLink{"lblFullBrand", kFullBrand, "fully-branded"};

// The designed layout of each display window, in twips.
struct DesignedDisplay {
    // Read by the _data functions that iterate kDesigned. Designed() does not search this field;
    // it indexes by the enum value.
    BodyId body;
    // Client area size in twips. identityAndSize_data turns it into the expected window size with
    // PxOf, and the height also fixes how tall Frame5 must be.
    int clientWidth, clientHeight;
    int panelWidth;  // Frame2, the result panel and Frame5
    // Frame2's top edge. It is 120 for Ceres and 0 for every other body.
    int frame2Top;
    int bannerWidth;  // Label61
    // Object name of the result panel. Eris, Quaoar, Sedna and Vesta share "fraSexualitySign", so
    // tests always pair it with the body.
    const char* panel;
    // Object name of the label that shows the sign. It differs for every body and stays empty
    // until SetSign.
    const char* sign;
    DesignedLink link;
    std::array<int, 2> resultPanel;  // top, height
    // lblSignDesc as left, top, width and height in twips. aLongParagraphMakesTheWindowTaller
    // compares the label against it before and after growth.
    std::array<int, 4> signDesc;
    // Horizontal alignment of lblSignDesc: centred for Ceres, Juno and Vesta, left-aligned for the
    // rest. resultPanelKinds compares it with the label's alignment bits.
    bool centred;
    std::array<int, 3> cmdBack;  // left, top, width
    std::array<int, 3> cmdExit;
    // Top of the bottom panel Frame5. Its expected height is derived as clientHeight minus this
    // value, e.g. 4935 − 4080 = 855 twips for Eris.
    int frame5Top;
    // Link label rectangle as left, top, width and height in twips.
    std::array<int, 4> linkRect;
    // Birth date filled in by OpenReading and the German test. Day and year go in as Latin-1 text;
    // the month is matched against the combo's text.
    const char *day, *month, *year;  // a valid birth date
};

// One row per body, iterated by the data functions and looked up through Designed(). Widths, tops
// and heights shared by all bodies (615 for Frame2, 465 for buttons and banner) are not stored
// here.
constexpr auto kDesigned = PerBody<DesignedDisplay>({
    {BodyId::Ceres,
     7230,
     5415,
     7215,
     120,
     7080,
     "fraPowerSign",
     "lblMotheringSign",
     kFullBrandLink,
     {720, 3135},
     {120, 1560, 6975, 1335},
     true,
     {0, 3980, 5895},
     {6000, 3980, 1215},
     4560,
     {143, 160, 6945, 615},
     "15",
     "March",
     "1930"},
    {BodyId::Eris,
     7215,
     4935,
     7215,
     0,
     7080,
     "fraSexualitySign",
     "lblXenaSign",
     kCoBrandWideLink,
     {600, 2895},
     {150, 840, 6975, 1935},
     false,
     {0, 3600, 5895},
     {6000, 3600, 1215},
     4080,
     {120, 160, 6945, 615},
     "4",
     "June",
     "1922"},
    {BodyId::Juno,
     7575,
     5295,
     7575,
     0,
     7440,
     "fraSoulmateSign",
     "lblSoulmateSign",
     kFullBrandLink,
     {600, 3255},
     {180, 1800, 7215, 1335},
     true,
     {0, 3920, 6135},
     {6240, 3920, 1335},
     4440,
     {315, 160, 6945, 615},
     "15",
     "March",
     "1930"},
    {BodyId::Quaoar,
     7215,
     4455,
     7215,
     0,
     7080,
     "fraSexualitySign",
     "lblQuaoarSign",
     kCoBrandWideLink,
     {600, 2415},
     {150, 960, 6975, 1335},
     false,
     {0, 3120, 5895},
     {6000, 3120, 1215},
     3600,
     {135, 160, 6945, 615},
     "31",
     "December",
     "1968"},
    {BodyId::Sedna,
     7215,
     4095,
     7215,
     0,
     7080,
     "fraSexualitySign",
     "lblSednaSign",
     kFullBrandLink,
     {600, 2055},
     {150, 720, 6975, 1335},
     false,
     {0, 2760, 5895},
     {6000, 2760, 1215},
     3240,
     {120, 165, 6945, 615},
     "1",
     "January",
     "1990"},
    {BodyId::Vesta,
     7215,
     4920,
     7215,
     0,
     7080,
     "fraSexualitySign",
     "lblSexualitySign",
     kFullBrandLink,
     {600, 2895},
     {150, 1440, 6975, 1335},
     true,
     {0, 3600, 5895},
     {6000, 3600, 1215},
     4080,
     {135, 160, 6945, 615},
     "15",
     "March",
     "1930"},
});

// Looks a row up by the enum's underlying value, so it relies on kDesigned holding the bodies in
// enum order.
const DesignedDisplay& Designed(BodyId body) { return kDesigned[static_cast<std::size_t>(body)]; }

// Splits the bodies in two: fast ones get a captioned QGroupBox and the epithet line Label2, the
// others do not. Several tests branch on it.
bool IsFast(BodyId body) { return Body(body).kind == TableKind::Fast; }

// A body's display window with a reading in it, and the entry window
// behind it.
struct Opened {
    // QPointer members let a test see that a window was destroyed. Both are null when OpenReading
    // gives up.
    QPointer<EntryWindow> entry;
    QPointer<DisplayWindow> display;
};

// Goes the user's way: it opens the entry window, types the name and the body's designed date,
// clicks Find and waits for the display to become active. It returns an empty Opened if the entry
// window is missing or the form cannot be filled.
Opened OpenReading(FakeHost& host, BodyId body, const QString& name = QStringLiteral("ANNA")) {
    const DesignedDisplay& d = Designed(body);
    EntryWindow* entry = OpenEntry(host, body);
    if (!entry || !FillIn(entry, name, QString::fromLatin1(d.day), QString::fromLatin1(d.month),
                          QString::fromLatin1(d.year)))
        return {};
    QTest::mouseClick(Child(entry, "cmdNext"), Qt::LeftButton);
    // The display is found by its object name anywhere in the application, not through the entry
    // window.
    auto* display = qobject_cast<DisplayWindow*>(FindWidget(DisplayWindowName(body)));
    // If no display is found, display stays null and the pair is still returned; the caller's
    // QVERIFY(opened.display) then fails.
    if (display && !QTest::qWaitForWindowActive(display->window())) return {};
    // Clears the call log so each test sees only calls caused by its own actions.
    // backRestoresEntry relies on this when it expects exactly three calls.
    host.calls.clear();
    return {entry, display};
}

// The display window as the entry window creates it, before it is filled.
DisplayWindow* NewDisplay(FakeHost& host, BodyId body) {
    // Built without a parent and without a reading, as the entry window would build it before
    // filling it. The host then puts it in a top-level or MDI frame.
    auto* display = new DisplayWindow(body, host, nullptr);
    host.ShowBodyWindow(display);
    // Returns null if the window never becomes active; every caller QVERIFYs the result.
    if (!QTest::qWaitForWindowActive(display->window())) return nullptr;
    // Clearing the log here lets linksAndMenuItems expect exactly one host call per click.
    host.calls.clear();
    return display;
}

}  // namespace

// Each slot builds its own FakeHost, so no window from one data row survives into the next. Slots
// with a _data twin run once per row.
class DisplayWindowTest : public QObject {
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void identityAndSize_data();
    void identityAndSize();
    void designedGeometry_data();
    void designedGeometry();
    void colours_data();
    void colours();
    void textColours_data();
    void textColours();
    void panelCaptionColour_data();
    void panelCaptionColour();
    void resultPanelKinds_data();
    void resultPanelKinds();
    void signDoesNotCoverPlacementLine_data();
    void signDoesNotCoverPlacementLine();
    void lineBreaksShowAsBlocks();
    void aLongParagraphMakesTheWindowTaller_data();
    void aLongParagraphMakesTheWindowTaller();
    void focusStaysOnTheButtons_data();
    void focusStaysOnTheButtons();
    void enterAndEscape_data();
    void enterAndEscape();
    void backRestoresEntry_data();
    void backRestoresEntry();
    // Has no _data function, so it runs once, with a default FakeHost.
    void backWithoutEntryWindow();
    void exitKeepsEntryHidden_data();
    void exitKeepsEntryHidden();
    void linksAndMenuItems_data();
    void linksAndMenuItems();
    void menuStructure();
    void theReadingIsInTheUsersLanguage_data();
    void theReadingIsInTheUsersLanguage();
};

// ------------------------------------------------------------------ design

void DisplayWindowTest::controls_data() {
    // One row per control per body, describing a display window before the entry window fills it.
    AddControlColumns();
    for (BodyId body : kAllBodies) {
        const BodyProfile& profile = GetBodyProfile(body);
        const DesignedDisplay& d = Designed(body);
        // Binds the body once so each call below only names the control and its font.
        auto row = [body](const QString& name, const char* kind, const QString& text, double points,
                          bool bold, bool underline) {
            AddControlRow(body, name, kind, text, points, bold, underline);
        };
        row("Frame2", "QFrame", {}, 0, false, false);
        row("Label61", "QLabel", kBodyBanner, 9, true, true);
        // Fast bodies get a captioned group box plus the epithet Label2. Other bodies get a plain
        // uncaptioned frame and no Label2 row at all.
        if (IsFast(body)) {
            row(d.panel, "QGroupBox", Text(*profile.signFrameCaption), 9, true, false);
            row("Label2", "QLabel", Text(*profile.knownAsLine), 9, true, false);
        } else {
            row(d.panel, "QFrame", {}, 0, false, false);
        }
        row("Label12", "QLabel", Text(profile.placementLine), 9, true, false);
        // The sign label starts with empty text; the entry window sets it later through SetSign.
        row(d.sign, "QLabel", "", 9, true, false);
        // Sedna is the only body whose expected default paragraph is kSednaAries instead of the
        // profile's defaultDescription.
        const QString defaultText = body == BodyId::Sedna ? kSednaAries
                                                          : Text(profile.defaultDescription);
        row("lblSignDesc", "QLabel", defaultText, 8.25, true, false);
        row("cmdBack", "QPushButton", "&Back", 8.25, true, false);
        row("cmdExit", "QPushButton", "&Exit", 8.25, true, false);
        row("Frame5", "QFrame", {}, 0, false, false);
        // The link is underlined and bold like a web link; its text comes from the shared
        // DesignedLink.
        row(d.link.name, "QLabel", QString::fromUtf8(d.link.text), 8.25, true, true);
    }
}

// A new display window, before the entry window fills it.
void DisplayWindowTest::controls() {
    QFETCH(BodyId, body);

    FakeHost host;
    // NewDisplay rather than OpenReading, so the controls still hold their designed defaults.
    DisplayWindow* display = NewDisplay(host, body);
    QVERIFY(display);
    ZEL_CHECK(CheckDesignedControl(display));
}

void DisplayWindowTest::identityAndSize_data() {
    // Each row holds the body, the expected object name (e.g. frmCeresAstrologyDisplay) and the
    // client size converted from twips.
    AddIdentityColumns();
    for (const DesignedDisplay& d : kDesigned)
        QTest::newRow(qPrintable(BodyName(d.body)))
            << d.body << QStringLiteral("frm%1AstrologyDisplay").arg(BodyName(d.body))
            << PxOf(0, 0, d.clientWidth, d.clientHeight).size();
}

void DisplayWindowTest::identityAndSize() {
    QFETCH(BodyId, body);

    FakeHost host;
    DisplayWindow* display = NewDisplay(host, body);
    QVERIFY(display);
    ZEL_CHECK(CheckIdentityAndSize(display, body, DisplayWindowName));
}

// Builds each named control's expected pixel rectangle from the twip values in kDesigned.
// CheckGeometry then compares these with the real widgets.
void DisplayWindowTest::designedGeometry_data() {
    AddGeometryColumns();
    for (const DesignedDisplay& d : kDesigned) {
        auto row = [&](const QString& name, QRect rect) { AddGeometryRow(d.body, name, rect); };
        // Frame2 spans the full panel width at a fixed 615 twips high; only its top varies, for
        // Ceres.
        row("Frame2", PxOf(0, d.frame2Top, d.panelWidth, 615));
        row(QString::fromLatin1(d.panel),
            PxOf(0, d.resultPanel[0], d.panelWidth, d.resultPanel[1]));
        row("lblSignDesc", PxOf(d.signDesc[0], d.signDesc[1], d.signDesc[2], d.signDesc[3]));
        row("cmdBack", PxOf(d.cmdBack[0], d.cmdBack[1], d.cmdBack[2], 465));
        row("cmdExit", PxOf(d.cmdExit[0], d.cmdExit[1], d.cmdExit[2], 465));
        row(QString::fromLatin1(d.link.name),
            PxOf(d.linkRect[0], d.linkRect[1], d.linkRect[2], d.linkRect[3]));
        // The banner sits at 60,120 twips in every body; only its width varies.
        row("Label61", PxOf(60, 120, d.bannerWidth, 465));
        // The bottom panel reaches down to the bottom of the client area.
        row("Frame5", PxOf(0, d.frame5Top, d.panelWidth, d.clientHeight - d.frame5Top));
    }
}

void DisplayWindowTest::designedGeometry() {
    QFETCH(BodyId, body);

    FakeHost host;
    DisplayWindow* display = NewDisplay(host, body);
    QVERIFY(display);
    ZEL_CHECK(CheckGeometry(display));
}

// Colours as designed, read from the rendered window.
void DisplayWindowTest::colours_data() {
    // Each row names one control and one point in it where a fixed colour must be painted.
    QTest::addColumn<BodyId>("body");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("at");           // relative to the control's top left corner...
    QTest::addColumn<bool>("fromFarCorner");  // ...or back from its bottom right one
    QTest::addColumn<QString>("colour");      // #RRGGBB, or "face" for the button face

    // Expected colour per painted area as #rrggbb. "face" means the style's button face colour
    // instead of a fixed value.
    struct Scheme {
        BodyId body;
        const char *window, *panels, *result, *buttons, *linkBackground;
    };
    constexpr auto schemes = PerBody<Scheme>({
        {BodyId::Ceres, "#804040", "#3ebdee", "#804040", "#808080", "face"},
        {BodyId::Eris, "#ffffff", "#e0e0e0", "#e0e0e0", "#e0e0e0", "#e0e0e0"},
        {BodyId::Juno, "#400040", "#ffe0c0", "#400040", "#e0e0e0", "face"},
        {BodyId::Quaoar, "#ff80ff", "#ff80ff", "#ff80ff", "#e0e0e0", "#ff80ff"},
        {BodyId::Sedna, "#ffe0c0", "#0000c0", "#ffe0c0", "#e0e0e0", "#0000c0"},
        {BodyId::Vesta, "#dcce81", "#dcce81", "#ff80ff", "#808080", "face"},
    });
    for (const Scheme& s : schemes) {
        const DesignedDisplay& d = Designed(s.body);
        const QString b = BodyName(s.body);
        auto row = [&](const char* what, const char* name, QPoint at, bool far,
                       const char* colour) {
            QTest::newRow(Row(b, QString::fromLatin1(what)))
                << s.body << QString::fromLatin1(name) << at << far << QString::fromLatin1(colour);
        };
        // Between the result panel and the buttons the window itself shows.
        row("window", "cmdBack", QPoint(20, -2), false, s.window);
        // Panels are sampled 5 px left and 4 px up from their bottom right corner.
        row("Frame2", "Frame2", QPoint(5, 4), true, s.panels);
        row("Frame5", "Frame5", QPoint(5, 4), true, s.panels);
        // The y offset is the panel height in twips divided by 15, minus 5, back from the bottom.
        // That lands 5 px below the panel's top at 15 twips per pixel. For Eris, 2895 / 15 − 5 =
        // 188, so the point is 188 px above the bottom edge.
        row(d.panel, d.panel, QPoint(5, d.resultPanel[1] / 15 - 5), true, s.result);
        row("cmdBack", "cmdBack", QPoint(5, 5), true, s.buttons);
        row("cmdExit", "cmdExit", QPoint(5, 5), true, s.buttons);
        // The link background is sampled 2 px in from its bottom right corner.
        row(d.link.name, d.link.name, QPoint(2, 2), true, s.linkBackground);
    }
}

void DisplayWindowTest::colours() {
    QFETCH(BodyId, body);
    QFETCH(QString, name);
    QFETCH(QPoint, at);
    QFETCH(bool, fromFarCorner);
    QFETCH(QString, colour);

    FakeHost host;
    DisplayWindow* display = NewDisplay(host, body);
    QVERIFY(display);
    auto* control = display->findChild<QWidget*>(name);
    QVERIFY(control);
    // Turns a far-corner offset into one from the top left: for a 100×40 button with at = (5,5),
    // the point is (95,35).
    const QPoint point = fromFarCorner ? QPoint(control->width(), control->height()) - at : at;
    // The sample point must fall inside the display's own rectangle, which is what
    // CheckPaintedColour reads from.
    QVERIFY(display->rect().contains(control->mapTo(display, point)));
    ZEL_CHECK(CheckPaintedColour(display, control, point, colour));
}

void DisplayWindowTest::textColours_data() {
    AddColourColumns();

    struct Scheme {
        BodyId body;
        // epithet is null for bodies without Label2, and no row is added for it.
        const char *banner, *epithet, *placement, *sign, *description, *link;
    };
    constexpr auto schemes = PerBody<Scheme>({
        {BodyId::Ceres, "#800000", "#80ffff", "#80ffff", "#ffffff", "#ffffff", "#0000ff"},
        {BodyId::Eris, "#000080", nullptr, "#0000c0", "#000000", "#0000ff", "#000080"},
        {BodyId::Juno, "#ff00ff", "#ffc0c0", "#ffe0c0", "#ffe0c0", "#ffc0c0", "#0000ff"},
        {BodyId::Quaoar, "#000080", nullptr, "#0000c0", "#000000", "#0000ff", "#000080"},
        {BodyId::Sedna, "#ffe0c0", nullptr, "#0000c0", "#000000", "#0000ff", "#ffe0c0"},
        {BodyId::Vesta, "#ff00ff", "#400000", "#423f13", "#423f13", "#400000", "#0000ff"},
    });
    for (const Scheme& s : schemes) {
        const DesignedDisplay& d = Designed(s.body);
        const QString b = BodyName(s.body);
        auto row = [&](const char* name, const char* colour) {
            QTest::newRow(Row(b, QString::fromLatin1(name)))
                << s.body << QString::fromLatin1(name) << QString::fromLatin1(colour);
        };
        row("Label61", s.banner);
        // Skips Label2 for Eris, Quaoar and Sedna, whose epithet is null.
        if (s.epithet) row("Label2", s.epithet);
        row("Label12", s.placement);
        row(d.sign, s.sign);
        row("lblSignDesc", s.description);
        row(d.link.name, s.link);
    }
}

void DisplayWindowTest::textColours() {
    QFETCH(BodyId, body);

    FakeHost host;
    DisplayWindow* display = NewDisplay(host, body);
    QVERIFY(display);
    ZEL_CHECK(CheckTextColour(display));
}

void DisplayWindowTest::panelCaptionColour_data() {
    QTest::addColumn<BodyId>("body");
    QTest::addColumn<QString>("colour");
    // One colour per fast body, listed in kBodiesOfKind<TableKind::Fast> order, so colours[i]
    // belongs to the body at the same index.
    constexpr auto colours = PerBodyOfKind<TableKind::Fast, const char*>({"#80ffff", "#ffffff",
                                                                          "#423f13"});
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const BodyId body = kBodiesOfKind<TableKind::Fast>[i];
        QTest::newRow(qPrintable(BodyName(body))) << body << QString::fromLatin1(colours[i]);
    }
}

// The caption is drawn in its colour in the panel's top strip.
void DisplayWindowTest::panelCaptionColour() {
    QFETCH(BodyId, body);
    QFETCH(QString, colour);

    FakeHost host;
    DisplayWindow* display = NewDisplay(host, body);
    QVERIFY(display);
    QWidget* panel = Child(display, Designed(body).panel);
    // grab renders only the panel. The image is in device pixels, so the strip height of one font
    // line is scaled by devicePixelRatio: at ratio 2 with a 16 px line, 32 rows are scanned across
    // the full image width.
    const QImage image = panel->grab().toImage();
    const int strip = QFontMetrics(panel->font()).height();
    int matches = 0;
    for (int y = 0; y < strip * image.devicePixelRatio(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)).name() == colour) ++matches;
    // At least ten pixels of exactly the caption colour count as the caption being drawn in it.
    // The failure message shows how many were found.
    QVERIFY2(matches >= 10, qPrintable(QString::number(matches)));
}

// Fast bodies: a captioned panel, the epithet, and a centred paragraph.
// Slow bodies: an uncaptioned panel, no epithet, a left-aligned paragraph.
void DisplayWindowTest::resultPanelKinds_data() {
    QTest::addColumn<BodyId>("body");
    for (BodyId body : kAllBodies) QTest::newRow(qPrintable(BodyName(body))) << body;
}

void DisplayWindowTest::resultPanelKinds() {
    QFETCH(BodyId, body);

    FakeHost host;
    DisplayWindow* display = NewDisplay(host, body);
    QVERIFY(display);
    const DesignedDisplay& d = Designed(body);
    QWidget* panel = Child(display, d.panel);
    // A fast body must have both a QGroupBox panel and a Label2; any other body has neither.
    QCOMPARE(qobject_cast<QGroupBox*>(panel) != nullptr, IsFast(body));
    QCOMPARE(Child(display, "Label2") != nullptr, IsFast(body));
    auto* description = Child<QLabel>(display, "lblSignDesc");
    QVERIFY(description->wordWrap());
    // Only the horizontal alignment bits are compared; vertical alignment is left free.
    QCOMPARE(description->alignment() & Qt::AlignHorizontal_Mask,
             d.centred ? Qt::AlignHCenter : Qt::AlignLeft);
    // Placement, sign and paragraph must be children of the result panel, so growing or moving the
    // panel takes them along.
    for (const char* name : {"Label12", d.sign, "lblSignDesc"})
        QCOMPARE(Child(display, name)->parentWidget(), panel);
    // Only the buttons take the focus.
    for (QWidget* widget : display->findChildren<QWidget*>())
        if (!qobject_cast<QPushButton*>(widget)) QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
}

// The sign sits on its own line below the placement line (fast bodies) or
// after it on the same line (slow bodies), never over it or run into it.
void DisplayWindowTest::signDoesNotCoverPlacementLine_data() {
    QTest::addColumn<BodyId>("body");
    QTest::addColumn<QString>("sign");
    // Leo and Sagittarius give a short and a long sign text for every body; both must fit beside
    // or below the placement line.
    for (BodyId body : kAllBodies)
        for (const char* sign : {"Leo", "Sagittarius"})
            QTest::newRow(Row(BodyName(body), QString::fromLatin1(sign)))
                << body << QString::fromLatin1(sign);
}

void DisplayWindowTest::signDoesNotCoverPlacementLine() {
    QFETCH(BodyId, body);
    QFETCH(QString, sign);

    FakeHost host;
    DisplayWindow* display = NewDisplay(host, body);
    QVERIFY(display);
    // Sets the sign directly on a new window, without going through the entry window.
    display->SetSign(sign);
    auto* signLabel = Child<QLabel>(display, Designed(body).sign);
    auto* placement = Child<QLabel>(display, "Label12");
    QCOMPARE(signLabel->text(), sign);
    // The label must be at least as wide as its text needs, or the sign would be clipped.
    QVERIFY(signLabel->width() >= signLabel->sizeHint().width());
    QVERIFY(!signLabel->geometry().intersects(placement->geometry()));
    if (IsFast(body)) {
        // Fast bodies: the sign's top must lie below the placement line's last pixel row.
        QVERIFY(signLabel->y() > placement->geometry().bottom());
    } else {
        // Read as words: at least a blank's width between the two texts.
        QCOMPARE(signLabel->y(), placement->y());
        const int blank = QFontMetrics(signLabel->font()).horizontalAdvance(QLatin1Char(' '));
        // QRect::right() is left + width − 1, hence the + 1. If the placement line ends at x 99
        // and a blank is 4 px, the sign must start at 104 or later.
        QVERIFY(signLabel->x() >= placement->geometry().right() + 1 + blank);
    }
    // The sign must lie wholly inside its parent panel, not cut off at the panel edge.
    QVERIFY(signLabel->parentWidget()->rect().contains(signLabel->geometry()));
}

// A paragraph made of two texts with an empty line between them shows as
// two blocks, with no carriage returns left in the label.
void DisplayWindowTest::lineBreaksShowAsBlocks() {
    FakeHost host;
    // Eris's designed date leads to a paragraph in two blocks; the text comes from the real engine
    // through the entry window.
    Opened opened = OpenReading(host, BodyId::Eris);
    QVERIFY(opened.display);
    auto* description = Child<QLabel>(opened.display, "lblSignDesc");
    const QString text = description->text();
    QVERIFY(!text.contains(QLatin1Char('\r')));
    // The paragraph must split into exactly two blocks on an empty line. Because the second block
    // has no single line break, it wraps as one block.
    const QStringList blocks = text.split(QStringLiteral("\n\n"));
    QCOMPARE(blocks.size(), 2);
    QVERIFY(blocks[0].startsWith(QStringLiteral("This signifies chaos and confusion.")));
    QVERIFY(blocks[1].startsWith(QStringLiteral("This may also be a time for destruction")));
    QVERIFY(!blocks[1].contains(QLatin1Char('\n')));
    // Both blocks and the empty line fit in the label.
    QVERIFY(description->heightForWidth(description->width()) <= description->height());
}

// A paragraph longer than the design has room for (a translation that runs
// longer than the English) is shown whole: the result panel and the label
// grow by the lines it needs, Back, Exit and the bottom panel move down by as
// much, and the window and its frame grow with them, still of a fixed size.
// A paragraph that fits again puts everything back where it was designed.
void DisplayWindowTest::aLongParagraphMakesTheWindowTaller_data() {
    QTest::addColumn<BodyId>("body");
    QTest::addColumn<FakeHost::Frames>("frames");
    for (BodyId body : kAllBodies)
        for (FakeHost::Frames frames : {FakeHost::Frames::TopLevel, FakeHost::Frames::Mdi})
            QTest::newRow(Row(BodyName(body), QString::fromLatin1(FramesName(frames))))
                << body << frames;
}

void DisplayWindowTest::aLongParagraphMakesTheWindowTaller() {
    QFETCH(BodyId, body);
    QFETCH(FakeHost::Frames, frames);
    const DesignedDisplay& d = Designed(body);

    FakeHost host(frames);
    DisplayWindow* display = NewDisplay(host, body);
    QVERIFY(display);
    // Sets a paragraph that fits first, so the geometries recorded below are the designed ones;
    // the comparison with signDesc confirms this.
    display->SetDescription(kSednaAries);
    auto* description = Child<QLabel>(display, "lblSignDesc");
    const QFont font = description->font();
    // The controls below the result panel, which must all shift down by the same amount.
    const QStringList moved = {"cmdBack", "cmdExit", "Frame5"};
    QList<QRect> designed;
    for (const QString& name : moved) designed << Child(display, qPrintable(name))->geometry();
    const QRect designedPanel = Child(display, d.panel)->geometry();
    const QRect designedLabel = description->geometry();
    QCOMPARE(designedLabel, PxOf(d.signDesc[0], d.signDesc[1], d.signDesc[2], d.signDesc[3]));
    const QSize designedWindow = display->size();
    // The frame is measured as well, because both the window and the frame around it must grow.
    const QSize designedFrame = Frame(display)->size();

    // Three times the Sedna paragraph, in two blocks.
    const QString longer = kSednaAries + QStringLiteral("\r\n\r\n") + kSednaAries + u' ' +
                           kSednaAries;
    display->SetDescription(longer);
    QCOMPARE(description->font(), font);
    QCOMPARE(description->width(), designedLabel.width());
    // taller is the label's growth in pixels. Every expectation below is a designed geometry moved
    // or extended by exactly this amount.
    const int taller = description->height() - designedLabel.height();
    QVERIFY2(taller > 0, qPrintable(QString::number(description->height())));
    QVERIFY(description->heightForWidth(description->width()) <= description->height());
    QVERIFY(description->parentWidget()->rect().contains(description->geometry()));
    // adjusted(0,0,0,taller) keeps the panel's top and lowers its bottom: a 193 px panel with
    // taller = 30 becomes 223 px high.
    QCOMPARE(Child(display, d.panel)->geometry(), designedPanel.adjusted(0, 0, 0, taller));
    for (qsizetype i = 0; i < moved.size(); ++i)
        QCOMPARE(Child(display, qPrintable(moved[i]))->geometry(),
                 designed[i].translated(0, taller));
    // After growth the result panel still must not reach into the Back button.
    QVERIFY(!Child(display, d.panel)->geometry().intersects(Child(display, "cmdBack")->geometry()));
    // The bottom panel still reaches down to the window's lower edge.
    QWidget* clientArea = Child(display, "Frame5")->parentWidget();
    // geometry().bottom() and rect().bottom() are both the last pixel row, so being equal means
    // Frame5 leaves no gap.
    QCOMPARE(Child(display, "Frame5")->geometry().bottom(), clientArea->rect().bottom());
    // QTRY_COMPARE spins the event loop until the window and frame resize arrives or the timeout
    // expires.
    QTRY_COMPARE(display->size(), designedWindow + QSize(0, taller));
    QTRY_COMPARE(Frame(display)->size(), designedFrame + QSize(0, taller));
    // A minimum equal to the maximum keeps the frame fixed-size at its new height.
    QCOMPARE(Frame(display)->minimumSize(), Frame(display)->maximumSize());

    // Setting a fitting paragraph again must restore every designed geometry exactly, not just
    // shrink the label.
    display->SetDescription(kSednaAries);
    QCOMPARE(description->geometry(), designedLabel);
    QCOMPARE(Child(display, d.panel)->geometry(), designedPanel);
    for (qsizetype i = 0; i < moved.size(); ++i)
        QCOMPARE(Child(display, qPrintable(moved[i]))->geometry(), designed[i]);
    QTRY_COMPARE(display->size(), designedWindow);
    QTRY_COMPARE(Frame(display)->size(), designedFrame);
    QCOMPARE(Frame(display)->minimumSize(), Frame(display)->maximumSize());
}

// ---------------------------------------------------------------- keyboard

void DisplayWindowTest::focusStaysOnTheButtons_data() {
    QTest::addColumn<FakeHost::Frames>("frames");
    QTest::newRow("top-level") << FakeHost::Frames::TopLevel;
    QTest::newRow("mdi") << FakeHost::Frames::Mdi;
}

void DisplayWindowTest::focusStaysOnTheButtons() {
    QFETCH(FakeHost::Frames, frames);

    FakeHost host(frames);
    Opened opened = OpenReading(host, BodyId::Juno);
    QVERIFY(opened.display);
    QWidget* exit = Child(opened.display, "cmdExit");
    QWidget* back = Child(opened.display, "cmdBack");
    // Exit has the focus first in a fresh reading.
    QTRY_COMPARE(QApplication::focusWidget(), exit);
    // Tab cycles between only the two buttons: Exit, then Back, Exit, Back.
    for (QWidget* next : {back, exit, back}) {
        PressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void DisplayWindowTest::enterAndEscape_data() {
    QTest::addColumn<FakeHost::Frames>("frames");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("goesBack");  // otherwise it exits

    struct Case {
        const char* name;
        const char* focus;
        Qt::Key key;
        bool goesBack;
    };
    // Return, Enter and Space press the focused button, while Esc exits from either button. So
    // only Back with Return, Enter or Space goes back.
    const Case cases[] = {
        {"Return on Exit", "cmdExit", Qt::Key_Return, false},
        {"Enter on Exit", "cmdExit", Qt::Key_Enter, false},
        {"Esc on Exit", "cmdExit", Qt::Key_Escape, false},
        {"Space on Exit", "cmdExit", Qt::Key_Space, false},
        {"Esc on Back", "cmdBack", Qt::Key_Escape, false},
        {"Return on Back", "cmdBack", Qt::Key_Return, true},
        {"Enter on Back", "cmdBack", Qt::Key_Enter, true},
        {"Space on Back", "cmdBack", Qt::Key_Space, true},
    };
    for (FakeHost::Frames frames : {FakeHost::Frames::TopLevel, FakeHost::Frames::Mdi})
        for (const Case& c : cases)
            QTest::newRow(Row(QString::fromLatin1(FramesName(frames)), QString::fromLatin1(c.name)))
                << frames << QString::fromLatin1(c.focus) << int(c.key) << c.goesBack;
}

void DisplayWindowTest::enterAndEscape() {
    QFETCH(FakeHost::Frames, frames);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, goesBack);

    FakeHost host(frames);
    Opened opened = OpenReading(host, BodyId::Quaoar);
    QVERIFY(opened.display);
    QPointer<QWidget> frame = Frame(opened.display);
    QWidget* target = opened.display->findChild<QWidget*>(focus);
    // Focus is set in code, then awaited, because activation can arrive later than setFocus.
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);

    QTest::keyClick(target, Qt::Key(key));

    // The display's frame is destroyed in both outcomes, going back or exiting.
    QTRY_VERIFY(frame.isNull());
    QVERIFY(opened.entry);
    // Going back shows the entry frame and keeps the home panel hidden; exiting leaves the entry
    // frame hidden and shows the home panel.
    QCOMPARE(Frame(opened.entry)->isVisible(), goesBack);
    QCOMPARE(host.homePanelVisible, std::optional<bool>(!goesBack));
}

// ------------------------------------------------------------ back and exit

void DisplayWindowTest::backRestoresEntry_data() {
    QTest::addColumn<FakeHost::Frames>("frames");
    QTest::addColumn<QString>("how");
    for (FakeHost::Frames frames : {FakeHost::Frames::TopLevel, FakeHost::Frames::Mdi})
        for (const char* how : {"cmdBack", "mnuFileBack"})
            QTest::newRow(Row(QString::fromLatin1(FramesName(frames)), QString::fromLatin1(how)))
                << frames << QString::fromLatin1(how);
}

void DisplayWindowTest::backRestoresEntry() {
    QFETCH(FakeHost::Frames, frames);
    QFETCH(QString, how);

    FakeHost host(frames);
    // A name with a blank, which must reach txtName unchanged after Back.
    Opened opened = OpenReading(host, BodyId::Sedna, QStringLiteral("MARY ANN"));
    QVERIFY(opened.display);
    QPointer<QWidget> frame = Frame(opened.display);

    // The button and the File menu's Back action must behave the same.
    if (how == QLatin1String("cmdBack"))
        QTest::mouseClick(Child(opened.display, "cmdBack"), Qt::LeftButton);
    else
        Child<QAction>(opened.display, "mnuFileBack")->trigger();

    QTRY_VERIFY(frame.isNull());
    QVERIFY(opened.entry);
    EntryWindow* entry = opened.entry;
    QVERIFY(Frame(entry)->isVisible());
    QVERIFY(entry->isVisible());
    // Closing shows the home panel; the entry window hides it again.
    QCOMPARE(host.calls, (QStringList{"SetHomePanelVisible(true)", "HideExitScreen",
                                      "SetHomePanelVisible(false)"}));
    QCOMPARE(Child<QLineEdit>(entry, "txtName")->text(), QStringLiteral("MARY ANN"));
    QCOMPARE(Child<QComboBox>(entry, "cboDate")->currentText(), QStringLiteral("1"));
    QCOMPARE(Child<QComboBox>(entry, "cboMonth")->currentText(), QStringLiteral("January"));
    QCOMPARE(Child<QComboBox>(entry, "cboYear")->currentText(), QStringLiteral("1990"));
    // Sedna's year combo has 2022 − 1900 + 1 = 123 entries; Quaoar's in the other test runs from
    // 1946 to 2016 instead.
    QCOMPARE(Child<QComboBox>(entry, "cboYear")->count(), 2022 - 1900 + 1);
    // The focus only has to be somewhere inside the entry window, not on one given control.
    QTRY_VERIFY(QApplication::focusWidget() && entry->isAncestorOf(QApplication::focusWidget()));
}

// The hub may have discarded the entry window meanwhile: Back still closes
// the display window and keeps the home panel hidden.
void DisplayWindowTest::backWithoutEntryWindow() {
    FakeHost host;
    Opened opened = OpenReading(host, BodyId::Vesta);
    QVERIFY(opened.display);
    // Deletes the entry window while the display is open; opened.entry becomes null through its
    // QPointer.
    delete opened.entry.data();
    QPointer<QWidget> frame = Frame(opened.display);
    QTest::mouseClick(Child(opened.display, "cmdBack"), Qt::LeftButton);
    QTRY_VERIFY(frame.isNull());
    QCOMPARE(host.homePanelVisible, std::optional<bool>(false));
}

void DisplayWindowTest::exitKeepsEntryHidden_data() {
    QTest::addColumn<FakeHost::Frames>("frames");
    QTest::addColumn<QString>("how");
    // Three ways to exit: the Exit button, the File menu's Exit action and closing the frame.
    for (FakeHost::Frames frames : {FakeHost::Frames::TopLevel, FakeHost::Frames::Mdi})
        for (const char* how : {"cmdExit", "mnuExit", "close box"})
            QTest::newRow(Row(QString::fromLatin1(FramesName(frames)), QString::fromLatin1(how)))
                << frames << QString::fromLatin1(how);
}

void DisplayWindowTest::exitKeepsEntryHidden() {
    QFETCH(FakeHost::Frames, frames);
    QFETCH(QString, how);

    FakeHost host(frames);
    Opened opened = OpenReading(host, BodyId::Ceres);
    QVERIFY(opened.display);
    QPointer<QWidget> frame = Frame(opened.display);

    if (how == QLatin1String("cmdExit"))
        QTest::mouseClick(Child(opened.display, "cmdExit"), Qt::LeftButton);
    else if (how == QLatin1String("mnuExit"))
        Child<QAction>(opened.display, "mnuExit")->trigger();
    else
        frame->close();

    QTRY_VERIFY(frame.isNull());
    // Exactly one host call. Unlike Back, there is no HideExitScreen and no second
    // SetHomePanelVisible(false).
    QCOMPARE(host.calls, QStringList{"SetHomePanelVisible(true)"});
    QVERIFY(opened.entry);
    QVERIFY(!Frame(opened.entry)->isVisible());
    // The hidden entry window keeps what the user typed.
    QCOMPARE(Child<QLineEdit>(opened.entry, "txtName")->text(), QStringLiteral("ANNA"));
}

// ------------------------------------------------------- links and menus

void DisplayWindowTest::linksAndMenuItems_data() {
    AddLinkAndMenuColumns();
    // Rows are built by shared support code from each body's link name and page.
    for (const DesignedDisplay& d : kDesigned)
        AddLinkAndMenuRows(d.body, QString::fromLatin1(d.link.name),
                           QString::fromLatin1(d.link.page));
}

void DisplayWindowTest::linksAndMenuItems() {
    QFETCH(BodyId, body);
    QFETCH(QString, name);
    QFETCH(bool, isLabel);
    QFETCH(QString, page);

    FakeHost host;
    DisplayWindow* display = NewDisplay(host, body);
    QVERIFY(display);
    // Label rows must look like a link (pointing hand cursor, underlined font) before they are
    // clicked. Other rows trigger a menu action found by name.
    if (isLabel) {
        auto* label = display->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(label->font().underline());
        QTest::mouseClick(label, Qt::LeftButton);
    } else {
        auto* action = display->findChild<QAction*>(name);
        QVERIFY(action);
        action->trigger();
    }
    // Exactly one page opens and exactly one host call is made, and the display stays open
    // afterwards.
    QCOMPARE(host.openedPages, QStringList{page});
    QCOMPARE(host.calls.size(), 1);
    QVERIFY(display->isVisible());
}

void DisplayWindowTest::menuStructure() {
    FakeHost host;
    DisplayWindow* display = NewDisplay(host, BodyId::Eris);
    QVERIFY(display);
    // Captions carry their & access keys, and "-" marks a separator in the Help menu.
    ZEL_CHECK(CheckMenus(display, {"&Back", "E&xit"},
                         {"&Online Help", "&Visit Us Online", "-", "&Check for Software Update",
                          "-", "&About Software"}));
    ZEL_CHECK(CheckAboutAndMakeMoney(host, display));
}

void DisplayWindowTest::theReadingIsInTheUsersLanguage_data() {
    QTest::addColumn<BodyId>("body");
    // newRow takes a const char*; the temporary std::string lives until the end of the statement.
    for (const DesignedDisplay& d : kDesigned)
        QTest::newRow(std::string(BodyText(d.body)).c_str()) << d.body;
}

// On a German desktop the reading is German: the sign as shown, and the
// sign and paragraph a screen reader reads from Exit, none of them left in
// English (Orca said "Zeichen Libra" where the sign had been left alone).
void DisplayWindowTest::theReadingIsInTheUsersLanguage() {
    QFETCH(BodyId, body);
    // Kept alive for the whole slot. The checks below assume Translated now yields German.
    const Translations german({QStringLiteral("de")});
    QCOMPARE(german.Language(), QStringLiteral("de"));
    const DesignedDisplay& d = Designed(body);
    // Runs the engine on the designed date so that CurrentSign gives the same sign the window will
    // show; the reading is composed in English.
    FindSign(body, BirthData{"ANNA", d.day, d.month, d.year});
    const Reading reading = ComposeReading(body, CurrentSign(body));
    const QString englishSign = QString::fromStdString(reading.signText);
    const QString sign = Translated(text_group::kSigns, reading.signText);
    // simplified() collapses whitespace and line breaks, so the comparison ignores how the label
    // wraps or splits blocks.
    const QString englishParagraph = QString::fromStdString(reading.descriptionText).simplified();
    const QString paragraph = Translated(text_group::kCatalogue, reading.descriptionText)
                                  .simplified();
    // Guards the test itself: if a sign or paragraph had no German text, the later checks could
    // pass with English.
    QVERIFY(sign != englishSign);
    QVERIFY(paragraph != englishParagraph);

    FakeHost host;
    EntryWindow* entry = OpenEntry(host, body);
    QVERIFY(entry);
    // The month is typed in German, because the entry window's combo shows translated month names.
    QVERIFY(FillIn(entry, QStringLiteral("ANNA"), QString::fromLatin1(d.day),
                   Translated(text_group::kMonths, d.month), QString::fromLatin1(d.year)));
    QTest::mouseClick(Child(entry, "cmdNext"), Qt::LeftButton);
    auto* display = qobject_cast<DisplayWindow*>(FindWidget(DisplayWindowName(body)));
    QVERIFY(display);
    QCOMPARE(Child<QLabel>(display, d.sign)->text(), sign);
    // A screen reader reads this description from the Exit button, so both the German sign and the
    // German paragraph must be in it.
    const QString spoken = Child(display, "cmdExit")->accessibleDescription().simplified();
    QVERIFY2(spoken.contains(sign) && spoken.contains(paragraph), qPrintable(spoken));
    // The \b boundaries match the English sign only as a whole word, so a longer word that merely
    // contains it does not count.
    const QRegularExpression english(
        QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(englishSign)));
    QVERIFY2(!spoken.contains(english), qPrintable(spoken));
}

// Builds the application object and runs every private slot, once per data row. The moc include is
// needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(DisplayWindowTest)
#include "display_window_test.moc"
