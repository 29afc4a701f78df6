// The groups of the fight data file that lay out the screen and time the rounds.
#pragma once

struct TxtDef;

// Replaces the game's fight data, round timing and combo layout. Every group is required.
bool FightLayoutRead(TxtDef& def);
