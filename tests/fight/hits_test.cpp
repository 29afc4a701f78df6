/*
 * Plays attacks, projectiles and bodies that overlap, and checks how both players come out of it.
 * A fighter's state 200 holds the controller under test; entering it and running one tick sets up
 * the attack and, for a HitDef in reach, also settles the contact. The victim's new state, its
 * velocities and the power gained can be read right after that tick, but life falls in the next
 * one, so tests of damage tick once more. Conditions such as posture, life or position are set by
 * hand after Arena::Start and before the attack.
 */
#include <gmock/gmock.h>

#include "game/actors/explods.h"
#include "game/actors/projectiles.h"
#include "lib/base/format.h"
#include "tests/support/arena.h"

namespace {

// The caller's keys stand before the defaults because the first of two equal keys has to count:
// the throw, for one, passes its own attr and pausetime ahead of those here. A landed hit costs
// 100 life and a guarded one 10, and the ground velocity of -4 reaches the victim as a ghXVel of
// 4.
Fighter Striker(std::string_view keys, std::string_view statedefKeys = "") {
    return {
        AttackState(200, "HitDef",
                    Format("%s\nattr = S, NA\ndamage = 100, 10\npausetime = 3, 4\nguardflag = M\n"
                           "ground.hittime = 6\nground.velocity = -4",
                           keys),
                    statedefKeys)};
}

// As with Striker, the caller's keys come first. A hit costs 50 life, which lets the tests count
// hits by the life that is left.
Fighter Shooter(std::string_view keys) {
    return {AttackState(200, "Projectile",
                        Format("%s\nattr = S, SP\nprojanim = 300\nvelocity = 2\ndamage = 50\n"
                               "ground.hittime = 30",
                               keys))};
}

// The single tick runs the controller of state 200. To have both players attack in the same tick,
// a test calls Enter for the other slot first and leaves the tick to this call.
void Attack(int slot) {
    Enter(slot, 200);
    Tick();
}

}  // namespace

TEST(Hit, LandsOncePausesBothAndTakesLifeInTheNextTick) {
    const Arena arena({Striker("getpower = 30\ngivepower = 7"), {}});
    Arena::Start();
    // With both of these set, the 100 damage must come to 50 and leave 950; halving once for each
    // would leave 975.
    P(2).defenceMul = 0.5F;
    P(2).consts.defence = 200;
    Attack(1);
    EXPECT_EQ(P(2).stateNo, 5000);
    EXPECT_EQ(P(2).life, 1000);
    EXPECT_EQ(P(2).ghXVel, 4);
    EXPECT_EQ(P(1).moveContact, MoveContact::Hit);
    EXPECT_EQ(P(1).power, 30);
    EXPECT_EQ(P(2).power, 7);

    Tick();
    EXPECT_EQ(P(2).life, 950);
    // A pause time of 3 holds the attacker for two ticks.
    Tick();
    EXPECT_EQ(P(1).time, 1);
    Tick();
    EXPECT_EQ(P(1).time, 2);

    // The hit time of 6 starts to run in the last of 4 shaking ticks, and is over below 0.
    EXPECT_EQ(3 + TickUntil([] { return P(2).stateNo == 0; }), 11);
    EXPECT_EQ(P(2).life, 950);
    EXPECT_EQ(Messages(), "");
}

TEST(Hit, ItsSparkGetsTheRecordThatTheVictimsExplodLeaves) {
    const Arena arena({Striker("sparkno = S300"),
                       {AttackState(200, "Explod", "anim = 300\nremoveongethit = 1")}});
    Arena::Start();
    // With room for a single record, the spark finds a place only if the victim's explod is
    // removed before the spark is made. The owner tells the two apart: the explod carries the
    // victim's id and the spark carries 0.
    game->explods = ExplodPoolNew(1);
    Attack(2);
    ASSERT_EQ(game->explods.records[0].ownerId, P(2).id);
    Attack(1);
    ASSERT_EQ(game->explods.Used(), 1);
    EXPECT_EQ(game->explods.records[0].ownerId, 0);
}

