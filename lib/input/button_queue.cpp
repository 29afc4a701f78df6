/*
 * Turns input codes into button events, with the facing applied, and keeps them in a ring until
 * they are popped. Events are added by BtnPush alone, which updates the ring and `held` together,
 * so while the queue is locked neither changes there.
 */
#include "lib/input/button_queue.h"

#include "lib/input/input.h"

namespace {

// From right and left on the screen to forward and back.
int Mirror(const BtnQueue& queue, int button) {
    if (!queue.facingReversed) return button;
    if (button == kBtnRight) return kBtnBack;
    return button == kBtnLeft ? kBtnForward : button;
}

}  // namespace

void BtnPush(BtnQueue& queue, int event) {
    const int button = event & kBtnNumberMask;
    // Keeps the index inside `held`, which ends at kBtnSpare.
    if (button == kBtnNone || button > kBtnSpare || queue.locked) return;
    InputQueuePush(queue.ring, event);
    queue.held[button] = !(event & kBtnRelease);
}

int BtnPop(BtnQueue& queue) { return InputQueuePop(queue.ring); }

void BtnFeedInputCode(const KeySet& keys, BtnQueue& queue, int inputEvent) {
    // The release mark is taken off for the lookup and added again in the queue's form, 0x1000
    // becoming 0x10.
    const int button = KeySetFindButton(keys, inputEvent & ~kInputRelease);
    BtnPush(queue, Mirror(queue, button) + (inputEvent & kInputRelease ? kBtnRelease : 0));
}

void BtnSetFacing(BtnQueue& queue, bool reversed) {
    if (queue.facingReversed == reversed) return;
    queue.facingReversed = reversed;

    const bool forward = queue.held[kBtnForward];
    // Both held or neither looks the same after a turn. With one held, its release goes first, so
    // the two are never down together.
    if (forward == queue.held[kBtnBack]) return;
    BtnPush(queue, (forward ? kBtnForward : kBtnBack) + kBtnRelease + kBtnSynthetic);
    BtnPush(queue, (forward ? kBtnBack : kBtnForward) + kBtnSynthetic);
}

void BtnSyncHeld(BtnQueue& queue, const KeySet& keys) {
    for (int entry = kBtnUp; entry <= kBtnSpare; ++entry) {
        const int button = Mirror(queue, entry);
        const bool down = InputIsHeld(keys[entry]);
        // Only differences are queued. An entry of kNoInput counts as up, since InputIsHeld
        // refuses that code.
        if (down != queue.held[button]) {
            BtnPush(queue, button + kBtnSynthetic + (down ? 0 : kBtnRelease));
        }
    }
}

void BtnClearHeld(BtnQueue& queue) { queue.held = {}; }

void BtnReleaseAll(BtnQueue& queue) {
    for (int entry = kBtnUp; entry <= kBtnSpare; ++entry) {
        const int button = Mirror(queue, entry);
        if (queue.held[button]) BtnPush(queue, button + kBtnRelease);
    }
}
