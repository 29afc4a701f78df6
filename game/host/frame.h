// The frame that every screen runs: music, input, tick, draw, wait, present, skip.
#pragma once

#include <functional>

#include "game/host/display.h"
#include "lib/input/codes.h"
#include "lib/input/key_set.h"

// Everything but the fight itself runs at this speed.
constexpr int kScreenTicksPerSecond = 60;

// At most one event of each kind. Once the user has closed the window, every frame brings Esc, so
// that each screen on the way out leaves as it ordinarily does.
struct FrameInput {
    int key = 0;     // a scan code, with kDeviceRelease for a release; 0 for none
    int pad = 0;     // a pad code, likewise
    MenuPress menu;  // what the players' key sets make of the next input code

    bool AnyPress() const { return DeviceEventIsPress(key) || DeviceEventIsPress(pad); }
};

// How a screen opens: at its speed, with no stale input, its page selected and black.
void FrameOpenScreen(Detail detail);

// Runs frames, with the system music, F12 and Alt+Enter, until `tick` returns false or the window
// is closed; the last frame is still shown. `draw` is left out of skipped frames, and finds the
// global palette effect committed. Frame skipping is reset before and after. A tick may run another
// screen.
void FrameRun(const std::function<bool(const FrameInput&)>& tick,
              const std::function<void()>& draw);

// The two ends of a frame, for the fight, which has its own middle.
//
// Takes a key and a pad event and handles Alt+Enter. The input codes stay queued for the caller.
FrameInput FrameReadDevices();

// Waits for the clock and the retrace as configured, presents, saves the global palette effect and
// decides on skipping. With pauseondefocus this is where the game waits for the focus.
void FrameFinish();
