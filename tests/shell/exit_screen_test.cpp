// The exit screen: its design, the form's field behaviour, every submission
// message in its order, the links and the ways it closes.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

#include "design_oracle.h"
#include "recording_seams.h"
#include "screen_fit_checks.h"
#include "shell/exit_screen/exit_screen.h"
#include "test_desktop.h"
#include "ways_in.h"

namespace oracle = zel::test::oracle;

namespace zel {

using test::RecordingMessageBoxes;
using test::RecordingUrlOpener;
using test::WayIn;

namespace {

// How text reaches a field.
enum class Entry { SetText, Paste, OneKeyPress, InputMethod };

// The most each field keeps: the independent record of the limits.
const QMap<QString, int> kFieldLimits = {{"txtName", 64},
                                         {"txtEmail", 254},
                                         {"txtMessage", 200},
                                         {"txtFriendName", 64},
                                         {"txtFriendEmail", 254}};

// Routes text into a field in one of four ways. SetText and Paste treat anything that is not a
// QPlainTextEdit as a QLineEdit, so the field must be one of the two. OneKeyPress and InputMethod
// go through the widget's own event handling, so any filtering the screen does on entry runs as it
// would for a user.
void Enter(QWidget* field, Entry entry, const QString& text) {
    switch (entry) {
    case Entry::SetText:
        if (auto* edit = qobject_cast<QPlainTextEdit*>(field)) {
            edit->setPlainText(text);
        } else {
            static_cast<QLineEdit*>(field)->setText(text);
        }
        break;
    case Entry::Paste:
        // Paste replaces the system clipboard's contents. A caller that relies on the paste must
        // check afterwards that the clipboard took the text, as oversizedTextIsCut and
        // pastedBlanksPass do.
        QApplication::clipboard()->setText(text);
        if (auto* edit = qobject_cast<QPlainTextEdit*>(field)) {
            edit->paste();
        } else {
            static_cast<QLineEdit*>(field)->paste();
        }
        break;
    case Entry::OneKeyPress: {
        // Key_unknown with a text payload makes the field insert the whole string from one key
        // event. A multi-character string therefore arrives as a single keystroke and not as one
        // event per character.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(field, &press);
        break;
    }
    case Entry::InputMethod: {
        // An event with no preedit text and only a commit string stands for text that an input
        // method has finished composing. The field takes the whole string in one step.
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(field, &event);
        break;
    }
    }
}

// The order here is the order of the query parameters taf1 to taf5 checked in
// fullFieldsAreSentWhole. It is also the order in which submission_data rows list their field
// texts.
const QStringList kFieldNames = {"txtName", "txtEmail", "txtMessage", "txtFriendName",
                                 "txtFriendEmail"};

// An exit screen with recording seams, shown and active.
struct Screen {
    // Stands in for real dialogs. The tests read its shown list and its Texts() to learn which
    // boxes the screen raised and in what order.
    RecordingMessageBoxes messages;
    RecordingUrlOpener opener;
    // Built over opener, so every page the screen launches lands in opener.opened. It is declared
    // after opener, so opener is constructed first and is ready when launcher takes it.
    PageLauncher launcher{opener};
    // Counts calls of the exit action handed to the screen. The closing tests expect exactly 1 and
    // the others expect 0.
    int exits = 0;
    // Created in the constructor body, after every other member exists, so the exit lambda's
    // captured this and the launcher and messages it receives are all fully built.
    std::unique_ptr<ExitScreen> window;

    // prompt selects the prompt text by index, as promptIsChosenAtCreation checks. It defaults to
    // 0.
    explicit Screen(int prompt = 0) {
        window = std::make_unique<ExitScreen>(
            launcher, messages, [this] { ++exits; }, prompt);
    }
    // Returns false if the window does not become active in time. Every test that depends on focus
    // or key routing wraps it in QVERIFY, because keys sent to an inactive window would go astray.
    bool Show() {
        window->show();
        return QTest::qWaitForWindowActive(window.get());
    }

    // Searches the whole widget tree under the window by object name. It returns null when no
    // child has that name or the child is not a T.
    template <typename T = QWidget>
    T* Child(const QString& name) const {
        return window->findChild<T*>(name);
    }
    // Tries the multi-line edit first. Any other name must belong to a QLineEdit, since the result
    // of the second lookup is used without a check.
    QString Text(const QString& name) const {
        if (auto* edit = Child<QPlainTextEdit>(name)) {
            return edit->toPlainText();
        }
        return Child<QLineEdit>(name)->text();
    }
    void SetText(const QString& name, const QString& text) const {
        if (auto* edit = Child<QPlainTextEdit>(name)) {
            edit->setPlainText(text);
        } else {
            Child<QLineEdit>(name)->setText(text);
        }
    }
    // Returns an empty string when no widget has focus. A comparison against a field name then
    // fails instead of crashing.
    QString FocusName() const {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus->objectName() : QString();
    }
    // A real mouse click, so submission runs through the button's clicked signal just as it does
    // for a user.
    void Submit() const { QTest::mouseClick(Child("cmdSubmit"), Qt::LeftButton); }
};

}  // namespace

// Each slot with a _data twin runs once per row that the twin adds. Rows are read with QFETCH
// under the column names given there.
class ExitScreenTest : public QObject {
    Q_OBJECT

private slots:
    void design();
    void promptIsChosenAtCreation_data();
    void promptIsChosenAtCreation();
    void randomPromptCoversAllTexts();
    void opensWithExitFocusedAndTabsInDesignedOrder();
    void liesWhollyOnTheScreen();
    void refittedAsTheFreeAreaChanges_data();
    void refittedAsTheFreeAreaChanges();
    void refittedAsTheFreeAreaChangesUnderX();

