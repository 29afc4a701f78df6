/*
 * Exercises what is drawn around a fighter: explods, sparks, dust, projectiles, trails, shadows
 * and reflections. Each test sets fields on the shared game state or on p1, runs the update step a
 * counted number of times, and then checks positions, pool counts, draw records or pixels. The
 * expected numbers are exact tick and pixel counts, so a change in the order of steps within an
 * update shows up here.
 */
#include "game/actors/after_images.h"
#include "game/actors/explods.h"
#include "game/actors/placement.h"
#include "game/actors/player_draw.h"
#include "game/actors/projectiles.h"
#include "game/actors/sparks.h"
#include "game/world/state_numbers.h"
#include "tests/support/duel.h"

using testing::ElementsAre;

namespace {

class Effects : public DuelTest {
protected:
    Effects() {
        // p1 must have a screen position before effects are tied to it or drawn. It gets x 110 and
        // y 190, which the expected pixels below count from, and keeps them until it is placed
        // again, even if the camera moves.
        PlayerUpdateScreenPos(*p1);
        AnimTick(p1->anim);
    }

    Explod& NewExplod() {
        Explod& explod = *ExplodSpawnAnim(game->explods, 0, p1->anim.set, p1->spriteSet);
        ExplodSetOwner(game->explods, explod, p1);
        explod.removeTime = -1;
        return explod;
    }

    static Proj Fireball() {
        return {.state = ProjState::Flying,
                .removeTime = -1,
                .x = 100,
                .velX = 8,
                .velMulX = 1,
                .edgeBound = 40,
                .stageLeft = -500,
                .stageRight = 500,
                .heightLow = -240,
                .heightHigh = 1,
                .remAnim = -1};
    }

    // Counts the updates up to and including the one that empties p1's list. The cap of 999 ends
    // the loop for a projectile that never goes, but leaves it in the list for the next call.
    int TicksUntilGone(const Proj& proj) {
        ProjAdd(*p1, proj, 0);
        int ticks = 0;
        for (; p1->projectiles.items.Used() > 0 && ticks < 999; ++ticks) {
            ProjUpdate(p1->projectiles);
        }
        return ticks;
    }

    void StartTrail(int time) {
        const AfterImageParams params{.time = time,
                                      .length = 20,
                                      .timeGap = 1,
                                      .frameGap = 4,
                                      .palColor = 256,
                                      .palContrast = {256, 256, 256},
                                      .palAdd = {10, 10, 25},
                                      .palMul = {0.65F, 0.65F, 0.75F}};
        p1->afterImage = AfterImagePoolTake();
        AfterImageStart(*p1->afterImage, params, p1->anim);
    }

