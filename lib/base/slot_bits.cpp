/*
 * Keeps a tree of 64-bit words in which a set bit means that the word it stands for, one level
 * down, is not empty. Changes start at level 0 and climb only while the level above is affected.
 * Searches climb until a word offers a candidate, then descend to the slot.
 */
#include "lib/base/slot_bits.h"

#include <algorithm>
#include <bit>

#include "lib/base/fatal.h"

namespace {

constexpr int kWordBits = 64;
constexpr uint64_t kAllBits = ~uint64_t{0};

uint64_t Bit(int position) { return uint64_t{1} << position % kWordBits; }

int Lowest(uint64_t word) { return std::countr_zero(word); }
int Highest(uint64_t word) { return kWordBits - 1 - std::countl_zero(word); }

}  // namespace

SlotBits::SlotBits(int capacity) : capacity_(capacity) {
    ZARVO_ASSERT(capacity >= 0);
    int bits = capacity;
    // Runs at least once, so level 0 exists even for capacity 0, then without words. A capacity of
    // 100 gives levels of 2 words and 1 word.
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
        // A word that already had a bit is already marked in every level above.
        if (!wasEmpty) return;
        slot /= kWordBits;
    }
}

void SlotBits::Erase(int slot) {
    for (std::vector<uint64_t>& level : levels_) {
        uint64_t& word = level[slot / kWordBits];
        word &= ~Bit(slot);
        // Other bits remain, so the marks above must stay.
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
        // The next level has one bit per word of this one. With 100 slots, the last word of level
        // 0 keeps 36 bits and level 1 gets 2.
        bits = static_cast<int>(level.size());
    }
}

// Up while the rest of the word at hand is empty, then down along the lowest bits.
int SlotBits::LowestFrom(int slot) const {
    if (slot < 0) slot = 0;
    for (size_t depth = 0; depth < levels_.size(); ++depth) {
        const std::vector<uint64_t>& level = levels_[depth];
        const size_t word = static_cast<size_t>(slot) / kWordBits;
        if (word >= level.size()) return kNoSlot;
        const uint64_t rest = level[word] & (kAllBits << slot % kWordBits);
        if (rest == 0) {
            // This word is exhausted, so the next level is searched from the bit of the following
            // word. With only 70 set, a search from 5 moves to bit 1 of level 1, finds it, and
            // descends to 1 * 64 + 6 = 70.
            slot = static_cast<int>(word) + 1;
            continue;
        }
        int found = static_cast<int>(word) * kWordBits + Lowest(rest);
        while (depth-- > 0) found = found * kWordBits + Lowest(levels_[depth][found]);
        return found;
    }
    return kNoSlot;
}

// The same, downward along the highest bits.
int SlotBits::HighestUpTo(int slot) const {
    // Also turns any slot into -1 when the capacity is 0, so no empty level is read.
    if (slot >= capacity_) slot = capacity_ - 1;
    if (slot < 0) return kNoSlot;
    for (size_t depth = 0; depth < levels_.size(); ++depth) {
        const int word = slot / kWordBits;
        const uint64_t rest =
            levels_[depth][word] & (kAllBits >> (kWordBits - 1 - slot % kWordBits));
        if (rest == 0) {
            if (word == 0) return kNoSlot;
            slot = word - 1;
            continue;
        }
        int found = word * kWordBits + Highest(rest);
        while (depth-- > 0) found = found * kWordBits + Highest(levels_[depth][found]);
        return found;
    }
    return kNoSlot;
}