    void placeholders_data();
    void placeholders();
    void addressFieldsRefuseTypedBlanks_data();
    void addressFieldsRefuseTypedBlanks();
    void pastedBlanksPass();
    void blanksInOneKeyOrComposedText_data();
    void blanksInOneKeyOrComposedText();
    void hiddenMessageFieldIsOutOfTheKeyboardsReach();
    void oversizedTextIsCut_data();
    void oversizedTextIsCut();
    void boundsOnEveryWayIn_data();
    void boundsOnEveryWayIn();
    void boundsOnEveryWayInUnderX();
    void fullFieldsAreSentWhole();

    void submission_data();
    void submission();
    void submittingAgainSendsAgain();

    void links();
    void closingRunsExitActionOnce_data();
    void closingRunsExitActionOnce();
};

// Checks the window's fixed look against the design oracle. It then shows the window, because the
// pixel colour and several text sizes are only meaningful once the window is laid out.
void ExitScreenTest::design() {
    Screen screen;
    ExitScreen& window = *screen.window;

    QCOMPARE(window.objectName(), QStringLiteral("frmExitScreen"));
    QCOMPARE(window.windowTitle(), QString::fromUtf8(oracle::kApplicationCaption));
    QVERIFY(!window.windowIcon().isNull());
    QVERIFY(window.isWindow());
    QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window.size(), QSize(741, 315));
    // Equal minimum and maximum sizes mean the user cannot resize the window. Together with the
    // previous line, that pins it at 741 by 315.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(screen.Show());
    // The pixel at (5, 5) lies inside the client area, so it samples the window's background and
    // not its frame.
    QCOMPARE(window.grab().toImage().pixelColor(5, 5), QColor(Qt::white));

    auto* caption = screen.Child<QLabel>("lblExitScreenCaption");
    QCOMPARE(caption->text(), QString::fromUtf8(oracle::kApplicationCaption));
    QCOMPARE(caption->font().families().value(0), QStringLiteral("MS Sans Serif"));
    QCOMPARE(caption->font().pointSizeF(), 18.0);
    QVERIFY(!screen.Child<QLabel>("picExitScreenIcon")->pixmap().isNull());

    auto* check = screen.Child<QCheckBox>("Check1");
    QCOMPARE(check->text(), QStringLiteral("Click Here To Visit Starloom Now"));
    QCOMPARE(check->palette().color(check->foregroundRole()), QColor(QRgb(0x0000C0)));
    QCOMPARE(screen.Child<QPushButton>("cmdClose")->text(), QStringLiteral("E&xit"));
    QCOMPARE(screen.Child<QPushButton>("cmdSubmit")->text(), QStringLiteral("Refer A Friend &Now"));
    QCOMPARE(screen.Child<QGroupBox>("Frame2")->title(), QStringLiteral("Refer A Friend"));
    QCOMPARE(screen.Child<QGroupBox>("Frame6")->title(),
             QStringLiteral("Download Starloom Softwares"));

    // Two paragraphs with a run of 61 blanks between them.
    const QString catalogue = screen.Child<QLabel>("Label3")->text();
    // Splitting on exactly 61 blanks gives two parts only if such a run is present. A longer run
    // would leave blanks at the edge of a paragraph, which the next two checks catch, and a
    // shorter one would not split at all, leaving a size of 1.
    const QStringList paragraphs = catalogue.split(QString(61, u' '));
    QCOMPARE(paragraphs.size(), 2);
    QVERIFY(!paragraphs[0].endsWith(u' '));
    QVERIFY(!paragraphs[1].startsWith(u' '));
    // The catalogue text itself ends in a blank after the second paragraph.
    QVERIFY(paragraphs[1].endsWith(u' '));
    for (const char* kind : {"astrology", "psychic", "tarot", "numerology", "occult"}) {
        QVERIFY2(paragraphs[0].contains(QLatin1String(kind)), kind);
    }
    for (const char* word : {"simple", "fun", "informative", "friends", "family"}) {
        QVERIFY2(paragraphs[1].contains(QLatin1String(word)), word);
    }

