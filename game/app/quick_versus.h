// A match between the characters named on the command line, without any menu.
#pragma once

#include "game/app/command_line.h"

// Adds the characters to the character list, and sets up the sides, the rounds and the stage.
bool QuickVersusSetUp(const CmdLineOptions& options);
