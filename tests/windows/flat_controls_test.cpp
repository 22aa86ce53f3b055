// The body windows' own controls look exactly as plain Qt controls do with
// the style-sheet rules that once gave them their look, in the states a
// picture of a window does not show. The rules are kept here as the oracle:
// both controls stand side by side in one window, are put in the same state
// and must render the same pixels.
#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "windows/kit/design_types.h"
#include "windows/kit/design_widgets.h"
#include "windows/kit/flat_button.h"
#include "windows/kit/flat_combo_box.h"
#include "windows/kit/flat_line_edit.h"

using namespace zel;

namespace {

// The rule the windows' buttons were styled with, for one face and text;
// the oracle alone carries it, so that it leaves our control unstyled.
QString OracleRule(const QColor& face, const QColor& text) {
    // darker(150) takes the face's value to two thirds, e.g. grey 0x808080 to #555555, which
    // serves as the border and as the pressed face.
    const QString edge = face.darker(150).name();
    return QStringLiteral(
               "QPushButton#oracle { background-color: %1; color: %2; border: 1px solid %3; }\n"
               "QPushButton#oracle:pressed { background-color: %3; }\n"
               "QPushButton#oracle:focus { border: 2px solid %2; }\n")
        .arg(face.name(), text.name(), edge);
}

// The rule the name box was styled with.
QString NameBoxOracleRule(const QColor& field, const QColor& text) {
    // The border takes the text colour, and the padding is horizontal only, two pixels on each
    // side.
    return QStringLiteral(
               "QLineEdit#oracle { background-color: %1; color: %2; border: 1px solid %2;"
               " padding: 0 2px; }")
        .arg(field.name(), text.name());
}

// The rule the lists were styled with, their drop-down views included.
QString ListOracleRule(const QColor& field, const QColor& text) {
    // The descendant selector styles the drop-down view, whose selected row swaps the field and
    // text colours.
    return QStringLiteral(
               "QComboBox#oracle { background-color: %1; color: %2; border: 1px solid %2;"
               " padding: 1px 4px; }\n"
               "QComboBox#oracle QAbstractItemView { background-color: %1; color: %2;"
               " selection-background-color: %2; selection-color: %1; }")
        .arg(field.name(), text.name());
}

enum class Focus { None, Mouse, Keyboard };

// What of a list is pictured: the closed list, its drop-down view, or the
// list closed again after it dropped down once.
enum class Shown { Closed, DroppedDown, ClosedAgain };

// The number of pixels in which two renderings differ; both are kept in
// the temporary folder when they do.
int DifferingPixels(const QImage& got, const QImage& expected, const QString& name) {
    // When the sizes differ, got's whole area is returned as the count, without a pixel comparison
    // or saved pictures.
    if (got.size() != expected.size()) return got.width() * got.height();
    int differing = 0;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) differing += got.pixel(x, y) != expected.pixel(x, y);
    if (differing != 0) {
        // The name keeps the files of each control apart, e.g. flat_combo_box_expected.png and
        // flat_combo_box_got.png.
        expected.save(QDir::temp().filePath(name + QStringLiteral("_expected.png")));
        got.save(QDir::temp().filePath(name + QStringLiteral("_got.png")));
    }
    return differing;
}

// What the widget shows, in one pixel format for both sides of a comparison.
QImage Picture(QWidget* widget) {
    // ARGB32 for both sides, so that pixel() returns comparable values whatever format grab()
    // produced.
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Takes the focus away first, so that a control the window gave its focus
// to on showing gets it anew, for the given reason.
void SetFocus(QWidget* control, Focus focus) {
    control->clearFocus();
    if (focus != Focus::None)
        control->setFocus(focus == Focus::Keyboard ? Qt::TabFocusReason : Qt::MouseFocusReason);
}

}  // namespace

// Registered so that both enums can serve as data columns read with QFETCH.
Q_DECLARE_METATYPE(Focus)
Q_DECLARE_METATYPE(Shown)