    // The message field: multi-line with a scroll bar, below the frame's
    // lower edge, so it is never seen.
    auto* frame = screen.Child("Frame2");
    auto* message = screen.Child<QPlainTextEdit>("txtMessage");
    // The field must sit directly in the frame, so that the frame clips it.
    QCOMPARE(message->parentWidget(), frame);
    // A top edge at or below the frame's height puts the whole field outside the frame's visible
    // area.
    QVERIFY(message->y() >= frame->height());
    QCOMPARE(message->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The four one-line fields open holding their placeholder texts; the message field is left out
    // here.
    QCOMPARE(QStringList({screen.Text("txtName"), screen.Text("txtEmail"),
                          screen.Text("txtFriendName"), screen.Text("txtFriendEmail")}),
             QStringList({"Your Name", "Your Email Address", "Friend's Name",
                          "Friend's Email Address"}));

    // Every one-line text shows in full.
    auto* link = screen.Child<QLabel>("lblGoToHome");
    QCOMPARE(link->text(), QStringLiteral("Click Here To Visit Starloom Softwares"));
    QVERIFY(link->font().underline());
    // A size hint no wider than the widget means its text is drawn without being clipped.
    QVERIFY(link->sizeHint().width() <= link->width());
    QVERIFY(caption->sizeHint().width() <= caption->width());
    QVERIFY(check->sizeHint().width() <= check->width());
}

// Each row pairs a prompt index with the opening words of the text that index must show.
void ExitScreenTest::promptIsChosenAtCreation_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("start");

    QTest::newRow("0") << 0 << "Starloom Softwares, such as this can be created";
    QTest::newRow("1") << 1 << "Visit Starloom regularly. Support Starloom";
    QTest::newRow("2") << 2 << "Starloom is a FREE online discussion forum";
    QTest::newRow("3") << 3 << "Starloom needs your help.";
}

void ExitScreenTest::promptIsChosenAtCreation() {
    QFETCH(int, index);
    QFETCH(QString, start);
    Screen screen(index);
    // Only the start is compared, so the rest of each prompt's wording is free to change.
    QVERIFY(screen.Child<QLabel>("Label2")->text().startsWith(start));
}

// With 1000 draws spread evenly over four prompts, the chance of missing one is at most 4 ×
// 0.75^1000, so a missing index points to the generator rather than to bad luck.
void ExitScreenTest::randomPromptCoversAllTexts() {
    QSet<int> seen;
    for (int draw = 0; draw < 1000; ++draw) {
        const int index = ExitScreen::RandomPromptIndex();
        QVERIFY(index >= 0 && index < ExitScreen::kPromptCount);
        seen.insert(index);
    }
    QCOMPARE(seen.size(), ExitScreen::kPromptCount);
}

void ExitScreenTest::opensWithExitFocusedAndTabsInDesignedOrder() {
    Screen screen;
    QVERIFY(screen.Show());
    // The Exit button takes focus first. That is why the name field still shows its placeholder on
    // the next line: placeholders clear only when their own field gains focus.
    QCOMPARE(screen.FocusName(), QStringLiteral("cmdClose"));
    QCOMPARE(screen.Text("txtName"), QStringLiteral("Your Name"));

    // Round the window and back; the unseen message field is never a stop.
    const QStringList stops = {"Check1",         "txtName",       "cmdSubmit", "txtEmail",
                               "txtFriendEmail", "txtFriendName", "cmdClose"};
    QStringList order;
    for (int step = 0; step < stops.size(); ++step) {
        // Each key goes to whatever holds focus at that moment, so the walk follows the window's
        // real tab chain.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << screen.FocusName();
    }
    QCOMPARE(order, stops);
    order.clear();
    for (int step = 0; step < stops.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        order << screen.FocusName();
    }
    // The forward loop ends on cmdClose, the last stop. Shift+Tab from there visits txtFriendName,
    // txtFriendEmail, txtEmail, cmdSubmit, txtName and Check1, and then wraps to cmdClose. That is
    // the stops reversed without their last entry, with cmdClose appended.
    QStringList backwards(stops.crbegin() + 1, stops.crend());
    backwards << stops.back();
    QCOMPARE(order, backwards);
}

// As designed where the screen is large enough for it (this test's usual
// screen, 800 pixels wide); scrolled, with its left and top edges on the
// screen, where the screen is smaller (the same test on a 640 x 480 screen,
// tests/shell/CMakeLists.txt).
void ExitScreenTest::liesWhollyOnTheScreen() {
    Screen screen;
    QVERIFY(screen.Show());
    // 741 by 315 is the designed window size that the screen must hold or scroll around.
    ZEL_CHECK(test::LiesWhollyOnTheScreen(*screen.window, QSize(741, 315)));
}

// Shown, and then the screen's free area changes under it (a smaller
// resolution chosen, a panel added) and back: fitted again each time, its
// frame from a real window manager within the area. Checked under X, by
// refittedAsTheFreeAreaChangesUnderX.
// On a screen of this size, under X.
constexpr QSize kFreeAreaScreen(1024, 768);

// small is the free area the screen shrinks to. openSmall says whether the window is first shown
// already inside that area, instead of being shown and then having the area change under it.
void ExitScreenTest::refittedAsTheFreeAreaChanges_data() {
    QTest::addColumn<QRect>("small");
    QTest::addColumn<bool>("openSmall");
    QTest::newRow("shown, then 640x480") << QRect(0, 0, 640, 480) << false;
    QTest::newRow("shown, then panels on every side") << QRect(120, 200, 600, 268) << false;
    QTest::newRow("opened between panels, framed") << QRect(120, 200, 600, 268) << true;
}

