#include "shell/application.h"

#include <QApplication>
#include <QPixmapCache>
#include <QScreen>

#include "shell/about/about_window.h"
#include "shell/exit_screen/exit_screen.h"
#include "shell/hub/hub_window.h"
#include "shell/services/process_end.h"
#include "shell/services/site.h"
#include "shell/services/start_up_design.h"
#include "shell/services/update_reminder.h"
#include "windows/icons.h"
#include "windows/kit/app_identity.h"
#include "windows/kit/application_style.h"
#include "windows/kit/design_types.h"
#include "windows/kit/guard.h"
#include "windows/kit/message_boxes.h"
#include "windows/kit/screen_reader_events.h"
#include "windows/kit/text_field_accessible.h"
#include "windows/kit/translated.h"

namespace zel {

Application::Application(const Services& services)
    : pages_(services.urls),
      messages_(services.messages),
      processEnd_(services.processEnd),
      settings_(services.settings),
      today_(services.today) {}

Application::~Application() { delete hub_.data(); }

void Application::ConfigureProcess() {
    QCoreApplication::setApplicationName(QString::fromUtf8(kProgramName));
    // Lets the desktop match the windows to the installed launcher and icon.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(kDesktopId));
    // The hub's menu bar stays in its window, like the body windows' menu
    // bars inside it. It is not handed to a desktop-wide menu, and the
    // start-up does not wait for the session bus to look for one.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication::setStyle(new ApplicationStyle);
    KeepScreenReaderReportsTrue();
    ReadTextFieldsWhole();

    // Menus and anything without a design font of its own: the design's
    // small font, Verdana or its stand-in.
    QApplication::setFont(DesignFont(kSmallPoints, false));

    QApplication::setWindowIcon(ApplicationIcon());
    // The run ends through ExitApplication only, never because the last
    // visible window went away.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // Qt keeps the pictures its styles draw in a cache of 10 MiB by default.
    // Every body window is made anew and styled with palettes of its own,
    // so the renderings of closed windows, never needed again, would fill
    // all of it over a long session. The windows on screen need far less.
    QPixmapCache::setCacheLimit(kPixmapCacheKiB);
}

int Application::ScreenWidthTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? Twips(screen->geometry().width()) : 0;
}

void Application::StartApplication() {
    InstanceLock::Claim claim = InstanceLock::Claim::Unavailable;
    RunIgnoringFailures([&] { claim = ClaimSingleInstance(); });
    if (claim == InstanceLock::Claim::HeldByAnother) {
        RunIgnoringFailures([&] {
            messages_.Show(nullptr, MessageBoxes::Icon::Information,
                           Translated(start_up_design::kTextGroup,
                                      start_up_design::kAlreadyRunningText));
        });
        ExitApplication();
        return;
    }
    if (claim == InstanceLock::Claim::Unavailable) {
        // Another copy may be running unseen. The user is told rather than
        // left with a second copy in silence; the run goes on, since
        // refusing would refuse every start until the folders are mended.
        RunIgnoringFailures([&] {
            messages_.Show(nullptr, MessageBoxes::Icon::Information,
                           Translated(start_up_design::kTextGroup,
                                      start_up_design::kCannotCheckText));
        });
    }
    if (settings_ != nullptr && today_ != nullptr) {
        RunIgnoringFailures([&] {
            CheckForUpdateReminder(*settings_, *today_, messages_, pages_);
        });
    }
    RunIgnoringFailures([&] { ShowHub(); });
    if (hub_ == nullptr) {
        // Without the hub nothing could ever end the run.
        ExitApplication();
    }
}

// The lock lives as long as this copy runs, and the kernel lets it go when
// the process ends, however it ends (see services/instance_lock.h).
InstanceLock::Claim Application::ClaimSingleInstance() {
    instanceLock_ = std::make_unique<InstanceLock>(QString::fromUtf8(kProgramName));
    return instanceLock_->TryClaim();
}

void Application::ShowHub() {
    hub_ = new HubWindow(*this, ScreenWidthTwips());
    hub_->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(hub_, &HubWindow::closing, hub_,
                     [this] { RunIgnoringFailures([&] { HubClosingStep(); }); });
    hub_->showMaximized();
}

// The body windows are closed by now. The exit screen takes the hub's place;
// should it fail to appear, the run ends rather than go on without a window.
void Application::HubClosingStep() {
    bool shown = false;
    RunIgnoringFailures([&] {
        ExitScreen& exitScreen = EnsureExitScreen();
        exitScreen.show();
        exitScreen.raise();
        exitScreen.activateWindow();
        shown = exitScreen.isVisible();
    });
    if (!shown) {
        ExitApplication();
    }
}

// A top-level window of its own, not a child of the hub, which it outlives.
ExitScreen& Application::EnsureExitScreen() {
    if (exitScreen_ == nullptr) {
        exitScreen_ = std::make_unique<ExitScreen>(pages_, messages_,
                                                   [this] { ExitApplication(); });
    }
    return *exitScreen_;
}

void Application::ExitApplication() {
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        windows.append(window);
    }
    for (const QPointer<QWidget>& window : windows) {
        if (ended_) {
            return;  // a closing step ran ExitApplication again, which ended the run
        }
        if (window.isNull() || closedWindows_.contains(window)) {
            continue;
        }
        // Noted first, so that a nested call leaves this window alone.
        closedWindows_.append(window);
        RunIgnoringFailures([&] { window->close(); });
    }
    if (ended_) {
        return;
    }
    ended_ = true;
    instanceLock_.reset();
    processEnd_.End();
}

HubWindow* Application::Hub() const { return hub_.data(); }

ExitScreen* Application::ExitScreenWindow() const { return exitScreen_.get(); }

void Application::SetHomePanelVisible(bool visible) {
    if (hub_ != nullptr) {
        hub_->SetHomePanelVisible(visible);
    }
}

void Application::HideExitScreen() {
    RunIgnoringFailures([&] { EnsureExitScreen().hide(); });
}

void Application::ShowAbout(QWidget* parent) {
    AboutWindow about(pages_, parent);
    about.exec();
}

void Application::OpenWebPage(WebPage page) { pages_.OpenWebPage(page); }

void Application::ShowBodyWindow(QWidget* window) {
    if (hub_ != nullptr) {
        hub_->ShowBodyWindow(window);
    } else {
        window->deleteLater();
    }
}

MessageBoxes& Application::Messages() { return messages_; }

}  // namespace zel
