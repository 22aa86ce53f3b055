// Start-up and shutdown in one process: the single-instance lock, the
// second copy's message, and ExitApplication closing every window and
// ending the run exactly once, however often closing steps call it again.
#include <optional>

#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "design_oracle.h"
#include "message_box_answerer.h"
#include "running_application.h"
#include "scoped_variable.h"
#include "shell/about/about_window.h"
#include "shell/exit_screen/exit_screen.h"
#include "shell/services/instance_lock.h"
#include "windows/kit/app_identity.h"

namespace oracle = zel::test::oracle;

namespace zel {

using test::AnswerNextBox;
using test::FlushDeletes;
using test::RecordingMessageBoxes;
using test::RecordingProcessEnd;
using test::RecordingUrlOpener;
using test::RunningApplication;
using test::ScopedVariable;
using test::SeenBox;

namespace {

// A top-level window that counts its closes and can run something while
// closing, as a real window's closing step would.
class Window final : public QWidget {
public:
    int closes = 0;
    std::function<void()> closingStep;

protected:
    void closeEvent(QCloseEvent* event) override {
        ++closes;
        if (closingStep) {
            closingStep();
        }
        event->accept();
    }
};

// Holds the single-instance lock the way a running copy does.
class OtherCopy {
public:
    bool Start() { return lock_.TryClaim() == InstanceLock::Claim::Held; }

private:
    InstanceLock lock_{QString::fromUtf8(kProgramName)};
};

}  // namespace

class ApplicationTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void StartShowsTheHubMaximised();
    void SecondCopyGivesWay();
    void SecondCopyShowsARealMessageBox();
    void LockIsHeldUntilTheRunEnds();
    void SaysSoAndRunsWhereNoFolderCanHoldTheLock();
    void ExitClosesEveryTopLevelWindow();
    void ExitFromAClosingStepEndsTheRunOnce();
    void ClosingTheHubLeadsToTheExitScreen();
    void AFailingBrowserIsLetGoAtEveryLink_data();
    void AFailingBrowserIsLetGoAtEveryLink();

private:
    // The folders' variables as the process was started with them (nullopt:
    // unset). Every case leaves them so: a case that loses one sends the
    // cases after it to the real home, where a running copy holds the lock.
    QList<std::optional<QByteArray>> startingFolders_;
};

namespace {

constexpr const char* kFolderVariables[] = {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "XDG_CONFIG_HOME",
                                            "HOME"};

QList<std::optional<QByteArray>> FolderVariables() {
    QList<std::optional<QByteArray>> values;
    for (const char* name : kFolderVariables) {
        values.append(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                      : std::nullopt);
    }
    return values;
}

}  // namespace

void ApplicationTest::initTestCase() {
    test::QuietOffscreenNotices();
    Application::ConfigureProcess();
    startingFolders_ = FolderVariables();
}

void ApplicationTest::cleanup() {
    FlushDeletes();
    const QList<std::optional<QByteArray>> now = FolderVariables();
    for (qsizetype i = 0; i < now.size(); ++i) {
        QVERIFY2(now[i] == startingFolders_[i],
                 qPrintable(QStringLiteral("%1 is not as the test found it")
                                .arg(QString::fromUtf8(kFolderVariables[i]))));
    }
}

void ApplicationTest::StartShowsTheHubMaximised() {
    RunningApplication run;
    QVERIFY(run.Start());
    QVERIFY(run.hub()->isVisible());
    QVERIFY(run.hub()->isMaximized());
    QVERIFY(run.messages.shown.isEmpty());
    QVERIFY(run.urls.opened.isEmpty());
    QCOMPARE(run.processEnd.ends, 0);
    // The run does not end because a window closes: ExitApplication ends it.
    QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
}

void ApplicationTest::SecondCopyGivesWay() {
    OtherCopy first;
    QVERIFY(first.Start());
    QWidget bystander;  // a window of the test: closed as every window is
    bystander.show();

    RunningApplication second;
    second.application.StartApplication();

    QCOMPARE(second.messages.Texts(), QStringList{"Application is already running"});
    QCOMPARE(second.messages.shown.first().icon, MessageBoxes::Icon::Information);
    QVERIFY(!second.messages.shown.first().question);
    QVERIFY(second.hub() == nullptr);
    QVERIFY(second.urls.opened.isEmpty());
    QCOMPARE(second.processEnd.ends, 1);
    QVERIFY(!bystander.isVisible());
}

