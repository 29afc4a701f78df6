#include "lib/base/used_slots.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "lib/base/random.h"

TEST(UsedSlots, TakeTheLowestFreeSlot) {
    const struct {
        std::vector<int> released, taken;
    } kCases[] = {
        {{}, {5, kNoSlot}},        {{0}, {0, 5, kNoSlot}},       {{3, 1}, {1, 3, 5}},
        {{4, 0, 2}, {0, 2, 4, 5}}, {{0, 1, 2, 3, 4}, {0, 1, 2}},
    };
    for (const auto& [released, taken] : kCases) {
        UsedSlots slots(6);
        for (int slot = 0; slot < 5; ++slot) ASSERT_EQ(slots.Take(), slot);
        for (const int slot : released) slots.Release(slot);
        for (const int slot : taken) EXPECT_EQ(slots.Take(), slot);
    }
}

// Whatever the body of a walk releases or takes, the walk goes where a pass over every slot that
// looks at each as it comes would go: to the lowest slot above that is in use by then.
TEST(UsedSlots, AWalkVisitsWhatAPassOverEverySlotWould) {
    constexpr int kCapacity = 40;
    std::vector<int> records(kCapacity);
    std::iota(records.begin(), records.end(), 0);
    UsedSlots slots(kCapacity);
    std::vector<bool> used(kCapacity);

    const auto usedAbove = [&](int slot) {
        const auto found = std::find(used.begin() + slot + 1, used.end(), true);
        return found == used.end() ? kNoSlot : static_cast<int>(found - used.begin());
    };
    const auto change = [&] {
        const int slot = RandomBelow(kCapacity);
        if (used[slot]) {
            slots.Release(slot);
            used[slot] = false;
            return;
        }
        const auto free = std::ranges::find(used, false);
        EXPECT_EQ(slots.Take(), free == used.end() ? kNoSlot : free - used.begin());
        if (free != used.end()) *free = true;
    };

    for (int walk = 0; walk < 300; ++walk) {
        for (int step = RandomBelow(8); step > 0; --step) change();
        int expected = usedAbove(kNoSlot);
        for (const int& slot : UsedRecords(records, slots)) {
            ASSERT_EQ(slot, expected);
            for (int step = RandomBelow(3); step > 0; --step) change();
            expected = usedAbove(slot);
        }
        ASSERT_EQ(expected, kNoSlot);
        ASSERT_EQ(slots.Count(), std::ranges::count(used, true));
    }
}

namespace {

std::vector<int> Slots(int first, int last) {
    std::vector<int> slots(last - first + 1);
    std::iota(slots.begin(), slots.end(), first);
    return slots;
}

// Each record is the number of its slot, so that a walk tells the slots it visits.
std::vector<int> Visited(const UsedSlots& slots) {
    const std::vector<int> records = Slots(0, slots.Capacity() - 1);
    std::vector<int> visited;
    for (const int& slot : UsedRecords(records, slots)) visited.push_back(slot);
    return visited;
}

UsedSlots Full(int capacity) {
    UsedSlots slots(capacity);
    for (int slot = 0; slot < capacity; ++slot) slots.Take();
    return slots;
}

}  // namespace

TEST(UsedSlots, FillsEverySizeInOrderAndThenRefuses) {
    for (const int capacity : {0, 1, 63, 64, 65, 100, 4095, 4096, 4097, 262145}) {
        SCOPED_TRACE(capacity);
        UsedSlots slots(capacity);
        for (int slot = 0; slot < capacity; ++slot) ASSERT_EQ(slots.Take(), slot);
        EXPECT_EQ(slots.Take(), kNoSlot);
        EXPECT_EQ(slots.Count(), capacity);
        EXPECT_EQ(Visited(slots), Slots(0, capacity - 1));

        slots.Clear();
        EXPECT_EQ(slots.Count(), 0);
        EXPECT_THAT(Visited(slots), testing::IsEmpty());
        EXPECT_EQ(slots.Take(), capacity > 0 ? 0 : kNoSlot);
    }
}