TEST(Hit, ChoosesTheReactionByPostureAndFlags) {
    using enum StateType;
    // A victim that is in the air, or that is sent up by a vertical velocity, counts down the air
    // hit time, which is 20 unless given; this is why fall, with its tiny lift of -0.001, expects
    // 20 and not the ground's 6. The five cases without a state must miss: the default hitflag
    // does not reach a lying player, H does not reach a crouching one, M+ needs a victim already
    // being hit, chainid needs an earlier hit with that id, and the type None makes no contact.
    const struct {
        const char* keys;
        StateType posture;
        float y;
        int stateNo;  // 0: not hit
        Vec2f velocity;
        int hitTime = -1;  // where the countdown rests
    } kCases[] = {
        {"", Crouching, 0, 5010, {4, 0}, 6},
        {"ground.velocity = -4, -2", Crouching, 0, 5000, {4, -2}, 20},
        {"ground.type = Trip", Standing, 0, 5070, {4, 0}, 6},
        {"fall = 1", Standing, 0, 5000, {4, -0.001F}, 20},
        {"air.velocity = -2, -3\nair.hittime = 15", Air, -5, 5020, {2, -3}, 15},
        {"hitflag = D\ndown.velocity = -1, 0\ndown.hittime = 9", Lying, 0, 5080, {1, 0}, 9},
        {"hitflag = D\nair.velocity = -2, -3", Lying, -5, 5020, {2, -3}, 20},
        {"", Lying, 0},
        {"hitflag = H", Crouching, 0},
        {"hitflag = M+", Standing, 0},
        {"chainid = 3", Standing, 0},
        {"ground.type = None", Standing, 0},
    };
    for (const auto& expected : kCases) {
        SCOPED_TRACE(expected.keys);
        const Arena arena({Striker(expected.keys), {}});
        Arena::Start();
        // Without control the victim cannot leave the posture set here by its own action before
        // the hit is judged.
        P(2).ctrl = false;
        P(2).stateType = expected.posture;
        P(2).posY = expected.y;
        Attack(1);
        EXPECT_EQ(P(2).stateNo, expected.stateNo);
        EXPECT_EQ(P(2).ghXVel, expected.velocity.x);
        EXPECT_EQ(P(2).ghYVel, expected.velocity.y);
        EXPECT_EQ(P(2).ghHitTime, expected.hitTime);
    }
}

TEST(Hit, SnapsTheVictimInFrontOfTheAttacker) {
    for (const int attacker : {1, 2}) {
        const Arena arena({Striker("snap = 25, -10"), Striker("snap = 25, -10")});
        Arena::Start();
        Attack(attacker);
        Tick();
        // The x offset follows the attacker's facing: player 1 at 140 faces right and puts the
        // victim at 165, player 2 at 180 faces left and puts it at 155. The y offset is not
        // mirrored.
        EXPECT_EQ(P(3 - attacker).posX, attacker == 1 ? 140 + 25 : 180 - 25);
        EXPECT_EQ(P(3 - attacker).posY, -10);
    }
}

TEST(Hit, GuardedHasItsOwnValuesAndCannotSaveTheLastLife) {
    for (const bool kills : {false, true}) {
        const Arena arena({Striker(Format("guard.kill = %i\nguard.velocity = -3\n"
                                          "guard.pausetime = 5, 7\ngetpower = 30\ngivepower = 8",
                                          kills)),
                           {}});
        Arena::Start();
        // Exactly the guard damage of 10. If guarding may kill, the guard is refused and the full
        // hit of 100 lands as a knockout; if it may not, the guard holds and leaves 1 life.
        P(2).life = 10;
        Hold(2, kBtnBack);
        // Set by hand so that player 2, who is holding back, has an attack to guard against before
        // state 200 has run.
        P(1).moveType = MoveType::Attack;
        Attack(1);
        EXPECT_EQ(P(2).stateNo, kills ? 5000 : 150);
        // A knockout changes the horizontal speed to 4 * 0.66 + 2.5 = 5.14, while a guarded hit
        // uses guard.velocity as it is.
        EXPECT_FLOAT_EQ(P(2).ghXVel, kills ? 4 * 0.66F + 2.5F : 3);
        EXPECT_EQ(P(1).nextHitPause, kills ? 3 : 5);
        EXPECT_EQ(P(2).ghHitShakeTime, kills ? 4 : 7);
        // Guarding halves the power for both sides: 30 becomes 15 and 8 becomes 4.
        EXPECT_EQ(P(1).power, kills ? 30 : 15);
        EXPECT_EQ(P(2).power, kills ? 8 : 4);
        Tick();
        EXPECT_EQ(P(2).life, kills ? 0 : 1);
        EXPECT_EQ(game->winRecords[0][0].type, kills ? WinType::Cheese : WinType::None);
    }
}

