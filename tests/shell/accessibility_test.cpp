// What a screen reader learns of the windows, read through QAccessible the
// way an assistive technology bridge reads it: the refer-a-friend fields
// each by its own name, the reading of a display window as soon as it
// opens, what the exit screen and each body stand for as the focus first
// lands there, links as links that can be pressed, and the names controls
// had; the lists' values as text, selected only while the list has the
// focus, text fields as one run of text, the focus going round a body
// window's own controls, and the caret of a field that is entered; the
// hub's welcome panel keeping its identities while no screen reader listens.
// (The events a screen reader hears need the platform's accessibility
// bridge, which the offscreen platform lacks: accessible_reports_test
// records them, and the screen reader test hears what Orca makes of them.)
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "engine/catalogue.h"
#include "engine/sign_table.h"
#include "running_application.h"
#include "shell/about/about_window.h"
#include "shell/exit_screen/exit_screen.h"
#include "shell/exit_screen/refer_a_friend.h"
#include "shell/services/page_launcher.h"
#include "windows/body_design.h"
#include "windows/display_window.h"
#include "windows/kit/link_label.h"
#include "windows/kit/window_frame.h"

namespace zel {

using test::FlushDeletes;
using test::RunningApplication;

namespace {

// A birth date that every body's table answers.
const BirthData kBirth{"ALEX", "14", "February", "1975"};

QString BodyName(BodyId body) { return FromUtf8(BodyText(body)); }

QString Read(QObject* object, QAccessible::Text text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible != nullptr ? accessible->text(text) : QStringLiteral("<none>");
}

// The name a screen reader gives a control. A list on Linux is named by its
// current item and labelled through a relation to its caption.
QString SpokenName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (accessible == nullptr) return QStringLiteral("<none>");
    if (accessible->role() != QAccessible::ComboBox) return accessible->text(QAccessible::Name);
    QStringList labels;
    for (const auto& [label, relation] : accessible->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    return labels.join(QLatin1Char(','));
}

}  // namespace

class AccessibilityTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void referAFriendFieldsHaveTheirOwnNames_data();
    void referAFriendFieldsHaveTheirOwnNames();
    void displayWindowDescribesItsReading_data();
    void displayWindowDescribesItsReading();
    void linksAreLinksThatCanBePressed_data();
    void linksAreLinksThatCanBePressed();
    void namesStay_data();
    void namesStay();
    void listsOfferTheirValueAsText_data();
    void listsOfferTheirValueAsText();
    void tabGoesRoundABodyWindowsOwnControls_data();
    void tabGoesRoundABodyWindowsOwnControls();
    void enteringAReferralFieldLeavesItsCaretAlone_data();
    void enteringAReferralFieldLeavesItsCaretAlone();
    void textFieldsAreOneRunOfText_data();
    void textFieldsAreOneRunOfText();
    void windowsSayWhatTheyAreAsTheyOpen_data();
    void windowsSayWhatTheyAreAsTheyOpen();
    void theChildAreaIsAGroupWithoutAName();
    void menusAreNamedAsTheBarShowsThem_data();
    void menusAreNamedAsTheBarShowsThem();
    void theWelcomePanelKeepsItsIdentitiesUnheard_data();
    void theWelcomePanelKeepsItsIdentitiesUnheard();

private:
    // The entry window of `body`, opened from the hub.
    QWidget* OpenEntry(BodyId body);
    // The display window of `body` with the reading for kBirth.
    QWidget* OpenReading(BodyId body);

    std::unique_ptr<RunningApplication> run_;
};

void AccessibilityTest::initTestCase() {
    test::QuietOffscreenNotices();
    Application::ConfigureProcess();
}

void AccessibilityTest::init() {
    run_ = std::make_unique<RunningApplication>();
    QVERIFY(run_->Start());
}

void AccessibilityTest::cleanup() {
    run_.reset();
    FlushDeletes();
}

