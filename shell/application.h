// The application: the run from start to end, and the WindowHost through
// which the body windows reach the rest of it.
//
//   StartApplication   claims the single-instance lock; a second copy says
//                      "Application is already running" and ends through
//                      ExitApplication. Where no folder can hold the lock,
//                      it says that it cannot check, and goes on. Then it
//                      runs the update reminder and shows the hub.
//   the hub            opens the body windows (see hub/hub_window.h). When it is
//                      closed it first closes them, then runs HubClosingStep,
//                      which shows the exit screen in its place.
//   the exit screen    created once, hidden, by the first body window or by
//                      the hub's closing; closing it runs ExitApplication.
//   ExitApplication    closes every top-level window, visible or hidden,
//                      each with its own closing step, and ends the process.
//                      A closing step may call it again: the inner call ends
//                      the process, and the outer one never resumes.
//
// Side effects go through seams given to the constructor: the URL opener
// (pages), the message boxes, the end of the process, and the reminder's
// settings store and calendar.
#pragma once

#include <memory>

#include <QList>
#include <QPointer>
#include <QString>

#include "shell/services/instance_lock.h"
#include "shell/services/page_launcher.h"
#include "windows/window_host.h"

namespace zel {

class ExitScreen;
class HubWindow;
class ProcessEnd;
class SettingsStore;
class Today;

class Application final : public WindowHost {
public:
    struct Services {
        UrlOpener& urls;
        MessageBoxes& messages;
        ProcessEnd& processEnd;
        // Where the date of the last update reminder lives, and what day it
        // is. A run without them skips the reminder (the screenshot tool).
        SettingsStore* settings = nullptr;
        const Today* today = nullptr;
    };

    // The size of Qt's cache of drawn pictures (see ConfigureProcess).
    static constexpr int kPixmapCacheKiB = 1024;

    explicit Application(const Services& services);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Process-wide settings every run shares (the application name, the
    // fonts, the window icon, no automatic quit with the last window, the
    // size of the pixmap cache). Call once, right after the QApplication is
    // created.
    static void ConfigureProcess();
    // The width of the primary screen in twips.
    static int ScreenWidthTwips();

    void StartApplication();
    void ExitApplication();

    // The hub while it exists; null before start-up and once it is gone.
    HubWindow* Hub() const;
    // The exit screen once it has been created, shown or hidden; else null.
    ExitScreen* ExitScreenWindow() const;

    // WindowHost
    void SetHomePanelVisible(bool visible) override;
    void HideExitScreen() override;
    void ShowAbout(QWidget* parent) override;
    void OpenWebPage(WebPage page) override;
    void ShowBodyWindow(QWidget* window) override;
    MessageBoxes& Messages() override;

private:
    InstanceLock::Claim ClaimSingleInstance();
    void ShowHub();
    void HubClosingStep();
    ExitScreen& EnsureExitScreen();

    PageLauncher pages_;
    MessageBoxes& messages_;
    ProcessEnd& processEnd_;
    std::unique_ptr<InstanceLock> instanceLock_;
    SettingsStore* settings_;
    const Today* today_;
    QPointer<HubWindow> hub_;
    std::unique_ptr<ExitScreen> exitScreen_;
    // The windows ExitApplication has closed: a closed window that lingers,
    // hidden, is not closed a second time by a nested call.
    QList<QPointer<QWidget>> closedWindows_;
    // Set once the process has been ended; only a test double for the end of
    // the process lets control come back here.
    bool ended_ = false;
};

}  // namespace zel
