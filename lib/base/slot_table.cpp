/*
 * Hands out slots and finds them again by a pair of keys. Used and free slots are kept as two
 * complementary bit sets, and each used slot is linked by index into a hash chain. Taking and
 * releasing must change the sets, the chain, the count and the lowest and highest bounds together.
 * A new table has no slots until it is grown.
 */
#include "lib/base/slot_table.h"

#include <bit>
#include <cstdint>
#include <utility>

#include "lib/base/fatal.h"

int SlotTable::NextFree() const {
    if (used_ >= Capacity()) return kNoSlot;
    const int gap = freeSlots_.LowestFrom(lowest_);
    // A free slot above the used run is no gap. With 3, 5 and 6 used the result is 4; once that is
    // taken it is 2. An empty table gives 0.
    if (gap != kNoSlot && gap < highest_) return gap;
    return lowest_ > 0 ? lowest_ - 1 : highest_ + 1;
}

int SlotTable::Find(int key1, int key2) const {
    // Also keeps a table without chains from being indexed.
    if (used_ == 0) return kNoSlot;
    // Chains run in slot order, so among equal keys the lowest slot is found.
    int slot = chains_[ChainIndex(key1, key2)].first;
    while (slot != kNoSlot && (slots_[slot].key1 != key1 || slots_[slot].key2 != key2)) {
        slot = slots_[slot].next;
    }
    return slot;
}

int SlotTable::Take(int key1, int key2) {
    const int slot = NextFree();
    if (slot == kNoSlot) return kNoSlot;
    // The keys must be stored before Link, which hashes them from the slot.
    slots_[slot] = {.key1 = key1, .key2 = key2};
    usedSlots_.Insert(slot);
    freeSlots_.Erase(slot);
    Link(slot);
    ++used_;
    if (slot < lowest_) lowest_ = slot;
    if (slot > highest_) highest_ = slot;
    return slot;
}

void SlotTable::Release(int slot) {
    ZARVO_ASSERT(IsUsed(slot));
    Unlink(slot);
    usedSlots_.Erase(slot);
    freeSlots_.Insert(slot);
    if (--used_ == 0) {
        lowest_ = 0;
        highest_ = -1;
        return;
    }
    // The slot has already left the set, so the search finds its nearest used neighbour.
    if (slot == lowest_) lowest_ = usedSlots_.LowestFrom(slot);
    if (slot == highest_) highest_ = usedSlots_.HighestUpTo(slot);
}

void SlotTable::Clear() {
    while (used_ > 0) Release(highest_);
}

void SlotTable::Grow(int capacity) {
    ZARVO_ASSERT(capacity >= Capacity());
    slots_.resize(capacity);
    SlotBits used(capacity);
    SlotBits unused(capacity);
    unused.Fill();
    for (int slot = UsedAfter(kNoSlot); slot != kNoSlot; slot = UsedAfter(slot)) {
        used.Insert(slot);
        unused.Erase(slot);
    }
    usedSlots_ = std::move(used);
    freeSlots_ = std::move(unused);
    // The chain index depends on the number of chains, so while that stays the links remain valid.
    // 100 slots get 128 chains, and growing to 120 keeps them.
    if (chains_.size() >= slots_.size()) return;
    chains_.assign(std::bit_ceil(slots_.size()), {});
    // In ascending order each slot joins the end of its chain, so no search is needed.
    for (int slot = UsedAfter(kNoSlot); slot != kNoSlot; slot = UsedAfter(slot)) Link(slot);
}

size_t SlotTable::ChainIndex(int key1, int key2) const {
    constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    // The unsigned cast keeps a negative second key from spilling its sign into the first key's
    // half.
    uint64_t hash = static_cast<uint64_t>(key1) << 32 | static_cast<uint32_t>(key2);
    hash *= kGoldenRatio;
    hash = (hash ^ hash >> 32) * kGoldenRatio;
    return hash >> 32 & (chains_.size() - 1);
}

// The chain's entry just below `slot`, which lies above the chain's first. Down the chain from its
// end and down the used slots from `slot` side by side, so that the search costs the shorter of the
// two: few entries above, or few other keys between.
int SlotTable::ChainPrevious(const Chain& chain, int slot) const {
    const size_t index = ChainIndex(slot);
    int fromEnd = chain.last;
    int below = usedSlots_.HighestUpTo(slot - 1);
    // The chain's first entry lies below the slot, so the downward walk meets it at the latest and
    // never runs out.
    while (fromEnd > slot && ChainIndex(below) != index) {
        fromEnd = slots_[fromEnd].previous;
        below = usedSlots_.HighestUpTo(below - 1);
    }
    return fromEnd < slot ? fromEnd : below;
}

void SlotTable::Link(int slot) {
    Slot& added = slots_[slot];
    Chain& chain = chains_[ChainIndex(slot)];
    const bool first = chain.first == kNoSlot || chain.first > slot;
    // Where a neighbour is missing, the chain's own first or last takes the place of that
    // neighbour's link.
    added.previous = first ? kNoSlot : ChainPrevious(chain, slot);
    added.next = added.previous == kNoSlot ? chain.first : slots_[added.previous].next;
    (added.previous == kNoSlot ? chain.first : slots_[added.previous].next) = slot;
    (added.next == kNoSlot ? chain.last : slots_[added.next].previous) = slot;
}

void SlotTable::Unlink(int slot) {
    const Slot& removed = slots_[slot];
    Chain& chain = chains_[ChainIndex(removed.key1, removed.key2)];
    (removed.previous == kNoSlot ? chain.first : slots_[removed.previous].next) = removed.next;
    (removed.next == kNoSlot ? chain.last : slots_[removed.next].previous) = removed.previous;
}
