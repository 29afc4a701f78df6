/*
 * Runs the frame loop against a clock that the test moves by hand: the tick callback raises the
 * timer interrupts itself, so a frame costs exactly the ticks asked for. The pattern of drawn and
 * skipped frames is then compared as a string.
 */
#include "game/host/frame.h"

#include <gtest/gtest.h>

#include "game/world/game_vars.h"
#include "lib/input/timer.h"

namespace {

class Frames : public testing::Test {
protected:
    Frames() {
        GameAllocVars();
        game->screenPage = std::make_unique<Page>(kScreenWidth, kScreenHeight);
        TimerSetRate(kScreenTicksPerSecond);
        FrameOpenScreen(Detail::Plain);
    }
    ~Frames() override { GameFreeVars(); }

    // A '#' for each frame drawn and a '.' for each skipped, when each takes that many ticks' time.
    static std::string Run(size_t frames, int ticksPerFrame) {
        std::string drawn;
        const auto tick = [&](const FrameInput&) {
            for (int i = 0; i < ticksPerFrame; ++i) TimerInterrupt();
            drawn += '.';
            return drawn.size() < frames;
        };
        // The loop must tick before it draws, because drawing turns the '.' just added into a '#'.
        FrameRun(tick, [&] { drawn.back() = '#'; });
        return drawn;
    }
};

TEST_F(Frames, AreSkippedWhileTheGameIsBehindButNeverFiveInARow) {
    EXPECT_EQ(Run(6, 1), "######");
    // Four skipped frames in a row force the next one to be drawn.
    EXPECT_EQ(Run(11, 2), "#....#....#");
    game->speedUp = true;
    EXPECT_EQ(Run(6, 2), "######");
}

TEST_F(Frames, FollowAFixedSkipMode) {
    game->skipMode = 2;
    EXPECT_EQ(Run(8, 1), "#..#..#.");
    EXPECT_FALSE(game->skipDraw);
}

}  // namespace
