// The bookkeeping behind Array: which slots are used, under which keys, and which is taken next.
#pragma once

#include <cstddef>
#include <vector>

#include "lib/base/slot_bits.h"

class SlotTable {
public:
    int Used() const { return used_; }
    int Capacity() const { return static_cast<int>(slots_.size()); }
    bool IsUsed(int slot) const { return usedSlots_.Contains(slot); }
    int Key1(int slot) const { return slots_[slot].key1; }
    int Key2(int slot) const { return slots_[slot].key2; }

    // The lowest used slot above this one.
    int UsedAfter(int slot) const { return usedSlots_.LowestFrom(slot + 1); }

    int Find(int key1, int key2) const;
    int Take(int key1, int key2);
    void Release(int slot);
    void Clear();
    void Grow(int capacity);

private:
    struct Slot {
        int key1 = 0;
        int key2 = 0;
        int previous = kNoSlot;
        int next = kNoSlot;
    };

    // The used slots whose keys hash alike, in slot order.
    struct Chain {
        int first = kNoSlot;
        int last = kNoSlot;
    };

    // The lowest gap inside the used run, else the slot just below it, else the one just above.
    // Slot order is update and drawing order, so the game's look depends on this.
    int NextFree() const;

    size_t ChainIndex(int key1, int key2) const;
    size_t ChainIndex(int slot) const { return ChainIndex(slots_[slot].key1, slots_[slot].key2); }
    int ChainPrevious(const Chain& chain, int slot) const;
    void Link(int slot);
    void Unlink(int slot);

    std::vector<Slot> slots_;
    SlotBits usedSlots_;
    SlotBits freeSlots_;
    std::vector<Chain> chains_;  // a power of two
    int used_ = 0;
    int lowest_ = 0;
    int highest_ = -1;
};
