// Brings every service up, in order, and logs each step. A step that fails ends the program.
#pragma once

#include "game/app/command_line.h"

// Starts the game library and reads the configuration: enough to configure the music plug-ins.
void GameReadConfiguration();

// The rest: devices, fonts, options and the motif.
void GameInit(const CmdLineOptions& options);

// One of those steps: the two fonts that the engine itself prints with.
void GameLoadSystemFonts();
