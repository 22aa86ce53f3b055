// ZelOrbit, the Zelorion desktop program. It takes no command-line options:
// arguments are ignored, Qt's own included.
#include <memory>

#include <QApplication>
#include <QFile>

#include "application.h"
#include "hub_window.h"
#include "logged_message_boxes.h"
#include "message_boxes.h"
#include "page_launcher.h"
#include "process_end.h"
#include "settings_store.h"
#include "update_reminder.h"

int main(int argc, char* argv[]) {
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication qtApplication(qtArgc, argv);
    zel::Application::ConfigureProcess();

    zel::DesktopUrlOpener urls;
    zel::ImmediateProcessEnd processEnd;
    // Tests that start this program as a child process cannot press a button
    // in it; they name a file in ZEL_TEST_MESSAGE_LOG and read the boxes
    // from there.
    std::unique_ptr<zel::MessageBoxes> messages;
    const QString messageLog = qEnvironmentVariable("ZEL_TEST_MESSAGE_LOG");
    if (messageLog.isEmpty()) {
        messages = std::make_unique<zel::QtMessageBoxes>();
    } else {
        messages = std::make_unique<zel::LoggedMessageBoxes>(messageLog);
    }

    zel::IniSettingsStore settings;
    const zel::SystemToday today;
    zel::Application application({urls, *messages, processEnd, &settings, &today});
    application.StartApplication();
    // Tests that start this program as a child process learn from the file
    // named in ZEL_TEST_READY_FILE that the start is over: it is created,
    // empty, once the hub is on screen.
    const QString readyFile = qEnvironmentVariable("ZEL_TEST_READY_FILE");
    if (!readyFile.isEmpty() && application.Hub() != nullptr && application.Hub()->isVisible()) {
        QFile ready(readyFile);
        ready.open(QIODevice::WriteOnly);
    }
    // The run ends in ExitApplication; the loop returns only if someone asks
    // Qt itself to quit.
    return QApplication::exec();
}
