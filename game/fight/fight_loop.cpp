/*
 * Repeats frames until the match is over, a quit is requested or a speed test has run out. Restart
 * requests raised during one pass are served at the top of the next, before the music and the
 * frame. A failed reload returns at once, while the other ways out pass through the cleanup at the
 * end.
 */
#include "game/fight/fight_loop.h"

#include "game/audio/bgm.h"
#include "game/fight/fight_frame.h"
#include "game/fight/hot_keys.h"
#include "game/fight/match.h"
#include "game/fight/round/round.h"
#include "game/host/display.h"
#include "game/host/frame.h"
#include "game/roster/precache.h"
#include "game/world/game_vars.h"
#include "lib/gfx/primitives.h"

namespace {

// False when the speed test has run its course.
bool ApplyTestSpeeds() {
    constexpr int kSpeedTestFrames = 10000;
    // stressTest is itself the skip mode to force; 0 and kSkipAutomatic force nothing.
    const bool stressTest = game->stressTest != 0 && game->stressTest != kSkipAutomatic;
    if (game->speedTest || stressTest) {
        game->skipMode = game->speedTest ? kSkipAll : game->stressTest;
        game->speedUp = true;
    }
    // Checked before each frame, so counts 0 to 9999 still run and 10000 ends the test.
    return !game->speedTest || game->frameCount < kSpeedTestFrames;
}

bool ServeRestartRequests() {
    // The exchange clears the request as it reads it, so each one is served once. Precaching is
    // abandoned before the round or match is set up again.
    if (std::exchange(game->resetRoundRequest, false)) {
        PrecacheAbandon();
        RoundStart();
    }
    if (std::exchange(game->reloadMatchRequest, false)) {
        PrecacheAbandon();
        return MatchReload();
    }
    return true;
}

void KeepMusicGoing() {
    BgmSlot& music = game->matchBgm;
    // Scene screens leave the music paused or playing as it was, but it still gets its tick.
    if (!GameInSceneScreen()) {
        const bool silenced = game->assertFlags.Has(GlobalFlag::NoMusic);
        if (silenced && !BgmIsPaused(music)) BgmPause(music);
        if (!silenced && BgmIsPaused(music)) BgmResume(music);
    }
    BgmTick(music);
}

}  // namespace

bool FightLoop(ScreenMode screenMode) {
    game->screenMode = screenMode;
    game->quitRequested = false;
    game->shakeX = game->shakeY = 0;
    DisplaySelectPage(Detail::Fine);
    VBufClear(kBlack);
    DisplayResetSkip();

    // matchOver is ignored on scene screens, because they run on the stage of a match that has
    // ended.
    do {
        if (!ApplyTestSpeeds()) break;
        if (!ServeRestartRequests()) return false;
        KeepMusicGoing();
        FightBeginFrame();
        FightHotKeys();
        if (FightRunFrame()) FrameFinish();
    } while ((GameInSceneScreen() || !game->matchOver) && !game->quitRequested);

    // After a normal end with a human side, precaching may go on beyond this loop.
    if (PrecacheIsRunning() && (game->quitRequested || game->humanSide == 0)) PrecacheAbandon();
    game->screenMode = ScreenMode::None;
    DisplayResetSkip();
    PalGlobalReset();
    return true;
}
