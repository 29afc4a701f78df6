// Where a player is, how it moves, and how much life and power it has.
#pragma once

#include "game/world/kinds.h"

struct Player;

struct PlayerVitals {
    int life = 0;
    int lifeMax = 0;
    int lifeBarFront = 0;
    int lifeBarRed = 0;
    bool alive = false;
    int koTicks = 0;

    // A side shares one power, that of its first player. Always go through the pointers.
    int* powerRef = nullptr;
    int* powerMaxRef = nullptr;
    int power = 0;
    int powerMax = 0;
    int powerBarShown = 0;
    int powerBarLevel = 0;

    float attackMul = 0;
    float defenceMul = 0;  // multiplies the damage taken
};

// Stage coordinates: x to the right whatever the facing, y 0 on the floor and negative above it.
struct PlayerMotion {
    int facing = 1;         // 1 right, -1 left
    int facingRequest = 0;  // taken in the player's next update; 0 none
    float posX = 0, posY = 0, posZ = 0;
    float velX = 0, velY = 0, velZ = 0;
    int posFreeze = 0;
    int airJumpsLeft = 0;
    int screenLeftX = 0, screenRightX = 0;

    // Ticks for which the player may still move during a Pause or a SuperPause.
    int pauseMoveTime = 0;
    int superMoveTime = 0;
};

// The recoil of an attacker whose victim stands in the corner.
struct PlayerCornerPush {
    float cornerPushVelX = 0, cornerPushVelY = 0;
    float cornerPushMulX = 1, cornerPushMulY = 1;
    float cornerPushStop = 0;
    int cornerPushTime = 0;  // -1: until the speed falls below the stop value
};

struct PlayerBinding {
    const Player* bindTarget = nullptr;
    int bindTime = 0;    // -1 for ever
    int bindFacing = 0;  // 0 keeps the own facing, else it multiplies the target's
    float bindOffsetX = 0, bindOffsetY = 0, bindOffsetZ = 0;
};