void ExitScreenTest::refittedAsTheFreeAreaChanges() {
    // Only the xcb platform provides a real window manager whose frames can be measured. On any
    // other platform, refittedAsTheFreeAreaChangesUnderX runs this test again under X.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP(
            "needs an X server and a window manager: run by "
            "refittedAsTheFreeAreaChangesUnderX");
    QFETCH(QRect, small);
    QFETCH(bool, openSmall);
    Screen screen;
    ZEL_CHECK(test::RefittedAsTheFreeAreaChanges(*screen.window, QSize(741, 315), small, openSmall,
                                                 [&] { return screen.Show(); }));
}

void ExitScreenTest::refittedAsTheFreeAreaChangesUnderX() {
    // Runs a copy of refittedAsTheFreeAreaChanges under X on a screen of kFreeAreaScreen's size.
    ZEL_CHECK(test::CheckCopyUnderX({QStringLiteral("refittedAsTheFreeAreaChanges")},
                                    kFreeAreaScreen));
}

// Each row gives the text set into a field before it has focus, the text expected once it gains
// focus, and the text expected after focus moves to the Exit button.
void ExitScreenTest::placeholders_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("onEntry");
    QTest::addColumn<QString>("onLeaving");

    QTest::newRow("name placeholder cleared and restored") << "txtName"
                                                           << "Your Name"
                                                           << ""
                                                           << "Your Name";
    // The padded placeholder still counts as the placeholder. Focus clears it, and leaving
    // restores the unpadded form.
    QTest::newRow("placeholder inside blanks cleared") << "txtFriendName"
                                                       << "  Friend's Name "
                                                       << ""
                                                       << "Friend's Name";
    // The comparison respects case, so a lower-case copy of the placeholder is treated as the
    // user's own text.
    QTest::newRow("placeholder in other case kept") << "txtName"
                                                    << "your name"
                                                    << "your name"
                                                    << "your name";
    QTest::newRow("user text kept") << "txtEmail"
                                    << "ann@example.org"
                                    << "ann@example.org"
                                    << "ann@example.org";
    // Blanks alone are kept on entry but count as empty on leaving, so the placeholder comes back.
    QTest::newRow("blanks only count as empty") << "txtEmail"
                                                << "   "
                                                << "   "
                                                << "Your Email Address";
    QTest::newRow("a tab is not a blank") << "txtFriendEmail"
                                          << "\t"
                                          << "\t"
                                          << "\t";
    // With the trailing line break the text no longer equals the placeholder, so it is kept. It
    // reads back ending in a lone \n.
    QTest::newRow("untouched message is no placeholder") << "txtMessage"
                                                         << "Your Message\r\n"
                                                         << "Your Message\n"
                                                         << "Your Message\n";
    QTest::newRow("message placeholder cleared") << "txtMessage"
                                                 << "Your Message"
                                                 << ""
                                                 << "Your Message";
}

void ExitScreenTest::placeholders() {
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, onEntry);
    QFETCH(QString, onLeaving);

    Screen screen;
    QVERIFY(screen.Show());
    screen.SetText(field, before);
    // TabFocusReason makes the field gain focus as if reached by keyboard. That is when the
    // placeholder is cleared.
    screen.Child(field)->setFocus(Qt::TabFocusReason);
    QCOMPARE(screen.Text(field), onEntry);
    screen.Child("cmdClose")->setFocus(Qt::TabFocusReason);
    QCOMPARE(screen.Text(field), onLeaving);
    // Moving focus never raises a message box, whatever the field held.
    QVERIFY(screen.messages.shown.isEmpty());
}

// The typed text "ann @ex. org" holds two blanks. Each address field drops both and raises one
// error per blank, giving 2. A name field keeps them and raises none.
void ExitScreenTest::addressFieldsRefuseTypedBlanks_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("messages");

    QTest::newRow("own address") << "txtEmail"
                                 << "ann@ex.org" << 2;
    QTest::newRow("friend's address") << "txtFriendEmail"
                                      << "ann@ex.org" << 2;
    QTest::newRow("names take blanks") << "txtFriendName"
                                       << "ann @ex. org" << 0;
}

void ExitScreenTest::addressFieldsRefuseTypedBlanks() {
    QFETCH(QString, field);
    QFETCH(QString, expected);
    QFETCH(int, messages);

    Screen screen;
    QVERIFY(screen.Show());
    screen.Child(field)->setFocus(Qt::MouseFocusReason);
    // keyClicks sends one key event per character, so each blank is refused on its own.
    QTest::keyClicks(screen.Child(field), QStringLiteral("ann @ex. org"));

    QCOMPARE(screen.Text(field), expected);
    QCOMPARE(screen.messages.shown.size(), messages);
    for (const auto& box : screen.messages.shown) {
        QCOMPARE(box.text, QString::fromUtf8(oracle::kBlankInAddress));
        QCOMPARE(box.icon, MessageBoxes::Icon::Error);
    }
    // Focus stays in the field after the error boxes, so typing can go on.
    QCOMPARE(screen.FocusName(), field);
}