// From a full pool: the slots released are passed over, and taken again lowest first.
TEST(UsedSlots, FindsUsedAndFreeSlotsAcrossWordsAndLevels) {
    const struct {
        int capacity;
        std::vector<int> released;
    } kCases[] = {
        {1, {0}},
        {64, {63}},
        {65, {64}},
        {65, {64, 63}},
        {100, {99, 64, 0}},
        {4097, {4096}},
        {4097, {4096, 4095, 63, 64}},
        {8192, {8191, 4096, 4095}},
        {8192, Slots(1, 4200)},
        {8192, Slots(0, 8190)},
        {262145, {262144, 262143, 4096}},
        {262145, Slots(5, 262140)},
    };
    for (const auto& [capacity, released] : kCases) {
        SCOPED_TRACE(testing::Message()
                     << capacity << " slots, " << released.size() << " released");
        UsedSlots slots = Full(capacity);
        std::vector<bool> used(capacity, true);
        for (const int slot : released) {
            slots.Release(slot);
            used[slot] = false;
        }
        std::vector<int> expected;
        for (int slot = 0; slot < capacity; ++slot) {
            if (used[slot]) expected.push_back(slot);
        }
        EXPECT_EQ(slots.Count(), static_cast<int>(expected.size()));
        EXPECT_EQ(Visited(slots), expected);

        std::vector<int> taken(released.size());
        for (int& slot : taken) slot = slots.Take();
        std::vector<int> lowestFirst = released;
        std::ranges::sort(lowestFirst);
        EXPECT_EQ(taken, lowestFirst);
        EXPECT_EQ(slots.Take(), kNoSlot);
    }
}

TEST(UsedSlots, AWalkPassesOverWhatIsTakenBelowItAndReleasedAheadOfIt) {
    const std::vector<int> records = Slots(0, 4096);
    UsedSlots slots = Full(4097);
    slots.Release(10);
    slots.Release(4096);

    std::vector<int> visited;
    std::vector<int> taken;
    for (const int& slot : UsedRecords(records, slots)) {
        visited.push_back(slot);
        if (slot == 63) {
            slots.Release(64);
            slots.Release(63);
        }
        if (slot == 4095) {
            for (int count = 0; count < 4; ++count) taken.push_back(slots.Take());
        }
    }

    std::vector<int> expected = Slots(0, 9);
    for (const auto& part : {Slots(11, 63), Slots(65, 4096)}) {
        expected.insert(expected.end(), part.begin(), part.end());
    }
    EXPECT_EQ(visited, expected);
    EXPECT_THAT(taken, testing::ElementsAre(10, 63, 64, 4096));
    EXPECT_EQ(slots.Take(), kNoSlot);
}

// Against a plain model, with bursts of takes and releases between walks and changes during them,
// many of them at the edges of a word (64 slots) and of a word of words (4096).
TEST(UsedSlots, BehavesAsASetOfUsedSlots) {
    for (const int capacity : {1, 65, 130, 4097, 4200}) {
        SCOPED_TRACE(capacity);
        RandomSeed(capacity);
        const std::vector<int> records = Slots(0, capacity - 1);
        UsedSlots slots(capacity);
        std::set<int> used;
        std::set<int> free(records.begin(), records.end());

        std::vector<int> edges;
        for (const int edge : {0, 63, 64, 4095, 4096, capacity - 1}) {
            for (const int near : {edge - 1, edge, edge + 1}) {
                if (near >= 0 && near < capacity) edges.push_back(near);
            }
        }
        const auto take = [&] {
            const int expected = free.empty() ? kNoSlot : *free.begin();
            ASSERT_EQ(slots.Take(), expected);
            if (expected == kNoSlot) return;
            free.erase(expected);
            used.insert(expected);
        };
        const auto release = [&] {
            const int slot = RandomBelow(2) ? RandomBelow(capacity)
                                            : edges[RandomBelow(static_cast<int>(edges.size()))];
            if (!used.contains(slot)) return;
            slots.Release(slot);
            used.erase(slot);
            free.insert(slot);
        };

        for (int walk = 0; walk < 60; ++walk) {
            const bool taking = RandomBelow(2) == 0;
            for (int count = RandomBelow(capacity / 3 + 2); count > 0; --count) {
                taking ? take() : release();
            }
            auto expected = used.begin();
            for (const int& slot : UsedRecords(records, slots)) {
                ASSERT_NE(expected, used.end());
                ASSERT_EQ(slot, *expected);
                if (RandomBelow(16) == 0) {
                    for (int count = RandomBelow(4); count > 0; --count) {
                        RandomBelow(2) ? take() : release();
                    }
                }
                expected = used.upper_bound(slot);
            }
            ASSERT_EQ(expected, used.end());
            ASSERT_EQ(slots.Count(), static_cast<int>(used.size()));
        }
    }
}
