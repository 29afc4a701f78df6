// Linux lends a process memory until the machine has none left, and then kills something.
#pragma once

#include <cstdint>

// While the object lives, an allocation that would take the process past that many bytes fails
// instead. A lower limit stays. Does nothing under a sanitizer, whose own tables would count.
class MemoryLimit {
public:
    explicit MemoryLimit(uint64_t bytes);
    MemoryLimit(const MemoryLimit&) = delete;
    ~MemoryLimit();

private:
    uint64_t previous_;
};