QWidget* AccessibilityTest::OpenEntry(BodyId body) {
    run_->Control<QPushButton>(HubWindow::OptionButtonName(static_cast<int>(body)))->click();
    return run_->Entry(body);
}

QWidget* AccessibilityTest::OpenReading(BodyId body) {
    QWidget* entry = OpenEntry(body);
    entry->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(FromUtf8(kBirth.nameText));
    const auto pick = [entry](const char* name, const std::string& text) {
        auto* list = entry->findChild<QComboBox*>(QString::fromLatin1(name));
        list->setCurrentIndex(list->findText(QString::fromStdString(text)));
    };
    pick("cboDate", kBirth.dayText);
    pick("cboMonth", kBirth.monthText);
    pick("cboYear", kBirth.yearText);
    entry->findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
    return run_->Display(body);
}

void AccessibilityTest::referAFriendFieldsHaveTheirOwnNames_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::newRow("txtName") << "txtName"
                             << "Your Name";
    QTest::newRow("txtEmail") << "txtEmail"
                              << "Your Email Address";
    QTest::newRow("txtMessage") << "txtMessage"
                                << "Your Message";
    QTest::newRow("txtFriendName") << "txtFriendName"
                                   << "Friend's Name";
    QTest::newRow("txtFriendEmail") << "txtFriendEmail"
                                    << "Friend's Email Address";
}

// Named by the placeholder, which is the field's only label; the name stays
// when the field is entered and the placeholder goes.
void AccessibilityTest::referAFriendFieldsHaveTheirOwnNames() {
    QFETCH(QString, field);
    QFETCH(QString, name);
    run_->hub()->close();
    ExitScreen* screen = run_->application.ExitScreenWindow();
    QVERIFY(screen != nullptr && QTest::qWaitForWindowActive(screen));
    QWidget* widget = screen->findChild<QWidget*>(field);
    QVERIFY(widget != nullptr);
    QCOMPARE(Read(widget, QAccessible::Name), name);

    widget->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), widget);
    QCOMPARE(Read(widget, QAccessible::Name), name);
}

void AccessibilityTest::displayWindowDescribesItsReading_data() {
    QTest::addColumn<BodyId>("body");
    for (BodyId body : kAllBodies) QTest::newRow(qPrintable(BodyName(body))) << body;
}

// The placement line with the sign, then the paragraph: what the window
// shows of the reading, in the window's description as it opens, and after
// every change of sign or paragraph.
void AccessibilityTest::displayWindowDescribesItsReading() {
    QFETCH(BodyId, body);
    QWidget* display = OpenReading(body);
    QVERIFY(display != nullptr);

    FindSign(body, kBirth);
    const Reading reading = ComposeReading(body, CurrentSign(body));
    const QString placement = FromUtf8(GetBodyProfile(body).placementLine);
    const QString sign = QString::fromStdString(reading.signText);
    const QString paragraph = QString::fromStdString(reading.descriptionText);
    QVERIFY(!sign.isEmpty());
    // Exit, which has the focus as the window opens, carries it too: a
    // screen reader speaks the focused control's description, not the
    // window's. A full stop after the sign, which the window does not show,
    // keeps a screen reader from running it into the paragraph.
    QWidget* exit = display->findChild<QWidget*>(QStringLiteral("cmdExit"));
    QTRY_COMPARE(QApplication::focusWidget(), exit);
    const QString expected = placement + QLatin1Char(' ') + sign + QStringLiteral(". ") +
                             paragraph.simplified();
    QCOMPARE(Read(display, QAccessible::Description), expected);
    QCOMPARE(Read(exit, QAccessible::Description), expected);
    QCOMPARE(display->findChild<QLabel*>(QString::fromLatin1(GetDisplayDesign(body).signLabelName))
                 ->text(),
             sign);

    auto* window = qobject_cast<DisplayWindow*>(display);
    QVERIFY(window != nullptr);
    window->SetSign(QStringLiteral("Pisces"));
    window->SetDescription(QStringLiteral("Another paragraph,\nin two lines!\nAnd a third."));
    const QString another = placement + QStringLiteral(
                                            " Pisces. Another paragraph, in two lines! "
                                            "And a third.");
    QCOMPARE(Read(display, QAccessible::Description), another);
    QCOMPARE(Read(exit, QAccessible::Description), another);
}

