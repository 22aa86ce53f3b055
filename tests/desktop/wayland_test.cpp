// The program on Wayland, under a headless weston of the test's own.
//
// Wayland lets no client place its own top-level windows or keep them above
// the others: the exit screen's centring and its place on top, and the about
// window's centring, are the compositor's to grant, and weston grants none of
// them. The program asks all the same; nothing may break or wait on it.
//
//   - The real program starts and shows its hub.
//   - A copy of this test, on the wayland platform, builds the real
//     application (doubles only for the message boxes, the browser and the
//     end of the process) and goes through its windows: a body window opens
//     and closes in the hub, the about window opens and closes, and closing
//     the hub brings the exit screen, whose Exit ends the run.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <vector>

#include "child_program.h"
#include "running_application.h"
#include "shell/exit_screen/exit_screen.h"
#include "test_desktop.h"
#include "windows/body_design.h"

namespace zel {

namespace {

// The argument that makes this executable the copy that runs on Wayland.
constexpr char kOnWaylandArgument[] = "--on-wayland";

}  // namespace

class WaylandTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void programShowsItsHub();
    void windowsOpenAndClose();

private:
    QProcessEnvironment OnWayland() const {
        QProcessEnvironment settings;
        settings.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        settings.insert(QStringLiteral("WAYLAND_DISPLAY"), desktop_->Socket());
        settings.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.RuntimeFolder());
        return settings;
    }

    test::ChildHome home_;
    std::unique_ptr<test::WaylandDesktop> desktop_;
};

void WaylandTest::initTestCase() {
    QVERIFY(home_.IsValid());
    desktop_ = std::make_unique<test::WaylandDesktop>(home_.RuntimeFolder());
    if (!desktop_->Missing().isEmpty()) QSKIP(qPrintable(desktop_->Missing()));
    QVERIFY2(desktop_->Started(), "weston did not start");
}

void WaylandTest::cleanupTestCase() { desktop_.reset(); }

void WaylandTest::programShowsItsHub() {
    const QProcessEnvironment settings = OnWayland();
    for (const QString& setting : settings.keys())
        home_.environment.insert(setting, settings.value(setting));
    test::ChildProgram program(home_, QStringLiteral("program"));
    QTRY_VERIFY_WITH_TIMEOUT(program.HubShown() || !program.IsRunning(), test::kChildStartTimeout);
    QVERIFY2(program.HubShown(), "the program ended without showing its hub");
    // A compositor ends a client that breaks the protocol, for example with
    // a maximised window larger than it was told to be; that takes a few
    // round trips after the window is shown.
    QTest::qWait(1000);
    QVERIFY2(program.IsRunning(), "the program ended after showing its hub");
    QCOMPARE(program.Messages(), QString());
}

void WaylandTest::windowsOpenAndClose() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    // The copy draws no title bars of its own (the real program above does):
    // Qt draws them through EGL, whose drivers keep memory to the end that the
    // sanitizer build's leak checker cannot tell from ours.
    environment.insert(QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION"), QStringLiteral("1"));
    const QProcessEnvironment settings = OnWayland();
    for (const QString& setting : settings.keys())
        environment.insert(setting, settings.value(setting));
    QString problem;
    QVERIFY2(test::RunCopyOfThisTest({QString::fromLatin1(kOnWaylandArgument)}, environment, 120000,
                                     &problem),
             qPrintable(problem));
}

// ------------------------------------------------------ the run on Wayland

class WaylandRun final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void bodyWindowOpensAndCloses();
    void aboutWindowOpensAndCloses();
    void exitScreenComesAndEndsTheRun();

private:
    std::unique_ptr<test::RunningApplication> run_;
};

void WaylandRun::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    Application::ConfigureProcess();
    run_ = std::make_unique<test::RunningApplication>();
    QVERIFY(run_->Start());
}

void WaylandRun::cleanupTestCase() {
    run_.reset();
    test::FlushDeletes();
}

void WaylandRun::bodyWindowOpensAndCloses() {
    run_->Control<QPushButton>(HubWindow::OptionButtonName(static_cast<int>(BodyId::Sedna)))
        ->click();
    QPointer<QWidget> entry = run_->Entry(BodyId::Sedna);
    QVERIFY(entry);
    QTRY_VERIFY(entry->isVisible());
    QVERIFY(!run_->hub()->IsHomePanelVisible());
    entry->findChild<QPushButton*>(QStringLiteral("cmdExit"))->click();
    QTRY_VERIFY(entry.isNull());
    QVERIFY(run_->hub()->IsHomePanelVisible());
}

// Modal, and placed in the middle of the screen where the window system
// allows it: it must come up and go down all the same.
void WaylandRun::aboutWindowOpensAndCloses() {
    bool shown = false;
    QTimer::singleShot(0, [&shown] {
        QPointer<QWidget> about = QApplication::activeModalWidget();
        shown = about && QTest::qWaitForWindowExposed(about);
        if (about) about->close();
    });
    run_->MenuItem(QStringLiteral("mnuAbout"))->trigger();
    QVERIFY(shown);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(run_->hub()->isVisible());
}

// Asked to stay on top and to be centred, neither of which Wayland grants.
void WaylandRun::exitScreenComesAndEndsTheRun() {
    run_->hub()->close();
    ExitScreen* screen = run_->application.ExitScreenWindow();
    QVERIFY(screen != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    QVERIFY(screen->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    screen->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    QTRY_COMPARE(run_->processEnd.ends, 1);
}

}  // namespace zel

int main(int argc, char** argv) {
    std::vector<char*> arguments;
    bool onWayland = false;
    for (int index = 0; index < argc; ++index) {
        if (qstrcmp(argv[index], zel::kOnWaylandArgument) == 0)
            onWayland = true;
        else
            arguments.push_back(argv[index]);
    }
    int count = static_cast<int>(arguments.size());
    if (onWayland) {
        QApplication application(count, arguments.data());
        zel::WaylandRun test;
        return QTest::qExec(&test, count, arguments.data());
    }
    QCoreApplication application(count, arguments.data());
    zel::WaylandTest test;
    return QTest::qExec(&test, count, arguments.data());
}

#include "wayland_test.moc"
