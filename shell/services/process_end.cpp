#include "shell/services/process_end.h"

#include <cstdio>
#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEL_LEAK_CHECK_AT_END 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZEL_LEAK_CHECK_AT_END 1
#endif
#if defined(ZEL_LEAK_CHECK_AT_END)
#include <sanitizer/lsan_interface.h>
#endif

namespace zel {

void ImmediateProcessEnd::End() {
    std::fflush(nullptr);
#if defined(ZEL_LEAK_CHECK_AT_END)
    // A sanitizer build checks the whole run for leaks here, as it would at
    // an ordinary exit, which std::_Exit skips. Everything still in use is
    // reachable from the stack below, so only what the run lost is reported;
    // a report ends the process with the sanitizer's error code.
    __lsan_do_leak_check();
#endif
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace zel
