// The screens that the fight loop runs: the match, the win screen and the survival results.
#pragma once

#include <vector>

struct Player;

// Each needs a loaded match. A debug reload that fails in one of them ends the program.
void FightScreenRun();
void WinScreenRun();
void SurvivalResultsRun();

// Resets the side's one or two fighters and stands them, in that state, in the middle of the view.
// A pair faces each other.
std::vector<Player*> PoseFighters(int side, int stateNo);
