/*
 * Checks how a palette's source colours become the table used for drawing, through the palette's
 * own effect and then the global one. The global effect is shared by the whole program and follows
 * a frame cycle: set it, commit it, refresh and draw, then save it. Other cases cover edits to
 * bare colour ranges, copies of sprite sets, and palette files.
 */
#include "lib/gfx/palette.h"

#include <gtest/gtest.h>

#include "lib/gfx/primitives.h"
#include "lib/gfx/sprite_draw.h"
#include "tests/gfx/fixtures.h"

namespace {

struct PaletteTest : testing::Test {
    // The global effect outlives a test, so it is reset here and taken through commit and save, or
    // the next test would start with it.
    void TearDown() override {
        PalGlobalReset();
        PalGlobalCommit();
        PalGlobalSave();
    }
};

TEST_F(PaletteTest, EffectsApplyInOrder) {
    // The order is grey, invert, add, multiply. Red at colour 0 greys to 79, inverts to 176, and
    // the add gives 184, 176 and, from -24, 0. Sums are not capped before the multiply: green 200
    // + 200 = 400, times 128/256, is 200, where an early cap would give 127.
    const struct {
        PalColor source;
        PalEffect effect;
        PalColor expected;
    } kCases[] = {
        {{255, 0, 0}, {.color = 0}, {79, 79, 79}},
        {{255, 0, 0}, {.color = 128}, {167, 39, 39}},
        {{255, 0, 0}, {.color = 999}, {255, 0, 0}},
        {{255, 0, 0}, {.color = 0, .invert = true, .add = {8, 0, -200}}, {184, 176, 0}},
        {{200, 200, 100}, {.add = {0, 200, 0}, .mul = {512, 128, -256}}, {255, 200, 0}},
    };
    for (const auto& [source, effect, expected] : kCases) {
        Palette palette(UniformColors(source));
        palette.effect = effect;
        EXPECT_EQ(PalRefresh(palette)[1],
                  Rgb565FromBytes(expected.red, expected.green, expected.blue));
    }
}

TEST_F(PaletteTest, TableFollowsOwnEffectGlobalEffectAndSource) {
    Palette palette(UniformColors({128, 128, 128}));
    const auto drawFrame = [&] {
        PalGlobalCommit();
        const Rgb565 color = PalRefresh(palette)[1];
        PalGlobalSave();
        return color;
    };
    EXPECT_EQ(drawFrame(), Rgb565FromBytes(128, 128, 128));
    PalGlobalSetMul({128, 256, 256});
    EXPECT_EQ(drawFrame(), Rgb565FromBytes(64, 128, 128));
    // Repeated calls build up: the factor becomes 64/256, the add 32, and two inversions cancel.
    // Red goes 128 to 32, then to 16 under the global half; green is 128 + 32 = 160.
    for (int twice = 0; twice < 2; ++twice) {
        PalApplyMul(palette, {128, 256, 256});
        PalApplyAdd(palette, {0, 16, 0});
        PalApplyInvert(palette, true);
    }
    EXPECT_EQ(drawFrame(), Rgb565FromBytes(16, 160, 128));
    PalResetEffect(palette);
    PalGlobalReset();
    EXPECT_EQ(drawFrame(), Rgb565FromBytes(128, 128, 128));
    PalSetSource(palette, UniformColors({255, 255, 255}));
    EXPECT_EQ(drawFrame(), kWhite);
}

TEST_F(PaletteTest, GlobalEffectReachesSpritesAndPrimitivesButNotSilhouettes) {
    // The sprite is black, like the fill below, so full red (0xF800) can come from the global add
    // alone.
    const SpriteSet set = OneSprite({.colors = PalColors{}});
    Page page(3, 1);
    VBufSelect(page);
    PalGlobalSetAdd({255, 0, 0});
    PalGlobalCommit();
    SprDraw(set, 0, {0, 0});
    VBufFill(1, 0, 1, 0, kBlack);
    SprDraw(set, 0, {2, 0}, FlipFlags::None, Blend::Silhouette(0x001F));
    EXPECT_EQ(page.pixels, (std::vector<Rgb565>{0xF800, 0xF800, 0x001F}));
}

TEST_F(PaletteTest, RangeEditsSpareTheTransparentEntry) {
    // Unlike a palette effect, these edits cap after each step: 167, 39, 39, then 88, 216, 216,
    // then 0, 255, 216, then 0, 127, 255.
    PalColors colors = UniformColors({255, 0, 0});
    PalGreyRange(colors, 128);
    PalInvertRange(colors);
    PalAddRange(colors, {-100, 100, 0});
    PalMulRange(colors, {256, 128, 512});
    EXPECT_EQ(colors[0], (PalColor{255, 0, 0}));
    EXPECT_EQ(colors[255], (PalColor{0, 127, 255}));
}

TEST_F(PaletteTest, ClonesShareSpritesButNotEffects) {
    auto parent = std::make_shared<SpriteSet>(OneSprite(SolidPicture(1, 1)));
    SpriteSet clone = *parent;
    PalApplyInvert(SprPalGet(clone, 0), true);
    EXPECT_EQ(SprPalGetRefreshed(*parent, 0)[0], kBlack);
    EXPECT_EQ(&SprGet(clone, 0), &SprGet(*parent, 0));
    // The sprites must stay alive through the clone's share once the parent is gone.
    parent.reset();
    EXPECT_EQ(SprPalGetRefreshed(clone, SprGet(clone, 0).palIndex)[0], kWhite);
}

TEST_F(PaletteTest, FileHoldsTheLastColourFirst) {
    std::string bytes(768, '\0');
    bytes[0] = '\xFF';
    Stream whole = StreamOpenMemory(bytes);
    EXPECT_EQ(PalReadActStream(whole).value()[255], (PalColor{255, 0, 0}));
    Stream cut = StreamOpenMemory(bytes.substr(0, 767));
    EXPECT_FALSE(PalReadActStream(cut));
}

}  // namespace
