// The blitters against those of Allegro and SDL, each drawing the same picture on a 640x480 page.
#include <SDL.h>
#include <allegro.h>

#include <cerrno>
#include <cmath>
#include <memory>
#include <random>

#include "bench/comparison.h"
#include "lib/gfx/page.h"
#include "lib/gfx/sprite_draw.h"
#include "lib/gfx/sprite_reader.h"
#include "tests/support/gfx_files.h"

namespace {

// Times sprite drawing against SDL and Allegro, one row of kBlitters for each way of drawing.
// Ours, Sdl and Allegro return closures that build the picture, sprite and page when the benchmark
// runs, then pass a draw call to Repeat, so the set-up stays outside the timed loop. Both sides of
// a row paint their picture with the same function and place it at (kX, kY). Constructing
// kBlitters adds its rows to the list that main runs.
constexpr Vec2i kPageSize{640, 480};
constexpr int kX = 201;
constexpr int kY = 150;

// The generator keeps its default seed, so equal sizes give equal pictures. Indices run from 1 to
// 255 (a draw of 254 gives 255, one of 255 gives 1), which leaves 0 free to mean transparent.
TestPicture Noise(int width, int height) {
    std::minstd_rand random;
    TestPicture picture = SolidPicture(width, height);
    for (uint8_t& index : picture.pixels) index = static_cast<uint8_t>(1 + random() % 255);
    return picture;
}

// 96x128 and 45% opaque: a swaying body that parts into two legs.
TestPicture Fighter() {
    TestPicture picture = Noise(96, 128);
    for (int y = 0; y < picture.height; ++y) {
        const double middle = 48 + 10 * std::sin(y / 9.0);
        // Zero down to row 72, then a quarter pixel more per row: at row 127 each leg starts 13.75
        // pixels from the middle.
        const double gap = std::max(y - 72, 0) / 4.0;
        const double halfWidth = 21.4 + 6 * std::sin(y / 5.0);
        for (int x = 0; x < picture.width; ++x) {
            const double out = std::abs(x - middle) - gap;
            // Negative `out` lies between the legs. Row 0 has middle 48 and half width 21.4, so x
            // from 27 to 69 stays: 43 of 96 pixels, or 45%.
            if (out < 0 || out > halfWidth) picture.pixels[y * picture.width + x] = 0;
        }
    }
    return picture;
}

TestPicture Backdrop() { return Noise(320, 240); }

template <class Draw>
void Repeat(benchmark::State& state, Draw draw) {
    for (auto _ : state) {
        draw();
        // Nothing reads the page, so without this the compiler could drop writes that the next
        // round repeats.
        benchmark::ClobberMemory();
    }
}

Comparison::Body Ours(TestPicture (*paint)(), void (*draw)(const SpriteSet&)) {
    return [=](benchmark::State& state) {
        Stream file = StreamOpenMemory(PcxFile(paint()));
        const auto set = SprReadPcxStream(file);
        Page page(kPageSize.x, kPageSize.y);
        // The draw functions are given no page, so the target has to be selected before the loop.
        VBufSelect(page);
        Repeat(state, [&] { draw(*set); });
    };
}

Comparison::Body Sdl(TestPicture (*paint)(), bool keyed) {
    return [=](benchmark::State& state) {
        using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
        // SDL uses these pixels in place without copying them, so the picture is declared before
        // the surface and outlives it.
        TestPicture picture = paint();
        const Surface sprite(
            SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height,
                                               8, picture.width, SDL_PIXELFORMAT_INDEX8),
            SDL_FreeSurface);
        for (int i = 0; i < kPaletteSize; ++i) {
            const PalColor source = (*picture.colors)[i];
            const SDL_Color color{source.red, source.green, source.blue, SDL_ALPHA_OPAQUE};
            SDL_SetPaletteColors(sprite->format->palette, &color, i, 1);
        }
        // Index 0 is the key. Without `keyed` the blit copies every pixel, as the opaque row
        // needs.
        SDL_SetColorKey(sprite.get(), keyed, 0);
        const Surface page(
            SDL_CreateRGBSurfaceWithFormat(0, kPageSize.x, kPageSize.y, 16, SDL_PIXELFORMAT_RGB565),
            SDL_FreeSurface);
        Repeat(state, [&] {
            // Made afresh for each blit, because SDL writes the clipped rectangle back into it.
            SDL_Rect at{kX, kY};
            SDL_BlitSurface(sprite.get(), nullptr, page.get(), &at);
        });
    };
}

