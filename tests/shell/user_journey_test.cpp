// User journeys through the real windows: the hub opens a body, the entry
// window finds a reading, the display window goes back or exits, the user
// switches bodies, and closing the hub closes everything.
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include "body_oracle.h"
#include "design_oracle.h"
#include "engine/catalogue.h"
#include "running_application.h"
#include "shell/exit_screen/exit_screen.h"
#include "windows/body_design.h"

namespace zel {

using test::FlushDeletes;
using test::RunningApplication;

namespace {

// The body's readable name, through BodyText and FromUtf8, used to name data rows.
QString BodyName(BodyId body) { return FromUtf8(BodyText(body)); }

// What an entry window shows: the name and the three picks.
struct Entries {
    QString name;
    QString day;
    QString month;
    QString year;
    // Defaulted equality compares the four texts field by field, which lets QCOMPARE compare whole
    // Entries.
    bool operator==(const Entries&) const = default;
};

// How QCOMPARE shows Entries when they differ.
char* toString(const Entries& entries) {
    // QCOMPARE finds this by argument-dependent lookup on Entries and shows them as name | day |
    // month | year. QTest::toString supplies the allocated string the framework frees.
    return QTest::toString(QStringList{entries.name, entries.day, entries.month, entries.year}.join(
        QStringLiteral(" | ")));
}

// Reads the name line edit and the three combo boxes by object name. A fresh window reads as an
// empty name, 1, January and the body's first year.
Entries EntriesOf(QWidget* entry) {
    const auto pick = [entry](const char* list) {
        return entry->findChild<QComboBox*>(QString::fromLatin1(list))->currentText();
    };
    return {entry->findChild<QLineEdit*>("txtName")->text(), pick("cboDate"), pick("cboMonth"),
            pick("cboYear")};
}

void Fill(QWidget* entry, const Entries& entries) {
    // The name is typed key by key, so the line edit gets real key events. Text goes in at the
    // cursor, so a window that already holds a name gets the new text added to it.
    QTest::keyClicks(entry->findChild<QLineEdit*>("txtName"), entries.name);
    const auto pick = [entry](const char* list, const QString& text) {
        auto* box = entry->findChild<QComboBox*>(QString::fromLatin1(list));
        // Picks by visible text. A text the box does not offer gives -1, which leaves the box with
        // no current item.
        box->setCurrentIndex(box->findText(text));
    };
    pick("cboDate", entries.day);
    pick("cboMonth", entries.month);
    pick("cboYear", entries.year);
}

void Press(QWidget* window, const char* button) {
    // click() runs the button's handlers before it returns, so a caller can look for the next
    // window at once.
    window->findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

// The paragraph a reading shows, with its line breaks left aside: the
// display window lays the text out its own way.
QString Words(const QString& text) { return text.simplified(); }
// simplified() trims and turns every run of spaces and line breaks into one space. So a, line
// break, b, two spaces, c compares equal to a b c.
QString Words(const std::string& text) { return QString::fromStdString(text).simplified(); }

}  // namespace

// Each test function gets its own running application from init and loses it in cleanup. No
// window, message or open body carries from one journey to the next.
class JourneyTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void OpeningABodyShowsAFreshEntryWindow_data();
    void OpeningABodyShowsAFreshEntryWindow();
    void FindRefusesAnInvalidEntry();
    void FindShowsTheReading_data();
    void FindShowsTheReading();
    void BackKeepsTheEntriesForTheNextReading();
    void ExitFromTheReadingShowsTheHomePanel();
    void ExitFromTheEntryWindowShowsTheHomePanel();
    void SwitchingBodiesDiscardsTheOldWindows();
    void OpeningTheSameBodyAgainGivesAFreshWindow();
    void WelcomeCaptionsOpenNothing_data();
    void WelcomeCaptionsOpenNothing();
    void ClosingTheHubClosesEverything_data();
    void ClosingTheHubClosesEverything();

private:
    // Opens `body` with its option button; the entry window, or null.
    QWidget* OpenByButton(BodyId body);
    // Opens `body`, fills in its entry window and finds; the display window.
    QWidget* ShowReading(BodyId body, const Entries& entries);

