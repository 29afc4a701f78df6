// A set of slot numbers that finds its lowest member above a slot, or its highest below one, by
// looking at a word or two on each level.
#pragma once

#include <cstdint>
#include <vector>

constexpr int kNoSlot = -1;

// Level 0 has a bit per slot; each level above has a bit per word of the one below, set while that
// word has any bit set. 65536 slots take three levels, and no size takes more than six.
class SlotBits {
public:
    SlotBits() = default;
    explicit SlotBits(int capacity);

    int Capacity() const { return capacity_; }
    bool Contains(int slot) const;
    void Insert(int slot);
    void Erase(int slot);
    void Clear();
    void Fill();

    // Each kNoSlot when there is none.
    int LowestFrom(int slot) const;
    int HighestUpTo(int slot) const;

private:
    std::vector<std::vector<uint64_t>> levels_;  // sized once, so that nothing allocates
    int capacity_ = 0;
};
