// The program on the screens people have: 1280x720, 1366x768, 1920x1080 and
// 2560x1440 at scale 1, and 1920x1080 at 1.25, 1.5 and 2 (logical screens of
// 1536x864, 1280x720 and 960x540). Each row starts an X server of that size
// with a window manager, and in it a copy of this test that builds the real
// application on the xcb platform (doubles only for the message boxes, the
// browser and the end of the process) and checks, with real windows:
//   - the hub opens maximised with its Exit and the link beside it wholly on
//     screen, and asks for no more room than the screen has;
//   - in the entry and display window of every body, the title bar and each
//     button and link can be reached: on screen, or brought there with the
//     child area's scroll bars;
//   - restored, the hub has its designed client area, where the screen is
//     large enough to hold it;
//   - restored, and tiled on the left half of the screen, every control of
//     the hub lies inside its window, and every body's entry window opens
//     inside the part of the child area in view;
//   - maximised again, every control of the hub is back where it was when
//     the hub first opened.
//
//   screen_matrix_test [--screenshots <folder>]
// With --screenshots, the 1366x768 row also saves the screen with the hub,
// and the 2x row the screen with the Ceres entry window, to <folder>.
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <vector>

#include "design_oracle.h"
#include "running_application.h"
#include "test_desktop.h"
#include "windows/body_design.h"
#include "windows/kit/link_label.h"
#include "windows/kit/twips.h"

namespace zel {

namespace {

// The argument that makes this executable the copy that checks one screen.
constexpr char kCheckArgument[] = "--check-screen";
constexpr char kScreenshotsArgument[] = "--screenshots";
// Where the checking copy saves the screen, and what it shows: "hub", or
// "entry" for the Ceres entry window.
constexpr char kScreenshotFile[] = "ZEL_TEST_SCREENSHOT_FILE";
constexpr char kScreenshotOf[] = "ZEL_TEST_SCREENSHOT_OF";

QString screenshotFolder;

QString Describe(const QRect& rect) {
    return QStringLiteral("%1x%2%3%4%5%6")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x() < 0 ? QString() : QStringLiteral("+"))
        .arg(rect.x())
        .arg(rect.y() < 0 ? QString() : QStringLiteral("+"))
        .arg(rect.y());
}

void Settle() {
    for (int round = 0; round < 5; ++round) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
}

// The screen as the user sees it, window manager's frames and all.
bool SaveScreen(const QString& file) {
    Settle();
    QTest::qWait(300);  // the frames are drawn by another process
    return QGuiApplication::primaryScreen()->grabWindow(0).save(file);
}

}  // namespace

// ---------------------------------------------------------------- the rows

class ScreenMatrixTest final : public QObject {
    Q_OBJECT

private slots:
    void everyScreen_data();
    void everyScreen();
};

void ScreenMatrixTest::everyScreen_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("scale");  // QT_SCALE_FACTOR; empty for none
    QTest::addColumn<QString>("screenshot");
    QTest::newRow("1280x720") << QSize(1280, 720) << QString() << QString();
    QTest::newRow("1366x768") << QSize(1366, 768) << QString() << "hub";
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QString() << QString();
    QTest::newRow("2560x1440") << QSize(2560, 1440) << QString() << QString();
    QTest::newRow("1920x1080 at 1.25") << QSize(1920, 1080) << "1.25" << QString();
    QTest::newRow("1920x1080 at 1.5") << QSize(1920, 1080) << "1.5" << QString();
    QTest::newRow("1920x1080 at 2") << QSize(1920, 1080) << "2"
                                    << "entry";
}

