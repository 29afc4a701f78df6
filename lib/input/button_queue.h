// A player's button presses and releases on their way to command recognition, in terms of forward
// and back. An event is a Button with the marks below added.
#pragma once

#include "lib/input/input_queue.h"
#include "lib/input/key_set.h"

constexpr int kBtnNumberMask = 0x0F;
constexpr int kBtnRelease = 0x10;
constexpr int kBtnSynthetic = 0x20;  // made by the queue itself, not by a device

struct BtnQueue {
    EventRing<30> ring;
    std::array<bool, kBtnSpare + 1> held{};  // by Button, as far as the queued events tell
    bool locked = false;                     // nothing is queued and `held` stays
    bool facingReversed = false;             // the player faces left, so right means back
};

// Queues the button that the key set has for the input event, if any.
void BtnFeedInputCode(const KeySet& keys, BtnQueue& queue, int inputEvent);

// Takes an event that is already in terms of forward and back.
void BtnPush(BtnQueue& queue, int event);

// The oldest event, 0 when there is none.
int BtnPop(BtnQueue& queue);

// A held direction is released and pressed again under its new meaning.
void BtnSetFacing(BtnQueue& queue, bool reversed);

// Queues what it takes to make the held buttons agree with the devices.
void BtnSyncHeld(BtnQueue& queue, const KeySet& keys);

// Forgets the held buttons without an event.
void BtnClearHeld(BtnQueue& queue);
void BtnReleaseAll(BtnQueue& queue);
