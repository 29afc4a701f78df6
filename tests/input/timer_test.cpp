/*
 * Calls the timer's interrupt by hand, so that the frames it grants and the rate it reports can be
 * checked without real time passing.
 */
#include "lib/input/timer.h"

#include <gtest/gtest.h>

namespace {

void Interrupt(int times) {
    for (int i = 0; i < times; ++i) TimerInterrupt();
}

// There must be at least one.
int TakeDueFrames() {
    int frames = 0;
    do {
        TimerWaitFrame();
        ++frames;
    } while (TimerIsBehind());
    return frames;
}

TEST(Timer, MakesTheSetNumberOfFramesASecondUpToItsRate) {
    TimerSetRate(180);
    const struct {
        int speed, frames;
    } kCases[] = {{60, 60}, {70, 70}, {10, 10}, {200, 180}, {2000000000, 180}};
    for (const auto& [speed, frames] : kCases) {
        Interrupt(7);  // setting the speed drops these
        TimerSetSpeed(speed);
        // Zero must leave the speed just set in force, as the counts expect.
        TimerSetSpeed(0);
        Interrupt(180);
        EXPECT_EQ(TakeDueFrames(), frames) << speed;
    }
}

TEST(Timer, MeasuresFramesPerSecondOverItsInterval) {
    TimerSetRate(180);
    TimerSetFpsInterval(30);
    for (int call = 0; call < 30; ++call) {
        ASSERT_EQ(TimerGetFps(), -1);
        Interrupt(3);
    }
    // At 3 interrupts a call, 30 calls take 90 of the 180 a second, so 30 / 0.5 is 60.
    for (int call = 0; call < 30; ++call) {
        ASSERT_EQ(TimerGetFps(), 60);
        Interrupt(6);
    }
    EXPECT_EQ(TimerGetFps(), 30);
}

}  // namespace
