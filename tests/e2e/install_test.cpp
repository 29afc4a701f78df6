#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

TEST(Install, ARebuildUpdatesTheStarterGameAndKeepsWhatThePlayerChangedOrAdded) {
    const TempFolder folder;
    const auto install = [](const char* version) {
        for (const std::string file : {"zarvo.cfg", "select.def", "fight.def"}) {
            WriteFile("content/data/" + file, version);
        }
        ASSERT_EQ(std::system("'" ZARVO_SCRIPTS_DIR "/install-content' content dist"), 0);
    };
    const char* kPlayersFiles[] = {"dist/data/zarvo.cfg", "dist/data/select.def",
                                   "dist/chars/added/added.ai"};
    install("first");
    for (const char* file : kPlayersFiles) WriteFile(file, "the player's");
    for (const char* version : {"second", "third"}) {
        install(version);
        EXPECT_EQ(ReadFile("dist/data/fight.def"), version);
        for (const char* file : kPlayersFiles) EXPECT_EQ(ReadFile(file), "the player's") << file;
    }
}
