/*
 * Polls the joysticks and turns changes of their first stick and buttons into events. PadPoll
 * works out the state behind each pad code; Report compares it with padHeld and, on a change,
 * calls the client and queues the event. Apart from padHeld nothing here is atomic or locked, so
 * polling, installing and taking events belong on one thread.
 */
#include "lib/input/pad.h"

#include <allegro.h>

#include <algorithm>
#include <atomic>

#include "lib/input/input_queue.h"

namespace {

constexpr int kMostPads = kPadCodeCount / kPadCodesPerPad;
constexpr int kMostButtons = 16;

bool installed = false;
DeviceClient padClient = nullptr;
EventRing<256> events;

// The input thread reads this when the window gets the focus back.
std::array<std::atomic<bool>, kPadCodeCount> padHeld;

bool IsDown(const JOYSTICK_INFO& pad, int bit) {
    const JOYSTICK_AXIS_INFO* axes = pad.stick[0].axis;
    switch (bit) {
        case kPadUp: return axes[1].d1;
        case kPadDown: return axes[1].d2;
        case kPadLeft: return axes[0].d1;
        case kPadRight: return axes[0].d2;
        default:
            // The count is tested first, so buttons that the pad lacks read as up.
            return bit - kPadFirstButton < pad.num_buttons && pad.button[bit - kPadFirstButton].b;
    }
}

void Report(int padCode, bool pressed) {
    // The exchange stores the new state and gives back the old, so a button held over many polls
    // is reported once.
    if (padHeld[padCode].exchange(pressed) == pressed) return;
    if (padClient) padClient(padCode, pressed);
    InputQueuePush(events, pressed ? padCode : padCode + kDeviceRelease);
}

}  // namespace

bool PadInstall(int kind) {
    if (installed || kind == 0) return false;
    install_joystick(JOY_TYPE_AUTODETECT);
    installed = num_joysticks > 0 && joy[0].num_buttons > 0;
    if (!installed) remove_joystick();  // or the next attempt would not look again
    return installed;
}

void PadRemove() {
    if (!installed) return;
    // The client is dropped and the flags are cleared directly, so buttons still held produce no
    // release.
    PadClearClient();
    for (std::atomic<bool>& held : padHeld) held = false;
    PadFlush();
    remove_joystick();
    installed = false;
}

bool PadIsInstalled() { return installed; }

void PadPoll() {
    if (!installed) return;
    poll_joystick();
    for (int pad = 0; pad < std::min(num_joysticks, kMostPads); ++pad) {
        for (int bit = kPadUp; bit < kPadFirstButton + kMostButtons; ++bit) {
            Report(pad * kPadCodesPerPad + bit, IsDown(joy[pad], bit));
        }
    }
}

bool PadIsHeld(int padCode) { return padHeld[padCode]; }

bool PadSetClient(DeviceClient client) {
    if (padClient) return false;
    padClient = client;
    return true;
}

void PadClearClient() { padClient = nullptr; }

int PadGetEvent() { return InputQueuePop(events); }

void PadFlush() { InputQueueClear(events); }
