// Short matches between computer players, and the two light characters who fight them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/world/team.h"

struct MatchSetup {
    std::array<std::string, 4> players{"guest", "sparring", "sparring", "guest"};
    std::array<TeamMode, 2> teamModes{};
    std::string stage = "stages/plain.def";
    std::string fightFile = "data/quick.def";
    int doubleRes = 0;
    bool debugDisplay = false;
    int roundTime = 99;
    unsigned seed = 1;
    int ticks = 300;
};

// The sprites, commands, stage and fight screen of these matches, under data/ and stages/.
void WriteSharedFiles();

// Writes chars/<name>/. Besides states, the text may hold constants and actions, which then come
// before the usual ones.
void WriteFighter(std::string_view name, std::string_view states, std::string_view moreFiles = "");

// The states of "sparring", and of "guest" where the input is something else.
const std::string& SparringStates();

// The screens that follow a match, which must still be loaded. There the fighters have no opponent.
void PlayPostMatch();

// False when a file was refused.
bool PlayMatch(const MatchSetup& setup);
