// The screen on which both sides of the coming match are put together.
#pragma once

#include "game/world/vars/run.h"

// `chooser` is the player, 0 or 1, who chose the mode. Sets the game's teams, its mode and, where
// the mode offers a choice, its stage. False when it was cancelled or there are no characters.
bool SelectScreenRun(MenuChoice mode, int chooser);

// Until these are called, the cursors and the team menus start where they were last confirmed.
void SelectForgetCursors();
void SelectForgetTeamMenus();
