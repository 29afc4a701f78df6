// Which slots of a pool of records are in use, so that going over them costs what is in use and
// not what the pool could hold. A record taken gets the lowest free slot.
#pragma once

#include <iterator>

#include "lib/base/slot_bits.h"

class UsedSlots {
public:
    UsedSlots() = default;
    explicit UsedSlots(int capacity);

    int Count() const { return count_; }
    int Capacity() const { return used_.Capacity(); }

    // kNoSlot when every slot is in use.
    int Take();
    void Release(int slot);
    void Clear();

    // The lowest used slot above `slot`, or kNoSlot.
    int After(int slot) const { return used_.LowestFrom(slot + 1); }

private:
    SlotBits used_;
    SlotBits free_;
    int count_ = 0;
};

// A range-for over the records whose slots are in use, lowest first. Its body may release any
// record and take others; one taken below the record it is at is not visited.
template <class Records>
class UsedRecords {
    struct Iterator {
        const UsedRecords* walk;
        int slot;

        auto& operator*() const { return (*walk->records_)[slot]; }
        void operator++() { slot = walk->slots_->After(slot); }
        bool operator==(std::default_sentinel_t /*end*/) const { return slot == kNoSlot; }
    };

public:
    UsedRecords(Records& records, const UsedSlots& slots) : records_(&records), slots_(&slots) {}

    Iterator begin() const { return {this, slots_->After(kNoSlot)}; }
    std::default_sentinel_t end() const { return {}; }

private:
    Records* records_;
    const UsedSlots* slots_;
};
