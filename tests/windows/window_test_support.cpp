/*
 * Implements the shared window-test helpers: answering a modal message box from a timer, and the
 * table-driven checks of designed controls, window identity, geometry, colours and menus. Each
 * Add...Columns function declares the columns of a QTest data table, and the matching Add...Row
 * fills a row named "Body/name". Most Check... functions run in the test body, read the current
 * row with QFETCH and compare a named child of the given window against it. The column names
 * fetched must match those declared, so a check works only after its own column set was used in
 * _data(). AnswerNextBox hands a SeenBox to Poll, which reschedules itself on the event loop until
 * a box appears.
 */
#include "window_test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "catalogue.h"
#include "icons.h"

namespace zel::test {
namespace {

// 500 polls 10 ms apart give a box at least about five seconds to appear; after that Poll stops
// silently and seen.seen stays false.
constexpr int kPollMs = 10;
constexpr int kPolls = 500;

// If no QMessageBox is the active modal widget yet, this schedules another try with one poll
// fewer. `seen` is captured by reference, so the caller's SeenBox must outlive the last scheduled
// poll.
void Poll(SeenBox& seen, const QString& answer, int pollsLeft) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
        if (pollsLeft > 0)
            QTimer::singleShot(kPollMs, [&seen, answer, pollsLeft] { Poll(seen, answer, pollsLeft - 1); });
        return;
    }
    // Everything is recorded before any button is pressed, because the box closes once one is.
    seen.seen = true;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    // Mnemonic ampersands are dropped, so a "&Yes" button is both recorded and matched as "Yes".
    for (QAbstractButton* button : box->buttons()) seen.buttons.append(button->text().remove('&'));
    if (answer.isEmpty()) {
        // An empty answer means cancel, and Esc lets the box choose its own escape button.
        QTest::keyClick(box, Qt::Key_Escape);
        return;
    }
    for (QAbstractButton* button : box->buttons())
        if (button->text().remove('&') == answer) {
            button->click();
            return;
        }
    box->reject();  // no such button: close it anyway, the test will see why
}

}  // namespace

// A zero-delay timer first fires on the next pass of an event loop, normally the one the modal box
// runs; if the box is not up yet, Poll keeps retrying.
void AnswerNextBox(SeenBox& seen, const QString& answer) {
    QTimer::singleShot(0, [&seen, answer] { Poll(seen, answer, kPolls); });
}

// Only these four kinds have a caption that tests compare; any other widget gives a null QString.
QString ControlText(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<QPushButton*>(widget)) return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(widget)) return box->title();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
    return {};
}

void AddControlColumns() {
    QTest::addColumn<BodyId>("body");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
}

// kind is a class name such as "QLabel", checked with inherits(). A null text skips the text
// check, and points of 0 or less skip the font check.
void AddControlRow(BodyId body, const QString& name, const char* kind, const QString& text,
                   double points, bool bold, bool underline) {
    QTest::newRow(Row(BodyName(body), name))
        << body << name << QString::fromLatin1(kind) << text << points << bold << underline;
}

void CheckDesignedControl(QWidget* window) {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, underline);

    // findChild searches recursively, so the control may sit inside group boxes; the name doubles
    // as the failure message.
    auto* control = window->findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    // inherits() also accepts subclasses of kind.
    QVERIFY(control->inherits(kind.toLatin1()));
    QVERIFY(control->isVisible());
    if (!text.isNull()) QCOMPARE(ControlText(control), text);
    // The font is checked only for rows with a positive point size, and must then also list
    // Verdana among its families.
    if (points > 0) {
        QCOMPARE(control->font().pointSizeF(), points);
        QCOMPARE(control->font().bold(), bold);
        QCOMPARE(control->font().underline(), underline);
        QVERIFY(control->font().families().contains(QStringLiteral("Verdana")));
    }
    // Inside its container, and so inside the window.
    QVERIFY(control->parentWidget()->rect().contains(control->geometry()));
    // The control's rectangle in window coordinates, so this second check covers every level of
    // nesting, not just the direct parent.
    const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
    QVERIFY(window->rect().contains(inWindow));
    // A label sized to its text shows all of it.
    if (auto* label = qobject_cast<QLabel*>(control); label && !label->wordWrap())
        QVERIFY(label->width() >= label->sizeHint().width());
}

void AddIdentityColumns() {
    QTest::addColumn<BodyId>("body");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("client");
}

// windowName maps a body to its window's objectName and must agree with both the row and the live
// window. The outer size is the client size plus the menu bar's height, e.g. a 400x300 client with
// a 21-pixel menu bar gives 400x321; equal minimum and maximum sizes mean a fixed size.
void CheckIdentityAndSize(QWidget* window, BodyId body, QString (*windowName)(BodyId)) {
    QFETCH(QString, name);
    QFETCH(QSize, client);

    QCOMPARE(window->objectName(), name);
    QCOMPARE(windowName(body), name);
    QCOMPARE(window->windowTitle(), Text(GetBodyProfile(body).windowTitle));
    // Icons are compared by their 32-pixel renderings.
    QCOMPARE(window->windowIcon().pixmap(32).toImage(), BodyIcon(body).pixmap(32).toImage());
    auto* menuBar = window->findChild<QMenuBar*>();
    QVERIFY(menuBar);
    QCOMPARE(window->size(), QSize(client.width(), client.height() + menuBar->height()));
    QCOMPARE(window->minimumSize(), window->maximumSize());
}

