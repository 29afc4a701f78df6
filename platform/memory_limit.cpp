/*
 * Lowers the process's soft data limit in the constructor and puts the former one back in the
 * destructor.
 */
#include "platform/memory_limit.h"

#include <sys/resource.h>

#include <algorithm>

// Null unless a sanitizer's run-time library is in the program.
extern "C" [[gnu::weak]] void __sanitizer_print_stack_trace();

namespace {

rlimit DataLimit() {
    rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
    getrlimit(RLIMIT_DATA, &limit);
    return limit;
}

void SetDataLimit(uint64_t bytes) {
    // The hard limit is passed back unchanged: an unprivileged process that lowered it could not
    // raise it again.
    const rlimit limit{bytes, DataLimit().rlim_max};
    setrlimit(RLIMIT_DATA, &limit);
}

}  // namespace

MemoryLimit::MemoryLimit(uint64_t bytes) : previous_(DataLimit().rlim_cur) {
    if (!__sanitizer_print_stack_trace) SetDataLimit(std::min(bytes, previous_));
}

MemoryLimit::~MemoryLimit() { SetDataLimit(previous_); }
