// Code loaded while the program runs.
#pragma once

#include <memory>
#include <string_view>

struct LibraryCloser {
    void operator()(void* handle) const;
};
using SharedLibrary = std::unique_ptr<void, LibraryCloser>;

// The path may be in any case; the system's library folders are not searched. Null on failure.
SharedLibrary LibraryLoad(std::string_view path);

// Null when the library exports no such name.
void* LibrarySymbol(const SharedLibrary& library, const char* name);
