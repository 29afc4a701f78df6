/*
 * Checks which registered palettes an effect reaches, and how its duration and wave play out over
 * frames. The fixture fills the game's variables and then builds the registry from them. Tests
 * change palettes through the registry or a PalFX update, then read the effect back from palette 0
 * of a sprite set. A multiplier of 256 leaves a colour as it is.
 */
#include "game/world/pal_fx.h"

#include <gmock/gmock.h>

#include "game/world/game_vars.h"
#include "lib/scene/bg.h"
#include "tests/support/text_pictures.h"

namespace {

using testing::ElementsAre;

// A stage, a fighter in slot 1 and a helper in slot 33, each with a palette of its own.
class PalGroups : public testing::Test {
protected:
    // The stage, slot count and players must be in place before PalRegRebuild, which registers
    // what it finds there. The game only borrows the sprite sets, which the fixture owns.
    PalGroups() {
        GameAllocVars();
        game->stageBG = std::make_unique<BG>(BG{.sprites = &stage});
        game->slotCount = 33;
        AddPlayer(1, fighter);
        AddPlayer(33, *helper);
        PalRegRebuild();
    }

    static void AddPlayer(int slot, SpriteSet& sprites) {
        game->players[slot] = std::make_unique<Player>();
        game->players[slot]->spriteSet = &sprites;
        game->players[slot]->palGroupMask = PalGroupOfSlot(slot);
    }

    static int RedMul(const SpriteSet& set) { return SprPalGet(set, 0).effect.mul.red; }

    // What the effect adds to the fighter's red in each frame.
    std::vector<int> RedAdds(PalFX& fx, int frames, bool advance = true) {
        std::vector<int> adds;
        while (frames-- > 0) {
            // Wipes the previous frame's effect, so a 0 in the result means that this frame added
            // nothing.
            PalRegResetAll();
            PalFXUpdate(fx, PalGroupOfSlot(1), advance);
            adds.push_back(SprPalGet(fighter, 0).effect.add.red);
        }
        return adds;
    }

    SpriteSet stage = DigitSprites({});
    // Copies stage, which must therefore be declared first.
    SpriteSet fighter = stage;
    // Held by pointer so that a test can free it while it is registered.
    std::unique_ptr<SpriteSet> helper = std::make_unique<SpriteSet>(stage);
};

TEST_F(PalGroups, AnEffectReachesEachEntryThatItsMaskMeets) {
    EXPECT_EQ(game->bgPalGroupCount, 1);
    PalRegAddSet(&fighter, PalGroupOfSlot(1));
    PalRegAddSet(&stage, kPalGroupFightFx);
    // The stage now has two entries and is halved twice, 256 to 128 to 64. The fighter was added
    // again under the same group, yet is halved once.
    PalRegApplyMul({{0x500, 1}}, {128, 256, 256});
    EXPECT_EQ(RedMul(stage), 64);
    EXPECT_EQ(RedMul(fighter), 128);
    EXPECT_EQ(RedMul(*helper), 256);

    PalRegRemoveGroup(PalGroupOfSlot(1));
    // Clearing resets the stage, but the fighter's entry is already gone, so its palette keeps
    // 128.
    PalRegClear();
    EXPECT_EQ(RedMul(stage), 256);
    EXPECT_EQ(RedMul(fighter), 128);
}

TEST_F(PalGroups, ASetFreedWhileRegisteredIsPassedOver) {
    helper.reset();
    // The mask names the freed helper as well as the stage, which must still be reached.
    PalRegApplyMul(PalGroupOr(PalGroupOfSlot(33), kPalGroupStage), {0, 0, 0});
    EXPECT_EQ(RedMul(stage), 0);
}

TEST_F(PalGroups, AnEffectAgesOnlyWhileTheGameRuns) {
    PalFX fx{.duration = 2, .add = {10, 0, 0}};
    // Three frames outlast the duration of 2, yet none is used up. A slow pause does the same,
    // while a full pause also hides the effect, so the last check still finds both frames left.
    EXPECT_THAT(RedAdds(fx, 3, false), ElementsAre(10, 10, 10));
    game->slowPause = 1;
    EXPECT_THAT(RedAdds(fx, 3), ElementsAre(10, 10, 10));
    game->slowPause = 0;
    game->paused = true;
    EXPECT_THAT(RedAdds(fx, 1), ElementsAre(0));
    game->paused = false;
    EXPECT_THAT(RedAdds(fx, 3), ElementsAre(10, 10, 0));
}

TEST_F(PalGroups, TheWaveIsTruncatedJustShortOfItsPeak) {
    PalFX fx{.duration = kPalFXForever, .sinAdd = {100, 0, 0}, .period = 4};
    // A quarter of the period a frame gives 0, peak, 0, trough. Cutting towards zero turns just
    // under 100 into 99 and just above -100 into -99; rounding down would give -100.
    EXPECT_THAT(RedAdds(fx, 4), ElementsAre(0, 99, 0, -99));
}

TEST_F(PalGroups, TheGlobalEffectIsUndoneOneFrameAfterItEnds) {
    PalFX fx{.duration = 1, .invert = true};
    std::vector<Rgb565> shown;
    for (int frame = 0; frame < 3; ++frame) {
        PalFXUpdateGlobal(fx);
        shown.push_back(PalGlobalMapColor(kBlack));
    }
    // The effect lasts one frame, but black still maps to white in the second and returns to black
    // in the third.
    EXPECT_THAT(shown, ElementsAre(kWhite, kWhite, kBlack));
}

}  // namespace