    static Rgb565 PixelAt(int x, int y) { return VBufCurrent().Row(y)[x]; }
};

TEST_F(Effects, AnExplodFollowsItsPlayerThenStaysOnTheStage) {
    Explod& explod = NewExplod();
    ExplodFollow(game->explods, explod, p1);
    explod.bindTime = 1;
    explod.bindOffsetX = 5;
    explod.velX = 2;
    explod.accelX = 1;
    game->cameraXInt = 30;
    // The first update binds: p1's screen x 110, plus the offset 5, plus the camera's 30, gives
    // 145. Then the explod moves by itself, by 2 and, once accelerated, by 3.
    for (const float x : {145, 147, 150}) {
        ExplodUpdateAll(game->explods);
        EXPECT_EQ(explod.x, x);
    }
    EXPECT_TRUE(explod.stageSpace);
}

TEST_F(Effects, PausesAndItsOwnersHitPauseFreezeAnExplod) {
    Explod& explod = NewExplod();
    explod.superMoveTime = 2;
    game->pauseKind = PauseKind::SuperPause;
    for (int i = 0; i < 9; ++i) ExplodUpdateAll(game->explods);
    // A superMoveTime of 2 lets three of the nine updates through. Of the next two only the second
    // counts, because the first falls in the owner's hit pause.
    EXPECT_EQ(explod.age, 3);

    game->pauseKind = PauseKind::None;
    p1->hitPauseTime = 1;
    ExplodUpdateAll(game->explods);
    explod.ignoreHitPause = true;
    ExplodUpdateAll(game->explods);
    EXPECT_EQ(explod.age, 4);
}

TEST_F(Effects, ASparkPlaysOnceEvenInAPause) {
    HitSpark(*p1, {kNoSpark}, {}, false, false);
    HitSpark(*p1, {999}, {}, false, false);
    HitSpark(*p1, {kDefaultSpark}, {}, false, true);
    game->pauseKind = PauseKind::Pause;
    for (int i = 0; i < 4; ++i) ExplodUpdateAll(game->explods);
    EXPECT_EQ(game->explods.Used(), 1);
    ExplodUpdateAll(game->explods);
    EXPECT_EQ(game->explods.Used(), 0);
}

TEST_F(Effects, LandingRaisesDustEveryThirdTick) {
    // p1 is not landing yet, so this call must raise nothing, or the count below would be 3.
    PlayerMakeDust(*p1);
    p1->stateNo = kStateLand;
    for (game->roundStateTime = 0; game->roundStateTime < 6; ++game->roundStateTime) {
        PlayerMakeDust(*p1);
    }
    EXPECT_EQ(game->explods.Used(), 2);
    EXPECT_NEAR(game->explods.records[0].y, 190, 1);
}

TEST_F(Effects, AnExplodIsDoubledOnlyOnTheLargePage) {
    game->screenMode = ScreenMode::Fight;
    Explod& explod = *ExplodSpawnSprite(game->explods, {0, 0}, p1->spriteSet);
    explod.x = explod.y = 100;
    ExplodDrawLayer(game->explods, 0);
    EXPECT_EQ(PixelAt(103, 90), TestColor(1));
    VBufSelect(*game->hiresPage);
    ExplodDrawLayer(game->explods, 0);
    // Coordinates double with the page: the pixel at (103, 90) covers columns 206 to 207 and rows
    // 180 to 181.
    EXPECT_EQ(PixelAt(206, 181), TestColor(1));
}

TEST_F(Effects, AProjectileEndsByBoundsOrTime) {
    Proj proj = Fireball();
    EXPECT_EQ(TicksUntilGone(proj), 33) << "beyond x 360";
    proj.hitPauseLeft = 5;
    EXPECT_EQ(TicksUntilGone(proj), 38);

    proj = Fireball();
    proj.stageLeft = 200;
    proj.removeTime = 10;
    EXPECT_EQ(TicksUntilGone(proj), 11) << "it is outside the stage but coming in";
    proj.remAnim = 120;
    EXPECT_EQ(TicksUntilGone(proj), 15);
    proj.remAnim = 0;
    EXPECT_EQ(TicksUntilGone(proj), 11) << "an endless action";
    // The velocity goes from 8 through 4 and 0 to -4 in three ticks, while x is still short of the
    // stage's left bound of 200, so the projectile is no longer coming in.
    proj.accelX = -4;
    proj.remAnim = -1;
    EXPECT_EQ(TicksUntilGone(proj), 3);
}

TEST_F(Effects, ATrailShowsEveryFourthFrameFadingBackward) {
    StartTrail(-1);
    for (int tick = 1; tick <= 30; ++tick) {
        p1->screenX = static_cast<float>(tick);
        PlayerUpdateAfterImages(*p1);
    }
    PlayerDrawAfterImages(*p1, {});

    DrawList& list = game->spriteLayer;
    DrawListSort(list);
    std::vector<DrawRecord> copies;
    for (const int index : list.order) copies.push_back(list.records[index]);
    std::vector<Vec2i> xAndLayer;
    for (const DrawRecord& copy : copies) xAndLayer.push_back({copy.position.x, copy.layer});
    // The sorted list starts with the lowest layer, so the oldest copy comes first and copies[3]
    // is the newest.
    ASSERT_THAT(xAndLayer, ElementsAre(Vec2i{15, -4}, Vec2i{19, -3}, Vec2i{23, -2}, Vec2i{27, -1}));
    EXPECT_EQ(copies[3].palette->effect, PalEffect{});
    // Two copies older than the newest, so the fade is applied twice: add 10 becomes 20 and 25
    // becomes 50, while 256 * 0.65 * 0.65 gives 108 and 256 * 0.75 * 0.75 gives 144.
    EXPECT_EQ(copies[1].palette->effect, (PalEffect{.add = {20, 20, 50}, .mul = {108, 108, 144}}));
}

TEST_F(Effects, ATrailIsReleasedOnceItHasRunOut) {
    StartTrail(5);
    // The time of 5 and the length of 20 make 25 updates. After 24 the trail still holds its pool
    // entry but has nothing left to draw.
    for (int tick = 0; tick < 24; ++tick) PlayerUpdateAfterImages(*p1);
    EXPECT_EQ(AfterImagePoolCountUsed(), 1);
    PlayerDrawAfterImages(*p1, {});
    EXPECT_TRUE(game->spriteLayer.records.empty());
    PlayerUpdateAfterImages(*p1);
    EXPECT_EQ(p1->afterImage, nullptr);
    EXPECT_EQ(AfterImagePoolCountUsed(), 0);
}

TEST_F(Effects, AHitPlayerTremblesOnOddTicks) {
    p1->moveType = MoveType::BeingHit;
    p1->ghHitShakeTime = p1->time = 1;
    p1->sprPriority = 2;
    game->shakeY = 3;
    PlayerDraw(*p1);
    EXPECT_EQ(game->spriteLayer.records.at(0).position, (Vec2i{111, 187}));
    EXPECT_EQ(game->spriteLayer.records.at(0).layer, 2);
}

TEST_F(Effects, ShadowAndReflectionLieBelowTheFloorLine) {
    const auto drawn = [&](int row) {
        std::ranges::fill(VBufCurrent().pixels, kWhite);
        PlayerDrawShadow(*p1);
        return PixelAt(111, row);
    };
    p1->posY = -20;
    game->stageShadow = {.intensity = 256, .yScale = 0.5F};
    // p1 is 20 above the floor line at row 190. Halved by yScale, that starts the shadow at row
    // 200, so 202 is inside it and 198 above it. The reflection is not squashed and starts at 210,
    // which is why row 215 is read for it.
    EXPECT_EQ(drawn(202), kBlack);
    EXPECT_EQ(drawn(198), kWhite);
    EXPECT_EQ(drawn(207), kWhite);

    game->stageShadow.fadeLow = -20;
    EXPECT_EQ(drawn(202), kWhite);
    game->stageReflection = 256;
    EXPECT_EQ(drawn(215), TestColor(1));
    game->drawShadows = false;
    EXPECT_EQ(drawn(215), kWhite);
}

}  // namespace
