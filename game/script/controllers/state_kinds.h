// State type, move type and physics, as a statedef or a StateTypeSet names them.
#pragma once

#include <optional>

#include "game/script/controllers/param_reader.h"
#include "game/world/kinds.h"

// What is empty stays as it is.
struct StateKinds {
    std::optional<StateType> type;
    std::optional<MoveType> moveType;
    std::optional<Physics> physics;
};

// A missing key changes nothing.
StateKinds StateKindsReadForController(ParamReader& in);

// A missing key means standing, idle or no physics; "U" changes nothing.
StateKinds StateKindsReadForStateDef(ParamReader& in);

void StateKindsApply(const StateKinds& kinds, Player& player);
