#include "lib/base/slot_table.h"

#include <bit>
#include <cstdint>

#include "lib/base/fatal.h"

int SlotTable::NextFree() const {
    if (used_ >= Capacity()) return kNoSlot;
    if (highest_ - lowest_ + 1 == used_) return lowest_ > 0 ? lowest_ - 1 : highest_ + 1;
    int gap = lowest_;
    while (slots_[gap].used) ++gap;
    return gap;
}

int SlotTable::Find(int key1, int key2) const {
    if (used_ == 0) return kNoSlot;
    int slot = chains_[ChainIndex(key1, key2)].first;
    while (slot != kNoSlot && (slots_[slot].key1 != key1 || slots_[slot].key2 != key2)) {
        slot = slots_[slot].next;
    }
    return slot;
}

int SlotTable::Take(int key1, int key2) {
    const int slot = NextFree();
    if (slot == kNoSlot) return kNoSlot;
    slots_[slot] = {.used = true, .key1 = key1, .key2 = key2};
    Link(slot);
    ++used_;
    if (slot < lowest_) lowest_ = slot;
    if (slot > highest_) highest_ = slot;
    return slot;
}

void SlotTable::Release(int slot) {
    ZARVO_ASSERT(IsUsed(slot));
    Unlink(slot);
    slots_[slot].used = false;
    if (--used_ == 0) {
        lowest_ = 0;
        highest_ = -1;
        return;
    }
    while (!slots_[lowest_].used) ++lowest_;
    while (!slots_[highest_].used) --highest_;
}

void SlotTable::Clear() {
    while (used_ > 0) Release(highest_);
}

void SlotTable::Grow(int capacity) {
    ZARVO_ASSERT(capacity >= Capacity());
    slots_.resize(capacity);
    if (chains_.size() >= slots_.size()) return;
    chains_.assign(std::bit_ceil(slots_.size()), {});
    for (int slot = UsedAfter(kNoSlot); slot != kNoSlot; slot = UsedAfter(slot)) Link(slot);
}

size_t SlotTable::ChainIndex(int key1, int key2) const {
    constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    uint64_t hash = static_cast<uint64_t>(key1) << 32 | static_cast<uint32_t>(key2);
    hash *= kGoldenRatio;
    hash = (hash ^ hash >> 32) * kGoldenRatio;
    return hash >> 32 & (chains_.size() - 1);
}

void SlotTable::Link(int slot) {
    Slot& added = slots_[slot];
    Chain& chain = chains_[ChainIndex(added.key1, added.key2)];
    added.previous = chain.last;
    added.next = kNoSlot;
    while (added.previous > slot) {
        added.next = added.previous;
        added.previous = slots_[added.previous].previous;
    }
    (added.previous == kNoSlot ? chain.first : slots_[added.previous].next) = slot;
    (added.next == kNoSlot ? chain.last : slots_[added.next].previous) = slot;
}

void SlotTable::Unlink(int slot) {
    const Slot& removed = slots_[slot];
    Chain& chain = chains_[ChainIndex(removed.key1, removed.key2)];
    (removed.previous == kNoSlot ? chain.first : slots_[removed.previous].next) = removed.next;
    (removed.next == kNoSlot ? chain.last : slots_[removed.next].previous) = removed.previous;
}
