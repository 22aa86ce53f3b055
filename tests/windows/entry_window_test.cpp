// The entry window: its design for each body, the lists, the name filter,
// its Enter and Esc rules, Find's refusals and its handover to the display
// window, and where its links and menu items lead.
#include <QAction>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRawFont>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <array>

#include "body_oracle.h"
#include "bounded_waits.h"
#include "design_oracle.h"
#include "engine/catalogue.h"
#include "engine/sign_table.h"
#include "per_body.h"
#include "shell/services/translations.h"
#include "test_desktop.h"
#include "ways_in.h"
#include "window_test_support.h"
#include "windows/kit/program_language.h"
#include "windows/kit/translated.h"
#include "windows/name_filter.h"

using namespace zel;
using namespace zel::test;
using namespace zel::test::oracle;

namespace {

// The designed layout of each entry window, in twips.
struct DesignedEntry {
    BodyId body;
    int clientWidth, clientHeight;
    int frame2Top, frame1Top, frame1Height, picture1Top, cmdNextTop;
    std::array<int, 4> label3;
    int frame5Top;
    std::array<int, 4> cmdExit;
    std::array<int, 4> link;
    const char* linkName;
    const char* linkText;
    const char* findItem;
};

constexpr auto kDesigned = PerBody<DesignedEntry>({
    {BodyId::Ceres,
     7260,
     5475,
     120,
     720,
     3735,
     1320,
     3000,
     {240, 180, 6735, 975},
     4560,
     {6000, 240, 1140, 465},
     {120, 160, 5745, 615},
     "lblCobrand",
     kCoBrand,
     "mnuFindMotheringSign"},
    {BodyId::Eris,
     7260,
     5055,
     0,
     600,
     3615,
     1200,
     2880,
     {120, 360, 6975, 615},
     4200,
     {6120, 195, 1020, 465},
     {120, 120, 5985, 615},
     "lblFullBrand",
     kFullBrand,
     "mnuFindSexualitySign"},
    {BodyId::Juno,
     7245,
     5085,
     0,
     600,
     3615,
     1200,
     2880,
     {120, 140, 6975, 975},
     4200,
     {5880, 240, 1260, 465},
     {120, 160, 5745, 615},
     "lblFullBrand",
     kFullBrand,
     "mnuFindSoulmateSign"},
    {BodyId::Quaoar,
     7260,
     5055,
     0,
     600,
     3615,
     1200,
     2880,
     {120, 240, 6975, 735},
     4200,
     {6120, 240, 1020, 465},
     {120, 120, 5985, 615},
     "lblFullBrand",
     kFullBrand,
     "mnuFindSexualitySign"},
    {BodyId::Sedna,
     7260,
     5055,
     0,
     600,
     3615,
     1200,
     2880,
     {120, 360, 6975, 735},
     4200,
     {6120, 240, 1020, 465},
     {120, 120, 5985, 615},
     "lblCobrand",
     kCoBrandWide,
     "mnuFindSexualitySign"},
    {BodyId::Vesta,
     7260,
     5055,
     0,
     600,
     3615,
     1200,
     2880,
     {143, 120, 6975, 975},
     4200,
     {5880, 240, 1260, 465},
     {120, 165, 5745, 615},
     "lblCobrand",
     kCoBrand,
     "mnuFindSexualitySign"},
});

QString LinkText(BodyId body) {
    return QString::fromUtf8(kDesigned[static_cast<std::size_t>(body)].linkText);
}

QString LinkPage(BodyId body) {
    return QString::fromLatin1(kDesigned[static_cast<std::size_t>(body)].linkName) ==
                   QLatin1String("lblCobrand")
               ? QStringLiteral("co-brand")
               : QStringLiteral("fully-branded");
}

QRect PxOf(const std::array<int, 4>& r) { return zel::test::PxOf(r[0], r[1], r[2], r[3]); }

}  // namespace

class EntryWindowTest : public QObject {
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
    void lists_data();
    void lists();
    void keyboardOrder_data();
    void keyboardOrder();
    void typeAheadInTheLists_data();
    void typeAheadInTheLists();
    void nameFilter_data();
    void nameFilter();
    void nameFilterLeavesEditingKeys();
    void nameBoxKeysAndMenuAgree_data();
    void nameBoxKeysAndMenuAgree();
    void nameFilterOnComposedText_data();
    void nameFilterOnComposedText();
    void nameFilterOnEveryWayIn_data();
    void nameFilterOnEveryWayIn();
    void nameFilterOnEveryWayInUnderX();
    void nameFilterLeavesEditingKeysUnderX();
    void languageLettersAreDrawn_data();
    void languageLettersAreDrawn();
    void nameFilterInTheUsersLanguage_data();
    void nameFilterInTheUsersLanguage();
    void nameFilterInTheUsersLanguageUnderX();
    void nameBoxHoldsItsLengthInLetters_data();
    void nameBoxHoldsItsLengthInLetters();
    void nameBoxHoldsItsLengthInLettersUnderX();
    void nameFilterKeyByKeyInTheUsersLanguage_data();
    void nameFilterKeyByKeyInTheUsersLanguage();
    void nameFilterOnKeyboardKeys_data();
    void nameFilterOnKeyboardKeys();
    void nameFilterOnKeyboardKeysUnderX();
    void findTakesTheLanguagesCapitals();
    void nameBoxMenuInTheUsersLanguage_data();
    void nameBoxMenuInTheUsersLanguage();
    void enterAndEscape_data();
    void enterAndEscape();
    void findRefusals_data();
    void findRefusals();
    void findHandsOver_data();
    void findHandsOver();
    void closingShowsHomePanel_data();
    void closingShowsHomePanel();
    void linksAndMenuItems_data();
    void linksAndMenuItems();
    void menuStructure_data();
    void menuStructure();
};

// ------------------------------------------------------------------ design

void EntryWindowTest::controls_data() {
    AddControlColumns();
    for (BodyId body : kAllBodies) {
        const BodyProfile& profile = GetBodyProfile(body);
        auto row = [body](const QString& name, const char* kind, const QString& text, double points,
                          bool bold, bool underline) {
            AddControlRow(body, name, kind, text, points, bold, underline);
        };
        row("Frame2", "QFrame", {}, 0, false, false);
        row("Label61", "QLabel", kBodyBanner, 9, true, true);
        row("Frame1", "QFrame", {}, 0, false, false);
        row("Label3", "QLabel", Text(profile.entryDescription), 8.25, true, false);
        row("Picture1", "QFrame", {}, 0, false, false);
        row("Label1", "QLabel", "Name", 8.25, true, true);
        row("txtName", "QLineEdit", "", 8.25, true, false);
        row("Label2", "QLabel", "Date Of Birth", 8.25, true, true);
        row("Label5", "QLabel", "Date", 8.25, false, true);
        row("Label7", "QLabel", "Month", 8.25, false, true);
        row("Label6", "QLabel", "Year", 8.25, false, true);
        row("cboDate", "QComboBox", {}, 8.25, true, false);
        row("cboMonth", "QComboBox", {}, 8.25, true, false);
        row("cboYear", "QComboBox", {}, 8.25, true, false);
        row("cmdNext", "QPushButton", Text(profile.findCaption), 9, true, false);
        row("Frame5", "QFrame", {}, 0, false, false);
        row(QString::fromLatin1(kDesigned[static_cast<std::size_t>(body)].linkName), "QLabel",
            LinkText(body), 8.25, true, true);
        row("cmdExit", "QPushButton", "&Exit", 8.25, true, false);
    }
}

void EntryWindowTest::controls() {
    QFETCH(BodyId, body);

    FakeHost host;
    EntryWindow* entry = OpenEntry(host, body);
    QVERIFY(entry);
    ZEL_CHECK(CheckDesignedControl(entry));
}

void EntryWindowTest::identityAndSize_data() {
    AddIdentityColumns();
    for (const DesignedEntry& d : kDesigned)
        QTest::newRow(qPrintable(BodyName(d.body)))
            << d.body << QStringLiteral("frm%1AstrologyMain").arg(BodyName(d.body))
            << PxOf(0, 0, d.clientWidth, d.clientHeight).size();
}

void EntryWindowTest::identityAndSize() {
    QFETCH(BodyId, body);
    QFETCH(QSize, client);

    FakeHost host;
    EntryWindow* entry = OpenEntry(host, body);
    QVERIFY(entry);
    ZEL_CHECK(CheckIdentityAndSize(entry, body, EntryWindowName));
    for (const char* panel : {"Frame2", "Frame1", "Frame5"})
        QCOMPARE(Child(entry, panel)->width(), client.width());
}

void EntryWindowTest::designedGeometry_data() {
    AddGeometryColumns();
    for (const DesignedEntry& d : kDesigned) {
        auto row = [&](const QString& name, QRect rect) { AddGeometryRow(d.body, name, rect); };
        row("Frame2", PxOf(0, d.frame2Top, d.clientWidth, 615));
        row("Frame1", PxOf(0, d.frame1Top, d.clientWidth, d.frame1Height));
        row("Label3", PxOf(d.label3));
        row("Picture1", PxOf(600, d.picture1Top, 6015, 1575));
        row("cmdNext", PxOf(600, d.cmdNextTop, 6015, 615));
        row("Frame5", PxOf(0, d.frame5Top, d.clientWidth, 855));
        row("cmdExit", PxOf(d.cmdExit));
        row(QString::fromLatin1(d.linkName), PxOf(d.link));
        // The same for every body, relative to their panels.
        row("Label61", PxOf(120, 120, 7080, 435));
        row("txtName", PxOf(1680, 240, 3735, 375));
    }
}

void EntryWindowTest::designedGeometry() {
    QFETCH(BodyId, body);

    FakeHost host;
    EntryWindow* entry = OpenEntry(host, body);
    QVERIFY(entry);
    ZEL_CHECK(CheckGeometry(entry));
}

// Colours as designed, read from the rendered window.
void EntryWindowTest::colours_data() {
    AddColourColumns();  // the colour: #RRGGBB, or "face" for the button face

    struct Scheme {
        BodyId body;
        const char *panels, *middle, *input, *field, *buttons, *linkBackground;
    };
    constexpr auto schemes = PerBody<Scheme>({
        {BodyId::Ceres, "#3ebdee", "#804040", "#3ebdee", "#3ebdee", "#808080", "face"},
        {BodyId::Eris, "#e0e0e0", "#e0e0e0", "#808080", "#e0e0e0", "#e0e0e0", "#e0e0e0"},
        {BodyId::Juno, "#ffe0c0", "#400040", "#0000ff", "#ffe0c0", "#e0e0e0", "face"},
        {BodyId::Quaoar, "#ff80ff", "#ff80ff", "#ffc0c0", "#ff80ff", "#e0e0e0", "#ff80ff"},
        {BodyId::Sedna, "#0000c0", "#ffe0c0", "#ffe0c0", "#ffe0c0", "#e0e0e0", "#0000c0"},
        {BodyId::Vesta, "#dcce81", "#dcce81", "#ff80ff", "#dcce81", "#808080", "face"},
    });
    for (const Scheme& s : schemes) {
        const QString b = BodyName(s.body);
        auto row = [&](const char* name, const char* colour) {
            QTest::newRow(Row(b, QString::fromLatin1(name)))
                << s.body << QString::fromLatin1(name) << QString::fromLatin1(colour);
        };
        row("Frame2", s.panels);
        row("Frame5", s.panels);
        row("Frame1", s.middle);
        row("Picture1", s.input);
        row("txtName", s.field);
        row("cmdNext", s.buttons);
        row("cmdExit", s.buttons);
        row(kDesigned[static_cast<std::size_t>(s.body)].linkName, s.linkBackground);
    }
}

