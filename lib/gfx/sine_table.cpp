#include "lib/gfx/sine_table.h"

#include <cmath>
#include <numbers>

namespace {

SineTable BuildSineTable() {
    // The step's single precision shows in the pixels: the sine of 30 degrees is 511, not 512.
    constexpr auto kStep = static_cast<float>(2 * std::numbers::pi / kSineFullTurn);
    SineTable table;
    for (size_t i = 0; i < table.size(); ++i) {
        table[i] = static_cast<int>(std::sin(static_cast<long double>(i) * kStep) * kSineUnit);
    }
    size_t rightAngle = 0;
    for (const int exact : {0, kSineUnit, 0, -kSineUnit, 0}) {
        table[rightAngle] = exact;
        rightAngle += kSineQuarterTurn;
    }
    return table;
}

}  // namespace

const SineTable& GfxSineTable() {
    static const SineTable kTable = BuildSineTable();
    return kTable;
}
