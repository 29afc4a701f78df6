/*
 * Runs HitDef and related controllers for P1 and reads the hit definition they leave in him; no
 * hit is carried out. The tests go from a bare HitDef, through keys that take their value from
 * others and keys with their own syntax, to what survives from the state before and what happens
 * to illegal values. Most give controller text to ExpectOutcomes, and one sets up a Scene and runs
 * the state itself.
 */
#include "tests/script/scene.h"

namespace {

const HitDefRun& Hit() { return P1().hitDef; }

// A key that was not given leaves a marker, and the marker differs by field: -1 for states, chain
// ids and sounds, -2 for sparks, -1025 for snap distances and kUnsetFloat for velocities. Code
// that reads a field has to test for the right one.
TEST(HitDef, Defaults) {
    ExpectOutcomes({
        {"HitDef", THEN(Hit().active && Hit().attr == 0 && Hit().affectTeam == kAffectEnemies &&
                        Hit().hitFlag == 0x3E && Hit().guardFlag == 0 && Hit().priority == 4 &&
                        Hit().priorityKind == PriorityKind::Hit)},
        {"HitDef", THEN(Hit().chainId == -1 && Hit().noChainId2 == -1 && Hit().kill &&
                        Hit().guardKill && Hit().fallKill && !Hit().hitOnce && Hit().numHits == 1 &&
                        Hit().p1SprPriority == 1 && Hit().attackWidthBack == -1)},
        {"HitDef", THEN(Hit().sparkNo.action == -2 && Hit().guardSparkNo.action == -2 &&
                        Hit().hitSound.key.group == -1 && Hit().guardSound.key.group == -1 &&
                        Hit().guardSound.common && Hit().envShake.time == 0)},
        {"HitDef", THEN(Hit().airHitTime == 20 && Hit().downHitTime == 20 && Hit().fallRecover &&
                        Hit().fallRecoverTime == 4 && Hit().fallXVel == kUnsetFloat &&
                        Hit().fallYVel == -4.5F && Hit().yAccel == kUnsetFloat)},
        {"HitDef", THEN(Hit().p1StateNo == -1 && Hit().p2StateNo == -1 && !Hit().p2GetP1State &&
                        !Hit().forceStand && Hit().minDistX == -1025 && Hit().maxDistZ == -1025 &&
                        Hit().airType == HitType::High)},
    });
}

// Power comes from damage, times 3 for the attacker and 2 for the one hit, with half of each on
// guard: a damage of 50 gives 150, 75, 100 and 50. Halves are rounded down, so getpower = 31 gives
// 15. Air guard velocity is 1.5 times the air x and half the air y: -2, -6 becomes -3, -3.
TEST(HitDef, DefaultsThatFollowOtherKeys) {
    // Values are filled in one by one: guard.pausetime = 3 replaces only the first number, and the
    // second still follows pausetime. A velocity of n stays unset, and the guard velocities worked
    // out from it become 0. A vertical ground velocity turns forcestand on unless the key says
    // otherwise, and only fall, not air.fall, adds the lowest bit to hitFlag.
    ExpectOutcomes({
        {"HitDef | damage = life / 20", THEN(Hit().getPower == 150 && Hit().guardGetPower == 75 &&
                                             Hit().givePower == 100 && Hit().guardGivePower == 50)},
        {"HitDef | getpower = 31 | givepower = 8, 1",
         THEN(Hit().guardGetPower == 15 && Hit().guardGivePower == 1)},
        {"HitDef | pausetime = 8, 9",
         THEN(Hit().guardP1PauseTime == 8 && Hit().guardP2PauseTime == 9)},
        {"HitDef | pausetime = 8, 9 | guard.pausetime = 3",
         THEN(Hit().guardP1PauseTime == 3 && Hit().guardP2PauseTime == 9)},
        {"HitDef | ground.slidetime = 6 | ground.hittime = 7",
         THEN(Hit().guardSlideTime == 6 && Hit().guardCtrlTime == 6 &&
              Hit().airGuardCtrlTime == 6 && Hit().guardHitTime == 7)},
        {"HitDef | air.velocity = -2, -6",
         THEN(Hit().downVelX == -2 && Hit().downVelY == -6 && Hit().airGuardVelX == -3 &&
              Hit().airGuardVelY == -3)},
        {"HitDef | air.velocity = -2, -6 | down.velocity = 1 | airguard.velocity = 4",
         THEN(Hit().downVelX == 1 && Hit().downVelY == -6 && Hit().airGuardVelX == 4 &&
              Hit().airGuardVelY == -3)},
        {"HitDef | ground.velocity = -4",
         THEN(Hit().guardVel == -4 && Hit().groundCornerPush == -4 * 1.3F &&
              Hit().airGuardCornerPush == -4 * 1.3F)},
        {"HitDef | attr = A, NA | ground.velocity = -4 | guard.cornerpush.veloff = 2",
         THEN(Hit().groundCornerPush == 0 && Hit().airCornerPush == 0 &&
              Hit().airGuardCornerPush == 2)},
        {"HitDef | ground.velocity = N, -1",
         THEN(Hit().groundVelX == kUnsetFloat && Hit().forceStand && Hit().guardVel == 0 &&
              Hit().groundCornerPush == 0)},
        {"HitDef | air.velocity = n, n",
         THEN(Hit().downVelY == kUnsetFloat && Hit().airGuardVelX == 0 && Hit().airGuardVelY == 0)},
        {"HitDef | ground.velocity = 0, -1 | forcestand = 0", THEN(!Hit().forceStand)},
        {"HitDef | attr = S, NT | p2stateno = 3", THEN(Hit().hitOnce && Hit().p2GetP1State)},
        {"HitDef | attr = S, NT | hitonce = 0 | p2stateno = 3 | p2getp1state = 0",
         THEN(!Hit().hitOnce && !Hit().p2GetP1State)},
        {"HitDef | fall = 1", THEN(Hit().hitFlag == 0x3F && Hit().airFall == 1)},
        {"HitDef | air.fall = 1", THEN(Hit().hitFlag == 0x3E && Hit().airFall == 1)},
        {"HitDef | animtype = Hard | ground.type = Trip",
         THEN(Hit().airAnimType == HitAnimType::Hard && Hit().fallAnimType == HitAnimType::Back &&
              Hit().airType == HitType::Trip)},
        {"HitDef | air.animtype = DiagUp",
         THEN(Hit().animType == HitAnimType::Light && Hit().fallAnimType == HitAnimType::DiagUp)},
    });
}

// The shipped configuration's factors leave fractions of power, which are dropped.
TEST(HitDef, PowerOfFractionalFactorsIsRoundedDown) {
    Scene scene;
    game->attackLifeToPowerMul = 1.2F;
    game->getHitLifeToPowerMul = 0.9F;
    scene.Load("[Statedef 100]\n" + Controllers("HitDef | damage = 25"));
    P1().stateNo = 100;
    P1().time = 1;
    StateRun(P1());
    EXPECT_EQ(Hit().getPower, 30);
    EXPECT_EQ(Hit().guardGetPower, 15);
    // 25 * 0.9 = 22.5 is cut to 22, and its half to 11.
    EXPECT_EQ(Hit().givePower, 22);
    EXPECT_EQ(Hit().guardGivePower, 11);
}

// A leading S, in either case, picks the player's own sound or spark. The numbers of snap are x,
// y, z and the bind time. Only the sign of p1facing and p1getp2facing counts, and the latter
// cancels P1's own turn. A chainid that also appears in nochainid voids both keys, even the
// harmless 9.
TEST(HitDef, KeysWithAFormOfTheirOwn) {
    ExpectOutcomes({
        {"HitDef | hitflag = mP- | guardflag = LD+ | affectteam = Both",
         THEN(Hit().hitFlag == 0x8C && Hit().guardFlag == 0x14A &&
              Hit().affectTeam == kAffectBoth)},
        {"HitDef | priority = 2 + 1, Dodge",
         THEN(Hit().priority == 3 && Hit().priorityKind == PriorityKind::Dodge)},
        {"HitDef | hitsound = S5, 2 | guardsound = 6",
         THEN(Hit().hitSound.key == GroupItem{5, 2} && !Hit().hitSound.common &&
              Hit().guardSound.key == GroupItem{6, 0} && Hit().guardSound.common)},
        {"HitDef | sparkno = s3 | guard.sparkno = 4 | sparkxy = -1, -2",
         THEN(Hit().sparkNo.own && Hit().sparkNo.action == 3 && !Hit().guardSparkNo.own &&
              Hit().sparkY == -2)},
        {"HitDef | snap = 1, 2, 3, 4", THEN(Hit().minDistX == 1 && Hit().maxDistY == 2 &&
                                            Hit().maxDistZ == 3 && Hit().p2BindTime == 4)},
        {"HitDef | snap = 1 | mindist = ?", THEN(Hit().minDistX == 1 && Hit().minDistY == -1025)},
        {"HitDef | mindist = 1, 2 | maxdist = 3",
         THEN(Hit().minDistY == 2 && Hit().maxDistX == 3 && Hit().maxDistY == -1025)},
        {"HitDef | sprpriority = 5", THEN(Hit().p1SprPriority == 5)},
        {"HitDef | p1facing = -3", THEN(Hit().p1Turn)},
        {"HitDef | p1facing = -1 | p1getp2facing = -7",
         THEN(!Hit().p1Turn && Hit().p1GetP2Facing == -1)},
        {"HitDef | chainid = 4 | nochainid = 9, 4",
         THEN(Hit().chainId == -1 && Hit().noChainId1 == -1)},
        {"HitDef | palfx.time = 3 | envshake.time = 4 | fall.envshake.ampl = 5",
         THEN(Hit().palFX.duration == 3 && Hit().envShake.time == 4 && Hit().envShake.ampl == -4 &&
              Hit().fallEnvShake.ampl == 5)},
    });
}

TEST(HitDef, Activation) {
    const auto inAnAttackState = [](Scene&) -> Player& {
        // Stands for what the state set before its HitDef. Juggle and guardDist must survive a
        // HitDef that does not name guard.dist, and air.juggle does not change juggle. ReversalDef
        // has to clear reversed.
        P1().hitDef = {.reversed = true, .juggle = 6, .guardDist = 160};
        // Scales hit damage only, rounding up: 10 becomes 2.5 and then 3, and 1 becomes 1, not 0.
        // Guard damage stays at 10, and power is still counted from the unscaled 10.
        P1().attackMul = 0.25F;
        game->hitDefSerial = 40;
        return P1();
    };
    Given{inAnAttackState}.ExpectOutcomes({
        {"HitDef | air.juggle = 2\nHitDef",
         THEN(Hit().juggle == 6 && Hit().guardDist == 160 && Hit().serial == 41)},
        {"HitDef | damage = 10, 10",
         THEN(Hit().damage == 3 && Hit().guardDamage == 10 && Hit().getPower == 30)},
        {"HitDef | damage = 1", THEN(Hit().damage == 1)},
        {"HitDef | guard.dist = 30", THEN(Hit().guardDist == 30)},
        {"AttackDist | value = 50\nHitDef", THEN(Hit().guardDist == 50)},
        {"ReversalDef | reversal.attr = SCA, HP",
         THEN(Hit().active && !Hit().reversed && Hit().reversalAttr == 0x807)},
        {"ReversalDef | reversal.attr = S, A\nHitDef", THEN(Hit().reversalAttr == 0)},
    });
}

// Illegal values fall back to a fixed value instead of the nearest legal one: a recovertime of -1
// becomes 4, not 0. Keys that follow others pass errors on, so guard.ctrltime = -1 is reported for
// airguard. The pausetime case gives guard.pausetime its own numbers, which keeps the -1 from
// reaching it.
TEST(HitDef, ValuesOutOfRangeAreReplaced) {
    ExpectOutcomes({
        {"HitDef | id = -1", THEN(Hit().id == 0), "assigned negative hitID"},
        {"HitDef | chainid = -2", THEN(Hit().chainId == -1), "specified negative chainID"},
        {"HitDef | nochainid = 0, -2", THEN(Hit().noChainId2 == -1),
         "specified negative nochainID2"},
        {"HitDef | pausetime = 1, -1 | guard.pausetime = 0, 0", THEN(Hit().p2PauseTime == 0),
         "specified negative p2shaketime"},
        {"HitDef | guardsound = 1, -2", THEN(Hit().guardSound.key.item == -1),
         "specified illegal gsound no"},
        {"HitDef | snap = 0, 0, 0, -2", THEN(Hit().p2BindTime == 1),
         "specified illegal p2bindtime"},
        {"HitDef | fall.recovertime = -1", THEN(Hit().fallRecoverTime == 4),
         "specified negative recovertime"},
        {"HitDef | sparkno = -3", THEN(Hit().sparkNo.action == -2), "illegal spark no"},
        {"HitDef | p2facing = 2", THEN(Hit().p2Facing == 0), "Illegal p2facing parameter"},
        {"HitDef | guard.ctrltime = -1", THEN(Hit().airGuardCtrlTime == 0),
         "negative airguard.p2ctrltime"},
    });
}

}  // namespace
