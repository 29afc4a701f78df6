// The keyboard as PC scan codes: which keys are held, and a queue of presses and releases.
// Keys arrive on the game library's input thread; everything here may be called from any.
#pragma once

#include <array>
#include <atomic>
#include <string_view>

#include "lib/input/codes.h"

extern std::array<std::atomic<bool>, kScanCodeCount> kbHeld;

// The Pause key flips this instead of making events.
extern std::atomic<bool> kbPauseToggle;

// Without auto-repeat, and with the lock lights off. False when already installed.
bool KbInstall();
void KbRemove();

// Takes a key code of the game library, with 0x80 added for a release.
void KbLowLevelCallback(int keyCode);

// While unhooked, keys are ignored. Rehooking queues what changed meanwhile. The client hears only
// of the releases, without which a fighter would walk on by itself.
void KbUnhook();
void KbRehook();

// There is one client: false when the place is taken. It does not hear of Alt+Enter, which is the
// window's.
bool KbSetClient(DeviceClient client);
void KbClearClient();

// The oldest scan code, with kDeviceRelease added for a release; 0 when there is none.
int KbGetEvent();
void KbFlush();

// What was held when the event last taken happened. A quick chord is over by the time it is read.
bool KbShiftHeld();
bool KbCtrlHeld();
bool KbAltHeld();

// By the low eight bits; empty for a key without a name.
std::string_view KbKeyName(int scanCode);