TEST(Hit, IsGuardedAtTheRightHeightOnly) {
    // H can be guarded standing and L crouching. A life of 990 means the guard damage of 10, and
    // 900 the full hit of 100; the states also tell the posture, 150 or 152 for a guard and 5000
    // or 5010 for a hit.
    const struct {
        const char* guardFlag;
        bool crouch;
        int stateNo, life;
    } kCases[] = {{"H", false, 150, 990},
                  {"L", false, 5000, 900},
                  {"L", true, 152, 990},
                  {"H", true, 5010, 900}};
    for (const auto& expected : kCases) {
        const Arena arena({Striker(Format("guardflag = %s", expected.guardFlag)), {}});
        Arena::Start();
        if (expected.crouch) Hold(2, kBtnDown);
        // Gives player 2 time to be crouching before back is held and the attack comes.
        Tick(2);
        Hold(2, kBtnBack);
        P(1).moveType = MoveType::Attack;
        Attack(1);
        EXPECT_EQ(P(2).stateNo, expected.stateNo) << expected.guardFlag;
        Tick();
        EXPECT_EQ(P(2).life, expected.life);
    }
}

TEST(Hit, TradesByPriority) {
    // The higher number wins alone. At equal numbers two Hits both land, Miss gives way to Hit,
    // and neither side lands when Hit meets Dodge or Miss meets Miss.
    const struct {
        const char *first, *second;
        int life1, life2;
    } kCases[] = {
        {"4, Hit", "4, Hit", 900, 900},     {"5, Miss", "4, Hit", 1000, 900},
        {"4, Miss", "4, Hit", 900, 1000},   {"4, Hit", "4, Dodge", 1000, 1000},
        {"4, Miss", "4, Miss", 1000, 1000},
    };
    for (const auto& expected : kCases) {
        const Arena arena({Striker(Format("priority = %s", expected.first)),
                           Striker(Format("priority = %s", expected.second))});
        Arena::Start();
        // No tick here: both HitDefs have to come out in the tick that Attack runs, or the first
        // would land without a trade.
        Enter(2, 200);
        Attack(1);
        Tick();
        EXPECT_EQ(P(1).life, expected.life1) << expected.first << " / " << expected.second;
        EXPECT_EQ(P(2).life, expected.life2) << expected.first << " / " << expected.second;
    }
}

TEST(Hit, KnocksOutAlikeInBothDirectionsUnlessItMustNotKill) {
    for (const int attacker : {1, 2}) {
        const Arena arena({Striker(""), Striker("")});
        Arena::Start();
        Player& victim = P(3 - attacker);
        // Equal to the damage, so this checks that reaching exactly 0 is a knockout.
        victim.life = 100;
        Attack(attacker);
        // The speed of 5.14 points the way the attacker faces, so its sign changes with the slot.
        // The upward speed of -6 comes from the knockout too, since the HitDef gives no vertical
        // velocity.
        EXPECT_FLOAT_EQ(victim.ghXVel, (4 * 0.66F + 2.5F) * static_cast<float>(P(attacker).facing));
        EXPECT_EQ(victim.ghYVel, -6);
        Tick();
        EXPECT_FALSE(victim.alive);
    }
    const Arena arena({Striker("kill = 0"), {}});
    Arena::Start();
    // Less than the damage of 100, so the hit would kill; with kill = 0 it stops at 1.
    P(2).life = 60;
    Attack(1);
    Tick();
    EXPECT_EQ(P(2).life, 1);
}

