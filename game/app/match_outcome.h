// What follows a match that was fought to its end: continue, game over, results or the ending.
#pragma once

#include <string>
#include <vector>

#include "game/world/select_data.h"

// Runs the screens that need the match still loaded, and returns the storyboards to play once it is
// unloaded. A continue sets the game's `continueSelect`, and a lost run its `quitRequested`.
std::vector<std::string> MatchConclude();

// A storyboard of the human side's first character: from its folder if it is there.
std::string HumanStoryboard(std::string CharEntry::*storyboard);
