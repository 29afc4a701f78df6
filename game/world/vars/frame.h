// The pages that frames are drawn into, their pacing, and the debugging switches.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/world/palette_registry.h"
#include "lib/anim/draw_list.h"
#include "lib/base/clipboard.h"
#include "lib/gfx/font.h"
#include "lib/gfx/page.h"

// Besides these, a skip mode is the number of frames skipped after each one drawn.
constexpr int kSkipAutomatic = -1;
constexpr int kSkipAll = 2000;

struct FrameVars {
    std::unique_ptr<Page> screenPage;  // 320x240
    std::unique_ptr<Page> hiresPage;   // 640x480; only with doubleres
    DrawList spriteLayer;
    PalRegistry palGroups;
    std::shared_ptr<Font> font4x6, font6x9;

    int frameCount = 0;  // stands still while paused
    bool paused = false;
    int skipMode = kSkipAutomatic;
    int skipCounter = 0;
    bool skipDraw = false;
    bool speedUp = false;
    int vretrace = 0;
    bool sndSuppress = false;
    bool barsDisplay = true;
    bool screenshotPending = false;
    bool windowActive = true;
};

enum class ClsnDisplay { Off, Outlines, Filled };

struct DebugVars {
    bool debugMode = false;
    bool allowDebugMode = false;
    bool allowDebugKeys = false;
    std::string startStage;

    int debugSlot = 0;  // the player that the debug display describes; 0 none
    ClsnDisplay clsnDisplay = ClsnDisplay::Off;
    bool resetRoundRequest = false;
    bool reloadMatchRequest = false;
    Clipboard messageClipboard{kClipboardWidth, 8};

    // In timer interrupts.
    int bgLoadTime = 0;
    std::array<int, 4> playerLoadTime{};
    int totalLoadTime = 0;
    int bgPalGroupCount = 0;
};