class FlatControlsTest : public QObject {
    Q_OBJECT

private slots:
    void buttonLooksAsStyled_data();
    void buttonLooksAsStyled();
    void nameBoxLooksAsStyled_data();
    void nameBoxLooksAsStyled();
    void listLooksAsStyled_data();
    void listLooksAsStyled();
};

// The rows cover two faces, two fonts and two sizes, each at rest, pressed, focused by mouse or by
// keyboard, or both pressed and focused.
void FlatControlsTest::buttonLooksAsStyled_data() {
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<Focus>("focus");

    const QColor grey(0x808080);
    const QColor light(0xE0E0E0);
    const QFont small = DesignFont(kSmallPoints, true);
    const QFont large = DesignFont(kLargePoints, true);
    const QSize exit(76, 31);
    const QSize find(401, 41);
    QTest::newRow("grey, at rest") << grey << "&Exit" << small << exit << false << Focus::None;
    QTest::newRow("grey, pressed") << grey << "&Exit" << small << exit << true << Focus::None;
    QTest::newRow("grey, focused") << grey << "&Exit" << small << exit << false << Focus::Mouse;
    QTest::newRow("grey, focused by keyboard")
        << grey << "&Exit" << small << exit << false << Focus::Keyboard;
    QTest::newRow("grey, pressed with focus")
        << grey << "&Exit" << small << exit << true << Focus::Mouse;
    QTest::newRow("light, at rest")
        << light << "Find Mothering Sign" << large << find << false << Focus::None;
    QTest::newRow("light, pressed")
        << light << "Find Mothering Sign" << large << find << true << Focus::None;
    QTest::newRow("light, pressed by keyboard with focus")
        << light << "&Back" << small << exit << true << Focus::Keyboard;
}

void FlatControlsTest::buttonLooksAsStyled() {
    QFETCH(QColor, face);
    QFETCH(QString, caption);
    QFETCH(QFont, font);
    QFETCH(QSize, size);
    QFETCH(bool, pressed);
    QFETCH(Focus, focus);
    // The text colour is the one kButtonText gives for a default palette, and every row shares it.
    const QColor text = kButtonText.Resolve(QPalette());

    QWidget window;
    auto* oracle = new QPushButton(caption, &window);
    oracle->setObjectName(QStringLiteral("oracle"));
    // The sheet is set on the oracle itself, so ours, a sibling, takes nothing from it; the
    // #oracle selector narrows it further.
    oracle->setStyleSheet(OracleRule(face, text));
    auto* ours = new FlatButton(caption, &window);
    ours->setObjectName(QStringLiteral("ours"));
    // Ours is given the same face and text through SetFaceColours instead of a style sheet.
    SetFaceColours(ours, face, text);
    for (QPushButton* button : std::initializer_list<QPushButton*>{oracle, ours}) {
        button->setFont(font);
        button->resize(size);
    }
    // Ours sits ten pixels below the oracle; with Exit's 76×31 that is y 41 in a 76×72 window.
    ours->move(0, size.height() + 10);
    window.resize(size.width(), 2 * size.height() + 10);
    window.show();
    // The focus is handed out only after the window is active; a window that never activates fails
    // the row.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const auto render = [&](QPushButton* button) {
        SetFocus(button, focus);
        button->setDown(pressed);
        return Picture(button);
    };
    // The oracle is rendered first, so the focus given to ours afterwards cannot alter the picture
    // already taken.
    const QImage expected = render(oracle);
    const QImage got = render(ours);
    // Any differing pixel fails the row, and both pictures are saved as flat_button_expected.png
    // and flat_button_got.png.
    QCOMPARE(DifferingPixels(got, expected, QStringLiteral("flat_button")), 0);
}

