// Up to four joysticks as pad codes: which are held, and a queue of presses and releases.
#pragma once

#include "lib/input/codes.h"

// Kind 0 is no pad and every other kind is autodetected. False when already installed, or when the
// first pad is missing or has no buttons.
bool PadInstall(int kind);
void PadRemove();
bool PadIsInstalled();

// Reads the pads. Their events are made here, not as they happen.
void PadPoll();
bool PadIsHeld(int padCode);

// There is one client: false when the place is taken. Removing the pads drops it.
bool PadSetClient(DeviceClient client);
void PadClearClient();

// The oldest pad code, with kDeviceRelease added for a release; 0 when there is none.
int PadGetEvent();
void PadFlush();
