// Where a player may stand, where that is on the screen, and where what it creates is put.
#pragma once

#include "game/actors/queries.h"

// Works out `screenLeftX` and `screenRightX`.
void PlayerUpdateScreenLimits(Player& player);

// What a player in the air or lying down keeps between itself and the screen edge.
int PlayerPostureMargin(const Player& player);

// That margin and the Width controller's edge width together.
int PlayerEdgeMargin(const Player& player, Toward direction);

// In a melee game neither holds a dead player.
void PlayerClampToScreen(Player& player);
void PlayerClampToStage(Player& player);

// Also clamps a player that is bound to the screen.
void PlayerUpdateScreenPos(Player& player);

// The stage's scale at a depth, going from its top scale to its bottom scale within `range`.
float StageScaleAtDepth(float z, int range);

// Follows the player that this one is bound to, while the bind time lasts.
void PlayerUpdateBindTo(Player& player);

// Whether a position type that names a screen edge means the left one for this facing.
bool PosTypeIsLeftEdge(PosType type, int facing);

struct PosOrigin {
    Vec2i position;  // on the stage
    int facing = 1;
};

// What a new helper or projectile is placed relative to. `p2` may be null.
PosOrigin PosTypeOrigin(PosType type, const Player& player, const Player* p2);
