// An attack that flies on its own.
#pragma once

#include "game/world/hit_def_run.h"
#include "lib/anim/anim.h"
#include "lib/base/array.h"

struct AfterImage;

enum class ProjState { Free, Flying, Removing, Cancelled, Hit };

struct Proj {
    int id = 0;
    int side = 0;
    ProjState state = ProjState::Free;
    int stateTime = 0;
    int age = 0;
    int removeTime = 0;  // -1 never
    bool paused = false;
    int pauseMoveTime = 0, superMoveTime = 0;

    int facing = 1;
    float x = 0, y = 0, z = 0;
    float velX = 0, velY = 0;
    float remVelX = 0, remVelY = 0;
    float velMulX = 0, velMulY = 0;
    float accelX = 0, accelY = 0;
    int edgeBound = 0;
    int stageLeft = 0, stageRight = 0;
    int heightLow = 0, heightHigh = 0;

    HitDefRun hitDef;
    int priority = 0;
    int hitsLeft = 0;
    bool removeOnHit = false;
    int hitPauseLeft = 0;
    int missTime = 0, missTimeLeft = 0;

    // A hit takes effect only when every player has been tested, so that it can strike several.
    bool hitPending = false;

    Anim anim;
    int hitAnim = 0, remAnim = 0, cancelAnim = 0;  // -1 none
    int sprPriority = 0;
    float scaleX = 0, scaleY = 0, zScale = 0;
    int screenX = 0, screenY = 0;
    int shadowColor = 0;  // a pixel, 0 for none, or kStageShadowColor
    AfterImage* afterImage = nullptr;
};

// Those of a player and of its helpers.
struct ProjList {
    Array<Proj> items;
};