TEST(Hit, ThrowsIntoTheAttackersStatesAndBindsForATime) {
    Fighter thrower = Striker("attr = S, NT\npausetime = 0, 0\np1stateno = 810\np2stateno = 820");
    // State 820 is written into the thrower's text, not the victim's, so the victim can enter it
    // only by running its opponent's states; customStateOwner shows whose they are.
    thrower.states += AttackState(810, "TargetBind", "time = 3\npos = 15, -25") +
                      "[Statedef 820]\ntype = A\nmovetype = H\n"
                      "[State ]\ntype = SelfState\ntrigger1 = time = 6\nvalue = 0\n";
    const Arena arena({thrower, {}});
    Arena::Start();
    game->stagePlayerBounds.top = -25;
    Attack(1);
    EXPECT_EQ(P(1).stateNo, 810);
    EXPECT_EQ(P(2).stateNo, 820);
    EXPECT_EQ(P(2).customStateOwner, 1);

    P(1).consts.groundFront = P(2).consts.airFront = 0;  // no pushing apart
    Tick(3);
    // The bind holds the victim at the thrower's 140 plus 15. It lasts for the three ticks run so
    // far and is gone after the fourth.
    EXPECT_EQ(P(2).posX, 155);
    EXPECT_EQ(P(2).posY, -25);
    EXPECT_EQ(P(2).posZ, 0);  // not at the back of the stage, out of reach
    EXPECT_EQ(P(2).boundBy, &P(1));
    Tick();
    EXPECT_EQ(P(2).boundBy, nullptr);
    // Seven ticks after the throw the victim's state has reached time 6, where SelfState hands it
    // back to its own states.
    Tick(3);
    EXPECT_EQ(P(2).customStates, nullptr);
}

TEST(Hit, IsCaughtByAReversalOfItsAttribute) {
    // The attack is "S, NA", so just the first attribute catches it. A caught attack does no
    // damage, and p1stateno then names the state of the reversal's owner, here player 2.
    for (const std::string attr : {"S, NA", "C, NA"}) {
        const Arena arena(
            {Striker(""),
             {AttackState(200, "ReversalDef",
                          "pausetime = 2, 5\np1stateno = 9999\nreversal.attr = " + attr)}});
        Arena::Start();
        Enter(2, 200);
        Attack(1);
        const bool caught = attr == "S, NA";
        EXPECT_EQ(P(1).moveContact, caught ? MoveContact::Reversed : MoveContact::Hit);
        EXPECT_EQ(P(2).stateNo, caught ? 9999 : 5000);
        Tick();
        EXPECT_EQ(P(2).life, caught ? 1000 : 900);
        // A reversed attacker waits for the second value of the reversal's pausetime, 5, and
        // otherwise for the first of its own, 3. One tick has already been counted off either.
        EXPECT_EQ(P(1).hitPauseTime, caught ? 4 : 2);
    }
}

// Whatever kept the attacker from being hit, in either slot, is gone once it is reversed: at once,
// not only when its pause is over and its timers run again.
TEST(Hit, ReversedLeavesTheAttackerOpenToTheCounter) {
    // The pause of 0 lets the reverser go straight on to its counter in state 210, while the
    // attacker is still held for 5 ticks and its timers stand still.
    const Fighter reverser{
        AttackState(200, "ReversalDef",
                    "pausetime = 0, 5\np1stateno = 210\nreversal.attr = SCA, AA") +
        AttackState(210, "HitDef", "attr = S, NA")};
    for (const bool secondSlot : {false, true}) {
        SCOPED_TRACE(secondSlot ? "value2" : "value");
        const Arena arena({Striker(""), reverser});
        Arena::Start();
        // Nothing gets past one slot, until it is set again.
        (secondSlot ? P(1).hitByMask2 : P(1).hitByMask1) = 0;
        (secondSlot ? P(1).hitByTime2 : P(1).hitByTime1) = -1;
        Enter(2, 200);
        Attack(1);
        ASSERT_EQ(P(1).moveContact, MoveContact::Reversed);
        // This one tick must be enough for the counter to land, so the protection has to be lifted
        // by the reversal itself.
        Tick();
        EXPECT_EQ(P(1).stateNo, 5000);
    }
}