void EntryWindowTest::colours() {
    QFETCH(BodyId, body);
    QFETCH(QString, name);
    QFETCH(QString, colour);

    FakeHost host;
    EntryWindow* entry = OpenEntry(host, body);
    QVERIFY(entry);
    auto* control = entry->findChild<QWidget*>(name);
    QVERIFY(control);
    // A point clear of borders and text: near the bottom right corner.
    const QPoint corner(control->width() - 5, control->height() - 4);
    ZEL_CHECK(CheckPaintedColour(entry, control, corner, colour));
}

void EntryWindowTest::textColours_data() {
    AddColourColumns();

    struct Scheme {
        BodyId body;
        const char *banner, *field, *captions, *description, *link;
    };
    constexpr auto schemes = PerBody<Scheme>({
        {BodyId::Ceres, "#800000", "#800000", "#000000", "#80ffff", "#0000ff"},
        {BodyId::Eris, "#000080", "#0000ff", "#0000ff", "#0000ff", "#000080"},
        {BodyId::Juno, "#ff00ff", "#0000ff", "#ffe0c0", "#ffe0c0", "#0000ff"},
        {BodyId::Quaoar, "#000080", "#0000ff", "#0000ff", "#0000ff", "#000080"},
        {BodyId::Sedna, "#ffe0c0", "#0000ff", "#0000ff", "#0000ff", "#ffe0c0"},
        {BodyId::Vesta, "#ff00ff", "#ff00ff", "#423f13", "#400000", "#0000ff"},
    });
    for (const Scheme& s : schemes) {
        const QString b = BodyName(s.body);
        auto row = [&](const char* name, const char* colour) {
            QTest::newRow(Row(b, QString::fromLatin1(name)))
                << s.body << QString::fromLatin1(name) << QString::fromLatin1(colour);
        };
        row("Label61", s.banner);
        row("txtName", s.field);
        row("cboDate", s.field);
        row("cboYear", s.field);
        for (const char* caption : {"Label1", "Label2", "Label5", "Label7", "Label6"})
            row(caption, s.captions);
        row("Label3", s.description);
        row(kDesigned[static_cast<std::size_t>(s.body)].linkName, s.link);
    }
}

void EntryWindowTest::textColours() {
    QFETCH(BodyId, body);

    FakeHost host;
    EntryWindow* entry = OpenEntry(host, body);
    QVERIFY(entry);
    ZEL_CHECK(CheckTextColour(entry));
}

// ------------------------------------------------------------------- lists

void EntryWindowTest::lists_data() {
    QTest::addColumn<BodyId>("body");
    QTest::addColumn<int>("firstYear");
    QTest::addColumn<int>("lastYear");
    constexpr auto years = PerBody<std::array<int, 2>>(
        {{1930, 2012}, {1900, 2040}, {1930, 2012}, {1946, 2016}, {1900, 2022}, {1930, 2012}});
    for (BodyId body : kAllBodies) {
        const auto [first, last] = years[static_cast<std::size_t>(body)];
        QTest::newRow(qPrintable(BodyName(body))) << body << first << last;
    }
}

void EntryWindowTest::lists() {
    QFETCH(BodyId, body);
    QFETCH(int, firstYear);
    QFETCH(int, lastYear);

    FakeHost host;
    EntryWindow* entry = OpenEntry(host, body);
    QVERIFY(entry);
    auto* days = Child<QComboBox>(entry, "cboDate");
    auto* months = Child<QComboBox>(entry, "cboMonth");
    auto* years = Child<QComboBox>(entry, "cboYear");

    QCOMPARE(days->count(), 31);
    for (int day = 1; day <= 31; ++day) QCOMPARE(days->itemText(day - 1), QString::number(day));
    const QStringList monthNames = {"January",   "February", "March",    "April",
                                    "May",       "June",     "July",     "August",
                                    "September", "October",  "November", "December"};
    QCOMPARE(months->count(), 12);
    for (int m = 0; m < 12; ++m) QCOMPARE(months->itemText(m), monthNames[m]);
    QCOMPARE(years->count(), lastYear - firstYear + 1);
    for (int i = 0; i < years->count(); ++i)
        QCOMPARE(years->itemText(i), QString::number(firstYear + i));

    QCOMPARE(days->currentText(), QStringLiteral("1"));
    QCOMPARE(months->currentText(), QStringLiteral("January"));
    QCOMPARE(years->currentText(), QString::number(firstYear));
    QCOMPARE(Child<QLineEdit>(entry, "txtName")->text(), QString());

    // Pick-only, and named for assistive tools by the captions beside them.
    for (QComboBox* list : {days, months, years}) QVERIFY(!list->isEditable());
    QCOMPARE(Child(entry, "txtName")->accessibleName(), QStringLiteral("Name"));
    QCOMPARE(days->accessibleName(), QStringLiteral("Date"));
    QCOMPARE(months->accessibleName(), QStringLiteral("Month"));
    QCOMPARE(years->accessibleName(), QStringLiteral("Year"));
}

// ---------------------------------------------------------------- keyboard

void EntryWindowTest::keyboardOrder_data() {
    QTest::addColumn<FakeHost::Frames>("frames");
    QTest::newRow("top-level") << FakeHost::Frames::TopLevel;
    QTest::newRow("mdi") << FakeHost::Frames::Mdi;
}

void EntryWindowTest::keyboardOrder() {
    QFETCH(FakeHost::Frames, frames);

    FakeHost host(frames);
    EntryWindow* entry = OpenEntry(host, BodyId::Juno);
    QVERIFY(entry);
    ZEL_TRY_COMPARE(QApplication::focusWidget(), Child(entry, "txtName"));
    for (const char* next : {"cboDate", "cboMonth", "cboYear", "cmdNext", "cmdExit"}) {
        PressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Child(entry, next));
    }
    for (const char* previous : {"cmdNext", "cboYear"}) {
        PressKey(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), Child(entry, previous));
    }
}

// Typing in a list picks an item by how its text begins, whatever the case.
// The first key searches from the item after the one shown, round to the
// top; keys that follow within the keyboard's pause add to the text and
// search on from the item just picked; text that no item begins with
// changes nothing. Each entry of `typed` is typed in one go, with a pause
// before the next.
void EntryWindowTest::typeAheadInTheLists_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("picked");

    const auto row = [](const char* name, const char* list, const char* from,
                        const QStringList& typed, const char* picked) {
        QTest::newRow(name) << QString::fromLatin1(list) << QString::fromLatin1(from) << typed
                            << QString::fromLatin1(picked);
    };
    row("1 at 1 gives 10", "cboDate", "1", {"1"}, "10");
    row("j at January gives June", "cboMonth", "January", {"j"}, "June");
    row("jul at January", "cboMonth", "January", {"jul"}, "July");
    row("J, pause, J steps on", "cboMonth", "January", {"J", "J"}, "July");
    row("19 at 1930 gives 1931", "cboYear", "1930", {"19"}, "1931");
    row("1975 at 1930", "cboYear", "1930", {"1975"}, "1975");
    row("1975 at 1975, round the list", "cboYear", "1975", {"1975"}, "1975");
    row("1, pause, 9 starts anew", "cboYear", "1930", {"1", "9"}, "1931");
    row("x begins no item", "cboYear", "1930", {"x"}, "1930");
}

void EntryWindowTest::typeAheadInTheLists() {
    QFETCH(QString, list);
    QFETCH(QString, from);
    QFETCH(QStringList, typed);
    QFETCH(QString, picked);

    FakeHost host;
    EntryWindow* entry = OpenEntry(host, BodyId::Ceres);
    QVERIFY(entry);
    auto* box = Child<QComboBox>(entry, qPrintable(list));
    QVERIFY(Pick(box, from));
    box->setFocus(Qt::TabFocusReason);
    ZEL_TRY_COMPARE(QApplication::focusWidget(), box);
    for (qsizetype burst = 0; burst < typed.size(); ++burst) {
        if (burst > 0) QTest::qWait(QApplication::keyboardInputInterval() + 100);
        QTest::keyClicks(box, typed[burst]);
    }
    QCOMPARE(box->currentText(), picked);
}

void EntryWindowTest::nameFilter_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("message");

    const int none = Qt::NoModifier;
    QTest::newRow("small letter") << "" << int(Qt::Key_A) << "a" << none << "A"
                                  << "";
    QTest::newRow("small z") << "AB" << int(Qt::Key_Z) << "z" << none << "ABZ"
                             << "";
    QTest::newRow("capital letter") << "" << int(Qt::Key_Q) << "Q" << none << "Q"
                                    << "";
    QTest::newRow("space") << "AB" << int(Qt::Key_Space) << " " << none << "AB "
                           << "";
    QTest::newRow("Backspace") << "AB" << int(Qt::Key_Backspace) << "\b" << none << "A"
                               << "";
    QTest::newRow("digit") << "AB" << int(Qt::Key_5) << "5" << none << "AB" << kOnlyLetters;
    QTest::newRow("hyphen") << "AB" << int(Qt::Key_Minus) << "-" << none << "AB" << kOnlyLetters;
    QTest::newRow("opening square bracket")
        << "AB" << int(Qt::Key_BracketLeft) << "[" << none << "AB" << kOnlyLetters;
    QTest::newRow("backquote between Z and a")
        << "AB" << int(Qt::Key_QuoteLeft) << "`" << none << "AB" << kOnlyLetters;
    QTest::newRow("accented letter")
        << "AB" << int(Qt::Key_Eacute) << QString(QChar(0xE9)) << none << "AB" << kOnlyLetters;
    QTest::newRow("letter outside Latin-1")
        << "AB" << int(Qt::Key_unknown) << QString(QChar(0x0416)) << none << "AB" << kOnlyLetters;
    QTest::newRow("Ctrl+C reaches the box as a control character")
        << "AB" << int(Qt::Key_C) << "\x03" << int(Qt::ControlModifier) << "AB" << kOnlyLetters;
    QTest::newRow("Alt with a letter is no character")
        << "AB" << int(Qt::Key_K) << "k" << int(Qt::AltModifier) << "AB"
        << "";
    // X's Delete carries a control character, which is no typed character
    // either: the box is left to delete (and at its end deletes nothing).
    QTest::newRow("Delete, with the text X gives it")
        << "AB" << int(Qt::Key_Delete) << "\x7f" << none << "AB"
        << "";
}

