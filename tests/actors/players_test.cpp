/*
 * Checks the rules that work on whole players: who counts as opponent or partner, how damage, life
 * and power change, where the screen edge and the camera put a fighter, and how rounds and combos
 * are decided. The groups share one fixture, in which p1 starts at x 110 facing right and p2 at
 * 210 facing left, and most distances below follow from that. Table-driven tests reuse the same
 * players from case to case, so each case sets again the fields that it depends on.
 */
#include "game/actors/camera.h"
#include "game/actors/combo.h"
#include "game/actors/outcome.h"
#include "game/actors/placement.h"
#include "game/actors/services.h"
#include "game/world/state_numbers.h"
#include "tests/support/duel.h"

using testing::HasSubstr;

namespace {

using Queries = DuelTest;
using Services = DuelTest;
using Placement = DuelTest;
using Camera = DuelTest;
using Outcome = DuelTest;

TEST_F(Queries, P2IsTheNearestLiveFighterButTargetsComeFirst) {
    Player& p4 = Enter(4, *blue, 160);
    // At 210 - 70 = 140 this helper is nearer to p1 than p4 at 160, but an ordinary helper is not
    // a candidate. Only one of type Player is, as the last check shows with one at 150.
    Spawn(*p2, {}, {.offset = {70, 0}});
    EXPECT_EQ(PlayerFindP2(*p1), &p4);

    // Being a target gives p2 precedence only while p1 is attacking.
    AddTarget(*p1, *p2);
    EXPECT_EQ(PlayerFindP2(*p1), &p4);
    p1->moveType = MoveType::Attack;
    EXPECT_EQ(PlayerFindP2(*p1), p2);

    p2->stateNo = kStateLieDefeated;
    EXPECT_EQ(PlayerFindP2(*p1), p2);
    // On the first tick of lying defeated p2 still counts as live, and from time 1 it does not.
    p2->time = 1;
    EXPECT_EQ(PlayerFindP2(*p1), &p4);
    const Player& fighter = Spawn(*p2, {.type = HelperType::Player}, {.offset = {60, 0}});
    EXPECT_EQ(PlayerFindP2(*p1), &fighter);
}

TEST_F(Queries, PartnersAndEnemies) {
    Player& p3 = Enter(3, *red, 50);
    Player& p4 = Enter(4, *blue, 10);
    const Player& helper = Spawn(*p1);
    EXPECT_EQ(PlayerPartnerGet(helper, 0), &p3);
    EXPECT_EQ(PlayerPartnerCount(helper), 1);
    EXPECT_EQ(PlayerEnemyGet(*p1, 1), &p4);
    EXPECT_EQ(PlayerEnemyCount(*p2), 2);

    // Both are 100 away, and a tie goes to the later slot.
    EXPECT_EQ(PlayerEnemyNearGet(*p1, 0), &p4);
    EXPECT_EQ(PlayerEnemyNearGet(*p1, 1), p2);
    // A disabled player drops out and the ones behind it move up, so index 1 now finds nobody.
    PlayerEnableSet(4, false);
    EXPECT_EQ(PlayerEnemyNearGet(*p1, 0), p2);
    EXPECT_EQ(PlayerEnemyNearGet(*p1, 1), nullptr);
}

TEST_F(Queries, DistancesAndWidthsFollowFacingAndPosture) {
    EXPECT_EQ(PlayerDistX(*p2, *p1), 100);
    // Standing bodies reach 20 to the front. In the air p1 reaches only 6, and p2 once turned away
    // shows its back, which reaches 10.
    EXPECT_EQ(PlayerBodyDistX(*p1, *p2), 100 - 20 - 20);
    p2->facing = 1;
    p1->stateType = StateType::Air;
    EXPECT_EQ(PlayerBodyDistX(*p1, *p2), 100 - 6 - 10);
    // Negative because p1 is behind. It runs from p2's front edge at 210 + 20 = 230 to p1's near
    // edge at 110 + 6 = 116.
    EXPECT_EQ(PlayerBodyDistX(*p2, *p1), -(100 + 20 - 6));

    p2->facing = -1;
    p2->tickWidth = {.edgeFront = 1, .edgeBack = 2, .playerFront = 3, .playerBack = 4};
    // Facing left, p2 has its front on the left: 20 + playerFront 3. Its back is on the right: 10
    // + edgeBack 2.
    EXPECT_EQ(PlayerGetWidth(*p2, Toward::Left, WidthKind::BodyAndPlayer), 23);
    EXPECT_EQ(PlayerGetWidth(*p2, Toward::Right, WidthKind::BodyAndEdge), 12);
}

TEST_F(Queries, AnAttackerWithAProjectileThreatensByThatAlone) {
    p1->hitDef.guardDist = 101;
    EXPECT_FALSE(PlayerInGuardDist(*p2));
    p1->moveType = MoveType::Attack;
    EXPECT_TRUE(PlayerInGuardDist(*p2));

    // The projectile at 120 is exactly 90 from p2, and the distance has to be below guardDist.
    // p1's own reach of 101 would still cover p2 but no longer counts.
    ArrayAdd(p1->projectiles.items, {.x = 120, .hitDef = {.active = true, .guardDist = 90}});
    EXPECT_FALSE(PlayerInGuardDist(*p2));
    p2->posX = 209;
    EXPECT_TRUE(PlayerInGuardDist(*p2));
    // The projectile has already passed p2, so it does not threaten even from 1 away.
    p2->posX = 119;
    EXPECT_FALSE(PlayerInGuardDist(*p2));
}

TEST_F(Services, DamageIsScaledRoundedAndClamped) {
    // Half of 25 is 12.5 and costs 13, and a hit scaled down to 0.01 still costs 1. Negative
    // damage heals and is not scaled, so -100 gives 600. Life stays within 0 and 1000, or stops at
    // 1 when the hit may not kill.
    const struct {
        float defenceMul;
        int damage;
        bool kill, absolute;
        int life;
    } kCases[] = {
        {0.5F, 25, true, false, 487},   {0.5F, 25, true, true, 475},   {0.01F, 1, true, false, 499},
        {0.5F, -100, true, false, 600}, {1, -9999, true, false, 1000}, {1, 9999, false, false, 1},
        {1, 9999, true, false, 0},
    };
    for (const auto& c : kCases) {
        p1->life = 500;
        p1->defenceMul = c.defenceMul;
        PlayerTakeDamage(*p1, c.damage, c.kill, c.absolute);
        EXPECT_EQ(p1->life, c.life) << c.damage;
    }
}

TEST_F(Services, LifeAndPowerRespectTheRound) {
    Player& helper = Spawn(*p2);
    PlayerSetLife(helper, 0);
    // A helper's life stops at 1 here, while the power it earns goes to its root and is capped at
    // 3000.
    EXPECT_EQ(helper.life, 1);
    PlayerAddPower(helper, 9999);
    EXPECT_EQ(p2->power, 3000);

    game->roundState = RoundState::Over;
    // One tick before roundOverHitTime life can still change but power no longer can. From that
    // tick on life is fixed too.
    game->roundStateTime = game->roundOverHitTime - 1;
    PlayerSetLife(*p2, 10);
    PlayerSetPower(*p2, 10);
    ++game->roundStateTime;
    PlayerSetLife(*p2, 20);
    EXPECT_EQ(p2->life, 10);
    EXPECT_EQ(p2->power, 3000);
}

TEST_F(Services, ResetKeepsPersistentVariablesAndSurvivesZeroConstants) {
    p1->consts.intPersistIndex = 2;
    // Zeros as divisors would turn the derived defenceMul infinite.
    p1->consts.defence = p1->consts.life = 0;
    p1->intVars = {7, 7, 7};
    PlayerReset(*p1);
    EXPECT_THAT(std::span(p1->intVars).first(3), testing::ElementsAre(0, 0, 7));
    EXPECT_TRUE(std::isfinite(p1->defenceMul));
}

TEST_F(Services, MissingStatesActionsAndElementsAreWarnings) {
    EXPECT_FALSE(PlayerChangeState(*p1, 77));
    // The state number is taken even though the change fails.
    EXPECT_EQ(p1->stateNo, 77);
    EXPECT_THAT(Messages(), HasSubstr("changed to invalid state 77 (from state 0)"));

    PlayerChangeAnimElem(*p1, 5, 3);
    EXPECT_THAT(Messages(), HasSubstr("Changed to invalid animelem 3 within action 5"));
    // A missing element leaves the animation valid. A missing action marks it invalid, and action
    // 5 stays in place.
    EXPECT_FALSE(p1->animInvalid);
    PlayerChangeAnimElem(*p1, 6, 1);
    EXPECT_THAT(Messages(), HasSubstr("Changed to invalid action 6"));
    EXPECT_TRUE(p1->animInvalid);
    EXPECT_EQ(AnimGetActionNo(p1->anim), 5);
}

TEST_F(Services, AutoTurnNeedsControlAndAnOpponentBehind) {
    // p2 is in front here, so nothing may turn. From x 300 it is behind, but p1 has to have
    // control as well.
    PlayerAutoTurn(*p1, *p2);
    p1->posX = 300;
    p1->ctrl = false;
    PlayerAutoTurn(*p1, *p2);
    EXPECT_EQ(p1->facing, 1);

    p1->ctrl = true;
    PlayerAutoTurn(*p1, *p2);
    EXPECT_EQ(p1->facing, -1);
    EXPECT_TRUE(p1->buttonQueue.facingReversed);
    EXPECT_EQ(AnimGetActionNo(p1->anim), 5);
}

TEST_F(Services, ADroppedTargetFallsOnlyIfItWasHeld) {
    Player& p4 = Enter(4, *blue, 0);
    // A bindTimePrev of 1 marks p2 as held, while p4 is a target that was never bound. Only p2
    // falls, and it goes back to its own commands.
    AddTarget(*p1, *p2).bindTimePrev = 1;
    AddTarget(*p1, p4);
    PlayerEnterStatesOf(*p2, *p1);
    PlayerDropTargets(*p1);
    EXPECT_EQ(p1->targets.Used(), 0);
    EXPECT_EQ(p2->stateNo, kStateFall);
    EXPECT_EQ(p2->commands, &blue->commands);
    EXPECT_EQ(p4.stateNo, kStateStand);
}

TEST_F(Services, APaletteRecoloursThePlayerAndItsEffectsOnly) {
    const PalColors green = UniformColors({0, 255, 0});
    SprSetAddPal(*red->sprites, Palette(green), {1, 0});
    PlayerSetPal(*p1, 7);
    EXPECT_EQ(SprPalGet(*p1->spriteSet, 0).colors, green);
    EXPECT_EQ(SprPalGet(*p1->fxSpriteSet, 0).colors, green);
    // The character's shared sprites keep their colours, so another player using red is not
    // recoloured.
    EXPECT_EQ(SprPalGet(*red->sprites, 0).colors, TestColors());
}

TEST_F(Placement, TheScreenEdgeHoldsAPlayerByItsEdgeWidthAndPosture) {
    CameraSetPos(40, -10);
    p1->posX = -500;
    p1->posY = -30;
    p1->stateType = StateType::Air;
    p1->tickWidth.edgeBack = 5;
    PlayerUpdateScreenPos(*p1);
    // The left edge of the screen is at the camera's 40, and the edgeBack of 5 pushes p1 further
    // in. On the screen that is 61 - 40 = 21.
    EXPECT_EQ(p1->posX, 40 + 15 + 5 + 1);
    EXPECT_EQ(p1->screenX, 21);
    EXPECT_EQ(p1->screenY, 190 - 30 + 10);
}

TEST_F(Placement, ADepthRangeOfZeroGivesTheTopScale) {
    game->stageScaleZ = {1, 0};
    game->stageScale = {0.5F, 1};
    PlayerUpdateScreenPos(*p1);
    // p1 stands 50 left of the centre at 160, and the first of the two scales halves that to 25.
    EXPECT_EQ(p1->screenX, 160 - 25);
}

TEST_F(Camera, OneStep) {
    // The margins end at x 50 and x 269.
    const struct {
        float left, right, leftVel;
        float target, camera;
    } kCases[] = {
        {49, 200, 0, 0, 0},      // a pixel inside the margin is let be
        {47, 200, 0, -1, -1},    // half of the gap, then near enough to snap
        {20, 200, 0, -15, -1},   //
        {20, 200, -4, -15, -4},  // keeps up with a runner
        {100, 299, 0, 15, 1},    //
        {40, 300, 0, 5, 1},      // both margins: centres the two
    };
    for (const auto& c : kCases) {
        CameraSetPos(0, 0);
        p1->posX = c.left;
        p1->velX = c.leftVel;
        p2->posX = c.right;
        CameraUpdate();
        EXPECT_EQ(game->cameraTargetX, c.target) << c.left;
        EXPECT_EQ(game->cameraX, c.camera) << c.left;
    }
}

TEST_F(Camera, SettlesOnTheHighestPlayerWithinTheStageBounds) {
    p1->posY = -100;
    p1->posX = 400;
    p2->posX = 500;
    // Otherwise the screen edge would hold both players and pull them along with the camera.
    p1->screenBound = p2->screenBound = false;
    for (int step = 0; step < 200; ++step) CameraUpdate();
    EXPECT_EQ(game->cameraX, 75);
    EXPECT_NEAR(game->cameraY, -20, 0.01);
    // Beyond the 320 wide screen, because the camera has stopped at the stage's bound. It also
    // shows that the camera's update places the players again.
    EXPECT_EQ(p1->screenX, 400 - 75);
}

TEST_F(Outcome, AKOEarnsTheIconOfItsCause) {
    const struct {
        Player* attacker;
        int attr;
        WinType type;
    } kCases[] = {
        {p1, kAttrNormal & kAttrAttack, WinType::Normal},
        {p1, kAttrNormal & kAttrThrow, WinType::Throw},
        {p1, kAttrHyper & kAttrThrow, WinType::Hyper},
        {p2, 0, WinType::Teammate},
        {nullptr, 0, WinType::Suicide},
    };
    for (const auto& c : kCases) {
        p2->lastAttacker = c.attacker;
        p2->ghAttr = c.attr;
        // p2's life is already 0 after the first case, yet setting it again must still rewrite the
        // record of the same round.
        PlayerSetLife(*p2, 0);
        EXPECT_EQ(game->winRecords[0][0].type, c.type);
    }
    EXPECT_TRUE(game->winRecords[0][0].perfect);
}

TEST_F(Outcome, TheMatchWinnerCountsTheRoundThatJustEnded) {
    for (TeamRecord& team : game->teams) {
        team.roundsToWin = 2;
        team.maxDrawGames = 1;
    }
    game->roundsWon = {1, 1};
    game->roundState = RoundState::Over;
    game->roundWinner = 2;
    // The round is over but its result does not count yet. Once it does, side 2 has 1 + 1 = 2
    // wins, which is what it needs.
    EXPECT_EQ(MatchGetWinner(), 0);
    game->roundStateTime = game->roundOverHitTime;
    EXPECT_EQ(MatchGetWinner(), 2);

    game->roundWinner = 0;
    EXPECT_EQ(MatchGetWinner(), 0);
    // One drawn round is on record and only one is allowed, so another draw decides the match. It
    // goes to side 1, or to side 2 when the human plays side 1.
    game->drawRounds = 1;
    EXPECT_EQ(MatchGetWinner(), 1);
    game->humanSide = 1;
    EXPECT_EQ(MatchGetWinner(), 2);
}

TEST_F(Outcome, AComboLastsUntilItsTargetRecovers) {
    const ComboInfo& combo = game->comboInfo[0];
    // Both halves are needed: the first looks at p1's targets, the second moves and times the
    // counter of side 1.
    const auto tick = [&] {
        FightComboUpdate(*p1);
        FightComboTick(1);
    };
    AddTarget(*p1, *p2);
    p2->moveType = MoveType::BeingHit;
    FightComboAdd(1, 1);
    tick();
    EXPECT_EQ(combo.shownCount, 0);
    FightComboAdd(1, 1);
    tick();
    EXPECT_EQ(combo.shownCount, 2);
    // From -40 there are 50 to go, and a step is an eighth of that in whole numbers plus 1: 6 + 1
    // = 7, so x is -33.
    EXPECT_EQ(combo.x, -40 + 50 / 8 + 1);

    p2->moveType = MoveType::Idle;
    for (int i = 0; i < 90 + 17; ++i) tick();
    EXPECT_EQ(p1->targets.Used(), 0);
    EXPECT_EQ(combo.shownCount, 0);
}

TEST_F(Outcome, TheComboCounterGoesAwayWhereverItCameFrom) {
    // The counter comes to rest at 10, so these start to the left of it, exactly on it and to the
    // right. No targets are involved, so the counter has to run out by time alone.
    for (const int startX : {-41, -40, 10, 30}) {
        game->comboParams.startX = startX;
        FightComboAdd(1, 2);
        for (int i = 0; i < 90 + 17; ++i) FightComboTick(1);
        EXPECT_EQ(game->comboInfo[0].shownCount, 0) << startX;
    }
}

}  // namespace
