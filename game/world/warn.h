// Faults in a character's states never stop the game. They go to the message ring, which the debug
// display shows. Main thread only, and nothing here allocates in the long run.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "lib/base/format.h"

struct Player;

void MessagePostValues(std::string_view format, std::span<const FormatValue> values);
void PlayerWarnValues(const Player& player, std::string_view format,
                      std::span<const FormatValue> values);

// A notice of the engine's own.
template <class... Values>
void MessagePost(std::string_view format, const Values&... values) {
    MessagePostValues(format, std::array<FormatValue, sizeof...(Values)>{values...});
}

template <class... Values>
void PlayerWarnf(const Player& player, std::string_view format, const Values&... values) {
    PlayerWarnValues(player, format, std::array<FormatValue, sizeof...(Values)>{values...});
}

void PlayerWarn(const Player& player, std::string_view message);
void PlayerWarnRedirected(const Player& player, const Player& from, std::string_view message);
