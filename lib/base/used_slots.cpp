#include "lib/base/used_slots.h"

#include <algorithm>

#include "lib/base/fatal.h"

int UsedSlots::Take() {
    if (count_ == Capacity()) return kNoSlot;
    // Below the lowest free slot, each used one stands at its own place in the list.
    int low = 0;
    int high = count_;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (slots_[middle] == middle) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    std::shift_right(slots_.begin() + low, slots_.begin() + count_ + 1, 1);
    slots_[low] = low;
    ++count_;
    return low;
}

void UsedSlots::Release(int slot) {
    const auto end = slots_.begin() + count_;
    const auto found = std::lower_bound(slots_.begin(), end, slot);
    ZARVO_ASSERT(found != end && *found == slot);
    std::shift_left(found, end, 1);
    --count_;
}

int UsedSlots::After(int slot, int& index) const {
    if (index < count_ && slots_[index] == slot) {
        ++index;
    } else {
        index = static_cast<int>(std::upper_bound(slots_.begin(), slots_.begin() + count_, slot) -
                                 slots_.begin());
    }
    return index < count_ ? slots_[index] : kNoSlot;
}
