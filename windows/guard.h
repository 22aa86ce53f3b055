// The guard most handlers run under: a step that fails (throws) is abandoned
// without a message, and the caller carries on with its next step.
#pragma once

namespace zel {

template <typename Step>
void RunIgnoringFailures(Step&& step) noexcept {
    try {
        step();
    } catch (...) {
    }
}

}  // namespace zel
