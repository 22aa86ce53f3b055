// The guard most handlers run under: a step that fails (throws) is abandoned
// without a message box, and the caller carries on with its next step. What
// failed, and where, goes to the log as a warning, so that a fault in a
// handler leaves a trace in the user's terminal or journal.
#pragma once

#include <exception>

namespace zel {

// A place in the source: where a step was run from. (std::source_location
// would say the same, but the fuzz build's clang 14 lacks it with Debian's
// C++ library; these builtins are in both GCC and clang.) As a default
// argument, Here() is the caller's place.
struct SourcePlace {
    const char* file;
    unsigned line;
    const char* function;

    static constexpr SourcePlace Here(const char* file = __builtin_FILE(),
                                      unsigned line = __builtin_LINE(),
                                      const char* function = __builtin_FUNCTION()) {
        return {file, line, function};
    }
};

// Logs a step that RunIgnoringFailures abandoned: `what` is the exception's
// message, or null for an exception that is no std::exception.
void LogIgnoredFailure(const char* what, const char* stepName, const SourcePlace& where) noexcept;

// `where` is the caller's place in the source; `stepName`, where several
// steps share one place (the items of a menu), names the step.
template <typename Step>
void RunIgnoringFailures(Step&& step, const char* stepName = nullptr,
                         const SourcePlace where = SourcePlace::Here()) noexcept {
    try {
        step();
    } catch (const std::exception& failure) {
        LogIgnoredFailure(failure.what(), stepName, where);
    } catch (...) {
        LogIgnoredFailure(nullptr, stepName, where);
    }
}

}  // namespace zel
