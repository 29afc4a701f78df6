/*
 * Loads system files made up for each test and checks what ends up in game and motif. Load takes
 * groups with their keys, and a group left unnamed keeps what the fixture supplies. The last test
 * drives SystemUnload and SystemReload, which need a successful Load before them.
 */
#include "tests/screens/screens.h"

namespace {

using SystemFile = Screens;

TEST_F(SystemFile, ReadsItsGroupsOverTheDefaults) {
    ASSERT_TRUE(Load({
        {"Files", "spr = system.sff\nfight = fight.def\nselect = my select.def"},
        {"Title Info",
         "fadein.time = 0\nmenu.item.font = 3,2,-1\nmenu.itemname.watch =\n"
         "menu.itemname.exit = \"Leave\"\ncursor.move.snd = 4,5"},
        {"Select Info", "rows = 2\ncolumns = 3\np2.cursor.startcell = 1,2"},
        {"Demo Mode", "enabled = 1"},
        {"End Credits", "enabled = 1\nstoryboard = credits.def"},
    })) << errorText;

    // The path stops at the blank in "my select.def". Further down, a fade of 0 ticks becomes 1,
    // and the start cell 1,2 is kept the other way round, as 2, 1.
    EXPECT_EQ(game->selectDefPath, "my");
    const TitleLayout& title = motif.title;
    EXPECT_EQ(title.fade.in, 1);
    EXPECT_THAT(title.itemFont, testing::FieldsAre(3, 2, -1));
    EXPECT_EQ(title.itemActiveFont.font, kNoFont);
    EXPECT_THAT(
        title.itemNames,
        testing::ElementsAre("Arcade", "VS Mode", "Team Arcade", "Team Versus", "Team Co-op",
                             "Survival", "Survival Co-op", "Training", "", "Options", "Leave"));
    EXPECT_THAT(title.sounds.move, testing::FieldsAre(4, 5));
    EXPECT_EQ(title.sounds.done.group, -1);
    EXPECT_EQ(game->selectCells.size(), 6U);
    EXPECT_THAT(motif.select.sides[1].startCell, testing::FieldsAre(2, 1));
    EXPECT_EQ(motif.versus.sides[1].face.facing, -1);
    EXPECT_EQ(game->demoTitleWaitTime, kNoDemo);
    EXPECT_THAT(motif.endCredits, testing::FieldsAre(true, "credits.def"));
    EXPECT_FALSE(motif.gameOver.enabled);
}

TEST_F(SystemFile, SaysWhatIsWrong) {
    // This file exists but holds no valid data, so it fails on being read, whereas none.fnt fails
    // on being looked for.
    WriteFile("data/junk", "junk");
    const std::string files = kFiles;
    // Keys of "-" leave the group itself out, unlike empty keys. 65536 rows of 65536 columns make
    // 2^32 cells, a product that wraps to 0 in 32 bits, yet the load has to fail.
    const struct {
        std::string group, keys, error;
    } kCases[] = {
        {"Files", "-", "Can't access [Files] group"},
        {"Files", "", "Missing spr specification in [Files]"},
        {"Files", "spr = junk", "Can't load junk"},
        {"Files", files + "snd = junk", "Can't load junk"},
        {"Files", files + "font3 = none.fnt", "Can't find file none.fnt"},
        {"Files", files + "font9 = junk", "Can't read font junk"},
        {"Files", "fight = junk\n" + files, "\nError loading fight data: junk"},
        {"Option Info", "-", "Can't access [Option Info] group"},
        {"VS Screen", "-", "Can't access [VS Screen] group\n"},
        {"Select Info", "rows = 65536\ncolumns = 65536", "Out of memory"},
        {"SelectBGdef", "-", "Error loading SelectBG"},
    };
    for (const auto& [group, keys, error] : kCases) {
        EXPECT_FALSE(Load({{group, keys}})) << error;
        EXPECT_THAT(errorText, testing::EndsWith(error));
    }
}

TEST_F(SystemFile, ReloadsOnlyWhatWasUnloaded) {
    ASSERT_TRUE(Load());
    SystemUnload();
    EXPECT_FALSE(game->systemSprites || motif.titleBG);
    SystemReload();
    EXPECT_TRUE(game->systemSprites && motif.titleBG && motif.optionBG);

    // With everything still loaded, the first reload must not need the file; only after an unload
    // is it missed. That reload exits the process, hence a death test.
    std::filesystem::remove("data/system.sff");
    SystemReload();
    SystemUnload();
    EXPECT_EXIT(SystemReload(), testing::ExitedWithCode(1), "Out of memory loading system file");
}

}  // namespace