void AccessibilityTest::linksAreLinksThatCanBePressed_data() {
    QTest::addColumn<QString>("window");  // "hub", "entry", "display", "about" or "exit screen"
    QTest::addColumn<QString>("link");
    QTest::addColumn<WebPage>("page");
    QTest::newRow("hub/lblStarloomBanner") << "hub"
                                           << "lblStarloomBanner" << WebPage::HomePage;
    QTest::newRow("hub/Label7") << "hub"
                                << "Label7" << WebPage::FullyBranded;
    QTest::newRow("entry/Label61") << "entry"
                                   << "Label61" << WebPage::HomePage;
    QTest::newRow("entry/lblCobrand") << "entry"
                                      << "lblCobrand" << WebPage::CoBrand;
    QTest::newRow("display/Label61") << "display"
                                     << "Label61" << WebPage::HomePage;
    QTest::newRow("display/lblFullBrand") << "display"
                                          << "lblFullBrand" << WebPage::FullyBranded;
    QTest::newRow("about/lblHomePage") << "about"
                                       << "lblHomePage" << WebPage::HomePage;
    QTest::newRow("about/lblCoBrand") << "about"
                                      << "lblCoBrand" << WebPage::FullyBranded;
    QTest::newRow("exit screen/lblGoToHome") << "exit screen"
                                             << "lblGoToHome" << WebPage::StarloomSoftwares;
}

void AccessibilityTest::linksAreLinksThatCanBePressed() {
    QFETCH(QString, window);
    QFETCH(QString, link);
    QFETCH(WebPage, page);

    test::RecordingUrlOpener aboutUrls;
    PageLauncher aboutPages(aboutUrls);
    std::unique_ptr<AboutWindow> about;
    QWidget* owner = nullptr;
    if (window == QLatin1String("hub")) {
        owner = run_->hub();
    } else if (window == QLatin1String("entry")) {
        owner = OpenEntry(BodyId::Ceres);
    } else if (window == QLatin1String("display")) {
        owner = OpenReading(BodyId::Ceres);
    } else if (window == QLatin1String("about")) {
        about = std::make_unique<AboutWindow>(aboutPages);
        owner = about.get();
    } else {
        run_->hub()->close();
        owner = run_->application.ExitScreenWindow();
    }
    QVERIFY(owner != nullptr);
    auto* label = owner->findChild<LinkLabel*>(link);
    QVERIFY(label != nullptr);
    run_->urls.opened.clear();

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::Link);
    QCOMPARE(accessible->text(QAccessible::Name), label->text());
    QAccessibleActionInterface* actions = accessible->actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    const QStringList opened = about ? aboutUrls.opened : run_->urls.opened;
    QCOMPARE(opened, QStringList{PageUrl(page)});
}

void AccessibilityTest::namesStay_data() {
    QTest::addColumn<QString>(
        "control");  // in the hub, or "entry/<name>" in the Ceres entry window
    QTest::addColumn<QString>("name");
    QTest::newRow("Picture6") << "Picture6"
                              << "Visit Starloom";
    QTest::newRow("picButtonContainer") << "picButtonContainer"
                                        << "Astrology programs";
    QTest::newRow("picMain") << "picMain"
                             << "Welcome";
    QTest::newRow("Picture2") << "Picture2"
                              << "Ceres";
    QTest::newRow("Picture8") << "Picture8"
                              << "Vesta";
    QTest::newRow("entry/txtName") << "entry/txtName"
                                   << "Name";
    QTest::newRow("entry/cboDate") << "entry/cboDate"
                                   << "Date";
    QTest::newRow("entry/cboMonth") << "entry/cboMonth"
                                    << "Month";
    QTest::newRow("entry/cboYear") << "entry/cboYear"
                                   << "Year";
}

