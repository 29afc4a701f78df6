/*
 * Merges key and pad callbacks into one queue of input codes. A report passes through the remap
 * table, updates which devices hold the resulting code and may queue an event, which InputGetEvent
 * takes out. The table, the held codes and the queue are shared under inputLock; it is not
 * recursive, so a function that holds it must not call another that takes it.
 */
#include "lib/input/input.h"

#include <cstdint>
#include <mutex>
#include <numeric>

#include "lib/input/input_queue.h"
#include "lib/input/keyboard.h"
#include "lib/input/pad.h"

namespace {

enum Device : uint8_t { kKeyboard = 1, kPads = 2 };

// Keys arrive on the input thread, pad buttons on the main one.
std::mutex inputLock;
InputRemap remap = InputIdentityRemap();
// One slot more than there are codes, so a code mapped to kNoInput has a place, which InputIsHeld
// never reads.
std::array<uint8_t, kNoInput + 1> heldOn;  // Device bits
EventRing<256> events;

void Report(Device device, int deviceInputCode, bool pressed) {
    const std::lock_guard guard(inputLock);
    const int code = remap[deviceInputCode];
    uint8_t& devices = heldOn[code];
    const bool wasHeld = devices != 0;
    devices = pressed ? devices | device : devices & ~device;
    // For a code pressed on the keyboard, then on a pad, then let go in that order, `devices` goes
    // 1, 3, 2, 0: just the first and last steps make events.
    if (wasHeld != (devices != 0)) InputQueuePush(events, pressed ? code : code + kInputRelease);
}

void InputKeyCallback(int scanCode, bool pressed) { Report(kKeyboard, scanCode, pressed); }

void InputPadCallback(int padCode, bool pressed) {
    Report(kPads, kScanCodeCount + padCode, pressed);
}

void ClearClients() {
    KbClearClient();
    PadClearClient();
}

// In input codes 0x100 belongs to the pads' range, so a release needs another bit.
int ReleaseMark(int deviceEvent) { return deviceEvent & kDeviceRelease ? kInputRelease : 0; }

}  // namespace

InputRemap InputIdentityRemap() {
    InputRemap table;
    std::iota(table.begin(), table.end(), 0);
    return table;
}

bool InputInit() {
    if (!KbSetClient(InputKeyCallback) || !PadSetClient(InputPadCallback)) return false;
    InputFlush();
    InputResyncState();
    return true;
}

bool InputReinit() {
    // A device that has a client refuses another, so the old ones have to leave first.
    ClearClients();
    return InputInit();
}

void InputShutdown() {
    ClearClients();
    InputSetRemap(InputIdentityRemap());
    InputFlush();
}

void InputSetRemap(const InputRemap& table) {
    const std::lock_guard guard(inputLock);
    remap = table;
}

void InputResyncState() {
    const std::lock_guard guard(inputLock);
    heldOn = {};
    for (int scanCode = 1; scanCode < kScanCodeCount; ++scanCode) {
        if (kbHeld[scanCode]) heldOn[remap[scanCode]] |= kKeyboard;
    }
    for (int padCode = 1; padCode < kPadCodeCount; ++padCode) {
        if (PadIsHeld(padCode)) heldOn[remap[kScanCodeCount + padCode]] |= kPads;
    }
}

bool InputIsHeld(int inputCode) {
    const std::lock_guard guard(inputLock);
    return inputCode > 0 && inputCode < kInputCodeCount && heldOn[inputCode] != 0;
}

int InputGetEvent() {
    const std::lock_guard guard(inputLock);
    return InputQueuePop(events);
}

void InputFlush() {
    const std::lock_guard guard(inputLock);
    InputQueueClear(events);
}

void InputFlushAll() {
    KbFlush();
    PadPoll();
    PadFlush();
    InputResyncState();
    // Last, so that whatever the steps above reported through the callbacks is dropped too.
    InputFlush();
}

int InputCodeFromKey(int keyEvent) {
    const int scanCode = keyEvent & ~kDeviceRelease;
    return scanCode == 0 ? kNoInput : scanCode + ReleaseMark(keyEvent);
}

int InputCodeFromPad(int padEvent) {
    const int padCode = padEvent & ~kDeviceRelease;
    // kNoPadCode needs no test of its own: 256 + 128 is 384, which is kNoInput.
    return padCode == 0 ? 0 : kScanCodeCount + padCode + ReleaseMark(padEvent);
}
