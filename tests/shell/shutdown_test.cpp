// The two ends of a run around the hub: the update reminder before the hub
// appears, the about window over the hub and the body windows, and the
// shutdown from the hub through the exit screen to the end of the process
// (the end of the process is a recording double here).
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "design_oracle.h"
#include "running_application.h"
#include "shell/exit_screen/exit_screen.h"
#include "shell/services/instance_lock.h"
#include "shell/services/update_reminder.h"
#include "windows/body_design.h"
#include "windows/kit/app_identity.h"

namespace oracle = zel::test::oracle;

namespace zel {

using test::FixedToday;
using test::FlushDeletes;
using test::MemorySettingsStore;
using test::RecordingMessageBoxes;
using test::RecordingProcessEnd;
using test::RecordingUrlOpener;

namespace {

const QDate kToday(2024, 3, 5);
constexpr char kQuestion[] =
    "There maybe an update to this software available\rDo you want to check for an update?";

// An application with every seam, the reminder's included.
struct Run {
    RecordingUrlOpener urls;
    RecordingMessageBoxes messages;
    RecordingProcessEnd processEnd;
    MemorySettingsStore settings;
    FixedToday today{kToday};
    Application application{{urls, messages, processEnd, &settings, &today}};

    HubWindow* Hub() const { return application.Hub(); }
    // This is false when StartApplication left no hub, or the hub never became exposed.
    bool Start() {
        application.StartApplication();
        return Hub() != nullptr && QTest::qWaitForWindowExposed(Hub());
    }
    // A control of the hub itself, outside its child area.
    template <typename T = QWidget>
    T* HubControl(const QString& name) const {
        const auto* childArea = Hub()->findChild<QMdiArea*>();
        for (T* control : Hub()->template findChildren<T*>(name)) {
            if (!childArea->isAncestorOf(control)) {
                return control;
            }
        }
        return nullptr;
    }
    // Opens Sedna with its button and shows a reading; the display window.
    QWidget* ShowReading() const {
        HubControl<QPushButton>(HubWindow::OptionButtonName(static_cast<int>(BodyId::Sedna)))
            ->click();
        // This is null when the button opened no entry window for Sedna.
        QWidget* entry = Hub()->FindEntryWindow(BodyId::Sedna);
        if (entry == nullptr) {
            return nullptr;
        }
        QTest::keyClicks(entry->findChild<QLineEdit*>("txtName"), "Ann");
        for (const auto& [list, text] :
             {std::pair{"cboDate", "2"}, {"cboMonth", "March"}, {"cboYear", "1958"}}) {
            auto* box = entry->findChild<QComboBox*>(QLatin1String(list));
            // findText returns -1 for text that is not in the list, and setCurrentIndex(-1) then
            // leaves the box with no selection.
            box->setCurrentIndex(box->findText(QLatin1String(text)));
        }
        entry->findChild<QPushButton*>("cmdNext")->click();
        // The display window is looked up only after Next has been clicked; it is null if none was
        // made.
        return Hub()->FindDisplayWindow(BodyId::Sedna);
    }
};

// What a modal about window looked like while it was open.
struct SeenAbout {
    // This stays false when the zero-delay timer found no modal named frmAbout.
    bool seen = false;
    QWidget* parent = nullptr;
    QString title;
};

// Answers the about window that `open` brings up: notes it and presses OK.
// A window still open after a while is closed by force, and not noted.
template <typename Open>
SeenAbout OpenAbout(Open open) {
    SeenAbout about;
    // This fires once an event loop runs, which is inside the modal window's own loop started by
    // open(), so the window is still open when it looks.
    QTimer::singleShot(0, [&about] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal->objectName() != QLatin1String("frmAbout")) {
            return;
        }
        // The parent and title are noted before OK is pressed, because the window is gone
        // afterwards.
        about = {true, modal->parentWidget(), modal->windowTitle()};
        modal->findChild<QPushButton*>("cmdOK")->click();
    });
    // This is a fallback after 5000 ms. A window closed here leaves seen false, so the test fails
    // rather than hangs.
    QTimer::singleShot(5000, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    // open() returns only once the modal has closed, so `about` has been filled in by then.
    open();
    return about;
}

}  // namespace

