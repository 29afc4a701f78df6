#include "lib/gfx/primitives.h"

#include <climits>

#include "lib/gfx/blend.h"
#include "lib/gfx/page.h"
#include "lib/gfx/palette.h"
#include "lib/gfx/pixel_mix.h"

namespace {

template <class Mix>
void Fill(int x1, int y1, int x2, int y2, Rgb565 color, Mix mix) {
    Page& page = VBufCurrent();
    const VBufClipRect area = VBufIntersect(VBufSaveClip(), x1, y1, x2, y2);
    const int mapped = PalGlobalMapColor(color);
    for (int y = area.y1; y <= area.y2; ++y) {
        Rgb565* row = page.Row(y);
        for (ptrdiff_t x = area.x1; x <= area.x2; ++x) {
            row[x] = static_cast<Rgb565>(mix(int{row[x]}, mapped));
        }
    }
}

template <class Mix>
void Outline(int x1, int y1, int x2, int y2, Rgb565 color, Mix mix) {
    Fill(x1, y1, x2, y1, color, mix);
    Fill(x1, y2, x2, y2, color, mix);
    Fill(x1, y1, x1, y2, color, mix);
    Fill(x2, y1, x2, y2, color, mix);
}

}  // namespace

void VBufClear(Rgb565 color) { VBufFill(0, 0, INT_MAX, INT_MAX, color); }

void VBufInvertPixel(int x, int y) { Fill(x, y, x, y, kBlack, InvertMix{}); }

void VBufRect(int x1, int y1, int x2, int y2, Rgb565 color) {
    Outline(x1, y1, x2, y2, color, ReplaceMix{});
}

void VBufRectAdd(int x1, int y1, int x2, int y2, Rgb565 color) {
    Outline(x1, y1, x2, y2, color, AddMix{});
}

void VBufRectSub(int x1, int y1, int x2, int y2, Rgb565 color) {
    Outline(x1, y1, x2, y2, color, SubMix{});
}

void VBufFill(int x1, int y1, int x2, int y2, Rgb565 color) {
    Fill(x1, y1, x2, y2, color, ReplaceMix{});
}

void VBufFillAdd(int x1, int y1, int x2, int y2, Rgb565 color) {
    Fill(x1, y1, x2, y2, color, AddMix{});
}

void VBufFillAddHalf(int x1, int y1, int x2, int y2, Rgb565 color) {
    Fill(x1, y1, x2, y2, color, AlphaMix{kAlphaFull, kAlphaFull / 2});
}
