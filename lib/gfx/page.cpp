/*
 * Keeps the page being drawn on and its clip, shared by the whole program. VBufSelect comes first:
 * it resets the clip to the full page, and setting a clip without a page fails the assertion.
 */
#include "lib/gfx/page.h"

#include <algorithm>

#include "lib/base/fatal.h"

namespace {

Page* currentPage = nullptr;
VBufClipRect currentClip;

}  // namespace

Page::Page(int pageWidth, int pageHeight) : width(pageWidth), height(pageHeight) {
    ZARVO_ASSERT(width > 0 && width <= kMaxPageWidth && height > 0);
    pixels.resize(static_cast<size_t>(width) * height);
}

Page::~Page() {
    // Otherwise VBufCurrent would hand out a destroyed page instead of asserting.
    if (currentPage == this) currentPage = nullptr;
}

void VBufSelect(Page& page) {
    currentPage = &page;
    VBufSetClip(0, 0, page.width - 1, page.height - 1);
}

Page& VBufCurrent() {
    ZARVO_ASSERT(currentPage);
    return *currentPage;
}

void VBufSetClip(int x1, int y1, int x2, int y2) {
    const Page& page = VBufCurrent();
    currentClip = VBufIntersect({0, 0, page.width - 1, page.height - 1}, x1, y1, x2, y2);
}

VBufClipRect VBufSaveClip() { return currentClip; }

void VBufRestoreClip(const VBufClipRect& clip) { VBufSetClip(clip.x1, clip.y1, clip.x2, clip.y2); }

// Takes the corners in either order. Without overlap a lower bound exceeds its upper one: columns
// 5-9 in a clip of 20-30 give 20 to 9.
VBufClipRect VBufIntersect(const VBufClipRect& clip, int x1, int y1, int x2, int y2) {
    return {std::max(std::min(x1, x2), clip.x1), std::max(std::min(y1, y2), clip.y1),
            std::min(std::max(x1, x2), clip.x2), std::min(std::max(y1, y2), clip.y2)};
}
