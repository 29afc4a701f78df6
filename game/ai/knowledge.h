// Where in a player's working store a thing is kept. Each is null where nothing is learned.
#pragma once

#include "game/world/player.h"

// The moves that start in that state type.
Array<AIMove>* AIMoveList(Player& player, StateType type);

// The hurt box of the player's present state, if that is one of the four basic ones.
AIBox* AIBasicBox(Player& player);
