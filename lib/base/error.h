// How failure travels: the step that fails writes a message, each caller on the way up appends
// where it was, and the top either carries on or ends the program with FatalExit (fatal.h).
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>

#include "lib/base/format.h"

// The game's error text and that of the low-level readers. Each thread has its own pair.
extern thread_local std::string errorText;
extern thread_local std::string libErrorText;

// Converts to whatever stands for failure in the function that returns it.
struct Failure {
    template <std::same_as<bool> Bool>
    operator Bool() const {
        return false;
    }
    template <class T>
    operator T*() const {
        return nullptr;
    }
    template <class T>
    operator std::optional<T>() const {
        return std::nullopt;
    }
    template <class T>
    operator std::unique_ptr<T>() const {
        return nullptr;
    }
    template <class T>
    operator std::shared_ptr<T>() const {
        return nullptr;
    }
};

// Replaces the error text.
template <class... Values>
Failure ErrFail(std::string_view format, const Values&... values) {
    errorText = Format(format, values...);
    return {};
}

// Adds context to the error text.
template <class... Values>
Failure ErrAppend(std::string_view format, const Values&... values) {
    errorText += Format(format, values...);
    return {};
}

template <class... Values>
Failure LibErrFail(std::string_view format, const Values&... values) {
    libErrorText = Format(format, values...);
    return {};
}

template <class... Values>
Failure LibErrAppend(std::string_view format, const Values&... values) {
    libErrorText += Format(format, values...);
    return {};
}

// The service that could not start.
enum class InitError { None, Fonts, Sound, Graphics, VideoMode };

void ErrSetInitCode(InitError code);
InitError ErrGetInitCode();
std::string_view ErrInitCodeText();
