#include "lib/base/used_slots.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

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
