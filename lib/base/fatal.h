// The ways in which the program ends with status 1. None of them runs destructors of globals.
#pragma once

#include <string_view>

#include "lib/base/error.h"

// Supplied by the application. Each must accept that its devices were never started.
struct FatalHooks {
    void (*releaseDevices)() = nullptr;  // before the message is shown
    void (*exitLibrary)() = nullptr;     // after the user has seen it
};

void FatalSetHooks(const FatalHooks& hooks);

// Closes the log, releases the devices and shows the collected error texts. Main thread only.
[[noreturn]] void FatalExit();

template <class... Values>
[[noreturn]] void FatalExitf(std::string_view format, const Values&... values) {
    ErrFail(format, values...);
    FatalExit();
}

// FatalExit with a note that memory ran out: where std::bad_alloc ends up.
[[noreturn]] void FatalOutOfMemory();

// Shows the text and exits at once, leaving log and devices as they are.
[[noreturn]] void FatalAbort(std::string_view text);

[[noreturn]] void AssertFailed(const char* file, int line);

// For the engine's own invariants, never for what content can get wrong. Always compiled in.
#define ZARVO_ASSERT(condition) ((condition) ? void() : AssertFailed(__FILE__, __LINE__))