void EntryWindowTest::nameFilter() {
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(QString, after);
    QFETCH(QString, message);

    FakeHost host;
    EntryWindow* entry = OpenEntry(host, BodyId::Ceres);
    QVERIFY(entry);
    auto* txtName = Child<QLineEdit>(entry, "txtName");
    txtName->setText(before);
    ZEL_TRY_COMPARE(QApplication::focusWidget(), txtName);

    const auto mods = Qt::KeyboardModifiers(modifiers);
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(txtName, &press);
    QApplication::sendEvent(txtName, &release);

    QCOMPARE(txtName->text(), after);
    if (message.isEmpty()) {
        QVERIFY(host.messages.shown.isEmpty());
    } else {
        QCOMPARE(host.messages.Texts(), QStringList{message});
        QCOMPARE(host.messages.shown.first().icon, MessageBoxes::Icon::Information);
        QCOMPARE(host.messages.shown.first().parent.data(), entry);
    }
    QVERIFY(entry->isVisible());
}

// Typing runs through the filter character by character; keys without a
// character move the cursor as usual.
void EntryWindowTest::nameFilterLeavesEditingKeys() {
    FakeHost host;
    EntryWindow* entry = OpenEntry(host, BodyId::Vesta);
    QVERIFY(entry);
    auto* txtName = Child<QLineEdit>(entry, "txtName");
    ZEL_TRY_COMPARE(QApplication::focusWidget(), txtName);

    QTest::keyClicks(txtName, "ann marie");
    QCOMPARE(txtName->text(), QStringLiteral("ANN MARIE"));
    QTest::keyClick(txtName, Qt::Key_Home);
    QTest::keyClick(txtName, Qt::Key_Right);
    QTest::keyClicks(txtName, "o");
    QCOMPARE(txtName->text(), QStringLiteral("AONN MARIE"));
    // Under X, Delete comes from the X server, as a user's does: its event
    // carries the text U+007F, where a test tool's carries none.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        ZEL_CHECK(PressOnTheXServer(QStringLiteral("Delete")));
    else
        QTest::keyClick(txtName, Qt::Key_Delete);
    ZEL_TRY_COMPARE(txtName->text(), QStringLiteral("AON MARIE"));
    QTest::keyClick(txtName, Qt::Key_End);
    QTest::keyClick(txtName, Qt::Key_Backspace);
    QCOMPARE(txtName->text(), QStringLiteral("AON MARI"));
    QVERIFY(host.messages.shown.isEmpty());
}

// Dead keys and compose sequences reach the box through the input method;
// what they commit is typed text too.
void EntryWindowTest::nameFilterOnComposedText_data() {
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("small letter") << "a"
                                  << "ABA" << QStringList{};
    QTest::newRow("accented letter") << QString(QChar(0xE9)) << "AB" << QStringList{kOnlyLetters};
    QTest::newRow("letters and a digit, one message") << "xy1z"
                                                      << "ABXYZ" << QStringList{kOnlyLetters};
    QTest::newRow("composition still going on") << ""
                                                << "AB" << QStringList{};
}

void EntryWindowTest::nameFilterOnComposedText() {
    QFETCH(QString, commit);
    QFETCH(QString, after);
    QFETCH(QStringList, messages);

    FakeHost host;
    EntryWindow* entry = OpenEntry(host, BodyId::Juno);
    QVERIFY(entry);
    auto* txtName = Child<QLineEdit>(entry, "txtName");
    txtName->setText(QStringLiteral("AB"));
    ZEL_TRY_COMPARE(QApplication::focusWidget(), txtName);

    QInputMethodEvent event(commit.isEmpty() ? QStringLiteral("e") : QString(), {});
    event.setCommitString(commit);
    QApplication::sendEvent(txtName, &event);

    QCOMPARE(txtName->text(), after);
    QCOMPARE(host.messages.Texts(), messages);
}

namespace {

// The copies of this test under X run as a test of their own,
// entry_window_test_under_x, each with its own time: a fault that fails
// rows here fails them there too, and the two together would take twice as
// long as either.
bool CheckCopyUnderXHere(const QStringList& arguments) {
    if (qEnvironmentVariableIsSet("ZEL_TEST_UNDER_X_APART")) {
        QTest::qSkip("runs as entry_window_test_under_x", __FILE__, __LINE__);
        return false;
    }
    return CheckCopyUnderX(arguments);
}

// What the program puts into the name box before the user does: no name the
// filter would let through.
const QString kSetName = QStringLiteral("ZO\u00CB-ANN");

}  // namespace

// Whatever way text reaches the name box, the box takes its letters as
// capitals and its blanks, and the filter's message says once that it left
// the rest out. Ctrl+V is a key like Ctrl+C: the box refuses it as a control
// character, with the message, and pastes nothing. The text goes in amid a
// name that the program set, which stays as it was set. What went in can be
// taken back: Undo gives the name as it was before.
void EntryWindowTest::nameFilterOnEveryWayIn_data() {
    QTest::addColumn<WayIn>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("messages");

    struct Content {
        const char* name;
        QString text;
        QString kept;
        QStringList messages;
    };
    const QList<Content> contents = {
        {"small letters and a blank", QStringLiteral("ann lee"), QStringLiteral("ANN LEE"), {}},
        {"digits and punctuation",
         QStringLiteral("ann-1 lee."),
         QStringLiteral("ANN LEE"),
         {kOnlyLetters}},
        {"other scripts",
         QStringLiteral("Zo\u00EB \u540D\u524D"),
         QStringLiteral("ZO "),
         {kOnlyLetters}},
        {"a line break and a tab",
         QStringLiteral("ann\nlee\t"),
         QStringLiteral("ANNLEE"),
         {kOnlyLetters}},
    };
    for (const WayIn way : kAllWaysIn) {
        for (const Content& content : contents) {
            const bool refused = way == WayIn::CtrlV;
            QTest::addRow("%s, %s", WayInName(way), content.name)
                << way << content.text
                << (refused ? kSetName : kSetName.left(2) + content.kept + kSetName.mid(2))
                << (refused ? QStringList{kOnlyLetters} : content.messages);
        }
    }
}

void EntryWindowTest::nameFilterOnEveryWayIn() {
    QFETCH(WayIn, way);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(QStringList, messages);
    if (const QString unavailable = WayInUnavailable(way); !unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));

    FakeHost host;
    EntryWindow* entry = OpenEntry(host, BodyId::Sedna);
    QVERIFY(entry);
    auto* txtName = Child<QLineEdit>(entry, "txtName");
    ZEL_TRY_COMPARE(QApplication::focusWidget(), txtName);
    txtName->setText(kSetName);
    txtName->setCursorPosition(2);

    ZEL_CHECK(PutIn(txtName, way, text));
    // What the filter let through of a paste or a drop goes in from the
    // event loop.
    ZEL_TRY_COMPARE(txtName->text(), after);
    ZEL_TRY_COMPARE(host.messages.Texts(), messages);
    QVERIFY(entry->isVisible());
    QCOMPARE(txtName->isUndoAvailable(), after != kSetName);
    txtName->undo();
    QCOMPARE(txtName->text(), kSetName);
}

namespace {

// Where a row of the name box's keys and menu starts: the program has set
// "ZOE", the user has typed " ann" after it; then, for some rows, undone
// that or selected everything.
enum class NameBoxStart { Typed, Undone, Selected };

}  // namespace

Q_DECLARE_METATYPE(NameBoxStart)

// The name box's keys and its menu tell one story. A key with Ctrl types a
// control character, which the box refuses as no letter, with the filter's
// message, and which changes nothing: not the text, the selection or the
// clipboard. The menu names no key beside its items, and each item does
// what it says. Delete, a key the box leaves to editing, deletes either way.
void EntryWindowTest::nameBoxKeysAndMenuAgree_data() {
    QTest::addColumn<QString>("item");  // the menu item's name; none for a key
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("keyText");  // what the X server gives the key
    QTest::addColumn<NameBoxStart>("start");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("refused");

    const int ctrl = Qt::ControlModifier;
    const QString kTyped = QStringLiteral("ZOE ANN");
    const QString kClipboard = QStringLiteral("zed");
    const auto key = [&](const char* name, int k, int modifiers, char16_t text,
                         NameBoxStart start) {
        const QString selected = start == NameBoxStart::Selected ? kTyped : QString();
        QTest::newRow(name) << QString() << k << modifiers << QString(QChar(text)) << start
                            << (start == NameBoxStart::Undone ? QStringLiteral("ZOE") : kTyped)
                            << selected << kClipboard << true;
    };
    const auto item = [&](const char* name, const char* action, NameBoxStart start,
                          const QString& after, const QString& selected, const QString& clipboard) {
        QTest::newRow(name) << QString::fromLatin1(action) << 0 << 0 << QString() << start << after
                            << selected << clipboard << false;
    };
    key("Ctrl+Z refused", Qt::Key_Z, ctrl, 0x1A, NameBoxStart::Typed);
    item("the menu's Undo", "edit-undo", NameBoxStart::Typed, "ZOE", "", kClipboard);
    key("Ctrl+Shift+Z refused", Qt::Key_Z, ctrl | Qt::ShiftModifier, 0x1A, NameBoxStart::Undone);
    key("Ctrl+Y refused", Qt::Key_Y, ctrl, 0x19, NameBoxStart::Undone);
    item("the menu's Redo", "edit-redo", NameBoxStart::Undone, kTyped, "", kClipboard);
    key("Ctrl+A refused", Qt::Key_A, ctrl, 0x01, NameBoxStart::Typed);
    item("the menu's Select All", "select-all", NameBoxStart::Typed, kTyped, kTyped, kClipboard);
    key("Ctrl+C refused", Qt::Key_C, ctrl, 0x03, NameBoxStart::Selected);
    item("the menu's Copy", "edit-copy", NameBoxStart::Selected, kTyped, kTyped, kTyped);
    key("Ctrl+X refused", Qt::Key_X, ctrl, 0x18, NameBoxStart::Selected);
    item("the menu's Cut", "edit-cut", NameBoxStart::Selected, "", "", kTyped);
    key("Ctrl+V refused", Qt::Key_V, ctrl, 0x16, NameBoxStart::Typed);
    item("the menu's Paste", "edit-paste", NameBoxStart::Typed, kTyped + QStringLiteral("ZED"), "",
         kClipboard);
    QTest::newRow("the Delete key deletes")
        << QString() << int(Qt::Key_Delete) << 0 << QStringLiteral("\x7f") << NameBoxStart::Selected
        << ""
        << "" << kClipboard << false;
    item("the menu's Delete", "edit-delete", NameBoxStart::Selected, "", "", kClipboard);
}

