// One tick of the game. Characters are tuned to the order of its steps. It needs no window.
#pragma once

// True when it ended a round or the demo, in which case the players did not move.
bool FightMatchTick();
