// Pages are the memory that frames are drawn in. One is current at a time, and nothing is drawn
// outside its clip rectangle. Main thread only; no window is needed.
#pragma once

#include <cstddef>
#include <vector>

#include "lib/gfx/color.h"

constexpr int kMaxPageWidth = 4096;

struct Page {
    Page(int pageWidth, int pageHeight);  // black
    Page(const Page&) = default;
    ~Page();  // the current page leaves none behind

    Rgb565* Row(int y) { return pixels.data() + ptrdiff_t{y} * width; }
    const Rgb565* Row(int y) const { return pixels.data() + ptrdiff_t{y} * width; }

    const int width;
    const int height;
    std::vector<Rgb565> pixels;  // rows without gaps, the top one first
};

// All four bounds are inclusive. Empty when x2 < x1 or y2 < y1.
struct VBufClipRect {
    int x1 = 0;
    int y1 = 0;
    int x2 = -1;
    int y2 = -1;

    friend constexpr bool operator==(const VBufClipRect&, const VBufClipRect&) = default;
};

// Also opens the clip rectangle to the whole page.
void VBufSelect(Page& page);

// Fails an assertion when no page is selected, as does all drawing.
Page& VBufCurrent();

// The corners may come in any order. What lies outside the page is cut off.
void VBufSetClip(int x1, int y1, int x2, int y2);
VBufClipRect VBufSaveClip();
void VBufRestoreClip(const VBufClipRect& clip);

// What the clip rectangle leaves of the rectangle with these corners.
VBufClipRect VBufIntersect(const VBufClipRect& clip, int x1, int y1, int x2, int y2);