void ScreenMatrixTest::everyScreen() {
    QFETCH(QSize, size);
    QFETCH(QString, scale);
    QFETCH(QString, screenshot);

    test::XDesktop desktop(size);
    if (!desktop.Missing().isEmpty()) QSKIP(qPrintable(desktop.Missing()));
    QVERIFY2(desktop.Started(), qPrintable(desktop.Problem()));

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("runtime")));
    QVERIFY(QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment environment = desktop.Environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    if (!scale.isEmpty()) environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    if (!screenshotFolder.isEmpty() && !screenshot.isEmpty()) {
        const QString name =
            screenshot == QLatin1String("hub")
                ? QStringLiteral("hub-%1x%2.png").arg(size.width()).arg(size.height())
                : QStringLiteral("%1-at-%2x.png").arg(screenshot, scale);
        environment.insert(QString::fromLatin1(kScreenshotFile),
                           QDir(screenshotFolder).filePath(name));
        environment.insert(QString::fromLatin1(kScreenshotOf), screenshot);
    }

    QString problem;
    QVERIFY2(test::RunCopyOfThisTest({QString::fromLatin1(kCheckArgument)}, environment, 180000,
                                     &problem),
             qPrintable(problem));
}

// -------------------------------------------------- one screen, on its own

class ScreenCheck final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void hubExitIsWhollyOnScreen();
    void hubAsksForNoMoreThanTheScreen();
    void bodyWindowsCanBeReached_data();
    void bodyWindowsCanBeReached();
    void restoredHubHasItsDesignedClientArea();
    void narrowerHubHoldsItsControlsAndBodyWindows_data();
    void narrowerHubHoldsItsControlsAndBodyWindows();
    void maximisedAgainEveryControlIsBack();

private:
    QRect Screen() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // The part of `widget` described by `rect`, in global coordinates.
    static QRect Global(const QWidget* widget, const QRect& rect) {
        return {widget->mapToGlobal(rect.topLeft()), rect.size()};
    }
    // Scrolls the child area so that `rect` of `widget` is in its view, and
    // says what stops a user from reaching it, or nothing.
    QString Reach(const QString& what, const QWidget* widget, const QRect& rect);
    // Opens the body's entry window, or its display window with a reading.
    QWidget* Open(BodyId body, bool display);

    // Every control of the hub but the body windows in its child area.
    QList<QWidget*> Controls() const;

    std::unique_ptr<test::RunningApplication> run_;
    QMdiArea* childArea_ = nullptr;
    // The hub's client area and its controls' places as it first opened.
    QRect maximised_;
    QList<std::pair<QWidget*, QRect>> placesAtStart_;
};

void ScreenCheck::initTestCase() {
    test::QuietOffscreenNotices();
    Application::ConfigureProcess();
    run_ = std::make_unique<test::RunningApplication>();
    QVERIFY(run_->Start());
    HubWindow* hub = run_->hub();
    QVERIFY(QTest::qWaitForWindowActive(hub));
    // Maximised by the window manager, and done moving.
    QTRY_VERIFY_WITH_TIMEOUT(hub->isMaximized(), 10000);
    QRect last;
    QTRY_VERIFY_WITH_TIMEOUT(std::exchange(last, hub->frameGeometry()) == hub->frameGeometry() &&
                                 hub->frameGeometry() != hub->geometry(),
                             10000);
    Settle();
    childArea_ = hub->findChild<QMdiArea*>();
    QVERIFY(childArea_ != nullptr);
    std::printf("screen %s, hub frame %s, client %s\n", qPrintable(Describe(Screen())),
                qPrintable(Describe(hub->frameGeometry())), qPrintable(Describe(hub->geometry())));
    maximised_ = hub->geometry();
    for (QWidget* control : Controls()) placesAtStart_.append({control, control->geometry()});

    if (qEnvironmentVariable(kScreenshotOf) == QLatin1String("hub"))
        QVERIFY(SaveScreen(qEnvironmentVariable(kScreenshotFile)));
}

void ScreenCheck::cleanupTestCase() {
    run_.reset();
    test::FlushDeletes();
}

void ScreenCheck::hubExitIsWhollyOnScreen() {
    HubWindow* hub = run_->hub();
    QVERIFY(hub->isMaximized());
    QVERIFY(hub->IsHomePanelVisible());
    for (const char* name : {"cmdMdiExit", "Label7"}) {
        QWidget* control = run_->Control(QString::fromLatin1(name));
        QVERIFY(control->isVisible());
        const QRect onScreen = Global(control, control->rect());
        // Inside the hub's client area, which the layout keeps clear of the
        // other strips, and inside the screen.
        QVERIFY2(Global(hub, hub->rect()).contains(onScreen), qPrintable(Describe(onScreen)));
        QVERIFY2(
            Screen().contains(onScreen),
            qPrintable(QStringLiteral("%1 at %2").arg(QLatin1String(name), Describe(onScreen))));
    }
}