// QtTest runs initTestCase once before the test slots, and cleanup after each slot and after each
// data row.
class ShutdownTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void reminderComesBeforeTheHub();
    void failingReminderStillShowsTheHub();
    void secondCopyLeavesTheReminderAlone();
    void aboutFromTheHubAndABodyWindow();
    void fromTheHubToTheEndOfTheProcess_data();
    void fromTheHubToTheEndOfTheProcess();
};

void ShutdownTest::initTestCase() {
    test::QuietOffscreenNotices();
    Application::ConfigureProcess();
}

void ShutdownTest::cleanup() { FlushDeletes(); }

void ShutdownTest::reminderComesBeforeTheHub() {
    Run run;
    // The last reminder is set 15 days before kToday (10 days to the end of February 2024, then 5
    // into March), and the test expects the question to appear at that distance.
    run.settings.values["Duration"] = "2024-02-19";
    run.messages.answerYes = true;
    bool hubAtQuestion = true;
    // This runs while the box is up and records whether the hub existed yet; the test requires
    // that it did not.
    run.messages.onShow = [&] { hubAtQuestion = run.Hub() != nullptr; };

    QVERIFY(run.Start());
    QCOMPARE(run.messages.Texts(), QStringList{QLatin1String(kQuestion)});
    QVERIFY(!hubAtQuestion);
    // Answering yes stores today's date under Duration and opens the download page once.
    QCOMPARE(run.settings.values.value("Duration"), QStringLiteral("2024-03-05"));
    QCOMPARE(run.urls.opened, QStringList{PageUrl(WebPage::DownloadWebPage)});
}

void ShutdownTest::failingReminderStillShowsTheHub() {
    Run run;
    // Settings that cannot be read still give a hub, with no message and no process end.
    run.settings.readable = false;
    QVERIFY(run.Start());
    QVERIFY(run.messages.shown.isEmpty());
    QCOMPARE(run.processEnd.ends, 0);
}

void ShutdownTest::secondCopyLeavesTheReminderAlone() {
    // While otherCopy holds the lock under the program's name, run starts as the second copy.
    InstanceLock otherCopy(QString::fromUtf8(kProgramName));
    QCOMPARE(otherCopy.TryClaim(), InstanceLock::Claim::Held);

    Run run;
    // This date would make the reminder due, so zero reads and writes below show that the lock is
    // checked before the reminder.
    run.settings.values["Duration"] = "2020-01-01";
    // StartApplication is called directly because no hub is expected, and Start would return
    // false.
    run.application.StartApplication();

    QCOMPARE(run.messages.Texts(), QStringList{"Application is already running"});
    QCOMPARE(run.settings.reads, 0);
    QCOMPARE(run.settings.writes, 0);
    QCOMPARE(run.processEnd.ends, 1);
    QVERIFY(run.Hub() == nullptr);
}

void ShutdownTest::aboutFromTheHubAndABodyWindow() {
    Run run;
    QVERIFY(run.Start());

    QAction* hubAbout = run.Hub()->menuBar()->findChild<QAction*>("mnuAbout");
    QVERIFY(hubAbout != nullptr);
    const SeenAbout overHub = OpenAbout([&] { hubAbout->trigger(); });
    QVERIFY(overHub.seen);
    // The window opened from the hub's menu must have the hub as its parent.
    QCOMPARE(overHub.parent, run.Hub());
    QCOMPARE(overHub.title, QString::fromUtf8(oracle::kApplicationCaption));

    QWidget* display = run.ShowReading();
    QVERIFY(display != nullptr);
    QAction* bodyAbout = display->findChild<QAction*>("mnuAbout");
    QVERIFY(bodyAbout != nullptr);
    const SeenAbout overBody = OpenAbout([&] { bodyAbout->trigger(); });
    QVERIFY(overBody.seen);
    // The window opened from the display window's menu must have that window as its parent.
    QCOMPARE(overBody.parent, display);

    // Each showing is a new window, gone once it has closed.
    FlushDeletes();
    QVERIFY(run.Hub()->findChildren<QDialog*>("frmAbout").isEmpty());
    QVERIFY(display->findChildren<QDialog*>("frmAbout").isEmpty());
    QVERIFY(run.urls.opened.isEmpty());
    QCOMPARE(run.processEnd.ends, 0);
}

