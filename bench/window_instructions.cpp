// Opening a body window and showing a reading, counted in instructions.
// Run under callgrind with collection off at the start; this program turns
// it on for one step alone:
//
//   ZEL_BENCH_STEP=open  from clicking Ceres on the hub to the entry window
//                        painted;
//   ZEL_BENCH_STEP=find  from pressing Find to the display window painted.
//
//   valgrind --tool=callgrind --collect-atstart=no window_instructions
//
// bench/startup_instructions.sh runs both beside the start-up counts.
#include <cstdlib>
#include <cstring>

#include <valgrind/callgrind.h>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "quiet_run.h"
#include "shell/hub/hub_window.h"

namespace {

using zel::bench::PaintWatch;

// Runs `step` with instructions counted until `window()` has been painted.
template <typename Step, typename Window>
void Count(bool counted, PaintWatch& watch, Step step, Window window) {
    watch.painted = false;
    watch.window = nullptr;
    if (counted) CALLGRIND_TOGGLE_COLLECT;
    step();
    watch.window = window();
    while (!watch.painted) QApplication::processEvents();
    if (counted) CALLGRIND_TOGGLE_COLLECT;
}

}  // namespace

int main(int, char** argv) {
    const char* step = std::getenv("ZEL_BENCH_STEP");
    const bool open = step != nullptr && std::strcmp(step, "open") == 0;
    const bool find = step != nullptr && std::strcmp(step, "find") == 0;
    int qtArgc = 1;
    QApplication qtApplication(qtArgc, argv);
    zel::Application::ConfigureProcess();
    zel::bench::QuietRun run;
    run.application.StartApplication();
    zel::HubWindow* hub = run.application.Hub();
    PaintWatch watch;
    qtApplication.installEventFilter(&watch);
    Count(
        false, watch, [] {}, [hub] { return hub; });

    auto* ceres = hub->findChild<QPushButton*>(zel::HubWindow::OptionButtonName(0));
    Count(
        open, watch, [ceres] { ceres->click(); },
        [hub] { return hub->FindEntryWindow(zel::BodyId::Ceres); });

    zel::EntryWindow* entry = hub->FindEntryWindow(zel::BodyId::Ceres);
    entry->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("ADA"));
    auto* findButton = entry->findChild<QPushButton*>(QStringLiteral("cmdNext"));
    Count(
        find, watch, [findButton] { findButton->click(); },
        [hub] { return hub->FindDisplayWindow(zel::BodyId::Ceres); });
    return 0;
}
