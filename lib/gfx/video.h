// The window or full screen that finished pages are shown on. Main thread only.
#pragma once

#include <string_view>

#include "lib/base/numeric.h"
#include "lib/gfx/page.h"

struct VideoMode {
    int driver = 0;  // see platform/video_drivers.h
    Vec2i size;
    int depth = 0;
    bool pageFlip = false;  // draw on a hidden page, then show it; left off if it cannot be had
};

// Failure sets the start-up error code and leaves no mode.
bool GfxSetMode(const VideoMode& mode);
void GfxSetTextMode();

// The mode last asked for successfully.
const VideoMode& GfxCurrentMode();

// 0 when it cannot be told.
int GfxDesktopDepth();

// Without a mode these do nothing. A page larger than the screen loses its edges.
void VBufPresentCentered(const Page& page);
void VBufPresentStretched(const Page& page);
void GfxWaitRetrace();

// As a true-colour picture.
bool GfxSavePcx(const Page& page, std::string_view path);
