/*
 * Runs the engine's sprite drawing against the slow ReferenceBlitter on thousands of random draws,
 * then checks a few small pictures worked out by hand. For each round CompareWithReference makes
 * two copies of one background, a clip, a sprite and a blend; the test's callback picks the
 * position and draws on both. A last test feeds extreme numbers and looks just for damage outside
 * the clip.
 */
#include "lib/gfx/sprite_draw.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <random>

#include "lib/gfx/primitives.h"
#include "tests/gfx/fixtures.h"
#include "tests/gfx/reference_blitter.h"

namespace {

// Default seeded, so a run can be repeated. All the helpers below share it, and an added or
// removed draw changes every later one.
std::mt19937 generator;

// Both ends can come up. `high` must not be below `low`: one less would make the divisor 0.
int Between(int low, int high) { return low + static_cast<int>(generator() % (high - low + 1)); }

template <class T>
T OneOf(std::initializer_list<T> values) {
    // Repeating a value raises its odds. The whole list is evaluated before one is picked, so
    // random calls inside it advance the generator even when they lose.
    return values.begin()[generator() % values.size()];
}

// Whole numbers and halves are where rounding goes wrong, so they come often.
float Real(int low, int high) {
    const int parts = OneOf({1, 2, 1000});
    return static_cast<float>(Between(low * parts, high * parts)) / static_cast<float>(parts);
}

Vec2f RandomScale() {
    // A quarter of the scales are exactly own size, mirrored or not, to reach the unscaled path;
    // the others have a size from 0.25 to 1.75 and cannot be zero.
    if (Between(0, 3) == 0) return {OneOf({1.0F, -1.0F}), OneOf({1.0F, -1.0F})};
    const auto factor = [] { return OneOf({1.0F, -1.0F}) * (0.25F + Real(0, 2) * 0.75F); };
    return {factor(), factor()};
}

SpriteSet RandomSprite() {
    TestPicture picture = SolidPicture(Between(1, 36), Between(1, 24));
    bool transparent = false;
    for (uint8_t& index : picture.pixels) {
        // Switching one time in eight gives runs of transparent and visible pixels instead of
        // scattered dots.
        if (Between(0, 7) == 0) transparent = !transparent;
        index = static_cast<uint8_t>(transparent ? 0 : generator());
    }
    for (PalColor& color : *picture.colors) color = Rgb565ToBytes(static_cast<Rgb565>(generator()));
    // The axis may lie up to 4 pixels outside the picture.
    return OneSprite(picture, {Between(-4, picture.width + 4), Between(-4, picture.height + 4)});
}

Blend RandomBlend() {
    // Some values fall outside 0 to 256 on purpose, so that the clamping is exercised.
    const auto alpha = [] { return OneOf({0, 128, 256, Between(-50, 300), Between(0, 256)}); };
    return {static_cast<Blend::Kind>(Between(0, 6)), alpha(), alpha(),
            static_cast<Rgb565>(generator())};
}

// `draw` makes the same random draw with the engine and with the reference.
void CompareWithReference(std::function<void(const SpriteSet&, const ReferenceBlitter&)> draw) {
    constexpr int kRounds = 2500;
    Page background(56, 40);
    for (Rgb565& pixel : background.pixels) pixel = static_cast<Rgb565>(generator());
    int visible = 0;
    for (int round = 0; round < kRounds; ++round) {
        Page actual = background;
        Page expected = background;
        VBufSelect(actual);
        // The ranges reach past the 56 by 40 page on each side, so the clip is often cut to the
        // page as well.
        VBufSetClip(Between(-10, 25), Between(-10, 20), Between(25, 70), Between(20, 50));
        const SpriteSet set = RandomSprite();
        draw(set,
             {expected, VBufSaveClip(), SprGet(set, 0), SprPalGetRefreshed(set, 0), RandomBlend()});
        ASSERT_TRUE(actual.pixels == expected.pixels) << "round " << round;
        // Two untouched pages also agree, so the rounds that drew something are counted; 2500
        // rounds need more than 833 of them.
        visible += actual.pixels != background.pixels;
    }
    EXPECT_GT(visible, kRounds / 3) << "the draws mostly missed the clip";
}

TEST(SpriteDraw, UnscaledAgreesWithTheReference) {
    CompareWithReference([](const SpriteSet& set, const ReferenceBlitter& reference) {
        const Vec2i at{Between(-5, 60), Between(-5, 45)};
        const auto flip = static_cast<FlipFlags>(Between(0, 3));
        SprDraw(set, 0, at, flip, reference.blend);
        reference.Unscaled(at, {SprFlipSignX(flip), SprFlipSignY(flip)});
    });
}

TEST(SpriteDraw, ScaledAgreesWithTheReference) {
    CompareWithReference([](const SpriteSet& set, const ReferenceBlitter& reference) {
        const Vec2f at{Real(-5, 60), Real(-5, 45)};
        const Vec2f scale = RandomScale();
        SprDrawScaled(set, 0, at, scale, reference.blend);
        reference.Scaled(at, scale);
    });
}

TEST(SpriteDraw, RotatedAgreesWithTheReference) {
    CompareWithReference([](const SpriteSet& set, const ReferenceBlitter& reference) {
        const Vec2f at{Real(-5, 60), Real(-5, 45)};
        // One angle in four is a multiple of 45 degrees, so that quarter and half turns, which
        // take their own branches, come up often.
        const float angle = Between(0, 3) ? Real(-800, 800) : 45 * std::round(Real(-16, 16));
        const Vec2f scale = RandomScale();
        const Vec2f after = RandomScale();
        SprDrawRotated(set, 0, at, angle, scale, after, reference.blend);
        reference.Rotated(at, angle, scale, after);
    });
}

TEST(SpriteDraw, PlacesWorkedExamples) {
    // The second row reads 4, transparent, 6, so a mirrored or turned result can be told from the
    // plain one.
    const SpriteSet set = OneSprite({3, 2, {1, 2, 3, 4, 0, 6}});
    const struct {
        std::function<void()> draw;
        Rows expected;
    } cases[] = {
        {[&] {
             SprDraw(set, 0, {3, 1}, FlipFlags::HV);
         },
         {".6.4...", ".321...", "......."}},
        {[&] {
             // Column 0 would sample at -0.25 and stays blank; columns 1 and 2 sample at 0.25 and
             // 0.75, both the first sprite column.
             SprDrawScaled(set, 0, {0.5, 0}, {2, 1});
         },
         {".112233", ".44..66", "......."}},
        // The first column would sample left of the sprite; the last has its centre outside.
        {[&] {
             SprDrawScaled(set, 0, {0.3F, 0}, {2, 1});
         },
         {".11223.", ".44..6.", "......."}},
        // At its own size a sprite is placed by truncation.
        {[&] {
             SprDrawScaled(set, 0, {1.9F, 0}, {1.0001F, 1});
         },
         {".123...", ".4.6...", "......."}},
        {[&] {
             // A quarter turn is anticlockwise: the row 1, 2, 3 reads upwards from the axis at
             // column 2, row 2.
             SprDrawRotated(set, 0, {2, 2}, 90, {1, 1});
         },
         {"..36...", "..2....", "..14..."}},
        {[&] {
             // The last scale applies after the turn, so it mirrors the turned picture around
             // column 2.
             SprDrawRotated(set, 0, {2, 2}, 90, {1, 1}, {-1, 1});
         },
         {".63....", "..2....", ".41...."}},
        {[&] {
             // The six pixels are taken as a single row; the first two fall left of the page.
             SprDrawRow(*SprGet(set, 0).pixels, {-2, 1}, SprPalGetRefreshed(set, 0));
         },
         {".......", "34.6...", "......."}},
    };
    for (const auto& each : cases) {
        Page page(7, 3);
        VBufSelect(page);
        each.draw();
        EXPECT_EQ(Picture(page), each.expected);
    }
}

TEST(SpriteDraw, SineTableKeepsItsRoundingErrors) {
    // Entries are eighths of a degree, so these are 30 and 150 degrees. Their sines are equal, yet
    // the entries differ by 1, so one half of the table cannot be derived from the other.
    EXPECT_EQ(GfxSineTable()[240], 511);
    EXPECT_EQ(GfxSineTable()[1200], 512);
    EXPECT_EQ(GfxSineTable()[720], 1024);
    EXPECT_EQ(GfxSineTable()[2160], -1024);
}

TEST(SpriteDraw, OverridePaletteReplacesTheSpritesOwn) {
    SpriteSet set = OneSprite(SolidPicture(1, 1));
    const Palette white(UniformColors({255, 255, 255}));
    // The set keeps a pointer to this palette, so `white` must live as long as the set is drawn.
    set.overridePal = &white;
    Page page(1, 1);
    VBufSelect(page);
    SprDraw(set, 0, {});
    EXPECT_EQ(page.pixels[0], kWhite);
}

// The sanitizers watch the reads and the arithmetic.
TEST(SpriteDraw, AbsurdNumbersStayInsideTheClip) {
    using Limits = std::numeric_limits<float>;
    const auto absurd = [] {
        return OneOf({1.0F, -1.0F}) *
               OneOf({0.0F, 1.0F, 1.0F, Real(0, 20), Real(0, 20), Real(0, 400), 0.001F, 1e-9F, 7e4F,
                      1e9F, 3e9F, 1e20F, Limits::denorm_min(), Limits::max(), Limits::infinity(),
                      Limits::quiet_NaN()});
    };
    // The wide sprite has axes at both ends of the signed 16-bit range.
    const SpriteSet sets[] = {OneSprite(SolidPicture(9, 5), {4, 2}), OneSprite(SolidPicture(1, 1)),
                              OneSprite(SolidPicture(65536, 2), {-32768, 32767})};
    Page page(24, 16);
    VBufSelect(page);
    VBufSetClip(4, 4, 19, 11);
    for (int round = 0; round < 200000; ++round) {
        const SpriteSet& set = sets[round % 3];
        const Vec2f at{absurd(), absurd()};
        SprDraw(set, 0, {FloatToInt(at.x), FloatToInt(at.y) - 1}, FlipFlags::H);
        SprDrawScaled(set, 0, at, {absurd(), absurd()});
        SprDrawRotated(set, 0, at, absurd(), {absurd(), absurd()}, {absurd(), absurd()});
    }
    // The clear reaches just the clip, so whatever colour is left afterwards was drawn outside it.
    VBufClear(kBlack);
    EXPECT_EQ(page.pixels, Page(24, 16).pixels);
}

}  // namespace
