// Runs a loaded match, or the win screen or survival results on its stage, until it ends.
#pragma once

#include "game/world/vars/run.h"

// False, with the error text set, when a reload asked for by a debug key failed.
bool FightLoop(ScreenMode screenMode);