void ScreenCheck::hubAsksForNoMoreThanTheScreen() {
    HubWindow* hub = run_->hub();
    const QSize frame = hub->frameGeometry().size() - hub->geometry().size();
    for (const QSize asked : {hub->minimumSize(), hub->minimumSizeHint()}) {
        QVERIFY2(asked.width() + frame.width() <= Screen().width() &&
                     asked.height() + frame.height() <= Screen().height(),
                 qPrintable(QStringLiteral("%1x%2").arg(asked.width()).arg(asked.height())));
    }
    // The window manager's frame is measured in device pixels; at a scale
    // above 1 its size in Qt's pixels can round up by one.
    const int rounding = QGuiApplication::primaryScreen()->devicePixelRatio() > 1 ? 1 : 0;
    QVERIFY2(Screen().adjusted(0, 0, rounding, rounding).contains(hub->frameGeometry()),
             qPrintable(Describe(hub->frameGeometry())));
}

QWidget* ScreenCheck::Open(BodyId body, bool display) {
    run_->Control<QPushButton>(HubWindow::OptionButtonName(static_cast<int>(body)))->click();
    QWidget* entry = run_->Entry(body);
    if (entry == nullptr) return nullptr;
    if (display) {
        entry->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("ALEX"));
        entry->findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
    }
    QWidget* window = display ? run_->Display(body) : run_->Entry(body);
    if (window == nullptr || !QTest::qWaitForWindowExposed(window->window())) return nullptr;
    Settle();
    return window;
}

QString ScreenCheck::Reach(const QString& what, const QWidget* widget, const QRect& rect) {
    QWidget* view = childArea_->viewport();
    const auto inView = [&] { return QRect(widget->mapTo(view, rect.topLeft()), rect.size()); };
    struct Axis {
        QScrollBar* bar;
        int (QRect::*low)() const;
        int (QRect::*high)() const;
        int extent;
    };
    const Axis axes[] = {
        {childArea_->horizontalScrollBar(), &QRect::left, &QRect::right, view->width()},
        {childArea_->verticalScrollBar(), &QRect::top, &QRect::bottom, view->height()},
    };
    for (const Axis& axis : axes) {
        const QRect now = inView();
        int move = 0;
        if ((now.*axis.high)() >= axis.extent) move = (now.*axis.high)() - axis.extent + 1;
        if ((now.*axis.low)() - move < 0) move = (now.*axis.low)();
        if (move == 0) continue;
        // Out of view: a scroll bar on screen must bring it in.
        if (!axis.bar->isVisible() || !Screen().contains(Global(axis.bar, axis.bar->rect())))
            return what +
                   QStringLiteral(
                       " lies outside the child area, and no scroll bar on screen reaches it");
        axis.bar->setValue(axis.bar->value() + move);
        Settle();
    }
    const QRect shown = inView();
    if (!view->rect().contains(shown))
        return what + QStringLiteral(" cannot be brought into view: %1 in a view of %2x%3")
                          .arg(Describe(shown))
                          .arg(view->width())
                          .arg(view->height());
    const QRect onScreen = Global(view, shown);
    if (!Screen().contains(onScreen))
        return what + QStringLiteral(" is off the screen at %1").arg(Describe(onScreen));
    return {};
}

void ScreenCheck::bodyWindowsCanBeReached_data() {
    QTest::addColumn<BodyId>("body");
    QTest::addColumn<bool>("display");
    for (BodyId body : kAllBodies) {
        const QString bodyName = FromUtf8(BodyText(body));
        QTest::newRow(qPrintable(bodyName + QStringLiteral(" entry"))) << body << false;
        QTest::newRow(qPrintable(bodyName + QStringLiteral(" display"))) << body << true;
    }
}