void EntryWindowTest::nameBoxKeysAndMenuAgree() {
    QFETCH(QString, item);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, keyText);
    QFETCH(NameBoxStart, start);
    QFETCH(QString, after);
    QFETCH(QString, selected);
    QFETCH(QString, clipboard);
    QFETCH(bool, refused);

    FakeHost host;
    EntryWindow* entry = OpenEntry(host, BodyId::Ceres);
    QVERIFY(entry);
    auto* txtName = Child<QLineEdit>(entry, "txtName");
    ZEL_TRY_COMPARE(QApplication::focusWidget(), txtName);
    txtName->setText(QStringLiteral("ZOE"));
    ZEL_CHECK(PutIn(txtName, WayIn::Typed, QStringLiteral(" ann")));
    QCOMPARE(txtName->text(), QStringLiteral("ZOE ANN"));
    if (start == NameBoxStart::Undone) txtName->undo();
    if (start == NameBoxStart::Selected) txtName->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("zed"));

    if (item.isEmpty()) {
        SendKey(txtName, Qt::Key(key), Qt::KeyboardModifiers(modifiers), keyText);
    } else {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, txtName->rect().center(),
                                txtName->mapToGlobal(txtName->rect().center()));
        QApplication::sendEvent(txtName, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            QVERIFY2(!action->text().contains(QLatin1Char('\t')), qPrintable(action->text()));
            if (action->objectName() == item) chosen = action;
        }
        QVERIFY2(chosen != nullptr, "no such item");
        QVERIFY(chosen->isEnabled());
        chosen->trigger();
        menu->close();
    }

    ZEL_TRY_COMPARE(txtName->text(), after);
    QCOMPARE(txtName->selectedText(), selected);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    QCOMPARE(host.messages.Texts(), refused ? QStringList{kOnlyLetters} : QStringList{});
    QVERIFY(entry->isVisible());
}

// The same under X, where the middle button pastes the selection and the
// clipboard is the X server's.
void EntryWindowTest::nameFilterOnEveryWayInUnderX() {
    ZEL_CHECK(CheckCopyUnderXHere({QStringLiteral("nameFilterOnEveryWayIn")}));
}

// And the editing keys under X, with Delete pressed on the X server.
void EntryWindowTest::nameFilterLeavesEditingKeysUnderX() {
    ZEL_CHECK(CheckCopyUnderXHere({QStringLiteral("nameFilterLeavesEditingKeys")}));
}

// ------------------------------------------------- the name box in a language

namespace {

// The program's languages beyond English, as the name box knows them.
struct Language {
    const char* code;  // as the translation files name it
    QString message;   // "Please Enter only Letters" in it
    QString small;     // its letters beyond A to Z, small
    QString capitals;  // the same, as the box writes them
};

const QList<Language> kLanguages = {
    {"de", QStringLiteral("Bitte nur Buchstaben eingeben"),
     QStringLiteral("\u00E4\u00F6\u00FC\u00DF"), QStringLiteral("\u00C4\u00D6\u00DC\u1E9E")},
    // Swiss German writes no sharp s (see "a name with a sharp s" below).
    {"de_CH", QStringLiteral("Bitte nur Buchstaben eingeben"), QStringLiteral("\u00E4\u00F6\u00FC"),
     QStringLiteral("\u00C4\u00D6\u00DC")},
    {"fr", QStringLiteral("N'utilisez que des lettres"),
     QStringLiteral("\u00E0\u00E2\u00E7\u00E9\u00E8\u00EA\u00EB\u00EE\u00EF\u00F4\u00F9\u00FB\u00FC"
                    "\u00FF\u0153\u00E6"),
     QStringLiteral("\u00C0\u00C2\u00C7\u00C9\u00C8\u00CA\u00CB\u00CE\u00CF\u00D4\u00D9\u00DB\u00DC"
                    "\u0178\u0152\u00C6")},
    {"es", QStringLiteral("Escribe solo letras"),
     QStringLiteral("\u00E1\u00E9\u00ED\u00F1\u00F3\u00FA\u00FC"),
     QStringLiteral("\u00C1\u00C9\u00CD\u00D1\u00D3\u00DA\u00DC")},
    {"pt_BR", QStringLiteral("Por favor, digite s\u00F3 letras"),
     QStringLiteral("\u00E1\u00E2\u00E3\u00E0\u00E7\u00E9\u00EA\u00ED\u00F3\u00F4\u00F5\u00FA"),
     QStringLiteral("\u00C1\u00C2\u00C3\u00C0\u00C7\u00C9\u00CA\u00CD\u00D3\u00D4\u00D5\u00DA")},
    {"it", QStringLiteral("Inserisci solo lettere"),
     QStringLiteral("\u00E0\u00E8\u00E9\u00EC\u00F2\u00F9"),
     QStringLiteral("\u00C0\u00C8\u00C9\u00CC\u00D2\u00D9")},
    // No capitals: kana, small kana, the long-vowel and repeat marks and a
    // kanji stay as they are.
    {"ja",
     QStringLiteral("\u6587\u5B57\u3060\u3051\u3092\u5165\u529B\u3057\u3066\u304F\u3060"
                    "\u3055\u3044"),
     QStringLiteral("\u3042\u3083\u30A2\u30E3\u30FC\u3005\u5C71"),
     QStringLiteral("\u3042\u3083\u30A2\u30E3\u30FC\u3005\u5C71")},
    {"pl", QStringLiteral("Wpisuj tylko litery"),
     QStringLiteral("\u0105\u0107\u0119\u0142\u0144\u00F3\u015B\u017A\u017C"),
     QStringLiteral("\u0104\u0106\u0118\u0141\u0143\u00D3\u015A\u0179\u017B")},
    {"ru",
     QStringLiteral("\u0412\u0432\u043E\u0434\u0438\u0442\u0435 "
                    "\u0442\u043E\u043B\u044C\u043A\u043E \u0431\u0443\u043A\u0432\u044B"),
     QStringLiteral("\u0431\u0451\u0436\u0438\u0439\u0446\u0447\u0448\u0449\u044A\u044B\u044C\u044D"
                    "\u044E\u044F"),
     QStringLiteral("\u0411\u0401\u0416\u0418\u0419\u0426\u0427\u0428\u0429\u042A\u042B\u042C\u042D"
                    "\u042E\u042F")},
    // The dotted capital I is its own small letter to the box: Qt lowers it
    // to nothing else, and i is one of a to z.
    {"tr", QStringLiteral("L\u00FCtfen yaln\u0131zca harf girin"),
     QStringLiteral("\u00E7\u011F\u0130\u00F6\u015F\u00FC"),
     QStringLiteral("\u00C7\u011E\u0130\u00D6\u015E\u00DC")},
    // Arabic has no capitals: the box writes its letters, hamza's seats
    // and the final forms included, as they come.
    {"ar",
     QStringLiteral("\u064A\u064F\u0631\u062C\u0649 \u0625\u062F\u062E\u0627\u0644 "
                    "\u062D\u0631\u0648\u0641 \u0641\u0642\u0637"),
     QStringLiteral("\u0621\u0622\u0623\u0624\u0625\u0626\u0627\u0628\u0629\u062A\u062B\u062C\u062D"
                    "\u062E\u0630\u0636\u0638\u063A\u0642\u0649\u064A"),
     QStringLiteral("\u0621\u0622\u0623\u0624\u0625\u0626\u0627\u0628\u0629\u062A\u062B\u062C\u062D"
                    "\u062E\u0630\u0636\u0638\u063A\u0642\u0649\u064A")},
};

const Language& LanguageOf(const char* code) {
    for (const Language& language : kLanguages)
        if (qstrcmp(language.code, code) == 0) return language;
    qFatal("no language %s", code);
}

// The languages the test installs by name; English installs none.
QStringList DesktopLanguages(const QString& language) {
    return {language.isEmpty() ? QStringLiteral("en") : language};
}

bool HasTranslation(const QString& code) {
    return std::any_of(kLanguages.begin(), kLanguages.end(),
                       [&](const Language& language) { return code == language.code; });
}

// The program in a language: its translation where the program has one; the
// language alone, English texts written as it writes names, where it has
// none (yet).
struct ProgramIn {
    explicit ProgramIn(const QString& language) : translations(DesktopLanguages(language)) {
        if (translations.Language().isEmpty()) SetProgramLanguage(language);
    }
    ~ProgramIn() { SetProgramLanguage(QString()); }
    ProgramIn(const ProgramIn&) = delete;
    ProgramIn& operator=(const ProgramIn&) = delete;

    // "Please Enter only Letters" as the program in `language` shows it.
    QString OnlyLetters(const QString& language) const {
        if (language.isEmpty()) return QString::fromLatin1(kOnlyLetters);
        if (HasTranslation(language)) return LanguageOf(qPrintable(language)).message;
        return Translated(text_group::kValidation, kOnlyLettersMessage);
    }

    Translations translations;
};

}  // namespace

// The capitals of each language's letters beyond A to Z are drawn by the
// name box's font.
void EntryWindowTest::languageLettersAreDrawn_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("capitals");
    QTest::addColumn<QString>("smalls");
    QTest::newRow("English") << ""
                             << ""
                             << "";
    for (const Language& language : kLanguages)
        QTest::newRow(language.code) << language.code << language.capitals << language.small;
}

void EntryWindowTest::languageLettersAreDrawn() {
    QFETCH(QString, language);
    QFETCH(QString, capitals);
    QFETCH(QString, smalls);
    const Translations translations(DesktopLanguages(language));
    QCOMPARE(translations.Language(), language);

    FakeHost host;
    EntryWindow* entry = OpenEntry(host, BodyId::Ceres);
    QVERIFY(entry);
    auto* txtName = Child<QLineEdit>(entry, "txtName");
    ZEL_TRY_COMPARE(QApplication::focusWidget(), txtName);
    ZEL_CHECK(PutIn(txtName, WayIn::Typed, smalls));
    QCOMPARE(txtName->text(), capitals);
    QVERIFY(host.messages.shown.isEmpty());
    const QFont font = txtName->font();
    const QFontMetrics metrics(font);
    const QRawFont designFont = QRawFont::fromFont(font);
    for (const QChar capital : capitals) {
        QVERIFY2(metrics.inFontUcs4(capital.unicode()), qPrintable(QString(capital)));
        // The design's font itself, where it is DejaVu Sans, without a
        // stand-in, for the alphabets it is made for: capital sharp s
        // included. Kana and kanji come from a font of their own beside it.
        const QChar::Script script = capital.script();
        const bool alphabet = script == QChar::Script_Latin || script == QChar::Script_Greek ||
                              script == QChar::Script_Cyrillic;
        if (alphabet && designFont.familyName() == QLatin1String("DejaVu Sans"))
            QVERIFY2(designFont.supportsCharacter(capital), qPrintable(QString(capital)));
    }
}

