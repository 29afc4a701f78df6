// A hit definition with all its values worked out, as a player or a projectile carries it.
#pragma once

#include "game/world/kinds.h"
#include "game/world/pal_fx.h"
#include "lib/base/numeric.h"

// An attribute is state types and attack classes together; so are the masks it is tested against.
enum HitAttr : int {
    kAttrStanding = 0x1,
    kAttrCrouching = 0x2,
    kAttrAir = 0x4,
    kAttrStateTypes = 0x7,

    // One class is a strength ANDed with a kind.
    kAttrNormal = 0x248,
    kAttrSpecial = 0x490,
    kAttrHyper = 0x920,
    kAttrAttack = 0x38,
    kAttrThrow = 0x1C0,
    kAttrProjectile = 0xE00,
    kAttrClasses = 0xFF8,

    kAttrAll = 0xFFF,
    kAttrInvalid = -1,  // every bit set, so it matches whatever has a state type and a class
};

constexpr bool HitAttrMatches(int attr, int mask) {
    return (attr & mask & kAttrStateTypes) != 0 && (attr & mask & kAttrClasses) != 0;
}

// Whom a hit reaches ("hitflag") and how it can be guarded ("guardflag").
enum HitFlag : int {
    kHitCausesFall = 0x1,  // the "fall" value rides in the hit flags
    kHitWhileHit = 0x2,
    kHitHigh = 0x4,
    kHitLow = 0x8,
    kHitAir = 0x10,
    kHitFalling = 0x20,
    kHitDown = 0x40,
    kHitProjectiles = 0x80,
    kHitOnlyWhileHit = 0x100,
};

enum AffectTeam : int { kAffectFriends = 1, kAffectEnemies = 2, kAffectBoth = 3 };

enum class PriorityKind { Hit, Miss, Dodge };
enum class HitType { None = 0, High = 1, Low = 2, Trip = 3 };
enum class HitAnimType { Light = 0, Medium = 1, Hard = 2, Back = 3, Up = 4, DiagUp = 5 };

constexpr int kUnsetDistance = -1025;
constexpr float kDefaultHitYAccel = 0.35F;
constexpr float kDefaultFallYVel = -4.5F;

struct EnvShake {
    int tick = 0;
    int time = 0;     // 0: no shake
    float freq = 0;   // degrees per tick
    float ampl = 0;   // pixels
    float phase = 0;  // degrees
};

struct HitSound {
    GroupItem key;
    bool common = false;  // from the fight's common sounds rather than the character's
};

struct HitSparkNo {
    int action = 0;    // -1 none, -2 the character's default
    bool own = false;  // from the character's animations rather than the fight effects
};

// A velocity of kUnsetFloat keeps what the victim had on that axis.
struct HitDefRun {
    bool active = false;
    bool reversed = false;  // a "hitonce" reversal has caught its attack
    int affectTeam = 0;
    int attr = 0;
    int reversalAttr = 0;  // not 0 makes this a ReversalDef
    int serial = 0;        // new for every activation, which hits each victim once
    int id = 0;
    int chainId = 0;
    int noChainId1 = 0, noChainId2 = 0;
    int hitFlag = 0, guardFlag = 0;
    int priority = 0;
    PriorityKind priorityKind = PriorityKind::Hit;
    int attackWidthFront = 0, attackWidthBack = 0;
    bool hitOnce = false;
    int juggle = 0;
    int numHits = 0;

    bool kill = false, guardKill = false, fallKill = false;
    int damage = 0, guardDamage = 0;
    int getPower = 0, guardGetPower = 0;
    int givePower = 0, guardGivePower = 0;
    int p1PauseTime = 0, p2PauseTime = 0;

    int p1StateNo = 0, p2StateNo = 0;
    bool p2GetP1State = false;
    int p2BindTime = 0;
    int p1SprPriority = 0, p2SprPriority = 0;
    bool p1Turn = false;
    int p1GetP2Facing = 0;
    int p2Facing = 0;
    int minDistX = 0, minDistY = 0, minDistZ = 0;
    int maxDistX = 0, maxDistY = 0, maxDistZ = 0;

    HitAnimType animType = HitAnimType::Light;
    bool forceStand = false;
    HitType groundType = HitType::None;
    int groundHitTime = 0, groundSlideTime = 0;
    float groundVelX = 0, groundVelY = 0, groundCornerPush = 0;

    HitType airType = HitType::None;
    HitAnimType airAnimType = HitAnimType::Light;
    int airHitTime = 0;
    int airFall = 0;
    float airVelX = 0, airVelY = 0, airCornerPush = 0;
    float yAccel = 0;

    bool downBounce = false;
    int downHitTime = 0;
    float downVelX = 0, downVelY = 0, downCornerPush = 0;

    int fallDamage = 0;
    HitAnimType fallAnimType = HitAnimType::Light;
    float fallXVel = 0, fallYVel = 0;
    bool fallRecover = false;
    int fallRecoverTime = 0;
    EnvShake fallEnvShake;

    int guardDist = 0;
    int guardHitTime = 0, guardSlideTime = 0, guardCtrlTime = 0;
    int guardP1PauseTime = 0, guardP2PauseTime = 0;
    float guardVel = 0, guardCornerPush = 0;
    int airGuardCtrlTime = 0;
    float airGuardVelX = 0, airGuardVelY = 0, airGuardCornerPush = 0;

    HitSound hitSound, guardSound;
    HitSparkNo sparkNo, guardSparkNo;
    int sparkX = 0, sparkY = 0;
    PalFX palFX;
    EnvShake envShake;
};

struct HitOverride {
    bool active = false;
    int attr = 0;
    int stateNo = 0;  // -1 none
    int time = 0;     // -1 for ever
    bool forceAir = false;
};