TEST(Hit, IsOverriddenOrShutOut) {
    const Fighter armoured{
        AttackState(300, "HitOverride", "attr = SCA, AA\nstateno = 9999\ntime = 5")};
    // An attack that brings its own p2stateno cannot be overridden, so it does not connect at all:
    // the victim stays in 300 and the attacker has made no contact. The value 0 counts as a state
    // given. Either way the attacker gains no target.
    for (const bool changesState : {false, true}) {
        const Arena arena({Striker(changesState ? "p2stateno = 0" : ""), armoured});
        Arena::Start();
        Enter(2, 300);
        Attack(1);
        EXPECT_EQ(P(2).stateNo, changesState ? 300 : 9999);
        EXPECT_EQ(P(1).moveContact, changesState ? MoveContact::None : MoveContact::Hit);
        EXPECT_EQ(P(1).targets.Used(), 0);
    }
}

// An attribute that is absent or invalid has every bit set; the character still loads.
TEST(Hit, GetsPastHitByButNotNotHitByOfAnAbsentOrInvalidAttribute) {
    // With every bit set, HitBy lets any attack in and NotHitBy keeps any out, which is what the
    // cases with a missing or malformed value expect. The last two hold valid attributes that do
    // not match the attack, so there the results are the other way round.
    const struct {
        const char* type;
        const char* keys;
        bool hit;
    } kCases[] = {
        {"HitBy", "", true},
        {"NotHitBy", "", false},
        {"HitBy", "value = SX", true},
        {"NotHitBy", "value = SX", false},
        {"HitBy", "value = S, NA,", true},
        {"NotHitBy", "value2 = S, NQ", false},
        {"HitBy", "value = C, NA", false},  // the attack is "S, NA"
        {"NotHitBy", "value = C, HP", true},
    };
    for (const auto& expected : kCases) {
        SCOPED_TRACE(Format("%s %s", expected.type, expected.keys));
        const Fighter guarded{
            AttackState(300, expected.type, Format("%s\ntime = 5", expected.keys))};
        const Arena arena({Striker(""), guarded});
        Arena::Start();
        Enter(2, 300);
        Attack(1);
        EXPECT_EQ(P(2).stateNo, expected.hit ? 5000 : 300);
    }
}

// The attack is "S, NA", but counts as whatever state type the attacker is in.
TEST(Hit, TakesItsStateTypeFromTheAttacker) {
    const struct {
        const char* attacker;
        const char* hitBy;
        bool hit;
    } kCases[] = {
        {"type = C", "C, NA", true},
        {"type = C", "S, NA", false},
        {"type = L", "SCA, AA", false},  // lying has no state type
    };
    for (const auto& expected : kCases) {
        SCOPED_TRACE(Format("%s, HitBy %s", expected.attacker, expected.hitBy));
        const Fighter guarded{
            AttackState(300, "HitBy", Format("value = %s\ntime = 5", expected.hitBy))};
        // The type goes into the Statedef of state 200, not into the HitDef, whose attr still says
        // S; the two disagree on purpose in these cases.
        const Arena arena({Striker("", expected.attacker), guarded});
        Arena::Start();
        Enter(2, 300);
        Attack(1);
        EXPECT_EQ(P(2).stateNo, expected.hit ? 5000 : 300);
    }
}

TEST(Hit, StopsWhenTheJugglePointsRunOut) {
    const Arena arena({Striker("fall = 1\npausetime = 0, 0\nair.hittime = 99", "juggle = 4"), {}});
    Arena::Start();
    // The first hit leaves 10 - 4 = 6 points and the second 2, which is too few for a third, so
    // the last two attacks pass through. The pause of 0 lets each attack follow at once, and the
    // long air hit time keeps the victim in the same combo.
    for (int attack = 0; attack < 4; ++attack) Attack(1);
    EXPECT_EQ(P(2).life, 800);  // 10 points pay for two hits of 4
    EXPECT_EQ(game->comboInfo[0].shownCount, 2);
}

