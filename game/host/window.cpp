/*
 * Opens the display, toggles it between window and full screen, and tracks the focus and the close
 * button. The callbacks set atomic flags on another thread, and the game either polls these or
 * sleeps on them in WindowWaitForFocus. Mode changes go through SetMode, which also records
 * whether the screen is filled and so whether a loss of focus is believed.
 */
#include "game/host/window.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "game/host/display.h"
#include "game/world/game_vars.h"
#include "lib/base/log.h"
#include "lib/gfx/library.h"
#include "lib/gfx/video.h"
#include "lib/input/input.h"
#include "lib/input/keyboard.h"
#include "platform/video_drivers.h"

namespace {

constexpr int kBlitPageFlip = 1;

// The callbacks run on the game library's input thread.
std::mutex windowLock;
std::condition_variable windowChanged;
std::atomic<bool> hasFocus = true;
std::atomic<bool> closeRequested = false;
std::atomic<bool> fillsScreen = false;

// The lock is needed although the flag is atomic. Without it the flag could change between the
// waiter's check and its sleep, and the notification would be missed.
void Announce(std::atomic<bool>& flag) {
    const std::lock_guard guard(windowLock);
    flag = true;
    windowChanged.notify_all();
}

// A full screen holds on to the keyboard whatever X reports.
void GameOnSwitchOut() {
    if (fillsScreen) return;
    // Nobody is notified, since WindowWaitForFocus waits only for a flag to become true.
    hasFocus = false;
    KbUnhook();
}

// The keyboard is hooked and the input state resynced before the focus is announced, so a waiting
// game wakes with both done.
void GameOnSwitchIn() {
    KbRehook();
    InputResyncState();
    Announce(hasFocus);
}

void OnCloseButton() { Announce(closeRequested); }

constexpr WindowCallbacks kCallbacks{GameOnSwitchOut, GameOnSwitchIn, OnCloseButton};

bool SetMode(int driver) {
    // Set before the switch, so that a focus change during it is judged by the new mode.
    fillsScreen = !VideoDriverIsWindowed(driver);
    return GfxSetMode({.driver = driver,
                       .size = {game->screenWidth, game->screenHeight},
                       .depth = game->colorDepth,
                       .pageFlip = game->blitMode == kBlitPageFlip});
}

// The "safe" driver fills the screen too, but Alt+Enter takes it for a window.
bool CountsAsFullScreen(int driver) {
    return driver == kVideoDriverAccelerated || driver == kVideoDriverSoftware;
}

// Returns to the configured driver if that is of the other kind, else to a fixed counterpart. With
// kVideoDriverGdi configured, leaving full screen gives kVideoDriverGdi, and leaving the window
// gives kVideoDriverAccelerated.
int ToggledDriver(bool fromFullScreen) {
    if (CountsAsFullScreen(game->gfxDriver) != fromFullScreen) return game->gfxDriver;
    return fromFullScreen ? kVideoDriverWindow : kVideoDriverAccelerated;
}

bool GfxToggleFullscreen() {
    const bool fromFullScreen = CountsAsFullScreen(GfxCurrentMode().driver);
    const int driver = ToggledDriver(fromFullScreen);
    LogPrintf("Attempting to set graphics to %ix%ix%i mode 0x%X%s...", game->screenWidth,
              game->screenHeight, game->colorDepth, driver, fromFullScreen ? " (fullscreen)" : "");
    const bool switched = SetMode(driver);
    // A failed switch goes back to the configured driver.
    if (!switched) WindowOpen();
    LogPrintf("%s\n", switched ? "success" : "failed");
    return switched;
}

}  // namespace

bool WindowOpen() { return SetMode(game->gfxDriver); }

void GfxCheckAltEnter(int& keyEvent) {
    if (keyEvent != kKeyEnter || !KbAltHeld()) return;
    // After a successful switch the Enter is used up, so that a menu does not take it as a choice.
    // After a failed one it is passed on.
    if (GfxToggleFullscreen()) keyEvent = 0;
    DisplayResetSkip();
}

void GameInstallSwitchCallbacks() { LibraryWatchWindow(kCallbacks); }

void GameRemoveSwitchCallbacks() { LibraryUnwatchFocus(kCallbacks); }

bool WindowHasFocus() { return hasFocus; }

void WindowWaitForFocus() {
    std::unique_lock guard(windowLock);
    // A close request ends the wait as well, or a window closed without the focus would leave the
    // game asleep. If either flag is already set, there is no wait.
    windowChanged.wait(guard, [] { return hasFocus || closeRequested; });
}

bool WindowCloseRequested() { return closeRequested; }
