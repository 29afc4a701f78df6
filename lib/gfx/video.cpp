/*
 * Converts finished Rgb565 pages to the screen's pixel format, centred or stretched, and shows
 * them through Allegro. GfxSetMode opens the screen and builds the Display, whose existence is the
 * sign that a mode is set. Present then maps screen columns and rows to those of the page,
 * converts into the picture in memory and copies that to the screen or to the hidden page.
 */
#include "lib/gfx/video.h"

#include <allegro.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <numeric>

#include "lib/base/error.h"
#include "platform/path.h"
#include "platform/video_drivers.h"

namespace {

constexpr int kLongestSide = 8192;
constexpr int kColorCount = 1 << 16;

struct BitmapDestroyer {
    void operator()(BITMAP* bitmap) const { destroy_bitmap(bitmap); }
};
using Bitmap = std::unique_ptr<BITMAP, BitmapDestroyer>;

struct Display {
    // The picture is put together here and then sent whole: X redraws after every access.
    Bitmap picture;
    std::array<Bitmap, 2> flipPages;  // the hidden one first; none without page flipping
    std::vector<uint32_t> pixelOf;    // by Rgb565, whatever the screen's depth and channel order
    std::vector<int> columns;         // the page's column for each one shown
    std::vector<int> rows;
};

VideoMode currentMode;
std::unique_ptr<Display> display;

bool IsPossible(const VideoMode& mode) {
    constexpr int kDepths[] = {8, 15, 16, 24, 32};
    return std::ranges::count(kDepths, mode.depth) > 0 && std::min(mode.size.x, mode.size.y) > 0 &&
           std::max(mode.size.x, mode.size.y) <= kLongestSide;
}

bool OpenScreen(const VideoMode& mode) {
    set_color_depth(mode.depth);
    const int driver = VideoDriverIsWindowed(mode.driver) ? GFX_XWINDOWS : GFX_XWINDOWS_FULLSCREEN;
    const auto [width, height] = mode.size;
    // Flipping needs a virtual screen of twice the height to hold both pages; if that is refused,
    // a plain one is tried.
    if (mode.pageFlip && set_gfx_mode(driver, width, height, width, 2 * height) == 0) return true;
    return set_gfx_mode(driver, width, height, 0, 0) == 0;
}

std::vector<uint32_t> BuildPixelTable(int depth) {
    if (depth == 8) {
        PALETTE palette;
        // With 8 bits makecol_depth searches the current palette, so this comes before the table
        // is filled. For the other depths the channel order comes from the open mode, so the
        // screen must be opened first.
        generate_332_palette(palette);
        set_palette(palette);
    }
    std::vector<uint32_t> pixelOf(kColorCount);
    for (int color = 0; color < kColorCount; ++color) {
        const PalColor bytes = Rgb565ToBytes(static_cast<Rgb565>(color));
        pixelOf[color] = makecol_depth(depth, bytes.red, bytes.green, bytes.blue);
    }
    return pixelOf;
}

std::array<Bitmap, 2> CreateFlipPages(Vec2i size) {
    std::array<Bitmap, 2> pages;
    // Gives both pages or none, so Present need test only the hidden one.
    for (Bitmap& page : {std::ref(pages[1]), std::ref(pages[0])}) {
        page.reset(create_video_bitmap(size.x, size.y));
        if (!page) return {};
        // Present fills just the middle when the page is small; the border must not show what the
        // memory held before.
        clear_bitmap(page.get());
    }
    return pages;
}

// The middle of the page, as much of it as the screen has room for.
void MapCentered(std::vector<int>& map, int pageLength, int screenLength) {
    map.resize(std::min(pageLength, screenLength));
    // A page of 400 on a screen of 320 gives 40 to 359. The shift rounds down before the sign
    // turns, so 321 on 320 starts at 1. A smaller page starts at 0 and is shown whole.
    std::iota(map.begin(), map.end(), std::max(0, -((screenLength - pageLength) >> 1)));
}

// A 32-bit screen matches the two ends and rounds in between; the others cut into equal parts.
void MapStretched(std::vector<int>& map, int pageLength, int screenLength) {
    map.resize(screenLength);
    const int last = screenLength - 1;
    for (int i = 0; i <= last; ++i) {
        // Four page pixels on six: a 32-bit screen takes 0 1 1 2 2 3, the others 0 0 1 2 2 3.
        // Adding half the divisor is what rounds.
        map[i] = currentMode.depth == 32 ? IntDivide(2 * i * (pageLength - 1) + last, 2 * last)
                                         : i * pageLength / screenLength;
    }
}

template <size_t PixelBytes>
void ConvertRows(const Page& page) {
    const uint32_t* pixelOf = display->pixelOf.data();
    const int* columns = display->columns.data();
    const size_t width = display->columns.size();
    uint8_t** line = display->picture->line;
    // Matches no row, so the first line is always converted and line[-1] is read only once there
    // is a line above.
    int previousRow = -1;
    for (const int row : display->rows) {
        uint8_t* out = *line;
        if (row == previousRow) {
            std::memcpy(out, line[-1], width * PixelBytes);
        } else {
            const Rgb565* in = page.Row(row);
            for (size_t x = 0; x < width; ++x) {
                std::memcpy(out + x * PixelBytes, pixelOf + in[columns[x]], PixelBytes);
            }
        }
        previousRow = row;
        ++line;
    }
}

void Present(const Page& page, void (*map)(std::vector<int>&, int, int)) {
    if (!display) return;
    // The maps are rebuilt on each call, so pages may differ in size from one to the next.
    map(display->columns, page.width, currentMode.size.x);
    map(display->rows, page.height, currentMode.size.y);
    switch (currentMode.depth) {
        case 8: ConvertRows<1>(page); break;
        case 24: ConvertRows<3>(page); break;
        case 32: ConvertRows<4>(page); break;
        default: ConvertRows<2>(page); break;
    }

    auto& [hidden, shown] = display->flipPages;
    const int width = static_cast<int>(display->columns.size());
    const int height = static_cast<int>(display->rows.size());
    blit(display->picture.get(), hidden ? hidden.get() : screen, 0, 0,
         (currentMode.size.x - width) / 2, (currentMode.size.y - height) / 2, width, height);
    if (hidden) {
        show_video_bitmap(hidden.get());
        // The page now on the screen must not be drawn on, so the two change roles.
        hidden.swap(shown);
    }
}

}  // namespace