    std::unique_ptr<RunningApplication> run_;
};

void JourneyTest::initTestCase() {
    test::QuietOffscreenNotices();
    // Done once for the process rather than in init, since it concerns the process and not each
    // application.
    Application::ConfigureProcess();
}

void JourneyTest::init() {
    run_ = std::make_unique<RunningApplication>();
    // A failed start stops the test function before any step relies on the hub.
    QVERIFY(run_->Start());
}

void JourneyTest::cleanup() {
    run_.reset();
    // The application goes first. FlushDeletes then runs deferred deletions, so widgets scheduled
    // for deletion are gone before the next init.
    FlushDeletes();
}

QWidget* JourneyTest::OpenByButton(BodyId body) {
    // The option button's name is built from the body's numeric value, the same index the data
    // rows pass to HubWindow::OptionButtonName.
    run_->Control<QPushButton>(HubWindow::OptionButtonName(static_cast<int>(body)))->click();
    return run_->Entry(body);
}

QWidget* JourneyTest::ShowReading(BodyId body, const Entries& entries) {
    QWidget* entry = OpenByButton(body);
    if (entry == nullptr) {
        // Null when the button opened no entry window, so the caller's QVERIFY on the result
        // reports it.
        return nullptr;
    }
    Fill(entry, entries);
    Press(entry, "cmdNext");
    // Null when Find was refused, as an empty name is in FindRefusesAnInvalidEntry.
    return run_->Display(body);
}

void JourneyTest::OpeningABodyShowsAFreshEntryWindow_data() {
    QTest::addColumn<BodyId>("body");
    QTest::addColumn<QString>("control");
    // Two rows per body: one clicks its option button, the other its hub caption, whose index
    // comes from kBodyCaption.
    for (BodyId body : kAllBodies) {
        const int index = static_cast<int>(body);
        QTest::addRow("%s by its button", qPrintable(BodyName(body)))
            << body << HubWindow::OptionButtonName(index);
        QTest::addRow("%s by its caption", qPrintable(BodyName(body)))
            << body
            << HubWindow::CaptionName(test::oracle::kBodyCaption[static_cast<std::size_t>(index)]);
    }
}

void JourneyTest::OpeningABodyShowsAFreshEntryWindow() {
    QFETCH(BodyId, body);
    QFETCH(QString, control);
    // A real mouse click reaches either kind of control, where click() would need a QPushButton.
    QTest::mouseClick(run_->Control(control), Qt::LeftButton);

    QWidget* entry = run_->Entry(body);
    QVERIFY(entry != nullptr);
    QVERIFY(entry->isVisible());
    // Exactly one body window, the entry, with no display yet.
    QCOMPARE(run_->BodyWindowCount(), 1);
    QVERIFY(!run_->hub()->IsHomePanelVisible());
    const QString firstYear = QString::number(OfferedYears(body).first);
    // A fresh window: empty name, day 1, January and the first year OfferedYears gives the body.
    QCOMPARE(EntriesOf(entry), (Entries{"", "1", "January", firstYear}));
}

void JourneyTest::FindRefusesAnInvalidEntry() {
    QWidget* entry = OpenByButton(BodyId::Vesta);
    Press(entry, "cmdNext");
    // The refusal is a recorded message, not a real box, and the only one shown.
    QCOMPARE(run_->messages.Texts(), QStringList{"Please Enter Your Name"});
    QVERIFY(entry->isVisible());
    QVERIFY(run_->Display(BodyId::Vesta) == nullptr);
    QVERIFY(!run_->hub()->IsHomePanelVisible());
}

void JourneyTest::FindShowsTheReading_data() {
    QTest::addColumn<BodyId>("body");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("sign");
    // The slow bodies stood in Aries through these years.
    QTest::newRow("Eris 1975") << BodyId::Eris << "1975"
                               << "Aries";
    QTest::newRow("Sedna 1958") << BodyId::Sedna << "1958"
                                << "Aries";
}

void JourneyTest::FindShowsTheReading() {
    QFETCH(BodyId, body);
    QFETCH(QString, year);
    QFETCH(QString, sign);
    // Every row uses 14 February and only the year varies; each row gives the expected sign.
    QWidget* display = ShowReading(body, {"Ann", "14", "February", year});
    QVERIFY(display != nullptr);
    QVERIFY(display->isVisible());
    QVERIFY(run_->messages.shown.isEmpty());

    // The sign label's object name differs per body, so it is looked up in kSignLabel by the
    // body's numeric value.
    const char* signLabel = test::oracle::kSignLabel[static_cast<std::size_t>(body)];
    QCOMPARE(display->findChild<QLabel*>(signLabel)->text(), sign);
    // The paragraph must match ComposeReading for the same body and sign once whitespace is
    // simplified.
    QCOMPARE(Words(display->findChild<QLabel*>("lblSignDesc")->text()),
             Words(ComposeReading(body, sign.toStdString()).descriptionText));
    // The entry window waits, hidden, for Back; the home panel stays away.
    QWidget* entry = run_->Entry(body);
    QVERIFY(entry != nullptr);
    QVERIFY(!entry->isVisible());
    // Two body windows: the hidden entry and the shown display.
    QCOMPARE(run_->BodyWindowCount(), 2);
    QVERIFY(!run_->hub()->IsHomePanelVisible());
}

void JourneyTest::BackKeepsTheEntriesForTheNextReading() {
    // A QPointer turns null once its widget is deleted, which is how these tests see windows
    // discarded.
    QPointer<QWidget> entry = OpenByButton(BodyId::Eris);
    Fill(entry, {"Ann", "14", "February", "1975"});
    const Entries first = EntriesOf(entry);
    QCOMPARE(first.year, QStringLiteral("1975"));
    Press(entry, "cmdNext");
    QPointer<QWidget> display = run_->Display(BodyId::Eris);
    QVERIFY(display);

    Press(display, "cmdBack");
    // Back schedules the display's deletion. Flushing deferred deletes before the check lets
    // isNull report it.
    FlushDeletes();
    QVERIFY(display.isNull());
    QVERIFY(entry && entry->isVisible());
    QCOMPARE(EntriesOf(entry), first);
    QVERIFY(!run_->hub()->IsHomePanelVisible());
    QCOMPARE(run_->BodyWindowCount(), 1);

    // A second reading from the same window shows only its own paragraph.
    auto* year = entry->findChild<QComboBox*>("cboYear");
    year->setCurrentIndex(year->findText("1915"));  // Eris stood in Pisces then
    Press(entry, "cmdNext");
    QWidget* second = run_->Display(BodyId::Eris);
    QVERIFY(second != nullptr);
    const QString sign = second->findChild<QLabel*>("lblXenaSign")->text();
    QCOMPARE(sign, QStringLiteral("Pisces"));
    // Only the Pisces paragraph is shown, with nothing of the first reading left in it.
    QCOMPARE(Words(second->findChild<QLabel*>("lblSignDesc")->text()),
             Words(ComposeReading(BodyId::Eris, "Pisces").descriptionText));
}

void JourneyTest::ExitFromTheReadingShowsTheHomePanel() {
    QPointer<QWidget> display = ShowReading(BodyId::Sedna, {"Ann", "2", "March", "1958"});
    QVERIFY(display);
    // Taken before Exit, so its survival can be checked afterwards.
    QPointer<QWidget> entry = run_->Entry(BodyId::Sedna);

    Press(display, "cmdExit");
    FlushDeletes();
    QVERIFY(display.isNull());
    QVERIFY(run_->hub()->IsHomePanelVisible());
    // The entry window stays, hidden, until the hub opens a body again.
    QVERIFY(entry && !entry->isVisible());
    // No end of the process was requested; the hub stays up with its home panel.
    QCOMPARE(run_->processEnd.ends, 0);
    QVERIFY(run_->hub()->isVisible());
}

void JourneyTest::ExitFromTheEntryWindowShowsTheHomePanel() {
    QPointer<QWidget> entry = OpenByButton(BodyId::Quaoar);
    QVERIFY(entry);
    Press(entry, "cmdExit");
    FlushDeletes();
    // Exit from an entry window deletes it outright, unlike Exit from a reading, which leaves the
    // entry hidden.
    QVERIFY(entry.isNull());
    QCOMPARE(run_->BodyWindowCount(), 0);
    QVERIFY(run_->hub()->IsHomePanelVisible());
    QCOMPARE(run_->processEnd.ends, 0);
}

void JourneyTest::SwitchingBodiesDiscardsTheOldWindows() {
    QPointer<QWidget> display = ShowReading(BodyId::Eris, {"Ann", "14", "February", "1975"});
    QVERIFY(display);
    QPointer<QWidget> entry = run_->Entry(BodyId::Eris);

    QWidget* juno = OpenByButton(BodyId::Juno);
    // Opening another body discards both windows of the old one; the flush lets their deletion
    // show.
    FlushDeletes();
    QVERIFY(display.isNull());
    QVERIFY(entry.isNull());
    QVERIFY(juno != nullptr && juno->isVisible());
    QCOMPARE(run_->BodyWindowCount(), 1);
    QVERIFY(!run_->hub()->IsHomePanelVisible());
}

void JourneyTest::OpeningTheSameBodyAgainGivesAFreshWindow() {
    QPointer<QWidget> first = OpenByButton(BodyId::Ceres);
    // The picks are filled, so the next window can be seen not to inherit them.
    Fill(first, {"Ann", "5", "May", "1950"});

    QWidget* second = OpenByButton(BodyId::Ceres);
    FlushDeletes();
    QVERIFY(first.isNull());
    QVERIFY(second != nullptr && second->isVisible());
    // Default picks again, with 1930 as Ceres's first year.
    QCOMPARE(EntriesOf(second), (Entries{"", "1", "January", "1930"}));
}

void JourneyTest::WelcomeCaptionsOpenNothing_data() {
    QTest::addColumn<int>("index");
    // One row per welcome caption, index 0 up to kWelcomeCaptionCount minus one, named by
    // CaptionName.
    for (int index = 0; index < test::oracle::kWelcomeCaptionCount; ++index) {
        QTest::newRow(qPrintable(HubWindow::CaptionName(index))) << index;
    }
}

// Back home after a reading, the entry window of the last body is still
// there, hidden: a welcome caption discards it and opens nothing.
void JourneyTest::WelcomeCaptionsOpenNothing() {
    QFETCH(int, index);
    QWidget* display = ShowReading(BodyId::Eris, {"Ann", "14", "February", "1975"});
    Press(display, "cmdExit");
    // No flush is needed before this: Exit from a reading hides the entry window rather than
    // deleting it.
    QPointer<QWidget> entry = run_->Entry(BodyId::Eris);
    QVERIFY(entry);

    QTest::mouseClick(run_->Control(HubWindow::CaptionName(index)), Qt::LeftButton);
    FlushDeletes();
    QVERIFY(entry.isNull());
    QCOMPARE(run_->BodyWindowCount(), 0);
    QVERIFY(run_->hub()->IsHomePanelVisible());
    // No caption opened a web page either.
    QVERIFY(run_->urls.opened.isEmpty());
}

void JourneyTest::ClosingTheHubClosesEverything_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("File > Exit") << "mnuExit";
    QTest::newRow("Exit button") << "cmdMdiExit";
    // An empty way means the window system's close box.
    QTest::newRow("close box") << "";
}

