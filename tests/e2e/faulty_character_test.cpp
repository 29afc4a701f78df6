#include <gmock/gmock.h>

#include "tests/support/real_game.h"

namespace {

using FaultyCharacter = RealGame;

TEST_F(FaultyCharacter, EndsTheGameWithMessagesFromTheKeyToTheFile) {
    const std::string path = "chars/brann/normals.st";
    WriteFile(path, ReadFile(path) +
                        "[Statedef 7777]\n[State 7777, hop]\ntype = VelSet\ntrigger1 = 1\n"
                        "y = height * 2\n");

    EXPECT_EQ(RunToExit({"brann", "sefa", "-nosound"}), 1);
    EXPECT_THAT(Output(), testing::HasSubstr("Invalid trigger: height\n"
                                             "Error parsing y\n"
                                             "Error parsing [State 7777, hop]\n"
                                             "Error in [Statedef 7777]\n"
                                             "Error in normals.st"));
    EXPECT_THAT(Output(), testing::HasSubstr("Died parsing height * 2"));
}

}  // namespace
