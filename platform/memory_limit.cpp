#include "platform/memory_limit.h"

#include <sys/resource.h>

#include <algorithm>

// Null unless a sanitizer's run-time library is in the program.
extern "C" [[gnu::weak]] void __sanitizer_print_stack_trace();  // NOLINT(*-reserved-identifier)

void MemoryLimitSet(uint64_t bytes) {
    rlimit limit{};
    if (__sanitizer_print_stack_trace || getrlimit(RLIMIT_DATA, &limit) != 0) return;
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_DATA, &limit);
}