void FlatControlsTest::nameBoxLooksAsStyled_data() {
    QTest::addColumn<QColor>("field");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Focus>("focus");
    QTest::addColumn<bool>("selected");

    const QColor blue(0x3EBDEE);
    const QColor maroon(0x800000);
    const QColor peach(0xFFE0C0);
    const QColor pureBlue(0x0000FF);
    // The rows pair two colour schemes with empty, short, selected and overlong text, in each
    // focus state.
    QTest::newRow("empty, at rest") << blue << maroon << "" << Focus::None << false;
    QTest::newRow("empty, focused") << blue << maroon << "" << Focus::Mouse << false;
    QTest::newRow("typed, at rest") << peach << pureBlue << "ALEX MORGAN" << Focus::None << false;
    QTest::newRow("typed, focused by keyboard")
        << peach << pureBlue << "ALEX MORGAN" << Focus::Keyboard << false;
    QTest::newRow("typed, selected") << blue << maroon << "ALEX" << Focus::Mouse << true;
    // By its name this text is wider than the 249-pixel box, so both boxes must show the same part
    // of it.
    QTest::newRow("longer than the box")
        << peach << pureBlue << "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ"
        << Focus::Mouse << false;
}

void FlatControlsTest::nameBoxLooksAsStyled() {
    QFETCH(QColor, field);
    QFETCH(QColor, text);
    QFETCH(QString, typed);
    QFETCH(Focus, focus);
    QFETCH(bool, selected);
    const QSize size(249, 25);

    QWidget window;
    auto* oracle = new QLineEdit(&window);
    oracle->setObjectName(QStringLiteral("oracle"));
    oracle->setStyleSheet(NameBoxOracleRule(field, text));
    auto* ours = new FlatLineEdit(&window);
    // Ours has no object name and no sheet; its colours come from SetFaceColours alone.
    SetFaceColours(ours, field, text);
    for (QLineEdit* box : std::initializer_list<QLineEdit*>{oracle, ours}) {
        box->setFont(DesignFont(kSmallPoints, true));
        // The oracle lies at y 0 and ours at y 35, that is 25 plus a ten-pixel gap, in a 249×60
        // window.
        box->setGeometry(QRect(QPoint(0, box == ours ? size.height() + 10 : 0), size));
        box->setText(typed);
    }
    window.resize(size.width(), 2 * size.height() + 10);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const auto render = [&](QLineEdit* box) {
        SetFocus(box, focus);
        // The selection is made after the focus is given, in the same order for both boxes.
        if (selected) box->selectAll();
        return Picture(box);
    };
    const QImage expected = render(oracle);
    const QImage got = render(ours);
    QCOMPARE(DifferingPixels(got, expected, QStringLiteral("flat_line_edit")), 0);
}

// The rows vary the colours, the font and the width across the closed list, the drop-down view and
// the list closed again.
void FlatControlsTest::listLooksAsStyled_data() {
    QTest::addColumn<QColor>("field");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("current");
    QTest::addColumn<Focus>("focus");
    QTest::addColumn<Shown>("shown");

    const QColor blue(0x3EBDEE);
    const QColor maroon(0x800000);
    const QColor pink(0xFF80FF);
    const QColor pureBlue(0x0000FF);
    const QFont small = DesignFont(kSmallPoints, true);
    const QFont large = DesignFont(kLargePoints, true);
    const QFont plain = DesignFont(kSmallPoints, false);
    // Each list has three items, and current indexes into them: 2 shows "14" among the days and
    // "September" among the months.
    const QStringList days{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("14")};
    const QStringList months{QStringLiteral("January"), QStringLiteral("February"),
                             QStringLiteral("September")};
    const Shown closed = Shown::Closed;
    QTest::newRow("days, at rest")
        << blue << maroon << small << 60 << days << 0 << Focus::None << closed;
    QTest::newRow("months, at rest")
        << pink << pureBlue << small << 100 << months << 1 << Focus::None << closed;
    QTest::newRow("months, focused")
        << pink << pureBlue << small << 100 << months << 2 << Focus::Mouse << closed;
    QTest::newRow("months, focused by keyboard")
        << blue << maroon << small << 100 << months << 2 << Focus::Keyboard << closed;
    QTest::newRow("text wider than the list")
        << blue << maroon << large << 60 << months << 2 << Focus::None << closed;
    // This is the only row whose DesignFont is built with false as its second argument.
    QTest::newRow("plain font") << pink << pureBlue << plain << 100 << months << 0 << Focus::None
                                << closed;
    QTest::newRow("days, dropped down")
        << blue << maroon << small << 60 << days << 2 << Focus::Mouse << Shown::DroppedDown;
    QTest::newRow("months, dropped down by keyboard")
        << pink << pureBlue << small << 100 << months << 1 << Focus::Keyboard << Shown::DroppedDown;
    // The same state as the dropped-down days row, but the list is pictured after the view has
    // closed.
    QTest::newRow("days, closed again after dropping down")
        << blue << maroon << small << 60 << days << 2 << Focus::Mouse << Shown::ClosedAgain;
    QTest::newRow("months, closed again, at rest")
        << pink << pureBlue << small << 100 << months << 1 << Focus::None << Shown::ClosedAgain;
}

