// What each player has to do on the select screen, mode by mode.
#pragma once

#include <array>
#include <vector>

#include "game/world/vars/run.h"

struct TeamShape {
    TeamMode mode = TeamMode::Single;
    int members = 1;
};

struct SelectStep {
    enum class Kind {
        TeamMenu,  // decides the shape of the next step
        Cells,
        ComputerTeam,
        Stage,
    };

    Kind kind = Kind::Stage;
    int side = 0;     // whose team it is about, 0 or 1
    TeamShape shape;  // for a menu, what it starts on
    bool coop = false;
    bool offersTurns = true;
};

// By player.
std::array<std::vector<SelectStep>, 2> SelectScripts(MenuChoice mode, int chooser);

// Sets the game's mode, its human side and its survival side.
void SelectEnterMode(MenuChoice mode, int chooser);