namespace {

// Contents for the ways in, in a language: the text, what the box keeps of
// it between the two halves of the name the program set, and whether the
// language's message shows.
struct LanguageContent {
    const char* language;
    const char* name;
    QString text;
    QString kept;
    bool refused;
};

QList<LanguageContent> LanguageContents() {
    QList<LanguageContent> contents;
    for (const Language& language : kLanguages) {
        contents.append({language.code, "its letters, small and capital",
                         language.small + QLatin1Char(' ') + language.capitals,
                         language.capitals + QLatin1Char(' ') + language.capitals, false});
    }
    contents += {
        {"de", "a name, a comma and a digit", QStringLiteral("J\u00FCrgen Wei\u00DF, 2"),
         QStringLiteral("J\u00DCRGEN WEI\u1E9E "), true},
        {"fr", "a name with a hyphen", QStringLiteral("Ana\u00EFs Lef\u00E8vre-C\u0153ur"),
         QStringLiteral("ANA\u00CFS LEF\u00C8VREC\u0152UR"), true},
        {"es", "a name and a digit", QStringLiteral("\u00CD\u00F1igo N\u00FA\u00F1ez 3"),
         QStringLiteral("\u00CD\u00D1IGO N\u00DA\u00D1EZ "), true},
        {"ru", "a name, a hyphen and a digit",
         QStringLiteral("\u0410\u043D\u043D\u0430-\u041C\u0430\u0440\u0438\u044F "
                        "\u0401\u043B\u043A\u0438\u043D\u0430 2"),
         QStringLiteral("\u0410\u041D\u041D\u0410\u041C\u0410\u0420\u0418\u042F "
                        "\u0401\u041B\u041A\u0418\u041D\u0410 "),
         true},
        {"pt_BR", "a name and a full stop", QStringLiteral("Jo\u00E3o Guimar\u00E3es."),
         QStringLiteral("JO\u00C3O GUIMAR\u00C3ES"), true},
        // The names people write with these letters, as they are typed.
        {"de", "the name Juergen", QStringLiteral("J\u00FCrgen"), QStringLiteral("J\u00DCRGEN"),
         false},
        {"fr", "the name Helene", QStringLiteral("H\u00E9l\u00E8ne"),
         QStringLiteral("H\u00C9L\u00C8NE"), false},
        {"es", "the name Nunez", QStringLiteral("N\u00FA\u00F1ez"),
         QStringLiteral("N\u00DA\u00D1EZ"), false},
        {"pt_BR", "the name Joao", QStringLiteral("Jo\u00E3o"), QStringLiteral("JO\u00C3O"), false},
        {"it", "the name Nicolo", QStringLiteral("Nicol\u00F2"), QStringLiteral("NICOL\u00D2"),
         false},
        {"pl", "the name Lukasz Zolc", QStringLiteral("\u0141ukasz \u017B\u00F3\u0142\u0107"),
         QStringLiteral("\u0141UKASZ \u017B\u00D3\u0141\u0106"), false},
        {"ru", "the name Fyodor Shchukin",
         QStringLiteral("\u0424\u0451\u0434\u043E\u0440 \u0429\u0443\u043A\u0438\u043D"),
         QStringLiteral("\u0424\u0401\u0414\u041E\u0420 \u0429\u0423\u041A\u0418\u041D"), false},
        {"tr", "the name Gulsen Ozturk", QStringLiteral("G\u00FCl\u015Fen \u00D6zt\u00FCrk"),
         QStringLiteral("G\u00DCL\u015EEN \u00D6ZT\u00DCRK"), false},
        {"ar", "the name Fatima al-Zahraa",
         QStringLiteral(
             "\u0641\u0627\u0637\u0645\u0629 \u0627\u0644\u0632\u0647\u0631\u0627\u0621"),
         QStringLiteral(
             "\u0641\u0627\u0637\u0645\u0629 \u0627\u0644\u0632\u0647\u0631\u0627\u0621"),
         false},
        {"ar", "the name Mustafa Abd al-Rauf",
         QStringLiteral("\u0645\u0635\u0637\u0641\u0649 \u0639\u0628\u062F "
                        "\u0627\u0644\u0631\u0624\u0648\u0641"),
         QStringLiteral("\u0645\u0635\u0637\u0641\u0649 \u0639\u0628\u062F "
                        "\u0627\u0644\u0631\u0624\u0648\u0641"),
         false},
        {"ar", "a name, an Arabic comma and an Arabic digit",
         QStringLiteral("\u0639\u0644\u064A\u060C \u0663"), QStringLiteral("\u0639\u0644\u064A "),
         true},
        {"tr", "a name with the dotted capital I", QStringLiteral("\u0130lkay \u00C7a\u011F"),
         QStringLiteral("\u0130LKAY \u00C7A\u011E"), false},
        {"ja", "the name Yamada Hanako", QStringLiteral("\u5C71\u7530 \u82B1\u5B50"),
         QStringLiteral("\u5C71\u7530 \u82B1\u5B50"), false},
        // What a Japanese input method types for Space: a blank, written as
        // the box writes every blank.
        {"ja", "the name Yamada Hanako with the ideographic space",
         QStringLiteral("\u5C71\u7530\u3000\u82B1\u5B50"),
         QStringLiteral("\u5C71\u7530 \u82B1\u5B50"), false},
        // A Japanese input method types Latin letters full width, and a
        // foreign name's parts with a middle dot between them.
        {"ja", "full-width Latin letters", QStringLiteral("\uFF59\uFF41\uFF4D\uFF41\uFF44\uFF41"),
         QStringLiteral("\uFF39\uFF21\uFF2D\uFF21\uFF24\uFF21"), false},
        {"ja", "a katakana name with a middle dot",
         QStringLiteral("\u30B8\u30E7\u30F3\u30FB\u30B9\u30DF\u30B9"),
         QStringLiteral("\u30B8\u30E7\u30F3\u30B9\u30DF\u30B9"), true},
        // A kana and its voicing mark are one letter, as the language writes it.
        {"ja", "a voicing mark after its kana", QStringLiteral("\u304B\u3099\u3093"),
         QStringLiteral("\u304C\u3093"), false},
        // The names people of a language carry, whatever letters they are
        // written with, as the language writes them in capitals.
        {"de", "French names", QStringLiteral("ren\u00E9 andr\u00E9 h\u00E9l\u00E8ne"),
         QStringLiteral("REN\u00C9 ANDR\u00C9 H\u00C9L\u00C8NE"), false},
        {"de", "a name with a sharp s", QStringLiteral("ren\u00E9 m\u00FCller wei\u00DF"),
         QStringLiteral("REN\u00C9 M\u00DCLLER WEI\u1E9E"), false},
        {"fr", "German sharp s", QStringLiteral("Wei\u00DF"), QStringLiteral("WEI\u1E9E"), false},
        // Swiss German writes the sharp s as "ss", and "SS" in capitals.
        {"de_CH", "a name with a sharp s", QStringLiteral("ren\u00E9 m\u00FCller wei\u00DF"),
         QStringLiteral("REN\u00C9 M\u00DCLLER WEISS"), false},
        {"de_CH", "a capital sharp s", QStringLiteral("GRO\u1E9E"), QStringLiteral("GROSS"), false},
        {"de_CH", "the name Ruedi Faessler", QStringLiteral("Ruedi F\u00E4ssler"),
         QStringLiteral("RUEDI F\u00C4SSLER"), false},
        {"pt_BR", "a German name", QStringLiteral("Ana M\u00FCller"),
         QStringLiteral("ANA M\u00DCLLER"), false},
        {"es", "a Catalan name", QStringLiteral("Francesc Maci\u00E0"),
         QStringLiteral("FRANCESC MACI\u00C0"), false},
        // Turkish writes i as dotted capital I, dotless i as I.
        {"tr", "a Turkish name", QStringLiteral("ismail \u0131hlamur \u00E7a\u011Fr\u0131"),
         QStringLiteral("\u0130SMA\u0130L IHLAMUR \u00C7A\u011ERI"), false},
        {"tr", "dotted and dotless capitals", QStringLiteral("\u0130I"), QStringLiteral("\u0130I"),
         false},
        {"pl", "a Polish name", QStringLiteral("\u0142ukasz \u017Ad\u017Ab\u0142o"),
         QStringLiteral("\u0141UKASZ \u0179D\u0179B\u0141O"), false},
        // Greek capitals carry no accent, and the final sigma is a sigma.
        {"el", "a final sigma", QStringLiteral("\u03BD\u03AF\u03BA\u03BF\u03C2"),
         QStringLiteral("\u039D\u0399\u039A\u039F\u03A3"), false},
        // Scripts without capitals stay as they are, vowel marks included.
        {"ar", "Arabic letters and vowel marks",
         QStringLiteral("\u0645\u064F\u062D\u064E\u0645\u064E\u0651\u062F \u0639\u0644\u064A"),
         QStringLiteral("\u0645\u064F\u062D\u064E\u0645\u064E\u0651\u062F \u0639\u0644\u064A"),
         false},
        {"ja", "Japanese letters", QStringLiteral("\u5C71\u7530 \u30E6\u30FC\u30B3"),
         QStringLiteral("\u5C71\u7530 \u30E6\u30FC\u30B3"), false},
        {"de", "a letter beyond the Basic Multilingual Plane", QStringLiteral("\U00020B9F"),
         QStringLiteral("\U00020B9F"), false},
        // What is no letter in any language is refused: digits, emoji, a
        // mark of direction, a mark alone.
        {"tr", "a digit, an emoji and a mark of direction", QStringLiteral("ali 2\U0001F600\u200F"),
         QStringLiteral("AL\u0130 "), true},
        {"ar", "a mark of direction", QStringLiteral("\u200F\u0639\u0644\u064A"),
         QStringLiteral("\u0639\u0644\u064A"), true},
        {"de", "an accent alone", QStringLiteral(" \u0301ann"), QStringLiteral(" ANN"), true},
        // A mark that follows a letter in the box is that letter's.
        {"ar", "a vowel mark after the letter before it", QStringLiteral("\u064E"),
         QStringLiteral("\u064E"), false},
        // English keeps A to Z, and takes a decomposed letter apart as it
        // always did.
        {"", "German letters", QStringLiteral("J\u00FCrgen Wei\u00DF"), QStringLiteral("JRGEN WEI"),
         true},
        {"", "French letters", QStringLiteral("H\u00E9l\u00E8ne \u0153"), QStringLiteral("HLNE "),
         true},
        {"", "decomposed umlaut", QStringLiteral("Ju\u0308rgen"), QStringLiteral("JURGEN"), true},
        {"", "capital U with diaeresis", QStringLiteral("J\u00DCRGEN"), QStringLiteral("JRGEN"),
         true},
    };
    return contents;
}

}  // namespace

// In a translated program the letters of every script are letters too, taken
// as the program's language writes them in capitals, whatever way they come
// in; the message, in that language, shows once for what is no letter. A
// change the filter alters still goes in as a change of its own, which Undo
// takes back.
void EntryWindowTest::nameFilterInTheUsersLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<WayIn>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("refused");

    for (const WayIn way : kAllWaysIn) {
        for (const LanguageContent& content : LanguageContents()) {
            const bool refused = way == WayIn::CtrlV;
            QTest::addRow("%s, %s, %s", *content.language != '\0' ? content.language : "en",
                          WayInName(way), content.name)
                << QString::fromLatin1(content.language) << way << content.text
                << (refused ? kSetName : kSetName.left(2) + content.kept + kSetName.mid(2))
                << (refused || content.refused);
        }
    }
}