void ApplicationTest::SecondCopyShowsARealMessageBox() {
    OtherCopy first;
    QVERIFY(first.Start());
    RecordingUrlOpener urls;
    QtMessageBoxes messages;
    RecordingProcessEnd processEnd;
    Application second({urls, messages, processEnd});

    SeenBox seen;
    AnswerNextBox(seen, QStringLiteral("OK"));
    second.StartApplication();

    QVERIFY(seen.seen);
    QCOMPARE(seen.text, QStringLiteral("Application is already running"));
    QCOMPARE(seen.title, QString::fromUtf8(oracle::kApplicationTitle));
    QCOMPARE(seen.icon, int(QMessageBox::Information));
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(processEnd.ends, 1);
    QVERIFY(second.Hub() == nullptr);
}

void ApplicationTest::LockIsHeldUntilTheRunEnds() {
    RunningApplication run;
    QVERIFY(run.Start());
    {
        OtherCopy other;
        QVERIFY(!other.Start());
    }
    run.application.ExitApplication();
    QCOMPARE(run.processEnd.ends, 1);
    OtherCopy next;
    QVERIFY(next.Start());
}

// No runtime folder, and a cache folder that others may write to: there is
// no lock. The copy says it cannot check for another, and runs on rather
// than refuse every start.
void ApplicationTest::SaysSoAndRunsWhereNoFolderCanHoldTheLock() {
    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    QVERIFY(QDir(cache.path()).mkdir(QString::fromUtf8(kProgramName)));
    QVERIFY(QFile::setPermissions(cache.filePath(QString::fromUtf8(kProgramName)),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::WriteOther | QFile::ExeOther));
    // Both are put back as they were found: the later cases take the lock in
    // this test's own folders, never in the real home's cache.
    const ScopedVariable runtime("XDG_RUNTIME_DIR", QString());
    const ScopedVariable cacheHome("XDG_CACHE_HOME", cache.path());
    QCOMPARE(InstanceLock(QString::fromUtf8(kProgramName)).TryClaim(),
             InstanceLock::Claim::Unavailable);

    RunningApplication run;
    QVERIFY(run.Start());
    QCOMPARE(run.messages.Texts(), QStringList{oracle::kCannotCheckForACopy});
    QCOMPARE(run.messages.shown.first().icon, MessageBoxes::Icon::Information);
    QVERIFY(!run.messages.shown.first().question);
    QCOMPARE(run.processEnd.ends, 0);
}

void ApplicationTest::ExitClosesEveryTopLevelWindow() {
    RunningApplication run;
    QVERIFY(run.Start());
    QPointer<HubWindow> hub = run.hub();
    Window shown;
    shown.show();
    Window hidden;  // created, never shown: it is closed all the same

    run.application.ExitApplication();

    QCOMPARE(shown.closes, 1);
    QCOMPARE(hidden.closes, 1);
    QVERIFY(!shown.isVisible());
    QTRY_VERIFY(hub.isNull());
    QCOMPARE(run.processEnd.ends, 1);
}

// The exit screen's closing step will run ExitApplication while
// ExitApplication is closing it: the inner call ends the run, and the outer
// one must not carry on closing windows or end the run a second time.
void ApplicationTest::ExitFromAClosingStepEndsTheRunOnce() {
    RunningApplication run;
    QVERIFY(run.Start());
    Window first;
    Window second;
    int endsSeenByTheStep = -1;
    const auto endAgain = [&] {
        run.application.ExitApplication();
        endsSeenByTheStep = run.processEnd.ends;
    };
    first.closingStep = endAgain;
    second.closingStep = endAgain;
    first.show();
    second.show();

    run.application.ExitApplication();

    QCOMPARE(run.processEnd.ends, 1);
    QCOMPARE(endsSeenByTheStep, 1);  // the run had ended when the step returned
    QCOMPARE(first.closes, 1);
    QCOMPARE(second.closes, 1);
}

// Closing the hub does not end the run: its closing step shows the exit
// screen, and closing that ends the run once, although ExitApplication meets
// the exit screen again while it is closing.
void ApplicationTest::ClosingTheHubLeadsToTheExitScreen() {
    RunningApplication run;
    QVERIFY(run.Start());
    QPointer<HubWindow> hub = run.hub();
    int closingSteps = 0;
    QObject::connect(hub, &HubWindow::closing, [&] { ++closingSteps; });
    QVERIFY(hub->close());
    QCOMPARE(closingSteps, 1);
    QCOMPARE(run.processEnd.ends, 0);
    QTRY_VERIFY(hub.isNull());

    ExitScreen* exitScreen = run.application.ExitScreenWindow();
    QVERIFY(exitScreen != nullptr);
    QVERIFY(exitScreen->isVisible());
    QVERIFY(exitScreen->close());
    QCOMPARE(run.processEnd.ends, 1);
}