// The closed list, its drop-down view, or the list closed again; and the
// list as high as the rule made it.
void FlatControlsTest::listLooksAsStyled() {
    QFETCH(QColor, field);
    QFETCH(QColor, text);
    QFETCH(QFont, font);
    QFETCH(int, width);
    QFETCH(QStringList, items);
    QFETCH(int, current);
    QFETCH(Focus, focus);
    QFETCH(Shown, shown);

    QWidget window;
    auto* oracle = new QComboBox(&window);
    oracle->setObjectName(QStringLiteral("oracle"));
    oracle->setStyleSheet(ListOracleRule(field, text));
    auto* ours = new FlatComboBox(&window);
    SetFaceColours(ours, field, text);
    for (QComboBox* list : std::initializer_list<QComboBox*>{oracle, ours}) {
        list->setFont(font);
        list->addItems(items);
        list->setCurrentIndex(current);
    }
    // The height ours reports for fitting must equal the oracle's size hint, which the rule's
    // border and padding shape; both lists then take that height.
    QCOMPARE(ours->FittingHeight(), oracle->sizeHint().height());
    const QSize size(width, oracle->sizeHint().height());
    oracle->setGeometry(QRect(QPoint(0, 0), size));
    ours->setGeometry(QRect(QPoint(0, size.height() + 10), size));
    // The window is at least 200 pixels each way, e.g. 200×200 for a 60-pixel list, whatever the
    // row's width.
    window.resize(std::max(width, 200), 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const auto render = [&](QComboBox* list) {
        SetFocus(list, focus);
        // A closed list is grabbed at once, with no drop-down shown.
        if (shown == Shown::Closed) return Picture(list);
        list->showPopup();
        // The view lives in its own popup window, and that top-level window is what gets grabbed,
        // not the view alone.
        QWidget* popup = list->view()->window();
        QImage image;
        // A popup that is never exposed leaves the image null, which for the oracle fails the
        // check made after both renders.
        if (QTest::qWaitForWindowExposed(popup) && shown == Shown::DroppedDown)
            image = Picture(popup);
        // The drop-down is closed in every case, so the second list starts with none open.
        list->hidePopup();
        if (shown == Shown::ClosedAgain) {
            // Closing the drop-down gives the list the focus.
            SetFocus(list, focus);
            image = Picture(list);
        }
        return image;
    };
    const QImage expected = render(oracle);
    const QImage got = render(ours);
    // The oracle's picture must exist, or the comparison below would have nothing to hold ours to.
    QVERIFY(!expected.isNull());
    QCOMPARE(DifferingPixels(got, expected, QStringLiteral("flat_combo_box")), 0);
}

QTEST_MAIN(FlatControlsTest)
#include "flat_controls_test.moc"