void ScreenCheck::bodyWindowsCanBeReached() {
    QFETCH(BodyId, body);
    QFETCH(bool, display);
    QWidget* window = Open(body, display);
    QVERIFY(window != nullptr);
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    QVERIFY(frame != nullptr);

    QStringList problems;
    // The title bar: its icon and title at the left, the close box at the right.
    const int titleHeight = window->y();
    QVERIFY(titleHeight > 0);
    const int corner = std::min(frame->width(), 2 * titleHeight);
    for (const auto& [what, rect] :
         {std::pair{QStringLiteral("the title"), QRect(0, 0, corner, titleHeight)},
          std::pair{QStringLiteral("the close box"),
                    QRect(frame->width() - corner, 0, corner, titleHeight)}}) {
        const QString problem = Reach(what, frame, rect);
        if (!problem.isEmpty()) problems << problem;
    }
    std::vector<QWidget*> controls;
    for (QPushButton* button : window->findChildren<QPushButton*>()) controls.push_back(button);
    for (LinkLabel* link : window->findChildren<LinkLabel*>()) controls.push_back(link);
    QVERIFY(controls.size() >= 4);
    for (QWidget* control : controls) {
        if (!control->isVisible()) continue;
        const QString problem = Reach(control->objectName(), control, control->rect());
        if (!problem.isEmpty()) problems << problem;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));

    if (!display && body == BodyId::Ceres &&
        qEnvironmentVariable(kScreenshotOf) == QLatin1String("entry")) {
        childArea_->horizontalScrollBar()->setValue(0);
        childArea_->verticalScrollBar()->setValue(0);
        QVERIFY(SaveScreen(qEnvironmentVariable(kScreenshotFile)));
    }
}