void EntryWindowTest::nameFilterInTheUsersLanguage() {
    QFETCH(QString, language);
    QFETCH(WayIn, way);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(bool, refused);
    if (const QString unavailable = WayInUnavailable(way); !unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));

    const ProgramIn program(language);
    if (HasTranslation(language)) QCOMPARE(program.translations.Language(), language);
    const QStringList messages = refused ? QStringList{program.OnlyLetters(language)}
                                         : QStringList{};
    FakeHost host;
    EntryWindow* entry = OpenEntry(host, BodyId::Vesta);
    QVERIFY(entry);
    auto* txtName = Child<QLineEdit>(entry, "txtName");
    ZEL_TRY_COMPARE(QApplication::focusWidget(), txtName);
    txtName->setText(kSetName);
    txtName->setCursorPosition(2);

    ZEL_CHECK(PutIn(txtName, way, text));
    ZEL_TRY_COMPARE(txtName->text(), after);
    ZEL_TRY_COMPARE(host.messages.Texts(), messages);
    QCOMPARE(txtName->isUndoAvailable(), after != kSetName);
    txtName->undo();
    QCOMPARE(txtName->text(), kSetName);
}

// The same under X, where the middle button pastes the selection.
void EntryWindowTest::nameFilterInTheUsersLanguageUnderX() {
    ZEL_CHECK(CheckCopyUnderXHere({QStringLiteral("nameFilterInTheUsersLanguage")}));
}

// The name box holds kLongestName letters as a reader counts them, a letter
// with its accents one, however many characters they take and whatever way
// they come in; what goes beyond is left out a whole letter at a time,
// without a message. English takes an accent apart from its letter.
void EntryWindowTest::nameBoxHoldsItsLengthInLetters_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<WayIn>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("refused");

    const QString decomposedU = QStringLiteral("U\u0308");
    const QString u = QStringLiteral("\u00DC");
    // E with a dot below and a grave: one letter, two characters in any form.
    const QString eDotGrave = QStringLiteral("E\u0323\u0300")
                                  .normalized(QString::NormalizationForm_C);
    const QString sixtyThreeA(kLongestName - 1, QLatin1Char('A'));
    struct Content {
        const char* language;
        const char* name;
        QString text;
        QString after;
        bool refused;
    };
    const QList<Content> contents = {
        {"de", "decomposed letters to the length", decomposedU.repeated(kLongestName),
         u.repeated(kLongestName), false},
        {"de", "decomposed letters beyond the length", decomposedU.repeated(kLongestName + 3),
         u.repeated(kLongestName), false},
        {"de", "the last letter decomposed", sixtyThreeA + decomposedU, sixtyThreeA + u, false},
        {"de", "the last letter one that no character holds alone", sixtyThreeA + eDotGrave + "B",
         sixtyThreeA + eDotGrave, false},
        {"de", "a letter beyond the length", sixtyThreeA + "AB", sixtyThreeA + "A", false},
        {"ja", "letters beyond the Basic Multilingual Plane",
         QStringLiteral("\U00020B9F").repeated(kLongestName + 1),
         QStringLiteral("\U00020B9F").repeated(kLongestName), false},
        {"", "decomposed letters", decomposedU.repeated(kLongestName),
         QString(kLongestName, QLatin1Char('U')), true},
        {"", "letters beyond the length", sixtyThreeA + "ab", sixtyThreeA + "A", false},
    };
    for (const WayIn way : kAllWaysIn) {
        if (way == WayIn::CtrlV) continue;  // refused whole, whatever its length
        for (const Content& content : contents) {
            QTest::addRow("%s, %s, %s", *content.language != '\0' ? content.language : "en",
                          WayInName(way), content.name)
                << QString::fromLatin1(content.language) << way << content.text << content.after
                << content.refused;
        }
    }
}

void EntryWindowTest::nameBoxHoldsItsLengthInLetters() {
    QFETCH(QString, language);
    QFETCH(WayIn, way);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(bool, refused);
    if (const QString unavailable = WayInUnavailable(way); !unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));

    const ProgramIn program(language);
    FakeHost host;
    EntryWindow* entry = OpenEntry(host, BodyId::Quaoar);
    QVERIFY(entry);
    auto* txtName = Child<QLineEdit>(entry, "txtName");
    ZEL_TRY_COMPARE(QApplication::focusWidget(), txtName);

    ZEL_CHECK(PutIn(txtName, way, text));
    ZEL_TRY_COMPARE(txtName->text(), after);
    ZEL_TRY_COMPARE(host.messages.Texts(),
                    refused ? QStringList{program.OnlyLetters(language)} : QStringList{});
    // Full, the box takes no more letters, and says nothing of it.
    ZEL_CHECK(PutIn(txtName, way, QStringLiteral("z")));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(txtName->text(), after);
    QCOMPARE(host.messages.shown.size(), refused ? 1 : 0);
}

// The same under X, where the middle button pastes the selection.
void EntryWindowTest::nameBoxHoldsItsLengthInLettersUnderX() {
    ZEL_CHECK(CheckCopyUnderXHere({QStringLiteral("nameBoxHoldsItsLengthInLetters")}));
}

// Typed a key at a time, each key that is no letter of the language shows
// its message once.
void EntryWindowTest::nameFilterKeyByKeyInTheUsersLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("messages");
    for (const Language& language : kLanguages) {
        QTest::addRow("%s, its letters, small and capital", language.code)
            << language.code << language.small + language.capitals
            << language.capitals + language.capitals << 0;
    }
    QTest::newRow("de, a name with a hyphen and a digit")
        << "de" << QStringLiteral("J\u00FCrgen-Wei\u00DF 2")
        << QStringLiteral("J\u00DCRGENWEI\u1E9E ") << 2;
    QTest::newRow("de_CH, a name with a sharp s")
        << "de_CH" << QStringLiteral("wei\u00DF 2") << QStringLiteral("WEISS ") << 1;
    QTest::newRow("fr, two marks")
        << "fr" << QStringLiteral("\u0153uvre? !") << QStringLiteral("\u0152UVRE ") << 2;
    QTest::newRow("en, German letters")
        << "" << QStringLiteral("J\u00FCrgen Wei\u00DF") << QStringLiteral("JRGEN WEI") << 2;
    // Arabic types its vowel marks and shadda with keys of their own, each
    // after its letter; a mark that follows no letter is refused.
    QTest::newRow("ar, a name with its vowel marks")
        << "ar" << QStringLiteral("\u0645\u064F\u062D\u064E\u0645\u064E\u0651\u062F")
        << QStringLiteral("\u0645\u064F\u062D\u064E\u0645\u064E\u0651\u062F") << 0;
    QTest::newRow("ar, a vowel mark first and after a blank")
        << "ar" << QStringLiteral("\u064E\u0639\u0644\u064A \u064F\u0639\u0645\u0631")
        << QStringLiteral("\u0639\u0644\u064A \u0639\u0645\u0631") << 2;
    QTest::newRow("tr, a Turkish name and an emoji")
        << "tr" << QStringLiteral("ismail \u0131hlamur\U0001F600")
        << QStringLiteral("\u0130SMA\u0130L IHLAMUR") << 1;
}

void EntryWindowTest::nameFilterKeyByKeyInTheUsersLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(int, messages);

    const ProgramIn program(language);
    FakeHost host;
    EntryWindow* entry = OpenEntry(host, BodyId::Eris);
    QVERIFY(entry);
    auto* txtName = Child<QLineEdit>(entry, "txtName");
    ZEL_TRY_COMPARE(QApplication::focusWidget(), txtName);
    for (const char32_t code : text.toUcs4()) {
        // Qt's key codes of Latin-1 are their capitals' codes.
        const char32_t capital = QChar::toUpper(code);
        const auto key = capital <= 0xFF ? Qt::Key(capital) : Qt::Key_unknown;
        SendKey(txtName, key, Qt::NoModifier, QString::fromUcs4(&code, 1));
    }
    QCOMPARE(txtName->text(), after);
    QCOMPARE(host.messages.Texts(), QStringList(messages, program.OnlyLetters(language)));
}

namespace {

// Gives the X server the keyboard layout `layout` (setxkbmap, from
// x11-xkb-utils, which the X server's own package needs).
bool SetKeyboardLayout(const QString& layout) {
    const QString setxkbmap = QStandardPaths::findExecutable(QStringLiteral("setxkbmap"));
    ZEL_VERIFY2(!setxkbmap.isEmpty(), "needs setxkbmap (package x11-xkb-utils)");
    QProcess set;
    set.start(setxkbmap, {QStringLiteral("-layout"), layout});
    ZEL_VERIFY(set.waitForFinished(10000));
    ZEL_COMPARE(set.exitCode(), 0);
    return true;
}

}  // namespace

