// Short matches between computer players, and the two light characters who fight them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/world/team.h"

struct MatchSetup {
    std::array<std::string, 4> players{"guest", "sparring", "sparring", "guest"};
    std::array<TeamMode, 2> teamModes{};
    std::string stage = "stages/plain.def";
    std::string fightFile = "data/quick.def";
    std::optional<int> doubleRes;
    bool configuredOptions = false;  // they are read before the match and saved after it
    bool debugDisplay = false;
    bool training = false;
    int reloadTick = -1;  // as the debug key does
    int roundTime = 99;
    unsigned seed = 1;
    int ticks = 300;
};

// The sprites, commands, stage and fight screen of these matches, under data/ and stages/.
void WriteSharedFiles();

// Writes chars/<name>/. Besides states, the text may hold constants and actions, which then come
// before the usual ones.
void WriteFighter(std::string_view name, std::string_view states, std::string_view moreFiles = "");

// The same character with everything but its sprites, sounds and palette in its definition file.
std::string FighterInOneFile(std::string_view name, std::string_view states);

// The states of "sparring", and of "guest" where the input is something else.
const std::string& SparringStates();

// The screens that follow a match, which must still be loaded. There the fighters have no opponent.
void PlayPostMatch();

// False when a file was refused.
bool PlayMatch(const MatchSetup& setup);