void ScreenCheck::restoredHubHasItsDesignedClientArea() {
    HubWindow* hub = run_->hub();
    const QSize frame = hub->frameGeometry().size() - hub->geometry().size();
    const int menuBar = hub->geometry().height() - hub->centralWidget()->height();
    const QSize designed = PxSize(test::oracle::kHubRestoredWidth,
                                  test::oracle::kHubRestoredHeight);
    if (designed.width() + frame.width() > Screen().width() ||
        designed.height() + menuBar + frame.height() > Screen().height())
        QSKIP("the restored hub is larger than this screen");
    hub->showNormal();
    QTRY_VERIFY_WITH_TIMEOUT(!hub->isMaximized(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(hub->centralWidget()->size(), designed, 10000);
}

QList<QWidget*> ScreenCheck::Controls() const {
    QList<QWidget*> controls;
    for (QWidget* control : run_->hub()->centralWidget()->findChildren<QWidget*>()) {
        if (!childArea_->isAncestorOf(control)) controls.append(control);
    }
    return controls;
}

// The hub restored, then tiled on the left half of the screen as desktops
// do: narrower than the screen, it is arranged on its own width.
void ScreenCheck::narrowerHubHoldsItsControlsAndBodyWindows_data() {
    QTest::addColumn<bool>("halfScreen");
    QTest::newRow("restored") << false;
    QTest::newRow("half the screen") << true;
}

void ScreenCheck::narrowerHubHoldsItsControlsAndBodyWindows() {
    QFETCH(bool, halfScreen);
    HubWindow* hub = run_->hub();
    childArea_->closeAllSubWindows();
    QTRY_VERIFY(hub->IsHomePanelVisible());
    hub->showNormal();
    QTRY_VERIFY_WITH_TIMEOUT(!hub->isMaximized(), 10000);
    if (halfScreen) {
        const QMargins frame(hub->geometry().left() - hub->frameGeometry().left(),
                             hub->geometry().top() - hub->frameGeometry().top(),
                             hub->frameGeometry().right() - hub->geometry().right(),
                             hub->frameGeometry().bottom() - hub->geometry().bottom());
        QRect half = Screen();
        half.setWidth(half.width() / 2);
        hub->setGeometry(half - frame);
        QTRY_COMPARE_WITH_TIMEOUT(hub->frameGeometry().width(), half.width(), 10000);
    }
    Settle();
    std::printf("%s: hub frame %s, client %s\n", QTest::currentDataTag(),
                qPrintable(Describe(hub->frameGeometry())), qPrintable(Describe(hub->geometry())));
    QVERIFY(hub->width() < Screen().width());

    // Every control that fits across the window lies inside it; the option
    // buttons and their icons where their whole grid fits, and otherwise the
    // grid loses as much on the left as on the right. The option container
    // shows nothing of its own around the grid. The home panel gives up
    // height to a low window, its lowest captions first, as designed.
    QStringList problems;
    const QRect window = hub->rect();
    const auto inWindow = [hub](const QWidget* control) {
        return QRect(control->mapTo(hub, QPoint(0, 0)), control->size());
    };
    const QWidget* container = run_->Control(QStringLiteral("picButtonContainer"));
    QRect grid;
    for (const QWidget* part : container->findChildren<QWidget*>()) grid |= inWindow(part);
    for (const QWidget* control : Controls()) {
        if (!control->isVisible() || control->objectName().isEmpty() || control == container)
            continue;
        const bool inGrid = container->isAncestorOf(control);
        if ((inGrid ? grid : inWindow(control)).width() > window.width()) continue;
        const QRect at = inWindow(control);
        const bool inside = control->parentWidget()->objectName() == QLatin1String("picMain")
                                ? at.left() >= 0 && at.right() <= window.right()
                                : window.contains(at);
        if (!inside) problems << control->objectName() + QStringLiteral(" at ") + Describe(at);
    }
    if (grid.width() > window.width() &&
        std::abs(grid.left() + grid.right() - window.right()) > 2) {
        problems << QStringLiteral("the option grid at ") + Describe(grid);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));

    for (BodyId body : kAllBodies) {
        QWidget* entry = Open(body, false);
        QVERIFY(entry != nullptr);
        const QWidget* frame = entry->parentWidget();
        const QRect view = childArea_->viewport()->rect();
        const QRect opened(frame->mapTo(childArea_->viewport(), QPoint(0, 0)), frame->size());
        // Inside the view where it fits across; a wider one starts at the
        // view's left edge, its title and close box reached by scrolling.
        const bool fits = frame->width() <= view.width();
        QVERIFY2(opened.top() == 0 && (fits ? opened.left() >= 0 && opened.right() <= view.right()
                                            : opened.left() == 0),
                 qPrintable(FromUtf8(BodyText(body)) + QStringLiteral(" entry at ") +
                            Describe(opened) + QStringLiteral(" in a view of ") + Describe(view)));
    }
    childArea_->closeAllSubWindows();
}

void ScreenCheck::maximisedAgainEveryControlIsBack() {
    HubWindow* hub = run_->hub();
    childArea_->closeAllSubWindows();
    QTRY_VERIFY(hub->IsHomePanelVisible());
    hub->showMaximized();
    QTRY_VERIFY_WITH_TIMEOUT(hub->isMaximized(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(hub->geometry(), maximised_, 10000);
    Settle();
    QStringList moved;
    for (const auto& [control, place] : placesAtStart_) {
        if (control->geometry() != place)
            moved << control->objectName() + QStringLiteral(" from ") + Describe(place) +
                         QStringLiteral(" to ") + Describe(control->geometry());
    }
    QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QStringLiteral("; "))));
}

}  // namespace zel

int main(int argc, char** argv) {
    std::vector<char*> arguments;
    bool check = false;
    for (int index = 0; index < argc; ++index) {
        if (qstrcmp(argv[index], zel::kCheckArgument) == 0) {
            check = true;
        } else if (qstrcmp(argv[index], zel::kScreenshotsArgument) == 0 && index + 1 < argc) {
            zel::screenshotFolder = QDir(QString::fromLocal8Bit(argv[++index])).absolutePath();
        } else {
            arguments.push_back(argv[index]);
        }
    }
    int count = static_cast<int>(arguments.size());
    if (check) {
        QApplication application(count, arguments.data());
        zel::ScreenCheck test;
        return QTest::qExec(&test, count, arguments.data());
    }
    QCoreApplication application(count, arguments.data());
    zel::ScreenMatrixTest test;
    return QTest::qExec(&test, count, arguments.data());
}

#include "screen_matrix_test.moc"
