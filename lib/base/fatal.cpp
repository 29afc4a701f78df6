/*
 * Ends the program after showing a message. FatalExit closes the log, gathers the error texts and
 * runs the hooks around the message box, while FatalAbort shows only the text it is given and runs
 * no hook.
 */
#include "lib/base/fatal.h"

#include <cstdlib>
#include <utility>

#include "lib/base/file.h"
#include "lib/base/log.h"
#include "platform/message_box.h"

namespace {

FatalHooks fatalHooks;
bool outOfMemory = false;

std::string ComposeMessage() {
    std::string message;
    if (ErrGetInitCode() != InitError::None) {
        FormatTo(message, "Library (built in) message: %s.\n\n", ErrInitCodeText());
    }
    // Both texts are thread-local, so these are the ones the calling thread wrote.
    FormatTo(message, errorText.empty() ? "Error detected.\n\n" : "Error message: %s\n\n",
             errorText);
    if (!libErrorText.empty()) FormatTo(message, "Library error message: %s\n\n", libErrorText);
    if (outOfMemory) message += "Out of memory error.\n\n";
    return message;
}

// Other threads may still be at work on globals, so those must not be destroyed.
[[noreturn]] void ExitWithFailure() {
    // std::_Exit need not write out buffered stdio output, so that is done first.
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

void FatalSetHooks(const FatalHooks& hooks) { fatalHooks = hooks; }

void FatalExit() {
    const FatalHooks hooks = std::exchange(fatalHooks, {});  // a hook that fails is not run again
    LogPrintf("Exit with an error.\n");
    LogClose();
    // Composed before the hooks run, so an error text that a hook overwrites does not replace the
    // original cause.
    const std::string message = ComposeMessage();
    if (hooks.releaseDevices) hooks.releaseDevices();
    MessageBoxShow("Z.A.R.V.O Error", message);
    if (hooks.exitLibrary) hooks.exitLibrary();
    ExitWithFailure();
}

void FatalOutOfMemory() {
    // Only sets the flag that makes ComposeMessage add its note.
    outOfMemory = true;
    FatalExit();
}

void FatalAbort(std::string_view text) {
    MessageBoxShow("Error message", text.empty() ? "Error detected." : text);
    ExitWithFailure();
}

void AssertFailed(const char* file, int line) {
    FatalAbort(Format("Assert failure in %s line %i", FileBaseName(file), line));
}
