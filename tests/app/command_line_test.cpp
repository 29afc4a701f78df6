/*
 * Checks how the words of a command line become options and how those options set up a quick
 * match. Parse splits a line and fills the fixture's options. SetUpMatch goes on from there to
 * allocate the game and choose characters, palettes and stage. The character files are written
 * into a temporary folder first, since the setup looks them up on disk.
 */
#include "game/app/command_line.h"

#include <gmock/gmock.h>

#include "game/app/quick_versus.h"
#include "game/roster/char_cache.h"
#include "game/world/game_vars.h"
#include "lib/base/error.h"
#include "lib/base/text.h"
#include "platform/path.h"
#include "tests/support/character_files.h"

using testing::ElementsAre;
using testing::FieldsAre;

namespace {

class CommandLine : public testing::Test {
protected:
    // Also runs after the tests that only parse and have allocated nothing.
    ~CommandLine() override { GameFreeVars(); }

    CmdLineResult Parse(std::string_view line) {
        // The first word stands for the program's name, as in a real argument list.
        std::vector<std::string_view> arguments{"zarvo"};
        while (const auto word = StrTakeWord(line)) arguments.push_back(*word);
        // Starts from defaults, so a second Parse in a test sees nothing of the first.
        options = {};
        return CmdLineParse(options, arguments);
    }

    bool SetUpMatch(std::string_view line) {
        Parse(line);
        GameAllocVars();
        // The colours can be stored only once the game is allocated, and they have to be there
        // before the setup picks palettes.
        game->cmdColor = options.color;
        return QuickVersusSetUp(options);
    }

    TempFolder folder;
    CmdLineOptions options;
};

TEST_F(CommandLine, StoresAndBoundsValues) {
    ASSERT_EQ(Parse("a b c -p4 d -p3.ai 1 -p1.color 3 -p2.life 5 -nojoy -rubric m -s x -rounds 0 "
                    "-ailevel 12 -speed -9 -log " +
                    std::string(300, 'l')),
              CmdLineResult::Run);
    // Bare names fill the first two players, and the third one, c, is dropped. Colours are counted
    // from 1 on the line and from 0 in the options, so 3 becomes 2.
    EXPECT_THAT(options.playerName, ElementsAre("a", "b", "", "d"));
    EXPECT_THAT(options.ai, ElementsAre(-1, -1, 1, -1));
    EXPECT_THAT(options.color, ElementsAre(2, -1, -1, -1));
    EXPECT_THAT(options.life, ElementsAre(-1, 5, -1, -1));
    EXPECT_TRUE(options.noJoy);
    EXPECT_EQ(options.motif, "m");
    EXPECT_EQ(options.stageName, "x");
    EXPECT_EQ(options.rounds, 1);
    EXPECT_EQ(options.aiLevel, 4);
    EXPECT_EQ(options.speed, -9);
    EXPECT_EQ(options.logFile, std::string(255, 'l'));

    ASSERT_EQ(Parse("-speed 10 -p3 c a"), CmdLineResult::Run);
    // A speed of 10 is out of range and is left unset, unlike the rounds, which are pulled up to
    // 1.
    EXPECT_EQ(options.speed, std::nullopt);
    EXPECT_THAT(options.playerName, ElementsAre("", "", "c", ""));
}

TEST_F(CommandLine, RejectsWhatItDoesNotKnow) {
    // Options must match in full and in case, and -p1 and -log are refused here because their
    // value is absent.
    for (const char* line : {"-p5 a", "-p0 a", "-p a", "-p1.colour 2", "-p1", "-log", "-Nosound",
                             "-nosounds", "-help x", "-", "a -x"}) {
        EXPECT_EQ(Parse(line), CmdLineResult::Malformed) << line;
    }
    EXPECT_EQ(Parse("a -?"), CmdLineResult::HelpWanted);
}

TEST_F(CommandLine, FourNamesMakeTwoSimulTeamsThatShareTheirCharacters) {
    WriteFile("chars/a/a.def", "[Info]\nname = \"Ann\"\npal.defaults = 5,6,7");
    WriteFile("chars/pack/b.def", "");
    ASSERT_TRUE(
        SetUpMatch("a pack/b.def -p3 a -p4 chars/pack/b.def -p4.color 9 -s dojo -rounds 3"));

    // Players 1 and 3 share one entry. The file of players 2 and 4 gets two entries, because the
    // line spells its path in two ways.
    ASSERT_EQ(game->charList.size(), 3U);
    EXPECT_EQ(game->charList[0].displayName, "Ann");
    EXPECT_EQ(game->charList[1].folder, "chars/pack/");
    EXPECT_EQ(game->charList[2].folder, "chars/pack/");
    // Slot, character, palette, controls.
    EXPECT_THAT(game->fightSides[0].members[0], FieldsAre(1, 0, 4, 0, false));
    EXPECT_THAT(game->fightSides[0].members[1], FieldsAre(3, 0, 6, 0, false));
    EXPECT_THAT(game->fightSides[1].members[0], FieldsAre(2, 1, 1, 1, false));
    EXPECT_THAT(game->fightSides[1].members[1], FieldsAre(4, 2, 8, 1, false));
    EXPECT_EQ(game->fightSides[1].teamMode, TeamMode::Simul);
    EXPECT_EQ(game->stageDefPath, "stages/dojo.def");
    EXPECT_EQ(game->roundMatchWins, 3);

    EXPECT_FALSE(SetUpMatch("a nobody"));
    EXPECT_EQ(errorText, "Cannot find character: chars/nobody/nobody.def");
    EXPECT_FALSE(SetUpMatch("-p2 a -p3 a"));
}

// As through the select file: learning is never saved over a storyboard, even one that is missing.
TEST_F(CommandLine, AQuickMatchKnowsTheArcadeStoryboardsThatLearningMustNotTake) {
    for (const char* key : {"intro.storyboard", "ending.storyboard"}) {
        // Each pass starts without the files of the previous one, so a leftover cannot decide the
        // result.
        std::filesystem::remove_all("chars");
        TestCharacter hero("hero");
        // The names differ in case only, and must still be taken for the same file.
        hero.SetFile("ai = Story.def");
        hero.files["hero.def"] += Format("[Arcade]\n%s = story.def\n", key);
        hero.Write();
        ASSERT_TRUE(SetUpMatch("hero hero"));
        ASSERT_TRUE(GameInitVars() && CharGet(0)) << errorText;
        // Freeing the cache is the moment when learning would be saved, so the checks have to
        // follow it.
        CharCacheFreeAll();

        EXPECT_FALSE(PathExists("chars/hero/story.def")) << key;
        ASSERT_EQ(ClipLineCount(game->messageClipboard), 1) << key;
        EXPECT_EQ(ClipLine(game->messageClipboard, 0), "Cannot save AI info for hero.def") << key;
    }
}

}  // namespace