bool GfxSetMode(const VideoMode& mode) {
    // The old bitmaps go first: Allegro wants video bitmaps destroyed before the mode changes.
    display.reset();
    Bitmap picture;
    if (IsPossible(mode) && OpenScreen(mode)) {
        // create_bitmap takes the depth that OpenScreen has set, which is the pixel size that
        // ConvertRows writes.
        picture.reset(create_bitmap(mode.size.x, mode.size.y));
    }
    if (!picture) {
        ErrSetInitCode(InitError::VideoMode);
        return false;
    }
    currentMode = mode;
    display = std::make_unique<Display>();
    display->picture = std::move(picture);
    display->pixelOf = BuildPixelTable(mode.depth);
    if (mode.pageFlip) display->flipPages = CreateFlipPages(mode.size);
    return true;
}

void GfxSetTextMode() {
    if (!display) return;
    display.reset();
    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
}

const VideoMode& GfxCurrentMode() { return currentMode; }

// system_driver is null until Allegro is set up, and the desktop cannot be asked before that.
int GfxDesktopDepth() { return system_driver ? desktop_color_depth() : 0; }

void VBufPresentCentered(const Page& page) { Present(page, MapCentered); }

void VBufPresentStretched(const Page& page) { Present(page, MapStretched); }

void GfxWaitRetrace() {
    if (display) vsync();
}

bool GfxSavePcx(const Page& page, std::string_view path) {
    if (!system_driver) return false;
    const Bitmap picture(create_bitmap_ex(24, page.width, page.height));
    if (!picture) return false;
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            const PalColor color = Rgb565ToBytes(page.Row(y)[x]);
            // The scale tables stretch 5 and 6 bits to the full range, so 31 and 63 both become
            // 255. makecol24 fits this picture whatever depth the screen has.
            putpixel(picture.get(), x, y,
                     makecol24(_rgb_scale_5[color.red >> 3], _rgb_scale_6[color.green >> 2],
                               _rgb_scale_5[color.blue >> 3]));
        }
    }
    return save_pcx(PathResolve(path).c_str(), picture.get(), nullptr) == 0;
}
