// The test program: ZelOrbit's own run (RunProgram, exactly as the shipped
// program runs it) with the seams that tests starting it as a child process
// need. The shipped program has none of them.
//
//   ZEL_TEST_MESSAGE_LOG=<file>     message boxes go to the file, one line
//                                   each ("information: <text>", "error:
//                                   <text>" or "question: <text>", line
//                                   breaks written as \r and \n), and are
//                                   answered OK or No at once
//   ZEL_TEST_READY_FILE=<file>      created, empty, once the start is over
//                                   and the hub is on screen
//   ZEL_TEST_SESSION_ROUNDS=<n>     after the start, n rounds through the
//   ZEL_TEST_SESSION_REPORT=<file>  real windows (session_round.h), a line
//                                   "round <i> <resident KiB> <heap bytes>"
//                                   after each in
//                                   the report; then "pixmap cache limit
//                                   <KiB>" and "done" (or "failed round <i>:
//                                   <step>"), and the run ends the way a
//                                   user ends it: the hub closes, then the
//                                   exit screen
#include <QFile>
#include <QPixmapCache>
#include <QTextStream>

#include "engine/vocabulary.h"
#include "recording_message_boxes.h"
#include "session_round.h"
#include "shell/application.h"
#include "shell/exit_screen/exit_screen.h"
#include "shell/hub/hub_window.h"
#include "shell/program.h"

namespace zel::test {
namespace {

// Appends the box to the log as one line.
void LogBox(const QString& logPath, const RecordingMessageBoxes::Shown& box) {
    QString line = box.question                            ? QStringLiteral("question: ")
                   : box.icon == MessageBoxes::Icon::Error ? QStringLiteral("error: ")
                                                           : QStringLiteral("information: ");
    line += QString(box.text)
                .replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
                .replace(QLatin1Char('\r'), QStringLiteral("\\r"))
                .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    QFile file(logPath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        file.write(line.toUtf8() + '\n');
    }
}

void RunSession(Application& application, int rounds, const QString& reportPath) {
    QFile report(reportPath);
    if (!report.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        return;
    }
    QTextStream out(&report);
    HubWindow* hub = application.Hub();
    QString failure = hub == nullptr ? QStringLiteral("no hub") : QString();
    for (int round = 0; failure.isEmpty() && round < rounds; ++round) {
        if (RunSessionRound(*hub, kAllBodies[round % kBodyCount], failure)) {
            out << "round " << round << ' ' << ResidentKiB() << ' ' << HeapInUseBytes() << Qt::endl;
        } else {
            failure = QStringLiteral("round %1: %2").arg(round).arg(failure);
        }
    }
    if (failure.isEmpty()) out << "pixmap cache limit " << QPixmapCache::cacheLimit() << Qt::endl;
    out << (failure.isEmpty() ? QStringLiteral("done") : QStringLiteral("failed ") + failure)
        << Qt::endl;
    report.close();
    if (hub != nullptr) {
        hub->close();
    }
    if (ExitScreen* exitScreen = application.ExitScreenWindow()) {
        exitScreen->close();
    }
}

}  // namespace
}  // namespace zel::test

int main(int argc, char* argv[]) {
    using namespace zel;
    test::RecordingMessageBoxes loggedMessages;
    const QString messageLog = qEnvironmentVariable("ZEL_TEST_MESSAGE_LOG");
    loggedMessages.onShow = [&loggedMessages, messageLog] {
        test::LogBox(messageLog, loggedMessages.shown.last());
    };
    ProgramHooks hooks;
    hooks.messages = messageLog.isEmpty() ? nullptr : &loggedMessages;
    hooks.started = [](Application& application) {
        const bool hubShown = application.Hub() != nullptr && application.Hub()->isVisible();
        const QString readyFile = qEnvironmentVariable("ZEL_TEST_READY_FILE");
        if (!readyFile.isEmpty() && hubShown) {
            QFile ready(readyFile);
            ready.open(QIODevice::WriteOnly);
        }
        const int rounds = qEnvironmentVariableIntValue("ZEL_TEST_SESSION_ROUNDS");
        const QString report = qEnvironmentVariable("ZEL_TEST_SESSION_REPORT");
        if (rounds > 0 && !report.isEmpty()) {
            test::RunSession(application, rounds, report);
        }
    };
    return RunProgram(argc, argv, hooks);
}
