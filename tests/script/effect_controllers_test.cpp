// Controllers for colour effects, trails, shakes, pauses and passing animations.
#include "lib/base/random.h"
#include "tests/script/scene.h"

namespace {

// Gives the slot whether or not it is in use, so that a check can read inUse after a removal. The
// index is not checked.
const Explod& ExplodAt(int index) { return game->explods.records[index]; }

// P1 faces left at 110 on the stage, 90 on the screen; the floor is row 190.
Player& Scrolled(Scene&) {
    // The camera position is held in two fields, and screenX has to agree with them: 110 - 20 =
    // 90.
    game->cameraX = 20;
    game->cameraXInt = 20;
    P1().screenX = 90;
    P1().facing = -1;
    return P1();
}

// A complaint does not always mean a replaced value: time = -2 leaves the duration at 0, but a
// color of 257 and a blue mul of -1 are stored as given. The fourth number of sinadd is the
// period.
TEST(Controllers, PalFX) {
    static const auto fx = [] { return P1().palFX; };
    ExpectOutcomes({
        {"PalFX | time = -1",
         THEN(fx().duration == -1 && fx().color == 256 && fx().mul == kPalUnitMul && !fx().invert)},
        {"PalFX | add = 1,2,3 | mul = 4,5,6 | sinadd = 7,8,9,10 | invertall = 1 | color = 0",
         THEN(fx().add == RgbTerms{1, 2, 3} && fx().mul == RgbTerms{4, 5, 6} &&
              fx().sinAdd == RgbTerms{7, 8, 9} && fx().period == 10 && fx().invert &&
              fx().color == 0)},
        {"PalFX | time = -2", THEN(fx().duration == 0), "invalid PalFX time"},
        {"PalFX | color = 257", THEN(fx().color == 257), "invalid PalFX color value"},
        {"PalFX | mul = 0,0,-1", THEN(fx().mul.blue == -1), "invalid PalFX mul value"},
        {"BGPalFX | time = 3\nAllPalFX | time = 4",
         THEN(game->bgPalFX.duration == 3 && game->allPalFX.duration == 4 && fx().duration == 0)},
    });
}

// A length of 61 is cut to 60, but one of 0 goes back to the default 20. With addalpha, a single
// alpha sets the source and leaves 256 for the destination, while add1 holds to 256 and 128
// whatever alpha says. A second AfterImage reuses the player's trail instead of taking another
// slot, and AfterImageTime does not make one.
TEST(Controllers, AfterImage) {
    // Needs a trail to exist. The last case makes none, so it checks the pointer itself.
    static const auto trail = [] { return P1().afterImage->params; };
    ExpectOutcomes({
        {"AfterImage | alpha = ?",
         THEN(trail().time == 1 && trail().length == 20 && trail().timeGap == 1 &&
              trail().frameGap == 4 && trail().palContrast == RgbTerms{120, 120, 220} &&
              trail().palMul[2] == 0.75F && trail().trans == TransKind::None)},
        {"AfterImage\nAfterImage | palbright = 10, 20",
         THEN(trail().palBright == RgbTerms{10, 20, 30} && !game->afterImages[1].owner)},
        {"AfterImage | trans = addalpha | alpha = 100",
         THEN(trail().alphaSrc == 100 && trail().alphaDst == 256)},
        {"AfterImage | trans = add1 | alpha = 1, 1",
         THEN(trail().alphaSrc == 256 && trail().alphaDst == 128)},
        {"AfterImage | time = -2", THEN(trail().time == 1), "illegal time for afterimage"},
        {"AfterImage | length = 61", THEN(trail().length == 60),
         "length for afterimage exceeds maximum of 60"},
        {"AfterImage | length = 0", THEN(trail().length == 20), "illegal length for afterimage"},
        {"AfterImage | timegap = 0", THEN(trail().timeGap == 1), "illegal timegap for afterimage"},
        {"AfterImage | framegap = 0", THEN(trail().frameGap == 4),
         "illegal framegap for afterimage"},
        {"AfterImage\nAfterImageTime | value = 9", THEN(trail().time == 9)},
        {"AfterImage | time = 5\nAfterImageTime | time = -2", THEN(trail().time == 1),
         "set illegal afterimagetime"},
        {"AfterImageTime | time = -2", THEN(!P1().afterImage)},
    });
}

// A phase that is not given depends on the frequency: 0 at the default 60, but 90 at 90. A given
// phase of 0 holds even at 120. A negative frequency loses its sign, and 0 becomes 0.001 instead
// of staying 0.
TEST(Controllers, ShakeAndColor) {
    static const auto shake = [] { return game->envShake; };
    const auto fallen = [](Scene&) -> Player& {
        // The first FallEnvShake hands this shake to the game and clears its time here, so the
        // second finds nothing to start and leaves the running shake alone.
        P1().ghFallEnvShake = {.time = 12, .ampl = 3};
        return P1();
    };
    // Colours are packed as 5, 6 and 5 bits: 255, 0, 8 becomes 31, 0, 1, which is 0xF801. An
    // envcolor time of -2 ends as -1 without complaint, while -3 becomes 1, not the 2 of a missing
    // time.
    Given{fallen}.ExpectOutcomes({
        {"EnvShake | time = 9",
         THEN(shake().time == 9 && shake().ampl == -4 && shake().freq == 60 && shake().phase == 0)},
        {"EnvShake | freq = -90", THEN(shake().freq == 90 && shake().phase == 90),
         "negative freq for EnvShake"},
        {"EnvShake | freq = 120 | phase = 0", THEN(shake().phase == 0)},
        {"EnvShake | freq = 0", THEN(shake().freq == 0.001F)},
        {"FallEnvShake\nFallEnvShake",
         THEN(shake().time == 12 && shake().ampl == 3 && P1().ghFallEnvShake.time == 0)},
        {"EnvColor",
         THEN(game->envColorValue == 0xFFFF && game->envColorTime == 2 && !game->envColorUnder)},
        {"EnvColor | value = 255, 0, 8 | time = -1 | under = 1",
         THEN(game->envColorValue == 0xF801 && game->envColorTime == -1 && game->envColorUnder)},
        {"EnvColor | time = -2", THEN(game->envColorTime == -1)},
        {"EnvColor | time = -3", THEN(game->envColorTime == 1), "set illegal envcolortime"},
    });
}

// The move time and the command buffer time may equal the pause time but not exceed it: with time
// = 9, a movetime of 9 is kept and 10 gives 0. SuperPause lasts 30 by default and protects its
// player from throws for as long, unless unhittable = 0. Its darkening takes in P2's palette group
// but not P1's.
TEST(Controllers, Pauses) {
    static const auto pause = [] { return game->pauseParams; };
    static const auto super = [] { return game->superPauseParams; };
    // The spark is an explod placed on the stage. P1 faces left, so pos = 10, -20 gives 110 - 10 =
    // 100 and 190 - 20 = 170.
    Given{Scrolled}.ExpectOutcomes({
        {"Pause | time = 9 | movetime = 9 | endcmdbuftime = 4",
         THEN(pause().time == 9 && P1().pauseMoveTime == 9 && pause().endCmdBufTime == 4 &&
              pause().pauseBG && super().time == 0)},
        {"Pause | time = -1", THEN(pause().time == 0), "set illegal pausetime"},
        {"Pause | time = 9 | movetime = 10", THEN(P1().pauseMoveTime == 0),
         "set illegal pausemovetime"},
        {"Pause | time = 9 | endcmdbuftime = 10", THEN(pause().endCmdBufTime == 0),
         "set illegal endcmdbuftime"},
        {"SuperPause | movetime = 5 | poweradd = 70",
         THEN(super().time == 30 && P1().superMoveTime == 5 && P1().throwInvulnTime == 30 &&
              P1().power == 70)},
        {"SuperPause",
         THEN(super().darken && PalGroupsMeet(super().darkenMask, P2().palGroupMask) &&
              !PalGroupsMeet(super().darkenMask, P1().palGroupMask))},
        {"SuperPause | darken = 0 | unhittable = 0 | pausebg = 0",
         THEN(!super().darken && !super().pauseBG && P1().throwInvulnTime == 0)},
        {"SuperPause | anim = S5 | pos = 10, -20",
         THEN(ExplodAt(0).x == 100 && ExplodAt(0).y == 170 && ExplodAt(0).flip == FlipFlags::H &&
              ExplodAt(0).anim.sprites == P1().fxSpriteSet)},
        {"SuperPause | anim = -2", THEN(game->explods.Used() == 0),
         "negative spark animno ignored"},
    });
}

// A negative random is dropped, which leaves the animation exactly at P1's 110, 190, but a
// negative value still makes one. MakeDust puts one explod at each position given, here 110 - 10 =
// 100 and 110 + 30 = 140, give or take a pixel.
TEST(Controllers, PassingAnimations) {
    static const auto made = [] { return ArraySlotAt(game->persistAnims, 0); };
    Given{Scrolled}.ExpectOutcomes({
        {"GameMakeAnim | value = 5 | pos = 10, -20 | under = 1",
         THEN(made().position == Vec2i{100, 170} && made().flip == FlipFlags::H &&
              made().layer == GameAnimLayer::Back && AnimGetActionNo(made().anim) == 5)},
        {"GameMakeAnim | value = -1", THEN(game->persistAnims.Used() == 1),
         "made negative gameanim"},
        {"GameMakeAnim | random = -4",
         THEN(made().position == Vec2i{110, 190} && made().layer == GameAnimLayer::Front),
         "negative random param for GameMakeAnim"},
        {"MakeDust | pos = 10, 0 | pos2 = -30",
         THEN(game->explods.Used() == 2 && std::abs(ExplodAt(0).x - 100) <= 1 &&
              std::abs(ExplodAt(1).x - 140) <= 1)},
    });

    const auto onTickFour = [](Scene&) -> Player& {
        // On this tick the default spacing lets no dust through, whereas a spacing of 0 draws a
        // complaint and makes one.
        game->roundStateTime = 4;
        return P1();
    };
    Given{onTickFour}.ExpectOutcomes({
        {"MakeDust", THEN(game->explods.Used() == 0)},
        {"MakeDust | spacing = 0", THEN(game->explods.Used() == 1), "makedust spacing <= 0"},
    });
}

// Without a removetime, the explod lasts according to its animation: 3 for action 5, 4 for the
// other one. The x parts of pos, velocity and accel are mirrored for a player facing left, and a
// single scale leaves y at 1. A supermove of 1 or a pausemovetime of -2 covers the whole
// removetime, here 40.
TEST(Controllers, Explod) {
    static const auto made = [] { return ExplodAt(0); };
    // The screen is 320 wide. P1 faces left, so front is the left edge, where pos 10 gives 10, and
    // back is the right edge, giving 320 - 10 = 310; right adds instead and gives 330. For postype
    // P2, Turn has P1 face the other way first, so the -10 comes from P2's facing.
    Given{Scrolled}.ExpectOutcomes({
        {"Explod | anim = 5",
         THEN(made().ownerId == P1().id && made().removeTime == 3 && made().bindTime == 1 &&
              made().ignoreHitPause && made().followPlayer == &P1() && !made().stageSpace &&
              made().shakes && made().superMoveTime == 0 &&
              made().anim.drawList == &game->spriteLayer && made().anim.sprites == P1().spriteSet)},
        {"Explod | pos = 10, -5 | velocity = 2, 1 | accel = .5 | vfacing = -1 | scale = 2",
         THEN(made().x == -10 && made().bindOffsetY == -5 && made().velX == -2 &&
              made().accelX == -0.5F && made().flip == FlipFlags::HV && made().scaleX == 2 &&
              made().scaleY == 1)},
        {"Explod | facing = -1 | ownpal = 1",
         THEN(made().flip == FlipFlags::None && made().anim.sprites == P1().fxSpriteSet)},
        {"Explod | anim = F5", THEN(made().anim.sprites == game->fightFxSprites.get())},
        {"Explod | anim = stateno + 20\nExplod | anim = S5",
         THEN(made().removeTime == 4 && ExplodAt(1).removeTime == 3)},
        {"Explod | anim = 77", THEN(game->explods.Used() == 0)},
        {"Turn\nExplod | postype = P2 | pos = 10",
         THEN(made().followPlayer == &P2() && made().x == -10)},
        {"Explod | postype = front | pos = 10",
         THEN(made().followCamera && made().stageSpace && made().x == 10)},
        {"Explod | postype = back | pos = 10",
         THEN(made().x == 310 && made().flip == FlipFlags::H)},
        {"Explod | postype = right | pos = 10",
         THEN(made().x == 330 && made().flip == FlipFlags::None)},
        {"Explod | removetime = 40 | supermove = 1 | pausemovetime = -2",
         THEN(made().superMoveTime == 40 && made().pauseMoveTime == 40)},
        {"Explod | ontop = 1 | sprpriority = 4", THEN(made().layer == 2 && !made().anim.drawList)},
        {"Explod | sprpriority = 4 | bindtime = 0 | removeongethit = 1",
         THEN(made().anim.layer == 4 && made().bindTime == 0 && made().removeOnGetHit)},
        {"Explod | shadow = 255, 0, 8", THEN(made().shadowColor == 0xF801)},
        {"Explod | shadow = 256", THEN(made().shadowColor == kStageShadowColor),
         "Illegal shadow color"},
        {"Explod | trans = addalpha | alpha = 300, 70",
         THEN(made().alphaSrc == 256 && made().alphaDst == 70)},
        {"Explod | trans = glass | alpha = ?", THEN(made().transType == TransKind::Invalid)},
        {"Explod | anim = -1", THEN(made().inUse), "illegal explod animno"},
        {"Explod | id = -1", THEN(made().id == 0), "negative explod ID"},
        {"Explod | facing = 0", THEN(made().flip == FlipFlags::H),
         "explod facing param must be 1 or -1"},
        {"Explod | random = -1", THEN(made().x == 0), "negative explod random param"},
        {"Explod | bindtime = -2", THEN(made().bindTime == -1), "Illegal posbindtime for explod"},
        {"Explod | anim = 5 | removetime = -3", THEN(made().removeTime == 3),
         "Illegal removetime for explod"},
    });
}

// Without an id, ModifyExplod changes both explods. It ignores pos unless postype is given too,
// and then it keeps the y and velocity it was not told and starts binding again. An illegal id is
// complained about and then taken as no id, so RemoveExplod clears everything.
TEST(Controllers, ChangingExplods) {
    // The first explod lands in slot 0 with values unlike the defaults, which shows what a later
    // controller left untouched.
    const std::string two =
        "Explod | id = 1 | pos = 10, 20 | vel = 3 | bindtime = 0 | removetime = 50\nExplod | id = 2\n";
    ExpectOutcomes({
        {two + "ModifyExplod | scale = 2 | pos = 7, 7",
         THEN(ExplodAt(0).scaleX == 2 && ExplodAt(1).scaleX == 2 && ExplodAt(0).x == 10 &&
              ExplodAt(0).removeTime == 50 && ExplodAt(0).bindTime == 0)},
        {two + "ModifyExplod | id = 1 | postype = p1 | pos = 7",
         THEN(ExplodAt(0).x == 7 && ExplodAt(0).y == 20 && ExplodAt(0).velX == 3 &&
              ExplodAt(0).bindTime == 1 && ExplodAt(1).x == 0)},
        {two + "ModifyExplod | postype = right",
         THEN(ExplodAt(0).x == 330 && !ExplodAt(0).followPlayer)},
        {two + "RemoveExplod | id = 2", THEN(ExplodAt(0).inUse && !ExplodAt(1).inUse)},
        {two + "RemoveExplod | id = -2", THEN(game->explods.Used() == 0),
         "removal of illegal explod ID"},
        {two + "ExplodBindTime | id = 2 | value = 8",
         THEN(ExplodAt(0).bindTime == 0 && ExplodAt(1).bindTime == 8)},
        {two + "ExplodBindTime | id = -2", THEN(ExplodAt(0).bindTime == 1),
         "illegal ID to explodbindtime"},
        {two + "ExplodBindTime | time = -2", THEN(ExplodAt(0).bindTime == -1),
         "illegal explodbindtime"},
    });
}

// Shared by Seeded and ScatterAfter, whose draws line up only if both start from the same seed.
constexpr unsigned kSeed = 5;

Player& Seeded(Scene&) {
    RandomSeed(kSeed);
    return P1();
}

// The generator's draw after the seed and `skipped` others, as a scatter over `range`.
int ScatterAfter(int skipped, int range) {
    // Resets the shared generator, so the result does not depend on earlier calls. Call it only
    // after the controllers have run, or their own draws change.
    RandomSeed(kSeed);
    for (int draw = 0; draw < skipped; ++draw) RandomNext();
    // A range of 40 draws below 41 and takes away 20, for -20 to 20; a range of 0 gives 0.
    return RandomBelow(range + 1) - (range + 1) / 2;
}

// An Explod scatters x, then y, by its "random", which is 0, 0 when not given: each draws twice.
// ModifyExplod draws only for what it is given.
TEST(Controllers, EveryExplodDrawsItsScatter) {
    // In the second case the plain Explod uses up draws 0 and 1, so the next one's x comes after
    // two skipped. In the third, ModifyExplod has no random and draws nothing, so the count is
    // still two.
    Given{Seeded}.ExpectOutcomes({
        {"Explod | random = 40, 6",
         THEN(ExplodAt(0).x == ScatterAfter(0, 40) && ExplodAt(0).y == ScatterAfter(1, 6))},
        {"Explod\nExplod | random = 40",
         THEN(ExplodAt(1).x == ScatterAfter(2, 40) && ExplodAt(1).y == 0)},
        {"Explod\nModifyExplod | postype = p1\nExplod | random = 40, 6",
         THEN(ExplodAt(1).x == ScatterAfter(2, 40) && ExplodAt(1).y == ScatterAfter(3, 6))},
    });
}

// Four Explods draw twice each; then one draw for each of slots 0, 1 and 2.
bool JitteredInSlotOrder() {
    for (int slot = 0; slot < 3; ++slot) {
        // The step is one draw per slot, not two, because a single random value scatters x alone.
        if (ExplodAt(slot).x != static_cast<float>(ScatterAfter(8 + slot, 1000))) return false;
    }
    return true;
}

// The explod made last has the lowest slot, and ModifyExplod draws for it first.
TEST(Controllers, ModifyExplodGoesLowestSlotFirst) {
    // Id 9 takes slot 0 and the next two take 1 and 2. Removing id 9 frees slot 0 for the last
    // explod, so the order of making is 1, 2, 0 and differs from slot order.
    Given{Seeded}.ExpectOutcomes({
        {"Explod | id = 9\nExplod | id = 1\nExplod | id = 1\nRemoveExplod | id = 9\n"
         "Explod | id = 1\nModifyExplod | id = 1 | postype = p1 | random = 1000",
         JitteredInSlotOrder},
    });
}

}  // namespace
