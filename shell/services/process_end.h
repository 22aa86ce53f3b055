// Ending the process. ExitApplication is the only caller; tests put a
// recorder in place of the real one.
#pragma once

namespace zel {

class ProcessEnd {
public:
    virtual ~ProcessEnd() = default;
    // Ends the run at once. Only test doubles return from it.
    virtual void End() = 0;
};

// Flushes the standard streams and ends the process with exit code 0 on the
// spot. No event is processed afterwards, no destructor and no closing step
// runs: the caller may be deep inside a window's closing step, and nothing
// on the stack above it must resume. Leaving through QCoreApplication::exit
// would return into those handlers first, and std::exit would destroy Qt's
// globals while the QApplication on main's stack is still alive. Built with
// AddressSanitizer, it first runs the leak check that an ordinary exit runs.
class ImmediateProcessEnd final : public ProcessEnd {
public:
    [[noreturn]] void End() override;
};

}  // namespace zel