void AccessibilityTest::namesStay() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QWidget* widget = nullptr;
    if (control.startsWith(QLatin1String("entry/"))) {
        widget = OpenEntry(BodyId::Ceres)->findChild<QWidget*>(control.mid(6));
    } else {
        widget = run_->Control(control);
    }
    QVERIFY(widget != nullptr);
    QCOMPARE(SpokenName(widget), name);
}

void AccessibilityTest::listsOfferTheirValueAsText_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("from");       // the item picked first
    QTest::addColumn<QString>("keys");   // a key's name, or "type <text>"
    QTest::addColumn<QString>("value");  // the item picked afterwards
    QTest::newRow("cboMonth/Down") << "cboMonth" << 0 << "Down"
                                   << "February";
    QTest::newRow("cboMonth/Up") << "cboMonth" << 2 << "Up"
                                 << "February";
    QTest::newRow("cboMonth/Page Down") << "cboMonth" << 0 << "PgDown"
                                        << "February";
    QTest::newRow("cboMonth/Page Up") << "cboMonth" << 3 << "PgUp"
                                      << "March";
    QTest::newRow("cboMonth/End") << "cboMonth" << 0 << "End"
                                  << "December";
    QTest::newRow("cboMonth/Home") << "cboMonth" << 11 << "Home"
                                   << "January";
    QTest::newRow("cboMonth/typing") << "cboMonth" << 1 << "type j"
                                     << "June";
    QTest::newRow("cboDate/Down") << "cboDate" << 0 << "Down"
                                  << "2";
    QTest::newRow("cboYear/End") << "cboYear" << 0 << "End"
                                 << "2012";
}

// A list is a combo box whose value is also its text, all of it selected
// while it has the focus: Orca reads a list's value from its text, on focus
// and when new text is reported in it, and reads on from a field into the
// selected text of what follows it.
void AccessibilityTest::listsOfferTheirValueAsText() {
    QFETCH(QString, list);
    QFETCH(int, from);
    QFETCH(QString, keys);
    QFETCH(QString, value);
    auto* box = OpenEntry(BodyId::Ceres)->findChild<QComboBox*>(list);
    QVERIFY(box != nullptr);
    box->setCurrentIndex(from);
    box->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), box);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::ComboBox);
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text != nullptr);
    const auto checkText = [&](const QString& expected) {
        QCOMPARE(accessible->text(QAccessible::Value), expected);
        QCOMPARE(text->characterCount(), int(expected.size()));
        QCOMPARE(text->text(0, text->characterCount()), expected);
        QCOMPARE(text->selectionCount(), 1);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, int(expected.size()));
    };
    checkText(box->currentText());
    if (QTest::currentTestFailed()) return;
    // Unselected once the focus leaves, as a field's text is.
    auto* name = box->parentWidget()->findChild<QLineEdit*>(QStringLiteral("txtName"));
    name->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!box->hasFocus());
    QCOMPARE(text->selectionCount(), 0);
    box->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), box);

    if (keys.startsWith(QLatin1String("type ")))
        QTest::keyClicks(box, keys.mid(5));
    else
        QTest::keyClick(box, QKeySequence(keys)[0].key());
    QCOMPARE(box->currentText(), value);
    checkText(value);
}

void AccessibilityTest::tabGoesRoundABodyWindowsOwnControls_data() {
    QTest::addColumn<bool>("display");
    QTest::addColumn<QStringList>("forward");   // where each Tab puts the focus
    QTest::addColumn<QStringList>("backward");  // then each Shift+Tab
    QTest::newRow("entry") << false << QStringList{"cboDate", "cboMonth", "cboYear", "cmdNext",
                                                   "cmdExit", "txtName",  "cboDate"}
                           << QStringList{"txtName", "cmdExit"};
    QTest::newRow("display") << true << QStringList{"cmdBack", "cmdExit", "cmdBack"}
                             << QStringList{"cmdExit", "cmdBack"};
}

