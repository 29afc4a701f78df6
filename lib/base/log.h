// The status log, zarvow.log in the current folder. The first entry of a run creates it, and every
// entry is flushed at once. If it cannot be created the game runs without one. Any thread may log.
#pragma once

#include <string_view>

#include "lib/base/format.h"

void LogWrite(std::string_view entry);

// Writes the closing line. Later entries are dropped.
void LogClose();

template <class... Values>
void LogPrintf(std::string_view format, const Values&... values) {
    LogWrite(Format(format, values...));
}

// Progress lines for whoever started the game from a terminal.
void ConsoleWrite(std::string_view text);

template <class... Values>
void ConsolePrintf(std::string_view format, const Values&... values) {
    ConsoleWrite(Format(format, values...));
}
