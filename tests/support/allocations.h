// Counts the calling thread's allocations by replacing operator new, so only one file of a program
// may include it.
#pragma once

#include <cstdlib>
#include <new>

inline thread_local int allocations = 0;

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size);
}
[[gnu::noinline]] void* operator new(size_t size) { return operator new(size, std::nothrow); }
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }
