/*
 * Builds the Qt application, the real desktop services and the Application, starts it, then runs
 * Qt's event loop. A caller's hooks can replace the message boxes and add a step that runs after
 * the start.
 */
#include "shell/program.h"

#include <QApplication>
#include <QLocale>

#include "shell/application.h"
#include "shell/services/page_launcher.h"
#include "shell/services/process_end.h"
#include "shell/services/settings_store.h"
#include "shell/services/translations.h"
#include "shell/services/update_reminder.h"
#include "windows/kit/message_boxes.h"

namespace zel {

int RunProgram(int argc, char* argv[], const ProgramHooks& hooks) {
    // Qt sees only the program name, so no argument, Qt's own included, reaches it. An empty argv
    // gives Qt a count of zero.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication qtApplication(qtArgc, argv);
    Application::ConfigureProcess();
    const Translations translations(QLocale::system().uiLanguages());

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
