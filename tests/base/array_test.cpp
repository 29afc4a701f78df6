/*
 * Pins down which slot an array hands out, which element a key search finds and what a loop may do
 * to the array it walks. A new element goes into the lowest gap between used slots, else just
 * below the lowest used one, else just above the highest; an empty array starts at 0, and a full
 * one gives kNoSlot. Small fixed cases come first, then random runs compared with a slow but
 * simple search or model.
 */
#include "lib/base/array.h"

#include <gmock/gmock.h>

#include <numeric>
#include <optional>

#include "lib/base/random.h"

using testing::ElementsAre;

TEST(Array, TakesGapsThenGrowsDownwardThenUpward) {
    // Slots 0 to 4 of 6 are filled first. With 0 and 3 removed, 3 is a gap between used slots and
    // is taken first, then 0 below them, then 5 above.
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
        // The array starts without room for 40, so this also asks about slots past its capacity.
        const int victim = RandomBelow(40);
        if (ArraySlotUsed(array, victim)) ArrayRemove(array, victim);
        // Six values for the first key and three for the second make 18 pairs for up to 30
        // elements, so several elements often share their keys.
        if (array.Used() < 30) ArrayAddGrow(array, 0, RandomBelow(6) - 2, RandomBelow(3));

        const int key1 = RandomBelow(6) - 2;
        const int key2 = RandomBelow(3);
        int lowest = kNoSlot;
        // Going downward, the last match that is stored is the lowest one.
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
        // At 11 the loop loses both the element ahead and the one it stands on; it must skip 12
        // and still reach 13.
        if (value == 11) ArrayRemove(array, 2);
        ArrayRemove(array, ArraySlotOf(array, value));
    }
    EXPECT_THAT(visited, ElementsAre(10, 11, 13));
    EXPECT_EQ(array.Used(), 0);
}

// From a full array, across the edges of a word (64 slots) and of a word of words (4096).
TEST(Array, TakesGapsThenGrowsDownwardThenUpwardAcrossWords) {
    std::vector<int> downFrom99(100);
    // Filling from the back gives 99, 98, down to 0, the order in which slots below a used range
    // are handed out.
    std::iota(downFrom99.rbegin(), downFrom99.rend(), 0);
    const struct {
        int capacity;
        std::vector<int> removed, taken;
    } kCases[] = {
        {1, {0}, {0, kNoSlot}},
        {65, {64}, {64, kNoSlot}},
        {65, {0, 64}, {0, 64, kNoSlot}},
        {200, downFrom99, downFrom99},
        {4097, {4096, 4095}, {4095, 4096, kNoSlot}},
        {4097, {0, 64}, {64, 0, kNoSlot}},
        {4200, {4199, 4096, 63}, {63, 4096, 4199, kNoSlot}},
    };
    for (const auto& [capacity, removed, taken] : kCases) {
        SCOPED_TRACE(capacity);
        Array<int> array(capacity);
        for (int slot = 0; slot < capacity; ++slot) ASSERT_EQ(ArrayAdd(array, slot), slot);
        for (const int slot : removed) ArrayRemove(array, slot);
        for (const int slot : taken) EXPECT_EQ(ArrayAdd(array, slot), slot);
    }
}

// Against a plain model of every slot, with runs of adding and of removing, growing past 4096, and
// many elements under the same keys.
TEST(Array, KeepsItsRulesAtAnySizeAndWithAnyKeys) {
    struct Keys {
        int key1, key2;
        bool operator==(const Keys&) const = default;
    };
    // A fixed seed makes every run the same, so a failure can be repeated.
    RandomSeed(7);
    Array<int> array(4000);
    std::vector<std::optional<Keys>> model(4000);

    // Half of the elements share the keys 0, 0, a quarter have one of three pairs, and a quarter
    // have keys that seldom repeat.
    const auto anyKeys = [] {
        switch (RandomBelow(4)) {
            case 0: return Keys{RandomBelow(3), 1};
            case 1: return Keys{RandomBelow(100000), 2};
            default: return Keys{0, 0};
        }
    };
    // States the rule for the next slot in the plainest way, by listing the used ones.
    const auto nextFree = [&] {
        std::vector<int> used;
        for (int slot = 0; slot < std::ssize(model); ++slot) {
            if (model[slot]) used.push_back(slot);
        }
        if (used.size() == model.size()) return kNoSlot;
        if (used.empty()) return 0;
        const int lowest = used.front();
        const int highest = used.back();
        // A range wider than its number of used slots has a gap: 2, 3 and 5 span four slots but
        // are three. The search below therefore stops before the highest.
        if (highest - lowest + 1 > std::ssize(used)) {
            int gap = lowest + 1;
            while (model[gap]) ++gap;
            return gap;
        }
        return lowest > 0 ? lowest - 1 : highest + 1;
    };
    const auto lowestWith = [&](Keys keys) {
        const auto found = std::ranges::find(model, std::optional(keys));
        return found == model.end() ? kNoSlot : static_cast<int>(found - model.begin());
    };

    for (int slot = 0; slot < array.Capacity(); ++slot) {
        model[slot] = anyKeys();
        ASSERT_EQ(ArrayAdd(array, 0, model[slot]->key1, model[slot]->key2), slot);
    }
    for (int run = 0; run < 20; ++run) {
        if (run % 4 == 3) {
            ASSERT_TRUE(ArrayGrow(array, array.Capacity() + 40 + RandomBelow(60)));
            // The model must grow along with the array, or its idea of a full array would be out
            // of date.
            model.resize(array.Capacity());
        }
        // Even runs mostly add and odd runs mostly remove, so the array is tested both close to
        // full and with many gaps.
        const int addsInFour = run % 2 == 0 ? 3 : 1;
        for (int step = RandomBelow(300); step > 0; --step) {
            if (RandomBelow(4) < addsInFour) {
                const Keys keys = anyKeys();
                const int expected = nextFree();
                ASSERT_EQ(ArrayAdd(array, 0, keys.key1, keys.key2), expected);
                if (expected != kNoSlot) model[expected] = keys;
            } else {
                const int slot = RandomBelow(array.Capacity());
                if (!model[slot]) continue;
                ArrayRemove(array, slot);
                model[slot].reset();
            }
            const Keys sought = anyKeys();
            ASSERT_EQ(ArrayFind(array, sought.key1, sought.key2), lowestWith(sought));
        }
        std::vector<int> visited, used;
        for (const int& element : array) visited.push_back(ArraySlotOf(array, element));
        for (int slot = 0; slot < array.Capacity(); ++slot) {
            if (model[slot]) used.push_back(slot);
        }
        // A loop has to visit each used slot once, in rising order.
        ASSERT_EQ(visited, used);
    }
    // Five of the runs grow the array by at least 40, so it ends at 4200 or more.
    EXPECT_GT(array.Capacity(), 4096);
}
