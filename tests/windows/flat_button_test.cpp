// The body windows' own buttons look exactly as a plain Qt button does with
// the style-sheet rule that once gave them their look, in every state a
// picture of a window does not show. The rule is kept here as the oracle:
// both buttons stand side by side in one window, are put in the same state
// and must render the same pixels.
#include <QImage>
#include <QPushButton>
#include <QtTest>

#include "design_types.h"
#include "flat_button.h"

using namespace zel;

namespace {

// The rule the windows' buttons were styled with, for one face and text.
QString OracleRule(const QColor& face, const QColor& text) {
    // QColor::darker(150) takes the face's value to two thirds: grey 0x808080 gives #555555, which
    // is both the one-pixel border at rest and the face while pressed.
    const QString edge = face.darker(150).name();
    // Every selector names #oracle, so the rule, though set on the whole window, reaches only the
    // plain button and leaves the one named "ours" unstyled; focus swaps the border for two pixels
    // in the text colour.
    return QStringLiteral(
               "QPushButton#oracle { background-color: %1; color: %2; border: 1px solid %3; }\n"
               "QPushButton#oracle:pressed { background-color: %3; }\n"
               "QPushButton#oracle:focus { border: 2px solid %2; }\n")
        .arg(face.name(), text.name(), edge);
}

// None takes the focus away; Mouse and Keyboard both give it, and differ only in the reason passed
// to setFocus.
enum class Focus { None, Mouse, Keyboard };

}  // namespace

// Registered so that Focus can be a data column read back by QFETCH.
Q_DECLARE_METATYPE(Focus)

class FlatButtonTest : public QObject {
    Q_OBJECT

private slots:
    void looksAsStyled_data();
    void looksAsStyled();
};

void FlatButtonTest::looksAsStyled_data() {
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
    // Each row gives a face, a caption with its access-key ampersand, a font, a size in pixels,
    // whether the button is held down, and how it is focused; the last row puts another caption at
    // the Exit size.
    QTest::newRow("grey, at rest") << grey << "&Exit" << small << exit << false << Focus::None;
    QTest::newRow("grey, pressed") << grey << "&Exit" << small << exit << true << Focus::None;
    QTest::newRow("grey, focused") << grey << "&Exit" << small << exit << false << Focus::Mouse;
    QTest::newRow("grey, focused by keyboard")
        << grey << "&Exit" << small << exit << false << Focus::Keyboard;
    QTest::newRow("grey, pressed with focus") << grey << "&Exit" << small << exit << true << Focus::Mouse;
    QTest::newRow("light, at rest")
        << light << "Find Mothering Sign" << large << find << false << Focus::None;
    QTest::newRow("light, pressed")
        << light << "Find Mothering Sign" << large << find << true << Focus::None;
    QTest::newRow("light, pressed by keyboard with focus")
        << light << "&Back" << small << exit << true << Focus::Keyboard;
}

void FlatButtonTest::looksAsStyled() {
    QFETCH(QColor, face);
    QFETCH(QString, caption);
    QFETCH(QFont, font);
    QFETCH(QSize, size);
    QFETCH(bool, pressed);
    QFETCH(Focus, focus);
    // Both buttons draw their text in the colour kButtonText gives for a default palette, so the
    // rows vary only the face.
    const QColor text = kButtonText.Resolve(QPalette());

    QWidget window;
    window.setStyleSheet(OracleRule(face, text));
    auto* oracle = new QPushButton(caption, &window);
    oracle->setObjectName(QStringLiteral("oracle"));
    auto* ours = new FlatButton(caption, &window);
    ours->setObjectName(QStringLiteral("ours"));
    ours->SetColours(face, text);
    for (QPushButton* button : std::initializer_list<QPushButton*>{oracle, ours}) {
        button->setFont(font);
        button->resize(size);
    }
    // Ours stands ten pixels below the oracle; for Exit's 76×31 it sits at y 41 in a window 76×72.
    ours->move(0, size.height() + 10);
    window.resize(size.width(), 2 * size.height() + 10);
    window.show();
    // The focus is given only once the window is active; a window that never becomes active fails
    // the row here.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const auto render = [&](QPushButton* button) {
        // The oracle is put in its state and grabbed before ours, so the focus given to ours later
        // cannot change the oracle's picture already taken.
        if (focus == Focus::None)
            button->clearFocus();
        else
            button->setFocus(focus == Focus::Keyboard ? Qt::TabFocusReason : Qt::MouseFocusReason);
        button->setDown(pressed);
        // Both grabs are converted to one format, so that pixel() values compare alike.
        return button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QImage expected = render(oracle);
    const QImage got = render(ours);
    // The pixel loop walks got's coordinates, so the two sizes must match first.
    QCOMPARE(got.size(), expected.size());
    int differing = 0;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) differing += got.pixel(x, y) != expected.pixel(x, y);
    if (differing != 0) {
        // On any difference both pictures go to the temporary folder, overwriting those of an
        // earlier failing row.
        expected.save(QDir::temp().filePath(QStringLiteral("flat_button_expected.png")));
        got.save(QDir::temp().filePath(QStringLiteral("flat_button_got.png")));
    }
    QCOMPARE(differing, 0);
}

QTEST_MAIN(FlatButtonTest)
#include "flat_button_test.moc"