void AddGeometryColumns() {
    QTest::addColumn<BodyId>("body");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
}

void AddGeometryRow(BodyId body, const QString& name, QRect rect) {
    QTest::newRow(Row(BodyName(body), name)) << body << name << rect;
}

void CheckGeometry(QWidget* window) {
    QFETCH(QString, name);
    QFETCH(QRect, rect);

    auto* control = window->findChild<QWidget*>(name);
    QVERIFY(control);
    // Geometry is relative to the parent widget, so row rectangles are in the parent's coordinates
    // and must match exactly.
    QCOMPARE(control->geometry(), rect);
}

void AddColourColumns() {
    QTest::addColumn<BodyId>("body");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("colour");
}

void CheckTextColour(QWidget* window) {
    QFETCH(QString, name);
    QFETCH(QString, colour);

    auto* control = window->findChild<QWidget*>(name);
    QVERIFY(control);
    // QColor::name() gives lower-case "#rrggbb", so rows must spell colours that way.
    QCOMPARE(control->palette().color(control->foregroundRole()).name(), colour);
}

// "face" stands for the window palette's button colour; any other string is parsed by QColor. `at`
// is in the control's own coordinates.
void CheckPaintedColour(QWidget* window, QWidget* control, QPoint at, const QString& colour) {
    const QColor expected =
        colour == QLatin1String("face") ? window->palette().color(QPalette::Button) : QColor(colour);
    const QPoint sample = control->mapTo(window, at);
    const QImage image = window->grab().toImage();
    // The grab is in device pixels, so the point is scaled by the device pixel ratio: at ratio 2,
    // window point (5,3) reads pixel (10,6).
    QCOMPARE(QColor(image.pixel(sample * image.devicePixelRatio())).name(), expected.name());
}

void AddLinkAndMenuColumns() {
    QTest::addColumn<BodyId>("body");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isLabel");
    QTest::addColumn<QString>("page");
}

// Six rows per body: two labels (Label61 and the body's own link label) and four menu actions,
// each with the page id it should open.
void AddLinkAndMenuRows(BodyId body, const QString& linkName, const QString& linkPage) {
    const QString b = BodyName(body);
    auto row = [&](const QString& name, bool isLabel, const QString& page) {
        QTest::newRow(Row(b, name)) << body << name << isLabel << page;
    };
    row(QStringLiteral("Label61"), true, QStringLiteral("home-page"));
    row(linkName, true, linkPage);
    row(QStringLiteral("mnuOnline"), false, QStringLiteral("help-web-page"));
    row(QStringLiteral("mnuVisit"), false, QStringLiteral("home-page"));
    row(QStringLiteral("mnuUpdate"), false, QStringLiteral("download-web-page"));
    row(QStringLiteral("mnuDonate"), false, QStringLiteral("donate"));
}

// Captions keep their ampersands and separators show as "-", so expected lists read like {"&Open",
// "-", "E&xit"}.
QStringList MenuCaptions(const QList<QAction*>& actions) {
    QStringList list;
    for (QAction* action : actions)
        list.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return list;
}

void CheckMenus(QWidget* window, const QStringList& fileItems, const QStringList& helpItems) {
    auto* menuBar = window->findChild<QMenuBar*>();
    QVERIFY(menuBar);
    QCOMPARE(MenuCaptions(menuBar->actions()),
             (QStringList{"&File", "&Help", "&Donate", "Make Money &Online"}));
    // Once the bar captions match, the first two actions are File and Help, and each must carry a
    // submenu.
    QMenu* file = menuBar->actions().at(0)->menu();
    QMenu* help = menuBar->actions().at(1)->menu();
    QVERIFY(file && help);
    QCOMPARE(MenuCaptions(file->actions()), fileItems);
    QCOMPARE(MenuCaptions(help->actions()), helpItems);
}

// About must make exactly one about call on the host, parented to this window; the disabled
// make-money action must open no page even when triggered directly.
void CheckAboutAndMakeMoney(FakeHost& host, QWidget* window) {
    window->findChild<QAction*>("mnuAbout")->trigger();
    QCOMPARE(host.aboutParents.size(), 1);
    QCOMPARE(host.aboutParents.first().data(), window);

    auto* makeMoney = window->findChild<QAction*>("mnuMakeMoneyOnline");
    QVERIFY(makeMoney);
    QVERIFY(!makeMoney->isEnabled());
    makeMoney->trigger();
    QVERIFY(host.openedPages.isEmpty());
}

}  // namespace zel::test
