/*
 * Flushes every open C output stream, then ends the process successfully without running exit
 * handlers.
 */
#include "process_end.h"

#include <cstdio>
#include <cstdlib>

namespace zel {

void ImmediateProcessEnd::End() {
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace zel
