// Linux lends a process memory until the machine has none left, and then kills something.
#pragma once

#include <cstdint>

// From now on, an allocation that would take the process past that many bytes fails instead. A
// lower limit stays. Does nothing under a sanitizer, whose own tables would count.
void MemoryLimitSet(uint64_t bytes);
