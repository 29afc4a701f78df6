/*
 * Compares the bit set with a std::set under random changes, so each answer about a nearest member
 * has a simple one to match.
 */
#include "lib/base/slot_bits.h"

#include <gmock/gmock.h>

#include <iterator>
#include <set>

#include "lib/base/random.h"

// Against a set, nearly empty and nearly full, with most questions asked at the edges of a word
// (64 slots), of a word of words (4096) and of the whole.
TEST(SlotBits, FindsTheNearestMemberOnEitherSide) {
    // The sizes are powers of 64 and one more, where a further word or a further level begins,
    // plus a single slot.
    for (const int capacity : {1, 64, 65, 4096, 4097, 262145}) {
        SCOPED_TRACE(capacity);
        RandomSeed(capacity);
        SlotBits bits(capacity);
        std::set<int> members;

        std::vector<int> edges;
        for (const int edge : {0, 64, 4096, 262144, capacity}) {
            for (const int near : {edge - 1, edge, edge + 1}) {
                // Questions may lie one slot outside either end, so -1 and the capacity itself are
                // kept.
                if (near >= -1 && near <= capacity) edges.push_back(near);
            }
        }
        const auto anySlot = [&] {
            const int slot = RandomBelow(2) ? RandomBelow(capacity)
                                            : edges[RandomBelow(static_cast<int>(edges.size()))];
            // Slots to be changed must exist, so the outside edges are pulled back in.
            return std::clamp(slot, 0, capacity - 1);
        };

        for (int round = 0; round < 20; ++round) {
            // Rounds 0 to 9 start from a full set and 10 to 19 from an empty one. With at most 19
            // changes a round, both stay close to that state.
            if (round % 10 == 0) {
                const bool full = round == 0;
                full ? bits.Fill() : bits.Clear();
                members.clear();
                for (int slot = 0; full && slot < capacity; ++slot) members.insert(slot);
            }
            for (int count = RandomBelow(20); count > 0; --count) {
                const int slot = anySlot();
                if (members.erase(slot) > 0) {
                    bits.Erase(slot);
                } else {
                    bits.Insert(slot);
                    members.insert(slot);
                }
            }

            std::vector<int> asked = edges;
            for (int count = 0; count < 20; ++count) asked.push_back(anySlot());
            for (const int slot : asked) {
                // The slot itself counts in both directions: if it is a member, it is its own
                // nearest one.
                const auto above = members.lower_bound(slot);
                const auto beyond = members.upper_bound(slot);
                ASSERT_EQ(bits.LowestFrom(slot), above == members.end() ? kNoSlot : *above) << slot;
                ASSERT_EQ(bits.HighestUpTo(slot),
                          beyond == members.begin() ? kNoSlot : *std::prev(beyond))
                    << slot;
                ASSERT_EQ(bits.Contains(slot), members.contains(slot)) << slot;
            }
        }
    }
}

TEST(SlotBits, AnEmptySetHasNoMembers) {
    // A set built without a capacity and one of capacity 0 must both answer for slot 0, which
    // neither has.
    for (const SlotBits& bits : {SlotBits(), SlotBits(0)}) {
        EXPECT_EQ(bits.LowestFrom(0), kNoSlot);
        EXPECT_EQ(bits.HighestUpTo(0), kNoSlot);
        EXPECT_FALSE(bits.Contains(0));
    }
}
