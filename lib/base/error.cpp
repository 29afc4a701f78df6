/*
 * Holds the error texts of each thread and the code of a failed start-up service, with its
 * wording.
 */
#include "lib/base/error.h"

thread_local std::string errorText;
thread_local std::string libErrorText;

namespace {

// Unlike the texts, this is one value for all threads.
InitError initErrorCode = InitError::None;

}  // namespace

void ErrSetInitCode(InitError code) { initErrorCode = code; }

InitError ErrGetInitCode() { return initErrorCode; }

std::string_view ErrInitCodeText() {
    switch (initErrorCode) {
        case InitError::Fonts: return "Can't load fonts";
        case InitError::Sound: return "Can't init sound";
        case InitError::Graphics: return "Can't init graphics";
        case InitError::VideoMode: return "Can't change video mode";
        // None ends up here too.
        default: return "Error not defined";
    }
}
