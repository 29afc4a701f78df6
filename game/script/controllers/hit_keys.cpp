/*
 * Ties each number of a hit definition to its key, its place in the key's list, the field it
 * fills, its default and its limit. A field is a plain member of HitDefRun, or a setter where the
 * number goes into a nested member, becomes a flag or affects a second field. A default is a
 * constant or a HitLike that names another row's field, so chains arise: guard.ctrltime follows
 * guard.slidetime, which follows ground.slidetime. These chains must not form a circle, since the
 * reader follows them by recursion.
 */
#include "game/script/controllers/hit_keys.h"

#include <algorithm>

#include "game/actors/sparks.h"

namespace {

using Hit = HitDefRun;
using enum HitLike::Scale;

// For times, ids and priorities, where 0 is the least that makes sense. A row whose two numbers
// differ, such as "fall.recovertime" with 0 and 4, writes its limit out instead.
constexpr Limit NotNegative(std::string_view warning) { return {0, 0, warning}; }
// Admits -1 as well, which is the preset of the chain ids, the state numbers and the juggle
// points. With NotNegative on those rows, a -1 written out by hand would draw a warning although
// it equals the default. The sound items use it too, though their preset is 0.
constexpr Limit NoneOrMore(std::string_view warning) { return {-1, -1, warning}; }

// A HitField can point only at a direct member of HitDefRun, and the group and item of a sound lie
// deeper, inside its `key`. Each pair of arguments makes a function of its own, which serves as
// the field of one row. `common` is left alone, because ReadSound has already settled it while
// reading.
template <HitSound Hit::*Sound, int GroupItem::*Part>
void SetSound(Hit& hit, int value) {
    (hit.*Sound).key.*Part = value;
}

// Reaches the action number inside a spark in the same way. Which file the spark comes from was
// settled by ReadSpark and is not touched.
template <HitSparkNo Hit::*Spark>
void SetSpark(Hit& hit, int action) {
    (hit.*Spark).action = action;
}

// Only ever adds the bit, so a 0 does not clear one that is already there. The flags that
// ReadLetters stores never contain it, hence a fresh copy of the fixed part starts without it. The
// function also stands for the "fall" row itself: "air.fall" names it as its model and so takes
// over the expression of "fall", not the resulting bit.
void SetFall(Hit& hit, int fall) {
    if (fall != 0) hit.hitFlag |= kHitCausesFall;
}

// Only a negative number asks for a turn: -1 gives true, 0 and 1 give false. It overwrites
// whatever was there, so it has to run before SetP1GetP2Facing, which may withdraw the turn.
void SetP1Facing(Hit& hit, int facing) { hit.p1Turn = facing < 0; }

// Any size is reduced to a direction, so 3 becomes 1 and -5 becomes -1. A direction other than 0
// overrides "p1facing" by cancelling its turn; with 0 that turn stands. This works because the row
// of "p1getp2facing" comes after that of "p1facing"; swapped, the turn would be set again
// afterwards.
void SetP1GetP2Facing(Hit& hit, int facing) {
    hit.p1GetP2Facing = std::clamp(facing, -1, 1);
    if (facing != 0) hit.p1Turn = false;
}

// clang-format off
constexpr HitKey kKeys[] = {
    {"id",               0, &Hit::id,            0,  NotNegative("assigned negative hitID")},
    {"chainid",          0, &Hit::chainId,       -1, NoneOrMore("specified negative chainID")},
    {"nochainid",        0, &Hit::noChainId1,    -1, NoneOrMore("specified negative nochainID")},
    {"nochainid",        1, &Hit::noChainId2,    -1, NoneOrMore("specified negative nochainID2")},
    {"kill",             0, &Hit::kill,          1},
    {"guard.kill",       0, &Hit::guardKill,     1},
    {"fall.kill",        0, &Hit::fallKill,      1},
    {"hitonce",          0, &Hit::hitOnce,       0},  // 1 for a throw
    {"air.juggle",       0, &Hit::juggle,        -1, NoneOrMore("illegal juggle points")},

    {"damage",           0, &Hit::damage,         0},
    {"damage",           1, &Hit::guardDamage,    0},
    {"getpower",         0, &Hit::getPower,       HitLike{&Hit::damage, AttackPower}},
    {"getpower",         1, &Hit::guardGetPower,  HitLike{&Hit::getPower, Half}},
    {"givepower",        0, &Hit::givePower,      HitLike{&Hit::damage, GetHitPower}},
    {"givepower",        1, &Hit::guardGivePower, HitLike{&Hit::givePower, Half}},
    {"pausetime",        1, &Hit::p2PauseTime,    0, NotNegative("specified negative p2shaketime")},
    {"pausetime",        0, &Hit::p1PauseTime,    0, NotNegative("specified negative pausetime")},
    {"numhits",          0, &Hit::numHits,        1},

    {"hitsound",         0, SetSound<&Hit::hitSound, &GroupItem::group>,   -1,
                            NoneOrMore("specified illegal sound group")},
    {"hitsound",         1, SetSound<&Hit::hitSound, &GroupItem::item>,    0,
                            NoneOrMore("specified illegal sound no")},
    {"guardsound",       0, SetSound<&Hit::guardSound, &GroupItem::group>, -1,
                            NoneOrMore("specified illegal gsound group")},
    {"guardsound",       1, SetSound<&Hit::guardSound, &GroupItem::item>,  0,
                            NoneOrMore("specified illegal gsound no")},

    {"fall",             0, SetFall,                0},
    {"priority",         0, &Hit::priority,         4, NotNegative("specified negative hit priority")},
    {"attack.width",     0, &Hit::attackWidthFront, -1},
    {"attack.width",     1, &Hit::attackWidthBack,  -1},
    {"p1stateno",        0, &Hit::p1StateNo,        -1, NoneOrMore("specified negative p1stateno")},
    {"p2stateno",        0, &Hit::p2StateNo,        -1, NoneOrMore("specified negative p2stateno")},
    {"p2getp1state",     0, &Hit::p2GetP1State,     0},  // 1 when there is a "p2stateno"
    {"snap",             3, &Hit::p2BindTime,       0, {-1, 1, "specified illegal p2bindtime"}},
    {"p1sprpriority",    0, &Hit::p1SprPriority,    1},
    {"p2sprpriority",    0, &Hit::p2SprPriority,    0},
    {"forcestand",       0, &Hit::forceStand,       0},  // 1 when the hit lifts

    {"fall.damage",      0, &Hit::fallDamage,      0},
    {"fall.xvelocity",   0, &Hit::fallXVel,        kUnsetFloat},
    {"fall.yvelocity",   0, &Hit::fallYVel,        kDefaultFallYVel},
    {"fall.recover",     0, &Hit::fallRecover,     1},
    {"fall.recovertime", 0, &Hit::fallRecoverTime, 4, {0, 4, "specified negative recovertime"}},

    {"sparkno",          0, SetSpark<&Hit::sparkNo>,      kDefaultSpark,
                            {kDefaultSpark, kDefaultSpark, "illegal spark no"}},
    {"guard.sparkno",    0, SetSpark<&Hit::guardSparkNo>, kDefaultSpark,
                            {kDefaultSpark, kDefaultSpark, "illegal gspark no"}},
    {"sparkxy",          0, &Hit::sparkX,     0},
    {"sparkxy",          1, &Hit::sparkY,     0},

    {"p1facing",         0, SetP1Facing,      0},
    {"p1getp2facing",    0, SetP1GetP2Facing, 0},
    {"mindist",          0, &Hit::minDistX,   kUnsetDistance},
    {"mindist",          1, &Hit::minDistY,   kUnsetDistance},
    {"mindist",          2, &Hit::minDistZ,   kUnsetDistance},
    {"maxdist",          0, &Hit::maxDistX,   kUnsetDistance},
    {"maxdist",          1, &Hit::maxDistY,   kUnsetDistance},
    {"maxdist",          2, &Hit::maxDistZ,   kUnsetDistance},
    {"p2facing",         0, &Hit::p2Facing,   0, {-1, 0, "Illegal p2facing parameter", 1}},

    {"ground.hittime",   0, &Hit::groundHitTime,   0, NotNegative("negative ground.p2hittime")},
    {"ground.slidetime", 0, &Hit::groundSlideTime, 0, NotNegative("negative ground.p2slidetime")},
    {"ground.velocity",  0, &Hit::groundVelX,      0},
    {"ground.velocity",  1, &Hit::groundVelY,      0},

    {"air.hittime",      0, &Hit::airHitTime,  20, NotNegative("negative air.p2hittime")},
    {"air.fall",         0, &Hit::airFall,     HitLike{SetFall}},
    {"air.velocity",     0, &Hit::airVelX,     0},
    {"air.velocity",     1, &Hit::airVelY,     0},
    {"yaccel",           0, &Hit::yAccel,      kUnsetFloat},

    {"down.bounce",      0, &Hit::downBounce,  0},
    {"down.hittime",     0, &Hit::downHitTime, 20, NotNegative("negative down.p2hittime")},
    {"down.velocity",    0, &Hit::downVelX,    HitLike{&Hit::airVelX}},
    {"down.velocity",    1, &Hit::downVelY,    HitLike{&Hit::airVelY}},

    {"guard.velocity",   0, &Hit::guardVel,         HitLike{&Hit::groundVelX}},
    {"guard.hittime",    0, &Hit::guardHitTime,     HitLike{&Hit::groundHitTime},
                            NotNegative("negative guard.p2hittime")},
    {"guard.slidetime",  0, &Hit::guardSlideTime,   HitLike{&Hit::groundSlideTime},
                            NotNegative("negative guard.p2slidetime")},
    {"guard.ctrltime",   0, &Hit::guardCtrlTime,    HitLike{&Hit::guardSlideTime},
                            NotNegative("negative guard.p2ctrltime")},
    {"guard.dist",       0, &Hit::guardDist,        -1},
    {"guard.pausetime",  1, &Hit::guardP2PauseTime, HitLike{&Hit::p2PauseTime},
                            NotNegative("negative guard.p2shaketime")},
    {"guard.pausetime",  0, &Hit::guardP1PauseTime, HitLike{&Hit::p1PauseTime},
                            NotNegative("negative guard.p1pausetime")},

    {"airguard.velocity", 0, &Hit::airGuardVelX,     HitLike{&Hit::airVelX, Times, 1.5F}},
    {"airguard.velocity", 1, &Hit::airGuardVelY,     HitLike{&Hit::airVelY, Times, 0.5F}},
    {"airguard.ctrltime", 0, &Hit::airGuardCtrlTime, HitLike{&Hit::guardCtrlTime},
                             NotNegative("negative airguard.p2ctrltime")},

    // The first is 0 for an attack from the air.
    {"ground.cornerpush.veloff",   0, &Hit::groundCornerPush,   HitLike{&Hit::guardVel, Times, 1.3F}},
    {"air.cornerpush.veloff",      0, &Hit::airCornerPush,      HitLike{&Hit::groundCornerPush}},
    {"down.cornerpush.veloff",     0, &Hit::downCornerPush,     HitLike{&Hit::groundCornerPush}},
    {"guard.cornerpush.veloff",    0, &Hit::guardCornerPush,    HitLike{&Hit::groundCornerPush}},
    {"airguard.cornerpush.veloff", 0, &Hit::airGuardCornerPush, HitLike{&Hit::guardCornerPush}},
};
// clang-format on

}  // namespace

// The rows live as long as the program, so a reader may hold on to the span. HitDefParams::values
// is matched to them by index, so both must be walked in the same order. When adding a key, give
// it a row at position 0, because that row triggers its reading; "snap" does without one only
// because it is read separately. The rows of one key need not be neighbours, as they are found by
// name.
std::span<const HitKey> HitKeyTable() { return kKeys; }
