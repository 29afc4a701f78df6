// A player's attack, and what the last attack on it left behind.
#pragma once

#include <array>

#include "game/world/hit_def_run.h"
#include "game/world/kinds.h"
#include "lib/base/array.h"

struct Player;

// Someone this player has hit and whose combo has not ended.
struct TargetEntry {
    Player* player = nullptr;
    int juggleLeft = 0;
    int hitSerial = 0;
    int bindOffsetX = 0, bindOffsetY = 0, bindOffsetZ = 0;
    int bindTime = 0;      // -1 for ever
    int bindTimePrev = 0;  // as it was at the attacker's last update
};

struct PlayerAttack {
    HitDefRun hitDef;
    Array<TargetEntry> targets{8};
    int pendingJuggleCost = 0;
    int lastHitFrame = 0;

    MoveContact moveContact = MoveContact::None;
    int moveContactTime = 0;
    int comboHits = 0;
    int hitCount = 0;      // once per frame
    int uniqHitCount = 0;  // once per victim

    int projContactId = 0;
    ProjContact projContactKind = ProjContact::None;
    int projContactTime = 0;
};

// The "gh" fields are what gethitvar() reads.
struct PlayerHitState {
    int throwInvulnTime = 0;
    int hitByMask1 = kAttrAll, hitByMask2 = kAttrAll;
    int hitByTime1 = 0, hitByTime2 = 0;
    std::array<HitOverride, 8> hitOverrides{};

    // By the attacker's slot: the serial of its last hit on this player (-1 none), and whether one
    // connects in this tick.
    std::array<int, kSlotTableSize> hitSerialBy{};
    std::array<bool, kSlotTableSize> pendingHitFrom{};

    Player* lastAttacker = nullptr;
    Player* boundBy = nullptr;
    float cornerPushBack = 0;
    int notHitTicks = 0;

    int ghAttr = 0;
    int ghChainId = 0;
    bool ghGuarded = false;
    HitType ghType = HitType::None, ghGroundType = HitType::None, ghAirType = HitType::None;
    HitAnimType ghAnimType = HitAnimType::Light;
    int ghDamage = 0;  // taken from the life in the next update
    int ghHitCount = 0;
    int ghHitShakeTime = 0, ghHitTime = 0, ghSlideTime = 0, ghCtrlTime = 0;
    int ghRecoverTime = 0;  // ticks left to lie down
    float ghXOff = 0, ghYOff = 0, ghZOff = 0;
    float ghXVel = 0, ghYVel = 0;
    int ghXVelAdd = 0, ghYVelAdd = 0;
    float ghYAccel = kDefaultHitYAccel;

    int ghFall = 0;
    int ghFallCount = 0, ghFallTime = 0;
    int ghFallDamage = 0;
    bool ghFallKill = false;
    float ghFallXVel = kUnsetFloat, ghFallYVel = kDefaultFallYVel;
    bool ghFallRecover = false;
    int ghFallRecoverTime = 0;
    EnvShake ghFallEnvShake;
};