void JourneyTest::ClosingTheHubClosesEverything() {
    QFETCH(QString, way);
    QPointer<QWidget> display = ShowReading(BodyId::Sedna, {"Ann", "2", "March", "1958"});
    QVERIFY(display);
    QPointer<QWidget> entry = run_->Entry(BodyId::Sedna);
    QPointer<HubWindow> hub = run_->hub();

    // What the hub's closing step finds: no body window left, and the home
    // panel shown again by their closing steps.
    int bodyWindowsAtClosing = -1;
    bool homePanelAtClosing = false;
    // Connected with hub as context, so the connection ends with the hub. The lambda captures
    // locals by reference, which holds because the hub closes within this function.
    QObject::connect(hub, &HubWindow::closing, hub, [&] {
        bodyWindowsAtClosing = run_->BodyWindowCount();
        homePanelAtClosing = hub->IsHomePanelVisible();
    });

    if (way.isEmpty()) {
        // Closing the QWindow goes through the window system's close path, as the close box does.
        hub->windowHandle()->close();
    } else if (QAction* item = run_->MenuItem(way)) {
        item->trigger();
    } else {
        run_->Control<QPushButton>(way)->click();
    }
    // All body windows were already closed, and the home panel back, by the time the hub emitted
    // closing.
    QCOMPARE(bodyWindowsAtClosing, 0);
    QVERIFY(homePanelAtClosing);
    QVERIFY(run_->messages.shown.isEmpty());
    // The run goes on, with the exit screen in the hub's place.
    QCOMPARE(run_->processEnd.ends, 0);
    // The exit screen comes from the application, not the hub, and is visible while the hub is
    // torn down.
    ExitScreen* exitScreen = run_->application.ExitScreenWindow();
    QVERIFY(exitScreen != nullptr);
    QVERIFY(exitScreen->isVisible());
    // Only after the flush are the display, entry and hub actually deleted.
    FlushDeletes();
    QVERIFY(display.isNull());
    QVERIFY(entry.isNull());
    QVERIFY(hub.isNull());
}

}  // namespace zel

QTEST_MAIN(zel::JourneyTest)
#include "user_journey_test.moc"