void ExitScreenTest::pastedBlanksPass() {
    Screen screen;
    QVERIFY(screen.Show());
    QApplication::clipboard()->setText(QStringLiteral("ann @example.org"));
    // If the platform has no clipboard, the text never lands there and the test cannot say
    // anything about pasting.
    if (QApplication::clipboard()->text() != QStringLiteral("ann @example.org")) {
        QSKIP("no clipboard on this platform");
    }
    auto* email = screen.Child<QLineEdit>("txtEmail");
    email->setFocus(Qt::MouseFocusReason);
    // Ctrl+V is the user's paste. Unlike typed blanks, pasted ones stay in an address.
    QTest::keyClick(email, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(email->text(), QStringLiteral("ann @example.org"));
    QVERIFY(screen.messages.shown.isEmpty());
}

// Text typed in one go (a key that carries several characters, or the text
// an input method composed) loses its blanks too, and shows one message.
void ExitScreenTest::blanksInOneKeyOrComposedText_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<Entry>("entry");

    QTest::newRow("own address, one key") << "txtEmail" << Entry::OneKeyPress;
    QTest::newRow("own address, input method") << "txtEmail" << Entry::InputMethod;
    QTest::newRow("friend's address, one key") << "txtFriendEmail" << Entry::OneKeyPress;
    QTest::newRow("friend's address, input method") << "txtFriendEmail" << Entry::InputMethod;
}

void ExitScreenTest::blanksInOneKeyOrComposedText() {
    QFETCH(QString, field);
    QFETCH(Entry, entry);
    Screen screen;
    QVERIFY(screen.Show());
    screen.Child(field)->setFocus(Qt::MouseFocusReason);
    // The field was empty before, and gaining focus leaves it empty. What follows therefore shows
    // only the entered text.
    QCOMPARE(screen.Text(field), QString());

    // The text holds four blanks, but because it arrives in one event it raises just one message,
    // and all four blanks are removed.
    Enter(screen.Child(field), entry, QStringLiteral(" ann @ex. org "));
    QCOMPARE(screen.Text(field), QStringLiteral("ann@ex.org"));
    QCOMPARE(screen.messages.Texts(), QStringList{oracle::kBlankInAddress});
    QCOMPARE(screen.FocusName(), field);
}

// Text beyond a field's limit is cut before it goes in, however the user
// enters it and however much of it there is: a paste of twelve mebibytes is
// over at once. Text that code sets into the message is cut afterwards.
void ExitScreenTest::oversizedTextIsCut_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<qsizetype>("size");  // in characters

    // 6 × 1024 × 1024 UTF-16 characters at two bytes each make twelve mebibytes.
    constexpr qsizetype kTwelveMebibytes = 6 * 1024 * 1024;  // characters of UTF-16
    // Every field is tried by paste, but only the four one-line fields by SetText. The message is
    // set from code only in the last row, with 1000 characters, since code-set message text is cut
    // afterwards and not before.
    for (const QString& field : kFieldNames) {
        QTest::addRow("%s, pasted", qPrintable(field)) << field << Entry::Paste << kTwelveMebibytes;
    }
    for (const char* field : {"txtName", "txtEmail", "txtFriendName", "txtFriendEmail"}) {
        QTest::addRow("%s, set", field)
            << QString::fromLatin1(field) << Entry::SetText << kTwelveMebibytes;
    }
    QTest::newRow("txtMessage, one key press")
        << "txtMessage" << Entry::OneKeyPress << kTwelveMebibytes;
    QTest::newRow("txtMessage, input method")
        << "txtMessage" << Entry::InputMethod << kTwelveMebibytes;
    QTest::newRow("txtName, input method") << "txtName" << Entry::InputMethod << kTwelveMebibytes;
    QTest::newRow("txtMessage, set from code") << "txtMessage" << Entry::SetText << qsizetype{1000};
}

void ExitScreenTest::oversizedTextIsCut() {
    QFETCH(QString, field);
    QFETCH(Entry, entry);
    QFETCH(qsizetype, size);
    constexpr qint64 kPromptlyMs = 2000;
    // Filled with a to z over and over, so the prefix kept shows which characters survived. For a
    // limit of 64 it is a to z twice and then a to l.
    QString text(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        text[i] = QLatin1Char(static_cast<char>('a' + i % 26));
    }
    // value returns 0 for a name not in the map. Every row uses one of the five listed names.
    const int limit = kFieldLimits.value(field);

    Screen screen;
    QVERIFY(screen.Show());
    screen.Child(field)->setFocus(Qt::MouseFocusReason);
    // Clearing the field removes its placeholder, so the comparison sees only the entered text.
    screen.SetText(field, QString());
    // Clearing any leftover clipboard text first means that if setting the clipboard fails, it
    // reads empty afterwards and the test skips instead of judging a stale paste.
    if (entry == Entry::Paste && QApplication::clipboard()->text() != QString()) {
        QApplication::clipboard()->clear();
    }
    QElapsedTimer clock;
    clock.start();
    Enter(screen.Child(field), entry, text);
    // Only the entry is timed, so building the text and showing the window do not count against
    // the two-second bound.
    const qint64 elapsed = clock.elapsed();
    if (entry == Entry::Paste && QApplication::clipboard()->text().isEmpty()) {
        QSKIP("no clipboard on this platform");
    }
    QCOMPARE(screen.Text(field), text.left(limit));
    // Twelve mebibytes handled character by character would take far longer than this bound.
    // Passing it shows the excess is cut before it goes in.
    QVERIFY2(elapsed < kPromptlyMs, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));

    // Full: a typed character or line break adds nothing.
    QTest::keyClick(screen.Child(field), Qt::Key_Z);
    QTest::keyClick(screen.Child(field), Qt::Key_Return);
    QCOMPARE(screen.Text(field), text.left(limit));
    // Reaching the limit raises no message.
    QVERIFY(screen.messages.shown.isEmpty());
}

