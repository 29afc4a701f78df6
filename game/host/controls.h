// From the keys and pad buttons that the user chose to the ones that the game listens for.
//
// Screens and players only ever see each player's default keys. The input library's remap table
// makes the configured keys and pad buttons stand for those.
#pragma once

#include <array>

#include "lib/input/key_set.h"

// clang-format off
constexpr std::array<KeySet, 2> kDefaultKeySets{{
    //  up  right down  left   a   b    c   x    y   z  start
    {0, 200, 205,  208,  203, 51, 52,  53, 38,  39, 40, 28},  // cursor keys , . / L ; ' Enter
    {0,  72,  77,   80,   75, 74, 78, 156, 69, 181, 55, 81},  // the keypad
}};
// clang-format on

// Rebuilds the remap table from the keyboard sets and the pad sets in use. Where two are given the
// same key, the later one gets it.
bool GameRemapKeys();

// Gives each player whose joystick is enabled their configured pad set, and the other none.
void GameRefreshPadSets();

// GameRefreshPadSets, then looks for pads afresh. Without any, both joysticks are disabled.
void GameReinitPads();