// On an X server, as a keyboard of the language gives them: a letter's own
// key, and a dead key followed by a letter, which Qt's compose input context
// makes one letter. Each stroke (a key, or a dead key and its letter) either
// puts a letter in or shows the message; the test waits for that before the
// next, as a typist's pace gives Qt time to: Qt hands a composed letter over
// at once, but a plain key through its queue, so a plain key still queued
// would come after the composed letter that follows it. Offscreen there is
// no keyboard to press.
void EntryWindowTest::nameFilterOnKeyboardKeys_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("strokes");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("messages");
    QTest::newRow("de, the keys of the letters")
        << "de"
        << "de" << QStringList{"adiaeresis", "odiaeresis", "Udiaeresis", "ssharp"}
        << QStringLiteral("\u00C4\u00D6\u00DC\u1E9E") << 0;
    QTest::newRow("de, dead circumflex and o, a letter of French names")
        << "de"
        << "de" << QStringList{"u", "dead_circumflex o"} << QStringLiteral("U\u00D4") << 0;
    QTest::newRow("tr, the keys of the letters")
        << "tr"
        << "tr" << QStringList{"i", "idotless", "ccedilla", "gbreve", "scedilla"}
        << QStringLiteral("\u0130I\u00C7\u011E\u015E") << 0;
    // A kana keyboard types katakana; the long-vowel mark is a letter too.
    QTest::newRow("ja, the kana keys")
        << "ja"
        << "jp(kana)" << QStringList{"kana_SA", "kana_TO", "prolongedsound"}
        << QStringLiteral("\u30B5\u30C8\u30FC") << 0;
    QTest::newRow("fr, the keys of the letters")
        << "fr"
        << "fr" << QStringList{"eacute", "egrave", "ccedilla", "agrave", "ugrave"}
        << QStringLiteral("\u00C9\u00C8\u00C7\u00C0\u00D9") << 0;
    QTest::newRow("fr, dead keys")
        << "fr"
        << "fr" << QStringList{"dead_circumflex o", "dead_diaeresis i", "dead_diaeresis y"}
        << QStringLiteral("\u00D4\u00CF\u0178") << 0;
    QTest::newRow("es, a key and dead keys")
        << "es"
        << "es" << QStringList{"ntilde", "dead_acute a", "dead_diaeresis u"}
        << QStringLiteral("\u00D1\u00C1\u00DC") << 0;
    QTest::newRow("pt_BR, a key and dead keys")
        << "pt_BR"
        << "br" << QStringList{"ccedilla", "dead_tilde a", "dead_tilde o", "dead_acute e"}
        << QStringLiteral("\u00C7\u00C3\u00D5\u00C9") << 0;
    QTest::newRow("ru, the keys of the letters")
        << "ru"
        << "ru"
        << QStringList{"Cyrillic_io",   "Cyrillic_zhe", "Cyrillic_shcha", "Cyrillic_hardsign",
                       "Cyrillic_yeru", "Cyrillic_e",   "Cyrillic_ya"}
        << QStringLiteral("\u0401\u0416\u0429\u042A\u042B\u042D\u042F") << 0;
    QTest::newRow("ar, the keys of the letters and a shadda")
        << "ar"
        << "ara"
        << QStringList{"Arabic_meem", "Arabic_hah", "Arabic_meem", "Arabic_shadda", "Arabic_dal"}
        << QStringLiteral("\u0645\u062D\u0645\u0651\u062F") << 0;
    QTest::newRow("ar, the Arabic comma and question mark")
        << "ar"
        << "ara" << QStringList{"Arabic_ain", "Arabic_comma", "Arabic_question_mark"}
        << QStringLiteral("\u0639") << 2;
    // Each of these rows also holds a stroke that types another letter on
    // the layout than it would on an American keyboard: Shift on the Italian
    // and Swiss keys of accented letters, AltGr on the Polish programmer's
    // keyboard.
    QTest::newRow("it, the keys of the letters, some with Shift")
        << "it"
        << "it"
        << QStringList{"egrave", "shift+egrave", "agrave", "ograve", "shift+ograve", "ugrave"}
        << QStringLiteral("\u00C8\u00C9\u00C0\u00D2\u00C7\u00D9") << 0;
    QTest::newRow("pl, the letters with AltGr")
        << "pl"
        << "pl" << QStringList{"ISO_Level3_Shift+a", "ISO_Level3_Shift+c", "ISO_Level3_Shift+e",
                               "ISO_Level3_Shift+l", "ISO_Level3_Shift+n", "ISO_Level3_Shift+o",
                               "ISO_Level3_Shift+s", "ISO_Level3_Shift+x", "ISO_Level3_Shift+z"}
        << QStringLiteral("\u0104\u0106\u0118\u0141\u0143\u00D3\u015A\u0179\u017B") << 0;
    // The Swiss German keyboard has no sharp s; Shift on its umlauts types
    // the French letters.
    QTest::newRow("de_CH, the keys of the letters, some with Shift")
        << "de_CH"
        << "ch" << QStringList{"udiaeresis",       "odiaeresis",       "adiaeresis",
                               "shift+udiaeresis", "shift+odiaeresis", "shift+adiaeresis"}
        << QStringLiteral("\u00DC\u00D6\u00C4\u00C8\u00C9\u00C0") << 0;
    QTest::newRow("en on a German keyboard, the keys of the letters")
        << ""
        << "de" << QStringList{"j", "udiaeresis", "ssharp"} << "J" << 2;
    QTest::newRow("en on a French keyboard, a dead key")
        << ""
        << "fr" << QStringList{"dead_circumflex e"} << "" << 1;
    QTest::newRow("en on a Russian keyboard, a Cyrillic letter")
        << ""
        << "ru" << QStringList{"Cyrillic_a"} << "" << 1;
}

void EntryWindowTest::nameFilterOnKeyboardKeys() {
    QFETCH(QString, language);
    QFETCH(QString, layout);
    QFETCH(QStringList, strokes);
    QFETCH(QString, after);
    QFETCH(int, messages);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("keys come from an X server's keyboard: see nameFilterOnKeyboardKeysUnderX");

    const ProgramIn program(language);
    ZEL_CHECK(SetKeyboardLayout(layout));
    FakeHost host;
    EntryWindow* entry = OpenEntry(host, BodyId::Juno);
    QVERIFY(entry);
    auto* txtName = Child<QLineEdit>(entry, "txtName");
    ZEL_TRY_COMPARE(QApplication::focusWidget(), txtName);
    for (const QString& stroke : strokes) {
        const QString textBefore = txtName->text();
        const qsizetype shownBefore = host.messages.shown.size();
        for (const QString& key : stroke.split(QLatin1Char(' '))) ZEL_CHECK(PressOnTheXServer(key));
        ZEL_TRY_VERIFY2(txtName->text() != textBefore || host.messages.shown.size() != shownBefore,
                        qPrintable(stroke));
    }
    QCOMPARE(txtName->text(), after);
    QCOMPARE(host.messages.Texts(), QStringList(messages, program.OnlyLetters(language)));
}

void EntryWindowTest::nameFilterOnKeyboardKeysUnderX() {
    ZEL_CHECK(CheckCopyUnderXHere({QStringLiteral("nameFilterOnKeyboardKeys")}));
}

// In every language the name box's menu has its seven items, in Qt's
// translation where there is one, each under its name and naming no key.
void EntryWindowTest::nameBoxMenuInTheUsersLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "";
    for (const Language& language : kLanguages) QTest::newRow(language.code) << language.code;
}

void EntryWindowTest::nameBoxMenuInTheUsersLanguage() {
    QFETCH(QString, language);
    const Translations translations(DesktopLanguages(language));
    QCOMPARE(translations.Language(), language);
    FakeHost host;
    EntryWindow* entry = OpenEntry(host, BodyId::Sedna);
    QVERIFY(entry);
    auto* txtName = Child<QLineEdit>(entry, "txtName");
    ZEL_TRY_COMPARE(QApplication::focusWidget(), txtName);

    QContextMenuEvent event(QContextMenuEvent::Keyboard, txtName->rect().center(),
                            txtName->mapToGlobal(txtName->rect().center()));
    QApplication::sendEvent(txtName, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QStringList names;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        QVERIFY2(!action->text().contains(QLatin1Char('\t')), qPrintable(action->text()));
        names << action->objectName();
    }
    menu->close();
    QCOMPARE(names, QStringList({"edit-undo", "edit-redo", "edit-cut", "edit-copy", "edit-paste",
                                 "edit-delete", "select-all"}));
}

// The capitals reach validation as they are: a German name finds the
// reading.
void EntryWindowTest::findTakesTheLanguagesCapitals() {
    const Translations german(DesktopLanguages(QStringLiteral("de")));
    FakeHost host;
    EntryWindow* entry = OpenEntry(host, BodyId::Ceres);
    QVERIFY(entry);
    auto* txtName = Child<QLineEdit>(entry, "txtName");
    ZEL_TRY_COMPARE(QApplication::focusWidget(), txtName);
    ZEL_CHECK(PutIn(txtName, WayIn::Typed, QStringLiteral("J\u00FCrgen Wei\u00DF")));
    QCOMPARE(txtName->text(), QStringLiteral("J\u00DCRGEN WEI\u1E9E"));
    QTest::mouseClick(Child<QPushButton>(entry, "cmdNext"), Qt::LeftButton);
    QVERIFY(host.messages.shown.isEmpty());
    QVERIFY(host.calls.contains(QStringLiteral("ShowBodyWindow(frmCeresAstrologyDisplay)")));
}

// Exit is the default and the cancel button; only on the find button does
// Enter find. Space presses the focused button.
void EntryWindowTest::enterAndEscape_data() {
    QTest::addColumn<FakeHost::Frames>("frames");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("finds");  // otherwise the window closes

    struct Case {
        const char* name;
        const char* focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool finds;
    };
    const Case cases[] = {
        {"Esc in the name box", "txtName", Qt::Key_Escape, Qt::NoModifier, false},
        {"Return in the name box", "txtName", Qt::Key_Return, Qt::NoModifier, false},
        {"keypad Enter in the name box", "txtName", Qt::Key_Enter, Qt::KeypadModifier, false},
        {"Return on the day list", "cboDate", Qt::Key_Return, Qt::NoModifier, false},
        {"Esc on the month list", "cboMonth", Qt::Key_Escape, Qt::NoModifier, false},
        {"Return on the year list", "cboYear", Qt::Key_Return, Qt::NoModifier, false},
        {"Return on Exit", "cmdExit", Qt::Key_Return, Qt::NoModifier, false},
        {"Space on Exit", "cmdExit", Qt::Key_Space, Qt::NoModifier, false},
        {"Esc on the find button", "cmdNext", Qt::Key_Escape, Qt::NoModifier, false},
        {"Return on the find button", "cmdNext", Qt::Key_Return, Qt::NoModifier, true},
        {"keypad Enter on the find button", "cmdNext", Qt::Key_Enter, Qt::KeypadModifier, true},
        {"Space on the find button", "cmdNext", Qt::Key_Space, Qt::NoModifier, true},
    };
    for (FakeHost::Frames frames : {FakeHost::Frames::TopLevel, FakeHost::Frames::Mdi})
        for (const Case& c : cases)
            QTest::newRow(Row(QString::fromLatin1(FramesName(frames)), QString::fromLatin1(c.name)))
                << frames << QString::fromLatin1(c.focus) << int(c.key) << int(c.modifiers)
                << c.finds;
}

void EntryWindowTest::enterAndEscape() {
    QFETCH(FakeHost::Frames, frames);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, finds);

    FakeHost host(frames);
    EntryWindow* entry = OpenEntry(host, BodyId::Eris);
    QVERIFY(entry);
    QPointer<QWidget> frame = Frame(entry);
    auto* target = entry->findChild<QWidget*>(focus);
    target->setFocus();
    ZEL_TRY_COMPARE(QApplication::focusWidget(), target);

    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    if (finds) {
        // Find with no name refuses with its message; the window stays.
        QCOMPARE(host.messages.Texts(), QStringList{kEnterName});
        QVERIFY(entry->isVisible());
        QVERIFY(!host.homePanelVisible.has_value());
    } else {
        ZEL_TRY_VERIFY(frame.isNull());
        QVERIFY(host.messages.shown.isEmpty());
        QCOMPARE(host.homePanelVisible, std::optional<bool>(true));
    }
}

// -------------------------------------------------------------------- Find

