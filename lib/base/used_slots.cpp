#include "lib/base/used_slots.h"

#include <algorithm>
#include <bit>

#include "lib/base/fatal.h"

namespace {

constexpr int kWordBits = 64;
constexpr uint64_t kAllBits = ~uint64_t{0};

uint64_t Bit(int position) { return uint64_t{1} << position % kWordBits; }

}  // namespace

SlotBits::SlotBits(int capacity) : capacity_(capacity) {
    ZARVO_ASSERT(capacity >= 0);
    int bits = capacity;
    do {
        bits = (bits + kWordBits - 1) / kWordBits;
        levels_.emplace_back(bits);
    } while (bits > 1);
}

bool SlotBits::Contains(int slot) const {
    return slot >= 0 && slot < capacity_ && (levels_[0][slot / kWordBits] & Bit(slot)) != 0;
}

void SlotBits::Insert(int slot) {
    for (std::vector<uint64_t>& level : levels_) {
        uint64_t& word = level[slot / kWordBits];
        const bool wasEmpty = word == 0;
        word |= Bit(slot);
        if (!wasEmpty) return;
        slot /= kWordBits;
    }
}

void SlotBits::Erase(int slot) {
    for (std::vector<uint64_t>& level : levels_) {
        uint64_t& word = level[slot / kWordBits];
        word &= ~Bit(slot);
        if (word != 0) return;
        slot /= kWordBits;
    }
}

void SlotBits::Clear() {
    for (std::vector<uint64_t>& level : levels_) std::ranges::fill(level, 0);
}

void SlotBits::Fill() {
    int bits = capacity_;
    for (std::vector<uint64_t>& level : levels_) {
        std::ranges::fill(level, kAllBits);
        // The bits past the end stand for no slot.
        if (bits % kWordBits != 0) level.back() = kAllBits >> (kWordBits - bits % kWordBits);
        bits = static_cast<int>(level.size());
    }
}

int SlotBits::LowestFrom(int slot) const {
    // Up while the rest of the word at hand is empty, then down along the lowest bits.
    for (size_t depth = 0; depth < levels_.size(); ++depth) {
        const std::vector<uint64_t>& level = levels_[depth];
        const size_t word = static_cast<size_t>(slot) / kWordBits;
        if (word >= level.size()) return kNoSlot;
        const uint64_t rest = level[word] & (kAllBits << slot % kWordBits);
        if (rest == 0) {
            slot = static_cast<int>(word) + 1;
            continue;
        }
        int found = static_cast<int>(word) * kWordBits + std::countr_zero(rest);
        while (depth-- > 0) found = found * kWordBits + std::countr_zero(levels_[depth][found]);
        return found;
    }
    return kNoSlot;
}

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
