/*
 * Plays whole matches of the starter game and checks that they are repeatable, allocate nothing
 * once under way, and report no problems when fighters follow one another.
 */
#include <gtest/gtest.h>

#include "tests/support/allocations.h"
#include "tests/support/starter_game.h"

namespace {

TEST(StarterMatches, SkippingFramesDoesNotChangeAMatch) {
    const auto digest = [](unsigned seed, int drawEvery) {
        const StarterGame starterGame;
        return StarterGame::Play({.seed = seed,
                                  .sides = {{{.characters = {0}}, {.characters = {1}}}},
                                  .drawEvery = drawEvery})
            .digest;
    };
    const uint64_t oftenDrawn = digest(1, 5);
    EXPECT_EQ(digest(1, 1000), oftenDrawn);
    // Another seed must change the digest, or the equality above would prove nothing.
    EXPECT_NE(digest(2, 1000), oftenDrawn);
}

TEST(StarterMatches, ASteadyFrameAllocatesNothing) {
    const StarterGame starterGame;
    StarterGame::Begin({.sides = {{{.characters = {0}}, {.characters = {1}}}}});
    // A warm-up of 600 frames, 30 of them drawn, lets buffers and caches fill before counting
    // starts.
    for (int frame = 0; frame < 600; ++frame) StarterGame::Frame(frame % 20 == 0);
    allocations = 0;
    for (int frame = 0; frame < 300; ++frame) StarterGame::Frame(true);
    EXPECT_EQ(allocations, 0);
    // Makes sure that the frames counted belonged to a running fight.
    EXPECT_EQ(game->roundState, RoundState::Fight);
    StarterGame::End();
}

TEST(StarterMatchesThreads, TurnsAndSurvivalPrecacheTheNextFighters) {
    const StarterGame starterGame;
    for (const unsigned seed : {2, 3}) {
        MatchPlan plan = StarterGame::PlanForSeed(seed);
        plan.drawEvery = 100;
        EXPECT_EQ(StarterGame::Play(plan).problems, "");
    }
}

}  // namespace
