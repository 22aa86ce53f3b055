/*
 * Carries out the helpers that window_test_support.h declares for the window tests. Each
 * Add…Columns sets up the QTest columns for one kind of data-driven test, and each Add…Row adds a
 * row named "body/control" with Row(). The matching Check… reads those columns back with QFETCH,
 * so it has to run inside the test function whose _data() used the same column set. A control is
 * found by objectName anywhere under the window, and every failure goes through ZEL_VERIFY or
 * ZEL_COMPARE. CheckMenus and CheckAboutAndMakeMoney read no row: they look at the menu bar and at
 * what the FakeHost recorded.
 */
#include "window_test_support.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "engine/catalogue.h"
#include "windows/icons.h"

namespace zel::test {
// The four classes are tried in turn. Any other widget, a combo box for one, gives an empty
// string, so a row for such a control should leave its text null so that it is not compared.
QString ControlText(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<QPushButton*>(widget)) return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(widget)) return box->title();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
    return {};
}

// QTest fills columns by position, so these names and types must stay in the same order as the
// values AddControlRow streams. CheckDesignedControl fetches every column except body.
void AddControlColumns() {
    QTest::addColumn<BodyId>("body");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
}

// `kind` is a class name, "QLabel" for one, and is later given to QObject::inherits. The row's
// name reads like "Ceres/txtName".
void AddControlRow(BodyId body, const QString& name, const char* kind, const QString& text,
                   double points, bool bold, bool underline) {
    QTest::newRow(Row(BodyName(body), name))
        << body << name << QString::fromLatin1(kind) << text << points << bold << underline;
}

bool CheckDesignedControl(QWidget* window) {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, underline);

    auto* control = window->findChild<QWidget*>(name);
    ZEL_VERIFY2(control, qPrintable(name));
    // inherits() also matches base classes, so a row may name a base of the control's real class.
    ZEL_VERIFY(control->inherits(kind.toLatin1()));
    ZEL_VERIFY(control->isVisible());
    // Only a null QString skips the text check. A row whose text is an empty but non-null string
    // still requires the control to say nothing.
    if (!text.isNull()) ZEL_COMPARE(ControlText(control), text);
    // Bold, underline and families are checked only together with the point size, so a row with
    // points 0 skips the whole font.
    if (points > 0) {
        ZEL_COMPARE(control->font().pointSizeF(), points);
        ZEL_COMPARE(control->font().bold(), bold);
        ZEL_COMPARE(control->font().underline(), underline);
        ZEL_COMPARE(control->font().families(), DesignFamilies());
    }
    // Inside its container, and so inside the window.
    ZEL_VERIFY(control->parentWidget()->rect().contains(control->geometry()));
    // mapTo adds up the offsets through nested containers. A control at (10, 20) in a group box at
    // (100, 50) is taken as lying at (110, 70) in the window.
    const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
    ZEL_VERIFY(window->rect().contains(inWindow));
    // A label sized to its text shows all of it.
    if (auto* label = qobject_cast<QLabel*>(control); label && !label->wordWrap())
        ZEL_VERIFY(label->width() >= label->sizeHint().width());
    return true;
}

void AddIdentityColumns() {
    QTest::addColumn<BodyId>("body");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("client");
}

// `body` comes from the caller, not from the row's body column. `windowName` is the name function
// under test, and the window's objectName has to match both it and the row.
bool CheckIdentityAndSize(QWidget* window, BodyId body, QString (*windowName)(BodyId)) {
    QFETCH(QString, name);
    QFETCH(QSize, client);

    ZEL_COMPARE(window->objectName(), name);
    ZEL_COMPARE(windowName(body), name);
    ZEL_COMPARE(window->windowTitle(), Text(GetBodyProfile(body).windowTitle));
    // QIcon has no equality of its own, so both icons are rendered at 32 px and compared as
    // images.
    ZEL_COMPARE(window->windowIcon().pixmap(32).toImage(), BodyIcon(body).pixmap(32).toImage());
    auto* menuBar = window->findChild<QMenuBar*>();
    ZEL_VERIFY(menuBar);
    // With a client of 400×300 and a menu bar 22 px high, the window must measure 400×322.
    ZEL_COMPARE(window->size(), QSize(client.width(), client.height() + menuBar->height()));
    // A minimum equal to the maximum means the user cannot resize the window.
    ZEL_COMPARE(window->minimumSize(), window->maximumSize());
    return true;
}

