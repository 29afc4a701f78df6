#include <gmock/gmock.h>

#include "game/ai/store.h"
#include "game/ai/store_file.h"
#include "tests/support/real_game.h"

namespace {

using Characters = RealGame;

TEST_F(Characters, AMistakeInAStateFileIsTracedFromItsKeyToThePlayer) {
    WriteFile("chars/brann/specials.st",
              "[Statedef 1234]\n[State 1234, go]\ntype = VelSet\ntrigger1 = 1\nx = 1+\n");
    EXPECT_EQ(RunToExit({"sefa", "brann", "-nosound"}), 1);
    EXPECT_THAT(Output(), testing::ContainsRegex(" x\n"
                                                 "Error parsing \\[State 1234, go\\]\n"
                                                 "Error in \\[Statedef 1234\\]\n"
                                                 "Error in specials.st\n"
                                                 "(Character needs to be updated.*\n)?"
                                                 "Error loading chars/brann/brann.def\n"
                                                 "Error loading p2"));
}

TEST_F(Characters, WhatWasLearnedIsReadAtTheStartAndSavedAtTheEnd) {
    std::string def = ReadFile("chars/sefa/sefa.def");
    WriteFile("chars/sefa/sefa.def", def.insert(def.find("\ncmd"), "\nai = learned.ai"));
    AIMove move{.situationCount = 1, .stateNo = 4242};
    for (const int label : {3, 5}) IntListAppend(move.commands, label);
    AIStore store;
    AIMoveLearn(store.airMoves, move, std::nullopt);
    ASSERT_TRUE(AIFileWrite("chars/sefa/learned.ai", store));

    EXPECT_EQ(RunToExit({"sefa", "brann", "-nosound", "-speedtest", "-rounds", "1", "-p1.ai", "1",
                         "-p2.ai", "1", "-p1.life", "1", "-p2.life", "1"}),
              0);

    ASSERT_TRUE(AIFileRead("chars/sefa/learned.ai", store));
    const AIMove* kept = ArrayGet(store.airMoves, 0, 4242);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->commands.count, 1) << "merging the player's copy back leaves the first command";
}

}  // namespace