Comparison::Body Allegro(void (*draw)(BITMAP* page, BITMAP* sprite)) {
    return [=](benchmark::State& state) {
        // Several rows share one process, and the driver pointer is null until the first of them
        // installs Allegro. SYSTEM_NONE needs no window.
        if (!system_driver) install_allegro(SYSTEM_NONE, &errno, nullptr);
        using Bitmap = std::unique_ptr<BITMAP, decltype(&destroy_bitmap)>;
        const TestPicture picture = Fighter();
        const Bitmap sprite(create_bitmap_ex(16, picture.width, picture.height), destroy_bitmap);
        for (int i = 0; i < std::ssize(picture.pixels); ++i) {
            // A 16-bit sprite has no index 0, so transparent pixels take the mask colour that
            // Allegro's sprite routines skip.
            const int color = picture.pixels[i] ? TestColor(picture.pixels[i]) : MASK_COLOR_16;
            putpixel(sprite.get(), i % picture.width, i / picture.width, color);
        }
        const Bitmap page(create_bitmap_ex(16, kPageSize.x, kPageSize.y), destroy_bitmap);
        // Allegro leaves a new bitmap's memory unset, and the blending rows read the page.
        clear_bitmap(page.get());
        Repeat(state, [&] { draw(page.get(), sprite.get()); });
    };
}

void Upright(const SpriteSet& set, Blend blend, FlipFlags flip = FlipFlags::None) {
    SprDraw(set, 0, {kX, kY}, flip, blend);
}

const Comparisons kBlitters{
    {"masked", "SDL2 colour-keyed 8-bit blit", 1.8,
     Ours(Fighter, [](const SpriteSet& set) { Upright(set, Blend::Masked()); }),
     Sdl(Fighter, true)},

    {"mirrored", "Allegro draw_sprite_h_flip", 2.5,
     Ours(Fighter, [](const SpriteSet& set) { Upright(set, Blend::Masked(), FlipFlags::H); }),
     Allegro([](BITMAP* page, BITMAP* sprite) { draw_sprite_h_flip(page, sprite, kX, kY); })},

    {"stretched 2x", "Allegro stretch_sprite", 3.5,
     Ours(Fighter,
          [](const SpriteSet& set) {
              SprDrawScaled(set, 0, {kX, kY}, {2, 2});
          }),
     Allegro([](BITMAP* page, BITMAP* sprite) {
         // 96x128 grows to 192x256 and ends at x 393, y 406, so the page clips nothing.
         stretch_sprite(page, sprite, kX, kY, 2 * sprite->w, 2 * sprite->h);
     })},

    {"additive", "Allegro draw_trans_sprite, add blender", 5,
     Ours(Fighter, [](const SpriteSet& set) { Upright(set, Blend::Add()); }),
     Allegro([](BITMAP* page, BITMAP* sprite) {
         // The blender is global to Allegro, so each draw sets its own rather than inherit another
         // row's.
         set_add_blender(0, 0, 0, 255);
         draw_trans_sprite(page, sprite, kX, kY);
     })},

    {"add-alpha", "Allegro draw_trans_sprite, trans blender", 3.5,
     Ours(Fighter, [](const SpriteSet& set) { Upright(set, Blend::AddAlpha(160, 96)); }),
     Allegro([](BITMAP* page, BITMAP* sprite) {
         // This blender takes the sprite's weight and derives the page's from it, where AddAlpha
         // is given both: 160 + 96 = 256.
         set_trans_blender(0, 0, 0, 160);
         draw_trans_sprite(page, sprite, kX, kY);
     })},

    // Allegro's angles run clockwise, 256 to the turn.
    {"rotated 30 degrees", "Allegro rotate_sprite", 1.0,
     Ours(Fighter,
          [](const SpriteSet& set) {
              SprDrawRotated(set, 0, {kX, kY}, 30, {1, 1});
          }),
     Allegro([](BITMAP* page, BITMAP* sprite) {
         // 30 degrees are 21.33 of Allegro's steps. Fixed point keeps the fraction, and the minus
         // sign turns the sprite counterclockwise.
         rotate_sprite(page, sprite, kX, kY, ftofix(-30 * 256 / 360.0));
     })},

    {"opaque 320x240", "SDL2 8-bit blit", 1.1,
     Ours(Backdrop, [](const SpriteSet& set) { Upright(set, Blend::Opaque()); }),
     Sdl(Backdrop, false)},
};

}  // namespace