// Tab and Shift+Tab go round the window's own controls, straight from one to
// the next: the focus never passes through the frame around the window,
// which Qt reported to a screen reader after the control it passed the
// focus on to, so that the frame was announced instead of the control.
void AccessibilityTest::tabGoesRoundABodyWindowsOwnControls() {
    QFETCH(bool, display);
    QFETCH(QStringList, forward);
    QFETCH(QStringList, backward);
    QWidget* window = display ? OpenReading(BodyId::Vesta) : OpenEntry(BodyId::Vesta);
    QVERIFY(window != nullptr);
    QTRY_VERIFY(window->isAncestorOf(QApplication::focusWidget()));

    QStringList focused;
    const QObject listening;
    QObject::connect(qApp, &QApplication::focusChanged, &listening,
                     [&focused](QWidget*, QWidget* now) {
                         focused << (now != nullptr ? now->objectName() : QStringLiteral("<none>"));
                     });
    for (const QStringList* steps : {&forward, &backward}) {
        for (qsizetype step = 0; step < steps->size(); ++step)
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Tab,
                            steps == &forward ? Qt::NoModifier : Qt::ShiftModifier);
    }
    QCOMPARE(focused, forward + backward);
}

void AccessibilityTest::enteringAReferralFieldLeavesItsCaretAlone_data() {
    QTest::addColumn<QString>("field");
    for (const char* field : {"txtName", "txtEmail", "txtFriendName", "txtFriendEmail"})
        QTest::newRow(field) << field;
}

// A field entered while it shows its placeholder empties without its caret
// moving. Qt reports a caret that moves in a field before it reports the
// focus there, and Orca takes such a caret for the focus moving silently:
// the field was never named.
void AccessibilityTest::enteringAReferralFieldLeavesItsCaretAlone() {
    QFETCH(QString, field);
    run_->hub()->close();
    ExitScreen* screen = run_->application.ExitScreenWindow();
    QVERIFY(screen != nullptr && QTest::qWaitForWindowActive(screen));
    auto* line = screen->findChild<QLineEdit*>(field);
    QVERIFY(line != nullptr);

    for (int round = 0; round < 2; ++round) {  // and again, once the placeholder is back
        QSignalSpy caret(line, &QLineEdit::cursorPositionChanged);
        line->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), line);
        QVERIFY(line->text().isEmpty());
        QCOMPARE(caret.count(), 0);
        screen->findChild<QWidget*>(QStringLiteral("cmdClose"))->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(line->text(), Read(line, QAccessible::Name));
    }
}

void AccessibilityTest::textFieldsAreOneRunOfText_data() {
    QTest::addColumn<QString>("field");  // "name box", or an exit screen field's name
    QTest::addColumn<QString>("text");
    QTest::newRow("name box/two words") << "name box"
                                        << "ANN LEE";
    QTest::newRow("name box/one letter") << "name box"
                                         << "A";
    QTest::newRow("name box/empty") << "name box"
                                    << "";
    QTest::newRow("txtName/two words") << "txtName"
                                       << "MARY JO";
    QTest::newRow("txtEmail/an address") << "txtEmail"
                                         << "x@y.org";
    QTest::newRow("txtFriendName/one letter") << "txtFriendName"
                                              << "B";
    QTest::newRow("txtFriendEmail/an address") << "txtFriendEmail"
                                               << "a@b.cd";
}

