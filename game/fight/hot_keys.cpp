/*
 * Handles the engine's keys for one fight frame in a fixed order: input codes are queued and
 * offered to the training menu, then the pressed key is tried for quitting, debugging, resuming
 * and screenshots. kbPauseToggle is the switch that these steps change. It is copied to
 * game->paused once, at the start, so a change made during the call shows there on the next call.
 */
#include "game/fight/hot_keys.h"

#include "game/fight/debug_keys.h"
#include "game/host/display.h"
#include "game/host/frame.h"
#include "game/hud/training_menu.h"
#include "game/world/game_vars.h"
#include "lib/input/input.h"
#include "lib/input/keyboard.h"

namespace {

bool steppingOneFrame = false;

void OfferToTrainingMenu(int event) {
    if (TrainingMenuKey(event)) kbPauseToggle = false;
}

void QueueInputCodes() {
    InputQueueClear(game->keyQueue);
    // Called once with 0 before the events, so the menu gets its turn even on a frame without
    // input.
    OfferToTrainingMenu(0);
    while (const int event = InputGetEvent()) {
        InputQueuePush(game->keyQueue, event);
        OfferToTrainingMenu(event);
    }
}

void CheckForQuit(const FrameInput& input) {
    if (input.key == kKeyEsc) game->quitRequested = true;
    if (game->demoMode && input.AnyPress() && input.key != kKeyScrollLock) {
        game->quitRequested = true;
        game->speedUp = false;
    }
}

// In training the keys belong to the menu, so only Scroll Lock ends the pause.
void CheckForResume(int key) {
    // Ends a single step: Scroll Lock clears the toggle on one frame, the next frame runs unpaused
    // and sets it again here, and the one after that is paused.
    if (std::exchange(steppingOneFrame, false)) kbPauseToggle = true;
    if (!game->paused || !DeviceEventIsPress(key) || key == kKeyF12) return;
    steppingOneFrame = key == kKeyScrollLock;
    if (steppingOneFrame || game->gameMode != GameMode::Training) kbPauseToggle = false;
}

// While paused, the shot waits for a frame that is drawn without the pause box.
void CheckForScreenshot(int key) {
    if (std::exchange(game->screenshotPending, false)) DisplayScreenshot();
    if (key != kKeyF12) return;
    if (!game->paused) return DisplayScreenshot();
    game->screenshotPending = true;
    DisplayResetSkip();
}

}  // namespace

void FightHotKeys() {
    game->paused = kbPauseToggle;
    const FrameInput input = FrameReadDevices();
    QueueInputCodes();
    CheckForQuit(input);
    FightDebugKeys(input.key);
    CheckForResume(input.key);
    CheckForScreenshot(input.key);
}
