/*
 * Runs the select screen from opening its page to reporting the result. SelectScreenRun sets up
 * page, background and music around a session, and RunFrames gives the frame loop two callbacks,
 * one to advance the session and one to draw it. Choices in selectMemory outlast the visit until a
 * forget function clears them.
 */
#include "game/screens/select/select_screen.h"

#include "game/actors/explods.h"
#include "game/roster/precache.h"
#include "game/screens/drawing.h"
#include "game/screens/motif.h"
#include "game/screens/select/memory.h"
#include "game/screens/select/select_draw.h"
#include "game/screens/select/session.h"
#include "game/world/game_vars.h"
#include "lib/base/log.h"

namespace {

void RunFrames(SelectSession& session) {
    const PlayScreenFonts fonts;
    ExplodPoolClear(game->sysExplods);

    const auto tick = [&](const FrameInput& input) {
        // The session goes first, as its tick moves the fade whose brightness is set next.
        const bool goesOn = session.Tick(input);
        PalGlobalSetBrightness(session.Fade().Brightness());
        ExplodUpdateAll(game->sysExplods);
        return goesOn;
    };
    // As on the options screen, the background stands still while frames are skipped.
    FrameRun(tick, [&] {
        ScreenTickBackground(*motif.selectBG);
        SelectDraw(session);
    });
}

}  // namespace

bool SelectScreenRun(MenuChoice mode, int chooser) {
    // The session needs at least one character, so this returns before the screen mode, page or
    // game mode is touched.
    if (game->charList.empty()) {
        LogPrintf("The select file has no characters to choose from.\n");
        return false;
    }
    game->screenMode = ScreenMode::Select;
    ScreenOpen(Detail::Plain);  // clears the page on which the background is drawn
    DisplaySelectPage(Detail::Fine);
    const ScreenVisit visit("select screen");
    BGReset(*motif.selectBG);
    SelectSession session(mode, chooser);
    ScreenPlayMusic(motif.selectBgm);
    RunFrames(session);
    game->screenMode = ScreenMode::None;

    if (!session.Cancelled()) return true;
    // A cancelled session has not run HandOver, but its constructor has already set the game's
    // mode.
    if (!game->demoMode) ScreenPlaySound(motif.select.cancelSound);
    PrecacheWait();
    return false;
}

void SelectForgetCursors() {
    for (SelectMemory& memory : selectMemory) memory.cells = {};
}

void SelectForgetTeamMenus() {
    for (SelectMemory& memory : selectMemory) memory.shape.reset();
}