void ApplicationTest::AFailingBrowserIsLetGoAtEveryLink_data() {
    QTest::addColumn<QString>("window");  // "hub", "entry", "display", "exit screen" or "about"
    QTest::addColumn<QString>("link");
    QTest::addColumn<QPoint>("at");  // where it is clicked; the middle if null
    QTest::addColumn<WebPage>("page");
    QTest::newRow("hub/Picture6") << "hub"
                                  << "Picture6" << QPoint(4, 4) << WebPage::HomePage;
    QTest::newRow("hub/lblStarloomBanner") << "hub"
                                           << "lblStarloomBanner" << QPoint() << WebPage::HomePage;
    QTest::newRow("hub/Label7") << "hub"
                                << "Label7" << QPoint(4, 4) << WebPage::FullyBranded;
    QTest::newRow("entry/Label61") << "entry"
                                   << "Label61" << QPoint() << WebPage::HomePage;
    QTest::newRow("entry/lblCobrand") << "entry"
                                      << "lblCobrand" << QPoint(4, 4) << WebPage::CoBrand;
    QTest::newRow("display/Label61") << "display"
                                     << "Label61" << QPoint() << WebPage::HomePage;
    QTest::newRow("display/lblFullBrand")
        << "display"
        << "lblFullBrand" << QPoint(4, 4) << WebPage::FullyBranded;
    QTest::newRow("exit screen/lblGoToHome")
        << "exit screen"
        << "lblGoToHome" << QPoint() << WebPage::StarloomSoftwares;
    QTest::newRow("exit screen/Check1") << "exit screen"
                                        << "Check1" << QPoint(6, 6) << WebPage::HomePage;
    QTest::newRow("about/lblHomePage") << "about"
                                       << "lblHomePage" << QPoint() << WebPage::HomePage;
}

// An opener that fails (throws) at any link, in any window, is let go: the
// page was asked for, the log says that it failed, no message appears and
// the window stays.
void ApplicationTest::AFailingBrowserIsLetGoAtEveryLink() {
    QFETCH(QString, window);
    QFETCH(QString, link);
    QFETCH(QPoint, at);
    QFETCH(WebPage, page);

    RunningApplication run;
    QVERIFY(run.Start());
    RecordingUrlOpener aboutUrls;
    PageLauncher aboutPages(aboutUrls);
    std::unique_ptr<AboutWindow> about;
    QWidget* owner = run.hub();
    const auto open = [&run](BodyId body) {
        run.Control<QPushButton>(HubWindow::OptionButtonName(static_cast<int>(body)))->click();
        return run.Entry(body);
    };
    if (window == QLatin1String("entry")) {
        owner = open(BodyId::Ceres);
    } else if (window == QLatin1String("display")) {
        QWidget* entry = open(BodyId::Ceres);
        QVERIFY(entry != nullptr);
        entry->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("ANNA"));
        entry->findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
        owner = run.Display(BodyId::Ceres);
    } else if (window == QLatin1String("exit screen")) {
        run.hub()->close();
        owner = run.application.ExitScreenWindow();
    } else if (window == QLatin1String("about")) {
        about = std::make_unique<AboutWindow>(aboutPages);
        about->show();
        owner = about.get();
    }
    QVERIFY(owner != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(owner->window()));
    auto* control = owner->findChild<QWidget*>(link);
    QVERIFY(control != nullptr);
    RecordingUrlOpener& urls = about ? aboutUrls : run.urls;
    urls.opened.clear();
    urls.fails = true;

    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("^Ignored a failure at .*: no browser on "
                                                        "this desktop$")));
    QTest::mouseClick(control, Qt::LeftButton, {}, at.isNull() ? control->rect().center() : at);
    QCOMPARE(urls.opened, QStringList{PageUrl(page)});
    QVERIFY(run.messages.shown.isEmpty());
    QVERIFY(control->isVisible());
}

}  // namespace zel

QTEST_MAIN(zel::ApplicationTest)
#include "application_test.moc"
