/*
 * Runs the frame loop of the screens and offers its two ends to a caller with a middle of its own.
 * FrameRun reads the devices, calls the tick, draws unless the frame is skipped and leaves the
 * rest to FrameFinish. Whether a frame is drawn was thus settled at the end of the one before.
 */
#include "game/host/frame.h"

#include "game/audio/bgm.h"
#include "game/host/controls.h"
#include "game/host/window.h"
#include "game/world/game_vars.h"
#include "lib/gfx/palette.h"
#include "lib/gfx/primitives.h"
#include "lib/gfx/video.h"
#include "lib/input/input.h"
#include "lib/input/keyboard.h"
#include "lib/input/pad.h"
#include "lib/input/timer.h"

namespace {

// One frame runs without the focus before the game waits, so that the music is paused first.
void FollowFocus() {
    if (game->pauseOnDefocus && !game->windowActive) {
        WindowWaitForFocus();
        // Without this the time spent waiting would count as lag, and frames would be skipped to
        // make up for it.
        TimerResync();
    }
    game->windowActive = WindowHasFocus();
}

}  // namespace

void FrameOpenScreen(Detail detail) {
    TimerSetSpeed(kScreenTicksPerSecond);
    InputFlushAll();
    DisplaySelectPage(detail);
    VBufClear(kBlack);
}

void FrameRun(const std::function<bool(const FrameInput&)>& tick,
              const std::function<void()>& draw) {
    DisplayResetSkip();
    for (bool running = true; running;) {
        BgmTick(game->systemBgm);
        // Read before the tick, so that a close request arriving during a tick that wants to go on
        // gets one more frame, in which the tick sees Esc.
        const bool closing = WindowCloseRequested();
        FrameInput input = FrameReadDevices();
        if (!closing) input.menu = BtnMenuMask(InputGetEvent(), kDefaultKeySets);

        running = tick(input) && !closing;
        if (!game->skipDraw) {
            PalGlobalCommit();
            draw();
        }
        FrameFinish();
        // Comes after FrameFinish, when a drawn small page has already been filtered onto the page
        // that is saved.
        if (input.key == kKeyF12) DisplayScreenshot();
    }
    DisplayResetSkip();
}

FrameInput FrameReadDevices() {
    if (WindowCloseRequested()) return {.key = kKeyEsc};
    PadPoll();
    FrameInput input{.key = KbGetEvent(), .pad = PadGetEvent()};
    // May set the key to 0, so that the Enter of Alt+Enter does not reach the tick.
    GfxCheckAltEnter(input.key);
    return input;
}

void FrameFinish() {
    if (!game->speedUp) TimerWaitFrame();
    if (!game->skipDraw) {
        if (game->vretrace) GfxWaitRetrace();
        DisplayPresent();
        PalGlobalSave();
    }
    DisplayUpdateSkip();
    FollowFocus();
}
