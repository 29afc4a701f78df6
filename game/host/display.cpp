/*
 * Picks the page to draw into, shows it and paces the drawing. A screen selects its page and
 * draws, and DisplayPresent filters a small page onto the large one if there is one.
 * DisplayUpdateSkip then sets skipDraw, which makes the next DisplayPresent return at once.
 */
#include "game/host/display.h"

#include <filesystem>

#include "game/world/game_vars.h"
#include "lib/gfx/filters.h"
#include "lib/gfx/video.h"
#include "lib/input/timer.h"
#include "platform/path.h"

namespace {

constexpr int kMostSkippedInARow = 4;

// For doubleres 1 to 4.
constexpr void (*kFilters[])(const Page&, Page&) = {GfxFilterEdge, GfxFilterBlend,
                                                    GfxFilterScanline, GfxFilterPixelDouble};

int skippedInARow = 0;
int nextScreenshot = 0;

const Page& ShownPage() { return game->hiresPage ? *game->hiresPage : *game->screenPage; }

bool SkipToCatchUp() {
    if (TimerIsBehind() && !game->speedUp && skippedInARow < kMostSkippedInARow) {
        ++skippedInARow;
        return true;
    }
    // After four skips in a row the fifth frame is drawn, however late it is, and the timer is
    // resynced so that the remaining lag is dropped.
    if (skippedInARow == kMostSkippedInARow) TimerResync();
    skippedInARow = 0;
    return false;
}

// Also by a folder, or a link that leads nowhere.
bool NameIsTaken(const std::string& name) {
    // Asks about the link itself, not its target, and takes an error code so that a failed lookup
    // does not throw.
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(PathResolve(name), error));
}

}  // namespace

void DisplaySelectPage(Detail detail) {
    const bool large = detail == Detail::Fine && game->doubleRes == kDoubleResSprites;
    VBufSelect(large ? *game->hiresPage : *game->screenPage);
}

int DisplayScale() { return &VBufCurrent() == game->hiresPage.get() ? 2 : 1; }

void DisplayPresent() {
    if (game->skipDraw) return;
    if (game->hiresPage && DisplayScale() == 1) {
        // A doubleres of 2 picks the second filter, GfxFilterBlend.
        kFilters[game->doubleRes - 1](*game->screenPage, *game->hiresPage);
    }
    if (game->stretch) {
        VBufPresentStretched(ShownPage());
    } else {
        VBufPresentCentered(ShownPage());
    }
}

void DisplayUpdateSkip() {
    if (game->skipMode == kSkipAutomatic) {
        // A fixed skipMode of 2 draws one frame in three: the counter runs 1, 2, 0, and only 0 is
        // drawn. A skipMode of 0 draws every frame.
        game->skipCounter = SkipToCatchUp() ? 1 : 0;
    } else if (++game->skipCounter > game->skipMode) {
        game->skipCounter = 0;
    }
    game->skipDraw = game->skipCounter != 0;
}

void DisplayResetSkip() {
    game->skipCounter = 0;
    game->skipDraw = false;
    TimerResync();
}

void DisplayScreenshot() {
    std::string name;
    do {
        // The counter outlives the call, so the next search starts after the last number tried.
        name = Format("zarvo%i.pcx", nextScreenshot++);
    } while (NameIsTaken(name));
    GfxSavePcx(ShownPage(), name);
}
