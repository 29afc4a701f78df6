/*
 * Shuts the program down, either in full or just enough for a fatal exit. The full way reports the
 * load times, stops both music slots, and then runs named steps that free the game data, the game
 * variables and at last the devices. Everything that reads the shared game variables here has to
 * come before the step that frees them. The short way logs nothing and leaves the game data as it
 * is.
 */
#include "game/app/shutdown.h"

#include "game/audio/bgm.h"
#include "game/audio/cd_player.h"
#include "game/audio/plugin_host.h"
#include "game/host/window.h"
#include "game/hud/fight_file.h"
#include "game/roster/char_cache.h"
#include "game/roster/precache.h"
#include "game/screens/system_file.h"
#include "game/world/game_vars.h"
#include "lib/base/log.h"
#include "lib/base/version.h"
#include "lib/gfx/library.h"
#include "lib/gfx/video.h"
#include "lib/input/input.h"
#include "lib/input/keyboard.h"
#include "lib/input/pad.h"
#include "lib/input/timer.h"
#include "lib/sound/sound.h"

namespace {

// A plain function pointer, so a step cannot capture anything and has to find its state in
// globals.
struct Step {
    std::string_view announcement;
    void (*run)();
};

// One line of the log.
void RunSteps(std::initializer_list<Step> steps) {
    for (const Step& step : steps) {
        // Logged before the step runs, so if a step hangs or crashes, the log ends with its name.
        LogWrite(step.announcement);
        step.run();
    }
    LogPrintf("OK\n");
}

// For example, 90 interrupts at a timerRate of 180 are 500 ms. The 1000.0 keeps the division from
// dropping fractions.
double Milliseconds(int interrupts) { return interrupts * 1000.0 / timerRate; }

void ReportLoadTimes() {
    ConsolePrintf("Z.A.R.V.O test ver %i.%02i.%02i\n", kEngineVersion.year, kEngineVersion.month,
                  kEngineVersion.day);
    ConsolePrintf("BG load time: %.1f ms\nPlayer load time: %.1f ms, %.1f ms\n",
                  Milliseconds(game->bgLoadTime), Milliseconds(game->playerLoadTime[0]),
                  Milliseconds(game->playerLoadTime[1]));
    ConsolePrintf("Total load time: %.1f ms\n", Milliseconds(game->totalLoadTime));
    ConsolePrintf("Pal groups in background: %i\n\n", game->bgPalGroupCount);
}

void ClearCache() {
    PrecacheAbandon();
    CharCacheFreeAll();
}

void FreeCharacterInfo() {
    game->charList.clear();
    game->stageList.clear();
}

void FreeSelectData() { game->selectCells.clear(); }

}  // namespace

void GameShutdown() {
    GfxSetTextMode();
    ReportLoadTimes();
    // Both slots live in the game variables, and stopping them calls into the music devices, so
    // this comes before either is released.
    BgmStop(game->matchBgm);
    BgmStopSystem();

    RunSteps({{"Clearing player cache...", ClearCache}});
    RunSteps({{"Freeing character info...", FreeCharacterInfo}});
    // The flag is itself a game variable, so it must be read before GameFreeVars.
    if (!game->quickVS) RunSteps({{"Freeing select screen...", FreeSelectData}});
    RunSteps({{"Freeing fight data...", FightDataFree}});
    RunSteps({{"Freeing system data...", SystemFree}});
    RunSteps({{"Freeing game variables...", GameFreeVars}});
    RunSteps({{"Deinitializing input...", InputShutdown},
              {"pad...", PadRemove},
              {"keyboard...", KbRemove}});
    RunSteps({{"Removing callbacks...", GameRemoveSwitchCallbacks}});
    RunSteps({{"Deintializing timer...", TimerRemove}});
    RunSteps({{"Deinitializing graphics...", GfxSetTextMode}});
    // The CD and plug-in players both hold streams of the sound library, so they let go of them
    // before SndRemove.
    RunSteps({{"Deinitializing CDA...", CdClose},
              {"MP3...", PluginMusicShutdown},
              {"sound...", SndRemove}});
    LibraryExit();
}

void GameReleaseDevices() {
    // These steps do without the game variables. CdClose and PluginMusicShutdown cope with never
    // having been started, since they check for, or reset, empty pointers.
    KbUnhook();
    GfxSetTextMode();
    CdClose();
    PluginMusicShutdown();
    SndRemove();
    GameRemoveSwitchCallbacks();
}
