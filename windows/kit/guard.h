// The guard most handlers run under: a step that fails (throws) is abandoned
// without a message box, and the caller carries on with its next step. What
// failed, and where, goes to the log as a warning, so that a fault in a
// handler leaves a trace in the user's terminal or journal.
#pragma once

#include <exception>
#include <source_location>

namespace zel {

// Logs a step that RunIgnoringFailures abandoned: `what` is the exception's
// message, or null for an exception that is no std::exception.
void LogIgnoredFailure(const char* what, const char* stepName, const std::source_location& where) noexcept;

// `where` is the caller's place in the source; `stepName`, where several
// steps share one place (the items of a menu), names the step.
template <typename Step>
void RunIgnoringFailures(Step&& step, const char* stepName = nullptr,
                         const std::source_location where = std::source_location::current()) noexcept {
    try {
        step();
    } catch (const std::exception& failure) {
        LogIgnoredFailure(failure.what(), stepName, where);
    } catch (...) {
        LogIgnoredFailure(nullptr, stepName, where);
    }
}

}  // namespace zel
