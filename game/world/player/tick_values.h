// What controllers set for one tick only. Outside hit pause, every update starts from these
// defaults.
#pragma once

#include "lib/gfx/blend.h"

// Added to the body's widths, against the screen edge and against other players.
struct TickWidth {
    int edgeFront = 0, edgeBack = 0;
    int playerFront = 0, playerBack = 0;
};

struct PlayerTickValues {
    bool screenBound = true;
    bool moveCameraX = true, moveCameraY = true;
    bool playerPush = true;
    TickWidth tickWidth;

    bool visible = true;
    int drawOffsetX = 0, drawOffsetY = 0;
    float drawScaleX = 1, drawScaleY = 1;
    bool angleDraw = false;
    TransKind transType = TransKind::Default;
    int transAlphaSrc = 256, transAlphaDest = 0;
};
