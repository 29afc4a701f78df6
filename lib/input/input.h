// Keyboard and pads merged into one stream of input codes, through a table that can make any key
// or button stand for any other. A code held on both at once gives one press and one release.
#pragma once

#include <array>

#include "lib/input/codes.h"

// For each input code as it comes from its device, the one it stands for.
using InputRemap = std::array<int, kInputCodeCount>;

InputRemap InputIdentityRemap();

// Becomes the client of the keyboard and the pads; false when either has one already.
bool InputInit();
bool InputReinit();
void InputShutdown();

void InputSetRemap(const InputRemap& table);

// Takes the held codes from the devices afresh, without making events.
void InputResyncState();
bool InputIsHeld(int inputCode);

// The oldest input code, with kInputRelease added for a release; 0 when there is none.
int InputGetEvent();
void InputFlush();

// Forgets what was pressed so far, on every device: no stale key reaches a screen that opens.
void InputFlushAll();

// From a device's event to an input event. No key, and kNoPadCode, give kNoInput.
int InputCodeFromKey(int keyEvent);
int InputCodeFromPad(int padEvent);