void AddGeometryColumns() {
    QTest::addColumn<BodyId>("body");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
}

void AddGeometryRow(BodyId body, const QString& name, QRect rect) {
    QTest::newRow(Row(BodyName(body), name)) << body << name << rect;
}

bool CheckGeometry(QWidget* window) {
    QFETCH(QString, name);
    QFETCH(QRect, rect);

    auto* control = window->findChild<QWidget*>(name);
    ZEL_VERIFY(control);
    // geometry() is in the parent's coordinates, so the row's rect is relative to the control's
    // container. Rows usually build it with PxOf, where 1215 twips become (1215 + 7) / 15 = 81 px.
    ZEL_COMPARE(control->geometry(), rect);
    return true;
}

void AddColourColumns() {
    QTest::addColumn<BodyId>("body");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("colour");
}

bool CheckTextColour(QWidget* window) {
    QFETCH(QString, name);
    QFETCH(QString, colour);

    auto* control = window->findChild<QWidget*>(name);
    ZEL_VERIFY(control);
    // QColor::name() gives lower-case "#rrggbb", so the rows must write colours in lower case.
    ZEL_COMPARE(control->palette().color(control->foregroundRole()).name(), colour);
    return true;
}

bool CheckPaintedColour(QWidget* window, QWidget* control, QPoint at, const QString& colour) {
    const QColor expected = colour == QLatin1String("face")
                                ? window->palette().color(QPalette::Button)
                                : QColor(colour);
    const QPoint sample = control->mapTo(window, at);
    // grab() renders at the screen's device pixel ratio, so the logical point is scaled first:
    // (10, 5) at ratio 2 reads pixel (20, 10).
    const QImage image = window->grab().toImage();
    ZEL_COMPARE(QColor(image.pixel(sample * image.devicePixelRatio())).name(), expected.name());
    return true;
}

void AddLinkAndMenuColumns() {
    QTest::addColumn<BodyId>("body");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isLabel");
    QTest::addColumn<QString>("page");
}

// Six rows for each body: the banner label Label61, the body's own link label and four menu
// actions, with isLabel telling the test which to click.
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

QStringList MenuCaptions(const QList<QAction*>& actions) {
    QStringList list;
    for (QAction* action : actions)
        list.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return list;
}

bool CheckMenus(QWidget* window, const QStringList& fileItems, const QStringList& helpItems) {
    auto* menuBar = window->findChild<QMenuBar*>();
    ZEL_VERIFY(menuBar);
    // Donate and Make Money Online sit directly on the bar, without menus of their own. The
    // caption check comes first, so the two at() calls below run only once the bar is known to
    // hold these four items.
    ZEL_COMPARE(MenuCaptions(menuBar->actions()),
                (QStringList{"&File", "&Help", "&Donate", "Make Money &Online"}));
    QMenu* file = menuBar->actions().at(0)->menu();
    QMenu* help = menuBar->actions().at(1)->menu();
    ZEL_VERIFY(file && help);
    ZEL_COMPARE(MenuCaptions(file->actions()), fileItems);
    ZEL_COMPARE(MenuCaptions(help->actions()), helpItems);
    return true;
}

bool CheckAboutAndMakeMoney(FakeHost& host, QWidget* window) {
    window->findChild<QAction*>("mnuAbout")->trigger();
    // The fake host records the parent of each request for the about window. Exactly one request
    // must have come, and its parent must be `window`.
    ZEL_COMPARE(host.aboutParents.size(), 1);
    ZEL_COMPARE(host.aboutParents.first().data(), window);

    auto* makeMoney = window->findChild<QAction*>("mnuMakeMoneyOnline");
    ZEL_VERIFY(makeMoney);
    ZEL_VERIFY(!makeMoney->isEnabled());
    // Triggering a disabled QAction does nothing, so the host must record no opened page.
    makeMoney->trigger();
    ZEL_VERIFY(host.openedPages.isEmpty());
    return true;
}

}  // namespace zel::test
