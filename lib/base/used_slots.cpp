#include "lib/base/used_slots.h"

#include "lib/base/fatal.h"

UsedSlots::UsedSlots(int capacity) : used_(capacity), free_(capacity) { free_.Fill(); }

int UsedSlots::Take() {
    const int slot = free_.LowestFrom(0);
    if (slot == kNoSlot) return kNoSlot;
    free_.Erase(slot);
    used_.Insert(slot);
    ++count_;
    return slot;
}

void UsedSlots::Release(int slot) {
    ZARVO_ASSERT(used_.Contains(slot));
    used_.Erase(slot);
    free_.Insert(slot);
    --count_;
}

void UsedSlots::Clear() {
    used_.Clear();
    free_.Fill();
    count_ = 0;
}
