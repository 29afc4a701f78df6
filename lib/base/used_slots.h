// Which slots of a pool of records are in use, in slot order, so that going over them costs what is
// in use and not what the pool could hold. A record taken gets the lowest free slot.
#pragma once

#include <iterator>
#include <vector>

#include "lib/base/slot_table.h"

class UsedSlots {
public:
    UsedSlots() = default;
    explicit UsedSlots(int capacity) : slots_(capacity) {}

    int Count() const { return count_; }
    int Capacity() const { return static_cast<int>(slots_.size()); }

    // kNoSlot when every slot is in use.
    int Take();
    void Release(int slot);
    void Clear() { count_ = 0; }

    // The lowest used slot above `slot`, or kNoSlot. `index` is where `slot` stood in the list the
    // last time; when nothing moved it, the step costs nothing.
    int After(int slot, int& index) const;

private:
    std::vector<int> slots_;  // the first `count_` rising; sized once, so that nothing allocates
    int count_ = 0;
};

// A range-for over the records whose slots are in use, lowest first. Its body may release any
// record and take others; one taken below the record it is at is not visited.
template <class Records>
class UsedRecords {
    struct Iterator {
        const UsedRecords* walk;
        int index;
        int slot;

        auto& operator*() const { return (*walk->records_)[slot]; }
        void operator++() { slot = walk->slots_->After(slot, index); }
        bool operator==(std::default_sentinel_t /*end*/) const { return slot == kNoSlot; }
    };

public:
    UsedRecords(Records& records, const UsedSlots& slots) : records_(&records), slots_(&slots) {}

    Iterator begin() const {
        int index = 0;
        return {this, index, slots_->After(kNoSlot, index)};
    }
    std::default_sentinel_t end() const { return {}; }

private:
    Records* records_;
    const UsedSlots* slots_;
};