TEST(Hit, InTheCornerPushesTheAttackerBack) {
    const Arena arena({Striker("pausetime = 0, 0\nground.cornerpush.veloff = -4"), {}});
    Arena::Start();
    P(1).posX = 280;
    P(2).posX = 310;
    Attack(1);
    Tick(8);
    // The push starts at 4 and shrinks to 0.7 of itself each tick: 4, 2.8, 1.96, 1.372. The next
    // step would be 0.96, and the expected position shows that it is no longer made, although more
    // ticks have run.
    EXPECT_NEAR(P(1).posX, 280 - 4 - 2.8 - 1.96 - 1.372, 0.001);
}

TEST(Push, SeparatesBodiesButLetsAJumperPass) {
    const Arena arena({{}, {}});
    Arena::Start();
    // Players 14 apart are moved to a distance of 20, and each gives way by half of the missing 6:
    // from 140 to 137 and from 154 to 157.
    P(2).posX = 154;
    Tick();
    EXPECT_EQ(P(1).posX, 137);
    EXPECT_EQ(P(2).posX, 157);

    // Player 2's feet at -31 are just above a body 30 high, so the two may overlap in x without
    // being pushed.
    P(1).consts.height = 30;
    P(2).posX = 140;
    P(2).posY = -31;
    Tick();
    EXPECT_EQ(P(2).posX, 140);
}

TEST(Projectile, HitsAsOftenAsItHasHits) {
    const Arena arena({Shooter("projhits = 2\nprojmisstime = 3\nprojid = 7"), {}});
    Arena::Start();
    Attack(1);
    // From x 140 at 2 a tick, until its front at +2 meets the body at 170.
    EXPECT_EQ(1 + TickUntil([] { return P(2).stateNo == 5000; }), 14);
    EXPECT_EQ(P(1).projContactId, 7);
    // The projectile outlives its first hit, waits projmisstime, and goes with the second hit 3
    // ticks later. That damage is taken a tick after, and two hits of 50 leave 900.
    EXPECT_EQ(TickUntil([] { return ProjCount(P(1).projectiles) == 0; }), 3);
    Tick();
    EXPECT_EQ(P(2).life, 900);
}

TEST(Projectile, OnlyOneHitsAPlayerInATick) {
    const Arena arena({Shooter(""), {}});
    Arena::Start();
    Attack(1);
    P(1).posX += 2;  // level with the first
    Attack(1);
    // Both projectiles reach the victim in the same tick, yet one is used up and the other stays
    // until the next.
    TickUntil([] { return P(2).stateNo == 5000; });
    EXPECT_EQ(ProjCount(P(1).projectiles), 1);
    Tick();
    EXPECT_EQ(ProjCount(P(1).projectiles), 0);
}

TEST(Projectile, ClashesByPriority) {
    for (const int priority : {1, 2}) {
        const Arena arena({Shooter(Format("projpriority = %i", priority)), Shooter("")});
        Arena::Start();
        Enter(2, 200);
        Attack(1);
        TickUntil([] { return ProjCount(P(2).projectiles) == 0; });
        EXPECT_EQ(P(2).projContactKind, ProjContact::Cancelled);
        // The opponent's projectile has the default priority of 1. An equal one is lost with it,
        // leaving 1 - 1 = 0, while one of priority 2 survives as 2 - 1 = 1.
        EXPECT_EQ(ProjCount(P(1).projectiles), priority - 1);
        // Time for a surviving projectile to travel on and hit player 2, which costs 50 life.
        Tick(20);
        EXPECT_EQ(P(1).life, 1000);
        EXPECT_EQ(P(2).life, priority == 1 ? 1000 : 950);
    }
}

TEST(Projectile, IsStruckDownByAnAttackWithThePFlag) {
    const Arena arena({Shooter(""), Striker("hitflag = P")});
    Arena::Start();
    // Player 2's attack has to be out in the very tick in which the projectile appears. Striking
    // it down uses up the HitDef, which is then no longer active.
    Enter(2, 200);
    Attack(1);
    EXPECT_EQ(ProjCount(P(1).projectiles), 0);
    EXPECT_FALSE(P(2).hitDef.active);
}