// Orca makes the line it reads from the runs of text attributes a field
// reports, from the first run's start to the last one's end: every offset
// lies in one run, from the start of the text to its end. The rest of the
// text, the caret, the selection and each character's place are the
// field's.
void AccessibilityTest::textFieldsAreOneRunOfText() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QLineEdit* line = nullptr;
    if (field == QLatin1String("name box")) {
        QWidget* entry = OpenEntry(BodyId::Ceres);
        QVERIFY(entry != nullptr);
        line = entry->findChild<QLineEdit*>(QStringLiteral("txtName"));
    } else {
        run_->hub()->close();
        ExitScreen* screen = run_->application.ExitScreenWindow();
        QVERIFY(screen != nullptr && QTest::qWaitForWindowActive(screen));
        line = screen->findChild<QLineEdit*>(field);
    }
    QVERIFY(line != nullptr);
    line->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), line);
    line->setText(text);
    line->selectAll();

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(line);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QVERIFY(accessible->state().editable);
    QCOMPARE(accessible->text(QAccessible::Value), text);
    QAccessibleTextInterface* runs = accessible->textInterface();
    QVERIFY(runs != nullptr);
    QCOMPARE(runs->characterCount(), int(text.size()));
    QCOMPARE(runs->text(0, runs->characterCount()), text);
    for (int offset = 0; offset < std::max(int(text.size()), 1); ++offset) {
        int start = -1;
        int end = -1;
        runs->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, int(text.size()));
    }
    QCOMPARE(runs->selectionCount(), text.isEmpty() ? 0 : 1);
    int start = -1;
    int end = -1;
    runs->selection(0, &start, &end);
    QCOMPARE(end - start, int(text.size()));
    QCOMPARE(runs->cursorPosition(), line->cursorPosition());
    // Each character lies on the field, after the one before it, where the
    // field itself has it: its middle is nearest the place before it or the
    // place after it.
    const QRect onScreen(line->mapToGlobal(QPoint(0, 0)), line->size());
    for (int offset = 0; offset < int(text.size()); ++offset) {
        const QRect character = runs->characterRect(offset);
        QVERIFY2(onScreen.contains(character), qPrintable(QString::number(offset)));
        if (offset > 0) QVERIFY(character.left() > runs->characterRect(offset - 1).left());
        const int nearest = runs->offsetAtPoint(character.center());
        QVERIFY2(nearest == offset || nearest == offset + 1,
                 qPrintable(QStringLiteral("%1 is nearest %2").arg(offset).arg(nearest)));
    }
}

void AccessibilityTest::windowsSayWhatTheyAreAsTheyOpen_data() {
    QTest::addColumn<QString>("window");  // a body's name, or "exit screen <prompt>"
    for (BodyId body : kAllBodies) QTest::newRow(qPrintable(BodyName(body))) << BodyName(body);
    for (int prompt = 0; prompt < ExitScreen::kPromptCount; ++prompt) {
        const QString name = QStringLiteral("exit screen %1").arg(prompt);
        QTest::newRow(qPrintable(name)) << name;
    }
}

// A screen reader speaks the description of the control that gets the
// focus, not a label's: the control that has the focus as a window opens
// carries what the window says of itself. The exit screen's Exit, its
// prompt; a body's name box, what the body stands for.
void AccessibilityTest::windowsSayWhatTheyAreAsTheyOpen() {
    QFETCH(QString, window);
    QWidget* focus = nullptr;
    QString label;
    std::unique_ptr<ExitScreen> screen;
    test::RecordingUrlOpener urls;
    PageLauncher pages(urls);
    if (window.startsWith(QLatin1String("exit screen "))) {
        screen = std::make_unique<ExitScreen>(
            pages, run_->messages, [] {}, window.mid(12).toInt());
        screen->show();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        // A window of its own, named by its title, not a part of another.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(screen.get());
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), QAccessible::Window);
        QCOMPARE(accessible->text(QAccessible::Name), screen->windowTitle());
        focus = screen->findChild<QWidget*>(QStringLiteral("cmdClose"));
        label = screen->findChild<QLabel*>(QStringLiteral("Label2"))->text();
    } else {
        BodyId body = BodyId::Ceres;
        for (BodyId candidate : kAllBodies)
            if (BodyName(candidate) == window) body = candidate;
        QWidget* entry = OpenEntry(body);
        QVERIFY(entry != nullptr);
        focus = entry->findChild<QWidget*>(QStringLiteral("txtName"));
        label = entry->findChild<QLabel*>(QStringLiteral("Label3"))->text();
    }
    QVERIFY(!label.isEmpty());
    QTRY_COMPARE(QApplication::focusWidget(), focus);
    QCOMPARE(Read(focus, QAccessible::Description), label);
}

