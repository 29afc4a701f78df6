#include "lib/gfx/filters.h"

#include <cstring>

#include "lib/base/fatal.h"

namespace {

constexpr int Half(Rgb565 color) { return color >> 1 & 0x7BEF; }
constexpr int Quarter(Rgb565 color) { return color >> 2 & 0x39E7; }

// Each gives one corner of a pixel's 2x2 block from the two neighbours that touch it, or at the
// border of the page from the one that is there, or from none.
struct EdgeCorner {
    static int Of(Rgb565 pixel, Rgb565 beside, Rgb565 across) {
        return beside == across ? beside : pixel;
    }
    static int Of(Rgb565 pixel, Rgb565 /*neighbour*/) { return pixel; }
    static int Of(Rgb565 pixel) { return pixel; }
};

struct BlendCorner {
    static int Of(Rgb565 pixel, Rgb565 beside, Rgb565 across) {
        return Half(pixel) + Quarter(beside) + Quarter(across);
    }
    static int Of(Rgb565 pixel, Rgb565 neighbour) { return Of(pixel, neighbour, neighbour); }
    static int Of(Rgb565 pixel) { return 2 * Half(pixel); }
};

// The upper or the lower corners of a row. `across` is the row on that side, if there is one.
template <class Corner, class... Across>
void FilterHalfRow(Rgb565* out, int width, const Rgb565* row, const Across*... across) {
    const int last = width - 1;
    *out++ = Corner::Of(row[0], across[0]...);
    for (int x = 0; x < last; ++x) {
        *out++ = Corner::Of(row[x], row[x + 1], across[x]...);
        *out++ = Corner::Of(row[x + 1], row[x], across[x + 1]...);
    }
    *out = Corner::Of(row[last], across[last]...);
}

void CheckSizes(const Page& source, const Page& target) {
    ZARVO_ASSERT(target.width == 2 * source.width && target.height == 2 * source.height);
}

template <class Corner>
void FilterCorners(const Page& source, Page& target) {
    CheckSizes(source, target);
    const int width = source.width;
    const int last = source.height - 1;
    FilterHalfRow<Corner>(target.Row(0), width, source.Row(0));
    for (int y = 0; y < last; ++y) {
        FilterHalfRow<Corner>(target.Row(2 * y + 1), width, source.Row(y), source.Row(y + 1));
        FilterHalfRow<Corner>(target.Row(2 * y + 2), width, source.Row(y + 1), source.Row(y));
    }
    FilterHalfRow<Corner>(target.Row(2 * last + 1), width, source.Row(last));
}

}  // namespace

void GfxFilterEdge(const Page& source, Page& target) { FilterCorners<EdgeCorner>(source, target); }

void GfxFilterBlend(const Page& source, Page& target) {
    FilterCorners<BlendCorner>(source, target);
}

void GfxFilterScanline(const Page& source, Page& target) {
    CheckSizes(source, target);
    const int width = source.width;
    for (int y = 0; y < source.height; ++y) {
        const Rgb565* in = source.Row(y);
        Rgb565* out = target.Row(2 * y);
        for (int x = 0; x < width; ++x) out[2 * x] = out[2 * x + 1] = in[x];
    }
}

void GfxFilterPixelDouble(const Page& source, Page& target) {
    GfxFilterScanline(source, target);
    for (int y = 0; y < target.height; y += 2) {
        std::memcpy(target.Row(y + 1), target.Row(y), target.width * sizeof(Rgb565));
    }
}
