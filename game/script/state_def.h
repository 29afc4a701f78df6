// One state: what happens as a player enters it, and the controllers that then run in every tick.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/script/controller.h"
#include "game/script/controllers/state_kinds.h"

// Of a negative state, which is never entered, only the controllers count.
struct StateDef {
    std::vector<SCtrl> controllers;

    StateKinds kinds;
    Expr juggle, anim, ctrl;  // -1 leaves each as it is
    Expr faceP2;
    Expr hitDefPersist, hitCountPersist, moveHitPersist;
    std::optional<Expr> sprPriority;
    std::array<Expr, 3> velSet;  // kUnsetFloat leaves an axis as it is
    Expr powerAdd;
};
