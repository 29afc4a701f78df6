#include "lib/base/array.h"

#include <gmock/gmock.h>

#include "lib/base/random.h"

using testing::ElementsAre;

TEST(Array, TakesGapsThenGrowsDownwardThenUpward) {
    const struct {
        std::vector<int> removed, taken;
    } kCases[] = {
        {{}, {5, kNoSlot}},  {{0, 1}, {1, 0, 5}},       {{3, 1}, {1, 3, 5}},
        {{0, 3}, {3, 0, 5}}, {{2, 0, 4, 1, 3}, {0, 1}},
    };
    for (const auto& [removed, taken] : kCases) {
        Array<int> array(6);
        for (int slot = 0; slot < 5; ++slot) ASSERT_EQ(ArrayAdd(array, 0), slot);
        for (const int slot : removed) ArrayRemove(array, slot);
        for (const int slot : taken) EXPECT_EQ(ArrayAdd(array, 0), slot);
    }
}

TEST(Array, FindsTheLowestSlotThroughAnyAddingRemovingAndGrowing) {
    Array<int> array;
    for (int step = 0; step < 3000; ++step) {
        const int victim = RandomBelow(40);
        if (ArraySlotUsed(array, victim)) ArrayRemove(array, victim);
        if (array.Used() < 30) ArrayAddGrow(array, 0, RandomBelow(6) - 2, RandomBelow(3));

        const int key1 = RandomBelow(6) - 2;
        const int key2 = RandomBelow(3);
        int lowest = kNoSlot;
        for (int slot = array.Capacity() - 1; slot >= 0; --slot) {
            if (!ArraySlotUsed(array, slot)) continue;
            if (ArrayKey1(array, slot) == key1 && ArrayKey2(array, slot) == key2) lowest = slot;
        }
        ASSERT_EQ(ArrayFind(array, key1, key2), lowest);
    }
}

TEST(Array, ALoopMayRemoveWhatItVisits) {
    Array<int> array(4);
    for (const int value : {10, 11, 12, 13}) ArrayAdd(array, value);
    std::vector<int> visited;
    for (const int& value : array) {
        visited.push_back(value);
        if (value == 11) ArrayRemove(array, 2);
        ArrayRemove(array, ArraySlotOf(array, value));
    }
    EXPECT_THAT(visited, ElementsAre(10, 11, 13));
    EXPECT_EQ(array.Used(), 0);
}
