#include "windows/kit/guard.h"

#include <QtGlobal>

namespace zel {

void LogIgnoredFailure(const char* what, const char* stepName, const SourcePlace& where) noexcept {
    // The log must not end the run it reports on: should writing it fail,
    // that is ignored too.
    try {
        qWarning("Ignored a failure%s%s at %s:%u in %s: %s", stepName != nullptr ? " of " : "",
                 stepName != nullptr ? stepName : "", where.file, where.line, where.function,
                 what != nullptr ? what : "an exception that is no std::exception");
    } catch (...) {
    }
}

}  // namespace zel