// Every field keeps at most its limit however the text comes in, and only
// a typed or composed blank is refused in an address, as designed: pasted
// and dropped blanks stay. Ctrl+V pastes here.
void ExitScreenTest::boundsOnEveryWayIn_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<WayIn>("way");

    // One row for each field and each way in, named field first and way second.
    for (const QString& field : kFieldNames) {
        for (const WayIn way : test::kAllWaysIn) {
            QTest::addRow("%s, %s", qPrintable(field), test::WayInName(way)) << field << way;
        }
    }
}

void ExitScreenTest::boundsOnEveryWayIn() {
    QFETCH(QString, field);
    QFETCH(WayIn, way);
    // WayInUnavailable explains why a way cannot be produced on this platform. An empty result
    // means the way is available.
    if (const QString unavailable = test::WayInUnavailable(way); !unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    // Longer than any field takes, with blanks all along.
    const QString text = QStringLiteral("ann lee ").repeated(40);
    const bool typed = way == WayIn::Typed || way == WayIn::Composed;
    const bool address = field.contains(QLatin1String("Email"));

    Screen screen;
    QVERIFY(screen.Show());
    QWidget* box = screen.Child(field);
    box->setFocus(Qt::MouseFocusReason);
    // The untouched message keeps its placeholder: it is more than that.
    screen.SetText(field, QString());

    ZEL_CHECK(test::PutIn(box, way, text));
    // Typed or composed text into an address loses its blanks, leaving "annlee" 40 times: 240
    // characters, all of which fit in 254. Every other case keeps the blanks and is cut at the
    // field's limit, for example the first 64 characters for txtName.
    const QString expected = typed && address ? QString(text).remove(u' ') : text;
    QCOMPARE(screen.Text(field), expected.left(kFieldLimits.value(field)));
    QCOMPARE(screen.messages.Texts(),
             typed && address ? QStringList{oracle::kBlankInAddress} : QStringList{});
}

// The same under X, where the middle button pastes the selection and the
// clipboard is the X server's.
void ExitScreenTest::boundsOnEveryWayInUnderX() {
    // Runs boundsOnEveryWayIn again under X without a screen size, so the helper's own default
    // applies.
    ZEL_CHECK(test::CheckCopyUnderX({QStringLiteral("boundsOnEveryWayIn")}));
}

// Every field filled to its limit with characters that take the most room
// in a URL: the submission sends each value whole, in a URL under 8 KiB.
void ExitScreenTest::fullFieldsAreSentWhole() {
    Screen screen;
    QVERIFY(screen.Show());
    QStringList values;
    for (const QString& name : kFieldNames) {
        // Each such character is three bytes in UTF-8 and nine characters once percent-encoded.
        // The five limits sum to 836 characters, so the values alone come to about 7.5 thousand
        // URL characters, close to the 8 KiB bound.
        QString value(kFieldLimits.value(name), QChar(0x65E5));  // 日
        if (name.contains(QLatin1String("Email"))) {
            // The first three characters become "a@." or "b@.". Each address then holds an @ and a
            // dot, and the two addresses differ, so submission passes its address checks.
            value.replace(0, 3, name == QLatin1String("txtEmail") ? "a@." : "b@.");
        }
        screen.SetText(name, value);
        // Reading back the whole value shows the field accepts text set from code right up to its
        // limit.
        QCOMPARE(screen.Text(name), value);
        values << value;
    }
    screen.Submit();
    QVERIFY(screen.messages.shown.isEmpty());
    QCOMPARE(screen.opener.opened.size(), 1);
    const QString url = screen.opener.opened.front();
    QVERIFY2(url.size() < 8 * 1024, qPrintable(QString::number(url.size())));
    // StrictMode rejects a malformed URL. Fully decoding each item then lets it be compared with
    // the raw text that was set.
    const QUrlQuery query(QUrl(url, QUrl::StrictMode));
    for (qsizetype i = 0; i < values.size(); ++i) {
        // Parameter taf(i+1) carries the i-th field in kFieldNames order.
        QCOMPARE(query.queryItemValue(QStringLiteral("taf%1").arg(i + 1), QUrl::FullyDecoded),
                 values[i]);
    }
}

// The message field lies below the form, out of sight, and no key reaches
// it: Tab and Shift+Tab go round the window without stopping there, what is
// typed after the last field never reaches it, and the form sends its fixed
// text.
void ExitScreenTest::hiddenMessageFieldIsOutOfTheKeyboardsReach() {
    Screen screen;
    QVERIFY(screen.Show());
    // The four visible fields hold valid values, so the submission at the end goes through.
    screen.SetText("txtName", "Ann");
    screen.SetText("txtEmail", "ann@example.org");
    screen.SetText("txtFriendName", "Bob");
    screen.SetText("txtFriendEmail", "bob@example.net");
    auto* message = screen.Child<QPlainTextEdit>("txtMessage");
    const QString fixedText = screen.Text("txtMessage");
    // Focus inside the edit may sit on one of its child widgets, so any descendant counts as being
    // in the message field.
    const auto inMessage = [message] {
        QWidget* focus = QApplication::focusWidget();
        return focus == message || message->isAncestorOf(focus);
    };
    // Round the window backwards, then forwards.
    for (int step = 0; step < 7; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(!inMessage());
    }
    for (int step = 0; step < 7; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!inMessage());
    }
    // Seven steps back and seven forward return focus to where it started.
    QCOMPARE(screen.FocusName(), QStringLiteral("cmdClose"));
    // Typing while the Exit button holds focus must not reach the message field.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("HelloBob"));
    QCOMPARE(screen.Text("txtMessage"), fixedText);

    screen.Submit();
    QVERIFY(screen.messages.shown.isEmpty());
    QCOMPARE(screen.opener.opened.size(), 1);
    // taf3 carries the message field's untouched fixed text, "Your Message" followed by a carriage
    // return and line feed, percent-encoded.
    QVERIFY(
        screen.opener.opened.front().contains(QLatin1String("&taf3=Your%20Message%0D%0A&taf4=")));
    // Submitting does not close the screen.
    QCOMPARE(screen.exits, 0);
}

