#include "program.h"

#include <QApplication>

#include "application.h"
#include "message_boxes.h"
#include "page_launcher.h"
#include "process_end.h"
#include "settings_store.h"
#include "update_reminder.h"

namespace zel {

int RunProgram(int argc, char* argv[], const ProgramHooks& hooks) {
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication qtApplication(qtArgc, argv);
    Application::ConfigureProcess();

    DesktopUrlOpener urls;
    ImmediateProcessEnd processEnd;
    QtMessageBoxes realMessages;
    MessageBoxes& messages = hooks.messages != nullptr ? *hooks.messages : realMessages;
    IniSettingsStore settings;
    const SystemToday today;
    Application application({urls, messages, processEnd, &settings, &today});
    application.StartApplication();
    if (hooks.started) {
        hooks.started(application);
    }
    return QApplication::exec();
}

}  // namespace zel