void EntryWindowTest::findRefusals_data() {
    QTest::addColumn<BodyId>("body");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("message");

    const QString february = kWrongFebruaryDay;
    const QString thirtyFirst = kWrongThirtyFirst;
    QTest::newRow("empty name") << BodyId::Ceres << ""
                                << "1"
                                << "January"
                                << "1930" << kEnterName;
    QTest::newRow("empty name and 31 April") << BodyId::Eris << ""
                                             << "31"
                                             << "April"
                                             << "1950" << kEnterName;
    QTest::newRow("29 February of a common year") << BodyId::Ceres << "ANNA"
                                                  << "29"
                                                  << "February"
                                                  << "1931" << february;
    QTest::newRow("30 February of a leap year") << BodyId::Juno << "ANNA"
                                                << "30"
                                                << "February"
                                                << "1932" << february;
    QTest::newRow("31 February") << BodyId::Vesta << "ANNA"
                                 << "31"
                                 << "February"
                                 << "2000" << february;
    QTest::newRow("31 April") << BodyId::Eris << "ANNA"
                              << "31"
                              << "April"
                              << "1950" << thirtyFirst;
    QTest::newRow("31 June") << BodyId::Quaoar << "ANNA"
                             << "31"
                             << "June"
                             << "1960" << thirtyFirst;
    QTest::newRow("31 September") << BodyId::Sedna << "ANNA"
                                  << "31"
                                  << "September"
                                  << "1900" << thirtyFirst;
    QTest::newRow("31 November") << BodyId::Juno << "ANNA"
                                 << "31"
                                 << "November"
                                 << "2012" << thirtyFirst;
}

void EntryWindowTest::findRefusals() {
    QFETCH(BodyId, body);
    QFETCH(QString, name);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, message);

    FakeHost host;
    EntryWindow* entry = OpenEntry(host, body);
    QVERIFY(entry);
    QVERIFY(FillIn(entry, name, day, month, year));
    auto* cmdNext = Child<QPushButton>(entry, "cmdNext");
    QTest::mouseClick(cmdNext, Qt::LeftButton);

    QCOMPARE(host.messages.Texts(), QStringList{message});
    QCOMPARE(host.messages.shown.first().icon, MessageBoxes::Icon::Information);
    QVERIFY(host.calls.isEmpty());  // no handover, the home panel untouched
    QVERIFY(entry->isVisible());
    // Only the missing name moves the focus; nothing entered changes.
    QWidget* expectedFocus = message == kEnterName ? Child(entry, "txtName")
                                                   : Child(entry, "cmdNext");
    QCOMPARE(QApplication::focusWidget(), expectedFocus);
    QCOMPARE(Child<QLineEdit>(entry, "txtName")->text(), name);
    QCOMPARE(Child<QComboBox>(entry, "cboDate")->currentText(), day);
    QCOMPARE(Child<QComboBox>(entry, "cboMonth")->currentText(), month);
    QCOMPARE(Child<QComboBox>(entry, "cboYear")->currentText(), year);
}

void EntryWindowTest::findHandsOver_data() {
    QTest::addColumn<FakeHost::Frames>("frames");
    QTest::addColumn<BodyId>("body");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("paragraph");

    const QString erisAries = QStringLiteral(
        "This signifies chaos and confusion. This has an effect based on position of different "
        "planets in your birth chart. The transformation can be good or bad. This has an effect on "
        "sex and occult. Good time to quit your addictions. This is the right time to understand "
        "your inner self and attain spiritual satisfaction. Be careful not to be greedy. \n\n"
        "This may also be a time for destruction if not controlled. Social cooperation is "
        "necessary for people to come out unhurt. Time for reorganization on a global scale.");
    const QString sednaAries = QStringLiteral(
        "You will learn to overcome your fears. You will prosper in fields of teaching, education "
        "and communication. This will give rise to a significant happening in your life. You will "
        "learn to pursue your interests in life and attain satisfaction by achieving happiness in "
        "something that you have always wanted to do but never got around to doing it.");
    auto paragraph = [](BodyId body, const char* sign) {
        return QString::fromStdString(ComposeReading(body, sign).descriptionText);
    };

    for (FakeHost::Frames frames : {FakeHost::Frames::TopLevel, FakeHost::Frames::Mdi}) {
        const QString f = QString::fromLatin1(FramesName(frames));
        QTest::newRow(Row(f, "Eris 4 June 1922")) << frames << BodyId::Eris << "4"
                                                  << "June"
                                                  << "1922"
                                                  << "Aries" << erisAries;
        QTest::newRow(Row(f, "Eris 3 June 1922")) << frames << BodyId::Eris << "3"
                                                  << "June"
                                                  << "1922"
                                                  << "Pisces" << paragraph(BodyId::Eris, "Pisces");
        QTest::newRow(Row(f, "Quaoar 31 December 1968"))
            << frames << BodyId::Quaoar << "31"
            << "December"
            << "1968"
            << "Scorpio" << paragraph(BodyId::Quaoar, "Scorpio");
        QTest::newRow(Row(f, "Sedna 29 February 1900")) << frames << BodyId::Sedna << "29"
                                                        << "February"
                                                        << "1900"
                                                        << "Aries" << sednaAries;
        QTest::newRow(Row(f, "Sedna 1 January 1990"))
            << frames << BodyId::Sedna << "1"
            << "January"
            << "1990"
            << "Taurus" << paragraph(BodyId::Sedna, "Taurus");
    }
}

void EntryWindowTest::findHandsOver() {
    QFETCH(FakeHost::Frames, frames);
    QFETCH(BodyId, body);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, sign);
    QFETCH(QString, paragraph);

    FakeHost host(frames);
    EntryWindow* entry = OpenEntry(host, body);
    QVERIFY(entry);
    QPointer<EntryWindow> entryAlive = entry;
    QVERIFY(FillIn(entry, QStringLiteral("ANNA"), day, month, year));
    const QString displayName = QStringLiteral("frm%1AstrologyDisplay").arg(BodyName(body));
    const char* signLabel = oracle::kSignLabel[static_cast<std::size_t>(body)];

    // What the display window holds, and whether the entry window is still
    // on screen, at the moment the host is asked to show it.
    QString shownSign, shownParagraph;
    bool entryVisibleAtShow = true;
    host.beforeShow = [&](QWidget* display) {
        shownSign = Child<QLabel>(display, signLabel)->text();
        shownParagraph = Child<QLabel>(display, "lblSignDesc")->text();
        entryVisibleAtShow = Frame(entry)->isVisible();
    };
    Child(entry, "cmdNext")->setFocus();
    PressKey(Qt::Key_Return);

    QVERIFY(host.messages.shown.isEmpty());
    QCOMPARE(host.calls,
             (QStringList{"HideExitScreen", QStringLiteral("ShowBodyWindow(%1)").arg(displayName),
                          "SetHomePanelVisible(false)"}));
    QCOMPARE(shownSign, sign);
    QCOMPARE(shownParagraph, paragraph);
    QVERIFY(!entryVisibleAtShow);

    QWidget* display = FindWidget(displayName);
    QVERIFY(display);
    QVERIFY(display->isVisible());
    // The entry window is hidden, not closed, and keeps what was entered.
    QVERIFY(!entryAlive.isNull());
    QVERIFY(!Frame(entry)->isVisible());
    QCOMPARE(Child<QLineEdit>(entry, "txtName")->text(), QStringLiteral("ANNA"));
    QCOMPARE(host.homePanelVisible, std::optional<bool>(false));
    // The display window opens with the focus on Exit.
    ZEL_TRY_COMPARE(QApplication::focusWidget(), Child(display, "cmdExit"));
}

// ----------------------------------------------------------------- closing

void EntryWindowTest::closingShowsHomePanel_data() {
    QTest::addColumn<FakeHost::Frames>("frames");
    QTest::addColumn<QString>("how");
    for (FakeHost::Frames frames : {FakeHost::Frames::TopLevel, FakeHost::Frames::Mdi})
        for (const char* how : {"cmdExit", "mnuExit", "close box"})
            QTest::newRow(Row(QString::fromLatin1(FramesName(frames)), QString::fromLatin1(how)))
                << frames << QString::fromLatin1(how);
}

void EntryWindowTest::closingShowsHomePanel() {
    QFETCH(FakeHost::Frames, frames);
    QFETCH(QString, how);

    FakeHost host(frames);
    EntryWindow* entry = OpenEntry(host, BodyId::Quaoar);
    QVERIFY(entry);
    host.SetHomePanelVisible(false);
    host.calls.clear();
    QPointer<QWidget> frame = Frame(entry);
    QPointer<EntryWindow> alive = entry;

    if (how == QLatin1String("cmdExit"))
        QTest::mouseClick(Child(entry, "cmdExit"), Qt::LeftButton);
    else if (how == QLatin1String("mnuExit"))
        Child<QAction>(entry, "mnuExit")->trigger();
    else
        frame->close();

    ZEL_TRY_VERIFY(frame.isNull());
    ZEL_TRY_VERIFY(alive.isNull());
    QCOMPARE(host.calls, QStringList{"SetHomePanelVisible(true)"});
}

// ------------------------------------------------------- links and menus

void EntryWindowTest::linksAndMenuItems_data() {
    AddLinkAndMenuColumns();
    for (BodyId body : kAllBodies)
        AddLinkAndMenuRows(body,
                           QString::fromLatin1(kDesigned[static_cast<std::size_t>(body)].linkName),
                           LinkPage(body));
}

void EntryWindowTest::linksAndMenuItems() {
    QFETCH(BodyId, body);
    QFETCH(QString, name);
    QFETCH(bool, isLabel);
    QFETCH(QString, page);

    FakeHost host;
    EntryWindow* entry = OpenEntry(host, body);
    QVERIFY(entry);
    if (isLabel) {
        auto* label = entry->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(label->font().underline());
        // A press that leaves the label before release is no click.
        QTest::mousePress(label, Qt::LeftButton);
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-5, -5));
        QVERIFY(host.openedPages.isEmpty());
        QTest::mouseClick(label, Qt::LeftButton);
        QTest::mouseClick(label, Qt::LeftButton);
    } else {
        auto* action = entry->findChild<QAction*>(name);
        QVERIFY(action);
        action->trigger();
        action->trigger();
    }
    // Every click opens the page again; nothing else happens.
    QCOMPARE(host.openedPages, (QStringList{page, page}));
    QCOMPARE(host.calls.size(), 2);
    QVERIFY(entry->isVisible());
}

void EntryWindowTest::menuStructure_data() {
    QTest::addColumn<BodyId>("body");
    QTest::addColumn<QString>("findItem");
    for (const DesignedEntry& d : kDesigned)
        QTest::newRow(qPrintable(BodyName(d.body))) << d.body << QString::fromLatin1(d.findItem);
}

void EntryWindowTest::menuStructure() {
    QFETCH(BodyId, body);
    QFETCH(QString, findItem);

    FakeHost host;
    EntryWindow* entry = OpenEntry(host, body);
    QVERIFY(entry);
    ZEL_CHECK(CheckMenus(entry, {Text(GetBodyProfile(body).findCaption), "E&xit"},
                         {"&Online Help", "&Visit Us Online", "-", "Check for Software &Update",
                          "-", "&About Software"}));
    QMenu* file = entry->findChild<QMenuBar*>()->actions().at(0)->menu();
    QCOMPARE(file->actions().at(0)->objectName(), findItem);

    // The find item finds (here: refuses the empty name).
    entry->findChild<QAction*>(findItem)->trigger();
    QCOMPARE(host.messages.Texts(), QStringList{kEnterName});

    ZEL_CHECK(CheckAboutAndMakeMoney(host, entry));
}

QTEST_MAIN(EntryWindowTest)
#include "entry_window_test.moc"
