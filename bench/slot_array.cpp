// What a list kept in the slot array costs, whatever its length.
#include <vector>

#include "bench/comparison.h"
#include "lib/base/array.h"

namespace {

// Its elements leave oldest first, one coming as one goes, as a player's projectiles do.
Comparison::Body OldestOut(int length) {
    return [=](benchmark::State& state) {
        Array<int> list(length);
        std::vector<int> slots;  // oldest first, from `oldest` round
        for (int element = 0; element < length; ++element) slots.push_back(ArrayAdd(list, element));
        size_t oldest = 0;
        for (auto _ : state) {
            for (int turn = 0; turn < 4096; ++turn) {
                ArrayRemove(list, slots[oldest]);
                slots[oldest] = ArrayAdd(list, turn);
                oldest = (oldest + 1) % slots.size();
            }
        }
    };
}

// 4096 is the most that PlayerProjectileMax allows.
const Comparisons kSlotArray{
    {"list of 4096, oldest out", "a list of 256", 1 / 1.5, OldestOut(4096), OldestOut(256)},
};

}  // namespace
