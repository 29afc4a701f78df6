// Who wins a round and the match, and which icon a won round earns. Sides are 1 and 2.
#pragma once

#include "game/world/game_vars.h"

bool RoundSideHasFullLife(int side);

// Notes how the side is winning the current round. Nothing is noted in the over phase.
void RoundSetWinType(int side, WinType type);
void RoundSetKOWinType(int victimSide, int attackerSide, int hitAttr);

// Each is 0 when there is none, or none yet.
inline int RoundGetWinner() { return game->roundWinner; }
int MatchGetWinner();