// Each row fills the form as the user left it; null texts stay as they were.
void ExitScreenTest::submission_data() {
    // A null entry leaves the field's opening text; an empty string sets the field empty. An empty
    // message column means the form is sent and no box is shown.
    QTest::addColumn<QStringList>("fields");  // in kFieldNames order
    QTest::addColumn<QString>("message");     // empty: sent

    const QString keep;
    const QString ann = "ann@example.org";
    const QString bob = "bob@example.net";
    QTest::newRow("untouched form: placeholders are no addresses")
        << QStringList{keep, keep, keep, keep, keep} << oracle::kProperAddress;
    QTest::newRow("same address, other blanks")
        << QStringList{"Ann", " " + ann, keep, "Bob", ann + "  "} << oracle::kDistinctAddresses;
    QTest::newRow("both addresses empty")
        << QStringList{"Ann", "", keep, "Bob", ""} << oracle::kDistinctAddresses;
    QTest::newRow("same address checked before the names")
        << QStringList{"", ann, "", "", ann} << oracle::kDistinctAddresses;
    QTest::newRow("no @ in friend's address")
        << QStringList{"Ann", ann, keep, "Bob", "bob.net"} << oracle::kProperAddress;
    QTest::newRow("no @ in own address")
        << QStringList{"Ann", "ann.org", keep, "Bob", bob} << oracle::kProperAddress;
    QTest::newRow("no dot in friend's address")
        << QStringList{"Ann", ann, keep, "Bob", "bob@example"} << oracle::kProperAddress;
    QTest::newRow("no dot in own address")
        << QStringList{"Ann", "ann@example", keep, "Bob", bob} << oracle::kProperAddress;
    QTest::newRow("name placeholder")
        << QStringList{keep, ann, keep, "Bob", bob} << oracle::kEnterYourName;
    QTest::newRow("name blanks only")
        << QStringList{"   ", ann, keep, "Bob", bob} << oracle::kEnterYourName;
    // The bare placeholder counts as no message. The untouched text with its line break, used in
    // other rows, does not.
    QTest::newRow("message placeholder")
        << QStringList{"Ann", ann, "Your Message", "Bob", bob} << oracle::kEnterYourMessage;
    QTest::newRow("message blanks only")
        << QStringList{"Ann", ann, "  ", "Bob", bob} << oracle::kEnterYourMessage;
    QTest::newRow("friend's name placeholder")
        << QStringList{"Ann", ann, keep, keep, bob} << oracle::kEnterFriendsName;
    QTest::newRow("same address in other case is sent")
        << QStringList{"Ann", ann, keep, "Bob", "ANN@example.org"} << "";
    QTest::newRow("complete form is sent") << QStringList{"Ann Lee", ann, keep, "Bob", bob} << "";
}

