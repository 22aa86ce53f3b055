// The run of the ZelOrbit program, from main() to the end of the process:
// the QApplication, the real seams, the start and the event loop.
//
// The shipped program runs it as it is. A test build of the same program
// passes hooks: its own message boxes, and a step that runs once the start is
// over. Nothing here reads the environment to decide what to do.
#pragma once

#include <functional>

namespace zel {

class Application;
class MessageBoxes;

struct ProgramHooks {
    // The message boxes of the run, kept by the caller; null for the real
    // ones.
    MessageBoxes* messages = nullptr;
    // Runs once StartApplication has returned, before the event loop starts;
    // not at all when the start ended the run.
    std::function<void(Application&)> started;
};

// Command-line arguments are ignored, Qt's own included. Returns only if
// someone asks Qt itself to quit: the run ends in ExitApplication.
int RunProgram(int argc, char* argv[], const ProgramHooks& hooks = {});

}  // namespace zel