void ShutdownTest::fromTheHubToTheEndOfTheProcess_data() {
    // An empty name in either column means closing through the window's close box, using
    // windowHandle()->close().
    QTest::addColumn<QString>("closeHub");
    QTest::addColumn<QString>("closeExitScreen");

    QTest::newRow("File > Exit, then Exit") << "mnuExit"
                                            << "cmdClose";
    QTest::newRow("hub's Exit button, then close box") << "cmdMdiExit"
                                                       << "";
    QTest::newRow("hub's close box, then Exit") << ""
                                                << "cmdClose";
}

void ShutdownTest::fromTheHubToTheEndOfTheProcess() {
    QFETCH(QString, closeHub);
    QFETCH(QString, closeExitScreen);

    Run run;
    QVERIFY(run.Start());
    // No exit screen exists before the first body window.
    QVERIFY(run.application.ExitScreenWindow() == nullptr);

    // The first body window creates the exit screen, hidden; the texts it
    // chose then are the ones it shows at the end.
    QPointer<QWidget> display = run.ShowReading();
    QVERIFY(display);
    QPointer<ExitScreen> exitScreen = run.application.ExitScreenWindow();
    QVERIFY(exitScreen);
    QVERIFY(!exitScreen->isVisible());
    // The prompt is read now, while the screen is still hidden, so the text shown later can be
    // compared with it.
    const QString prompt = exitScreen->findChild<QLabel*>("Label2")->text();

    QPointer<HubWindow> hub = run.Hub();
    // The hub is closed in one of three ways: an empty name uses the close box, a menu action of
    // that name is triggered, and otherwise the hub's own button of that name is clicked.
    if (closeHub.isEmpty()) {
        hub->windowHandle()->close();
    } else if (auto* item = hub->menuBar()->findChild<QAction*>(closeHub)) {
        item->trigger();
    } else {
        run.HubControl<QPushButton>(closeHub)->click();
    }
    // The deletes are flushed so that the QPointers to the deleted hub and display window read
    // null.
    FlushDeletes();
    QVERIFY(hub.isNull());
    QVERIFY(display.isNull());
    // Closing the hub alone does not end the process; the exit screen still stands.
    QCOMPARE(run.processEnd.ends, 0);
    QCOMPARE(run.application.ExitScreenWindow(), exitScreen.data());
    QVERIFY(exitScreen->isVisible());
    QVERIFY(exitScreen->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(exitScreen->findChild<QLabel*>("Label2")->text(), prompt);
    // The test waits for the screen to become active before checking which widget has the focus.
    QVERIFY(QTest::qWaitForWindowActive(exitScreen));
    QCOMPARE(QApplication::focusWidget(), exitScreen->findChild<QWidget*>("cmdClose"));

    if (closeExitScreen.isEmpty()) {
        exitScreen->windowHandle()->close();
    } else {
        QTest::mouseClick(exitScreen->findChild<QWidget*>(closeExitScreen), Qt::LeftButton);
    }
    // The exit screen's close records exactly one end of the process.
    QCOMPARE(run.processEnd.ends, 1);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // On failure, the name of the window still visible is printed.
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
    QVERIFY(run.messages.shown.isEmpty());
}

}  // namespace zel

// This creates the QApplication the widgets need and runs the slots in the order they are
// declared.
QTEST_MAIN(zel::ShutdownTest)
#include "shutdown_test.moc"