// Qt calls the child area a layered pane, and Orca said "layered pane" each
// time a body window opened in it; a group without a name goes unsaid.
void AccessibilityTest::theChildAreaIsAGroupWithoutAName() {
    QWidget* area = run_->Control(QStringLiteral("mdiChildArea"));
    QVERIFY(area != nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(area);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::Grouping);
    QCOMPARE(accessible->text(QAccessible::Name), QString());
}

void AccessibilityTest::menusAreNamedAsTheBarShowsThem_data() {
    QTest::addColumn<QString>("window");  // "hub", "entry" or "display"
    for (const char* window : {"hub", "entry", "display"}) QTest::newRow(window) << window;
}

// A menu that drops down by its access key is named with its first item:
// as its caption on the bar reads, so that Orca says "File menu" and not
// only "Exit".
void AccessibilityTest::menusAreNamedAsTheBarShowsThem() {
    QFETCH(QString, window);
    QWidget* shown = run_->hub();
    if (window == QLatin1String("entry")) shown = OpenEntry(BodyId::Juno);
    if (window == QLatin1String("display")) shown = OpenReading(BodyId::Juno);
    QVERIFY(shown != nullptr);
    const auto* bar = window == QLatin1String("hub") ? run_->hub()->menuBar()
                                                     : shown->findChild<QMenuBar*>();
    QVERIFY(bar != nullptr);
    int menus = 0;
    for (QAction* item : bar->actions()) {
        if (item->menu() == nullptr) continue;
        ++menus;
        const QString caption = QString(item->text()).remove(QLatin1Char('&'));
        QVERIFY(!caption.isEmpty());
        QCOMPARE(Read(item->menu(), QAccessible::Name), caption);
    }
    QCOMPARE(menus, 2);
}

void AccessibilityTest::theWelcomePanelKeepsItsIdentitiesUnheard_data() {
    QTest::addColumn<bool>("reading");  // whether the body window went on to a reading
    QTest::newRow("entry window closed") << false;
    QTest::newRow("display window closed") << true;
}

// Where a screen reader listens, the hub's welcome panel and its captions
// take new identities as they are shown again (accessible_reports_test
// checks that on the accessibility bus). Each identity Qt hands out costs a
// connection to the widget for the rest of the run, so where no one listens,
// as here, none is handed out: the parts keep the ones they had.
void AccessibilityTest::theWelcomePanelKeepsItsIdentitiesUnheard() {
    QFETCH(bool, reading);
    QVERIFY(!QAccessible::isActive());
    QWidget* panel = run_->Control(QStringLiteral("picMain"));
    QVERIFY(panel != nullptr);
    QList<QWidget*> parts{panel};
    parts += panel->findChildren<QWidget*>();
    QVERIFY(parts.size() > 1);
    QHash<QWidget*, QAccessible::Id> before;
    for (QWidget* part : parts)
        before.insert(part, QAccessible::uniqueId(QAccessible::queryAccessibleInterface(part)));

    QWidget* window = reading ? OpenReading(BodyId::Ceres) : OpenEntry(BodyId::Ceres);
    QVERIFY(window != nullptr);
    QVERIFY(panel->isHidden());
    FrameOf(window)->close();
    QVERIFY(panel->isVisible());

    for (QWidget* part : parts) {
        QAccessibleInterface* now = QAccessible::queryAccessibleInterface(part);
        QVERIFY(!now->state().invisible);
        QVERIFY2(QAccessible::uniqueId(now) == before.value(part), qPrintable(part->objectName()));
    }
}

}  // namespace zel

QTEST_MAIN(zel::AccessibilityTest)
#include "accessibility_test.moc"