void ExitScreenTest::submission() {
    QFETCH(QStringList, fields);
    QFETCH(QString, message);

    Screen screen;
    QVERIFY(screen.Show());
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // Null entries are skipped so the field keeps its opening text.
        if (!fields[i].isNull()) {
            screen.SetText(kFieldNames[i], fields[i]);
        }
    }
    QStringList before;
    for (const QString& name : kFieldNames) {
        before << screen.Text(name);
    }

    screen.Submit();

    QStringList after;
    for (const QString& name : kFieldNames) {
        after << screen.Text(name);
    }
    // Whether rejected or sent, a submission leaves every field's text exactly as it was.
    QCOMPARE(after, before);
    if (message.isEmpty()) {
        QVERIFY(screen.messages.shown.isEmpty());
        QCOMPARE(screen.opener.opened.size(), 1);
        // The page URL already holds a query, so the form's fields follow on with "&", starting at
        // taf1.
        QVERIFY(screen.opener.opened.front().startsWith(PageUrl(WebPage::ReferAFriend) + "&taf1="));
    } else {
        // Exactly one box is shown for a rejected form, and nothing is opened.
        QCOMPARE(screen.messages.Texts(), QStringList{message});
        QCOMPARE(screen.messages.shown.front().icon, MessageBoxes::Icon::Error);
        QVERIFY(screen.opener.opened.isEmpty());
    }
}

void ExitScreenTest::submittingAgainSendsAgain() {
    Screen screen;
    QVERIFY(screen.Show());
    screen.SetText("txtName", "  Ann Lee ");
    screen.SetText("txtEmail", "ann@example.org");
    screen.SetText("txtFriendName", "A&taf2=x");
    screen.SetText("txtFriendEmail", "bob@example.net");
    // Two submissions must open two identical URLs. Nothing suppresses a repeat.
    screen.Submit();
    screen.Submit();

    // The expected URL takes its host from ProductFolderUrl, so it follows whatever that returns.
    const QString host = QUrl(ProductFolderUrl()).host();
    // The name is trimmed at both ends but keeps its inner blank as %20. The & and = in the
    // friend's name are encoded, so they cannot start a parameter of their own. taf6 carries the
    // product folder URL, encoded.
    const QString expected = PageUrl(WebPage::ReferAFriend) +
                             "&taf1=Ann%20Lee&taf2=ann%40example.org&taf3=Your%20Message%0D%0A"
                             "&taf4=A%26taf2%3Dx&taf5=bob%40example.net&taf6=http%3A%2F%2F" +
                             host + "%2Fzelorbit%2F";
    QCOMPARE(screen.opener.opened, QStringList({expected, expected}));
    QVERIFY(screen.messages.shown.isEmpty());
}

void ExitScreenTest::links() {
    Screen screen;
    QVERIFY(screen.Show());
    auto* check = screen.Child<QCheckBox>("Check1");

    // Clicking the check box opens a page but leaves it unchecked. Pressing Space below does the
    // same.
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(!check->isChecked());
    check->setFocus(Qt::TabFocusReason);
    QTest::keyClick(check, Qt::Key_Space);
    QVERIFY(!check->isChecked());
    QTest::mouseClick(screen.Child("lblGoToHome"), Qt::LeftButton);

    // Three opens in order: the check box twice, by mouse and by key, and then the label once.
    QCOMPARE(screen.opener.opened,
             QStringList({PageUrl(WebPage::HomePage), PageUrl(WebPage::HomePage),
                          PageUrl(WebPage::StarloomSoftwares)}));
    // Following a link neither hides the window nor runs the exit action.
    QVERIFY(screen.window->isVisible());
    QCOMPARE(screen.exits, 0);
}

void ExitScreenTest::closingRunsExitActionOnce_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit button") << "click";
    QTest::newRow("Alt+X") << "alt-x";
    QTest::newRow("close box") << "close";
    QTest::newRow("closed twice") << "twice";
    QTest::newRow("closed while hidden") << "hidden";
    QTest::newRow("closed, shown again, closed again") << "reshown";
}

void ExitScreenTest::closingRunsExitActionOnce() {
    QFETCH(QString, how);
    Screen screen;
    // This row closes the window before it is ever shown, and still expects the exit action to run
    // once.
    if (how == "hidden") {
        screen.window->close();
    } else {
        QVERIFY(screen.Show());
    }
    if (how == "click") {
        QTest::mouseClick(screen.Child("cmdClose"), Qt::LeftButton);
    } else if (how == "alt-x") {
        // Alt+X triggers the E&xit mnemonic, whose click lands after this call returns. The
        // visibility check below therefore polls.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);  // clicks later
    } else if (how == "close") {
        screen.window->close();
    } else if (how == "twice") {
        screen.window->close();
        screen.window->close();
    } else if (how == "reshown") {
        screen.window->close();
        QVERIFY(screen.Show());
        // A second close after showing the window again must not run the exit action a second
        // time.
        screen.window->close();
    }
    // QTRY_VERIFY keeps processing events until the window is hidden or the timeout passes.
    QTRY_VERIFY(!screen.window->isVisible());
    // Processing events for another 50 ms gives any queued second run of the exit action the
    // chance to happen before the count is read.
    QTest::qWait(50);  // room for a second run, should there be one
    // Every row, including those that close twice, expects exactly one run of the exit action.
    QCOMPARE(screen.exits, 1);
}

}  // namespace zel

// QTEST_MAIN supplies main, creating the QApplication these widget tests need. The moc include
// that follows is required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(zel::ExitScreenTest)
#include "exit_screen_test.moc"
