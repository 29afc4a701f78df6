/*
 * Checks how the select file becomes the grid, the character list and the stage list, and how
 * arcade opponents and their palettes are chosen from them. The file tests write a text and read
 * it into the global game; the opponent tests fill the character list by hand, so no character has
 * to be loaded. SelectMakeArcadeOrder fills opponentList, SelectPeekOpponentTeam puts the team at
 * its front into the side that no human plays, and SelectAdvanceOpponents moves on to the next.
 * Which side that is depends on humanSide, so tests set it first.
 */
#include <set>

#include "game/roster/char_palettes.h"
#include "game/roster/opponents.h"
#include "game/roster/select_file.h"
#include "game/roster/select_line.h"
#include "tests/roster/roster_fixture.h"

using testing::ElementsAre;
using testing::FieldsAre;

namespace {

class Select : public RosterTest {
protected:
    // Empties the character list, so that indexes in a test count from 0, and sets the size of the
    // grid, beyond which the reader places nobody.
    static bool Read(const std::string& text, int cells = 8) {
        game->charList.clear();
        game->selectCells.resize(cells);
        WriteFile("data/select.def", text);
        return SelectRead(SelectOpen("select.def").value());
    }

    static void ListByOrder(std::initializer_list<int> orders) {
        for (const int order : orders) game->charList.push_back({.order = order});
    }

    // One digit for each opponent, which is enough as the orders drawn lie between 0 and 9.
    static std::string OrdersOfOpponents() {
        std::string orders;
        for (const int index : game->opponentList)
            orders += Format("%i", game->charList[index].order);
        return orders;
    }
};

TEST(SelectLine, LocatesTheDefinition) {
    const struct {
        // What stands before the last slash of either kind is the folder, inside chars/ unless the
        // name begins with a slash. Without one, the name serves as both folder and definition. An
        // archive takes the place of the folder and lends its name to the definition if none
        // follows.
        const char *name, *folder, *defName;
    } cases[] = {
        {"hero", "chars/hero/", "hero.def"},
        {"hero/hero2 , x", "chars/hero/", "hero2.def"},
        {"hero\\alt.DEF", "chars/hero\\", "alt.DEF"},
        {"/else/where", "/else/", "where.def"},
        {"hero.ZIP", "chars/hero.ZIP", "hero.def"},
        {"pack.zip/alt.zip", "chars/pack.zip", "alt.def"},
    };
    for (const auto& [name, folder, defName] : cases) {
        const CharEntry entry = SelectParseLine(name)->entry;
        EXPECT_EQ(entry.folder, folder);
        EXPECT_EQ(entry.defName, defName);
    }
}

TEST_F(Select, FillsTheGridLineByLine) {
    TestCharacter a("a");
    a.Set("a.def", "[Info]", "displayname = \"Lady A\"\npal.defaults = 3,1");
    a.SetFile("pal1 = x\npal12 = y").files["a.def"] += "[Arcade]\nending.storyboard = end.def now";
    a.Write();
    TestCharacter("z").WritePacked();
    ASSERT_TRUE(Read(R"([Options]
        arcade.maxmatches = 6, 1,0,2
        [Characters]
        a, random, Order=12, music = Sound/A.mid,
        randomselect
        absent
        z.zip, random, order=0
        a, beyond the grid, nonsense)",
                     4))
        << errorText;

    EXPECT_THAT(game->arcadeMaxMatches, ElementsAre(6, 1, 0, 2, 0, 0, 0, 0, 0, 0));
    const auto& cells = game->selectCells;
    EXPECT_EQ(cells[1].charIndex, kRandomCell);
    // A character that is not there leaves its cell empty instead of failing the read.
    EXPECT_EQ(cells[2].charIndex, kEmptyCell);
    EXPECT_EQ(cells[3].charIndex, 1);
    // Without a displayname, z is shown by its name.
    EXPECT_EQ(cells[0].displayName + cells[3].displayName, "Lady Az");
    for (const int cell : {0, 3}) EXPECT_EQ(SprCount(*cells[cell].portraits), 1);

    // The random cell and the absent character make no entry, so z is character 1 though it stands
    // in cell 3. The line beyond the grid is not even checked for unknown flags.
    ASSERT_EQ(game->charList.size(), 2U);
    const CharEntry& entry = game->charList[0];
    // An order of 12 is held to 9, and the order 0 of z becomes -1.
    EXPECT_EQ(entry.order, 9);
    EXPECT_EQ(entry.music, "sound/a.mid");
    EXPECT_EQ(entry.endingStoryboard, "end.def");
    EXPECT_THAT(entry.palDefaults, ElementsAre(3, 1, 0, 0));
    // Bit 0 stands for pal1 and bit 11 for pal12: 1 + 0x800 is 0x801.
    EXPECT_EQ(entry.palsFree, 0x801U);
    EXPECT_EQ(game->charList[1].order, -1);
    EXPECT_EQ(game->charList[1].cellIndex, 3);
    EXPECT_TRUE(CharGet(1)) << errorText;
}

TEST_F(Select, ListsEachStageThatOpensOnce) {
    TestCharacter("a").Write();
    WriteFile("stages/one.def", "[Info]\nname = \"One\"");
    WriteFile("stages/bare.def", "");
    ASSERT_TRUE(Read(R"([Options]
        [Characters]
        a, stages/bare.def, includestage=0
        a, stages/one.def
        a, stages/one.def
        a, stages/gone.def
        [ExtraStages]
        stages/gone.def
        Stages/one.def
        stages/bare.def)"))
        << errorText;
    // Naming one.def twice lists it once, but the spelling with a capital counts as another stage.
    // The bare stage is kept out by includestage=0 and comes in through the extra stages, shown by
    // its path as it has no name. The stage that cannot be opened is left out.
    EXPECT_THAT(game->stageList, ElementsAre(FieldsAre("stages/one.def", "One", 3),
                                             FieldsAre("Stages/one.def", "One", 0),
                                             FieldsAre("stages/bare.def", "stages/bare.def", 0)));
    EXPECT_EQ(game->charList[2].stageFile, "stages/one.def");
    EXPECT_EQ(game->charList[3].stageFile, "");
}

TEST_F(Select, SaysWhatIsWrong) {
    // The name lacks its quotes, so this one file serves as both a faulty character and a faulty
    // stage.
    WriteFile("chars/bad/bad.def", "[Info]\nname = bare");
    const std::string start = "[Options]\n[Characters]\n";
    const std::pair<std::string, std::string> cases[] = {
        {"[Characters]", "Could not locate Options group."},
        {"[Options]", "Could not locate Characters group."},
        {start + "a, b, Hue=1", "\n[Characters]: On line: a, b, Hue=1\n-- Unknown flag: hue"},
        {start + "a, b, order", "\n[Characters]: On line: a, b, order\n-- Param order missing '='"},
        {start + "bad", "quotes\nError reading bad.def"},
        {start + "[ExtraStages]\nchars/bad/bad.def",
         "\nError getting stage name for chars/bad/bad.def"},
    };
    for (const auto& [text, error] : cases) {
        EXPECT_FALSE(Read(text));
        EXPECT_THAT(errorText, testing::EndsWith(error));
    }
    EXPECT_FALSE(SelectOpen("no.def"));
    EXPECT_EQ(errorText, "Couldn't find file for selection screen: no.def\n");
}

TEST_F(Select, TheArcadeOrderTakesWholeTeamsFromEachGroup) {
    ListByOrder({2, 0, -1, 0, 1, 0, 0, 2, 0, 2, 9});
    game->humanSide = 2;
    game->arcadeMaxMatches = {3, 0, 9};
    // INT_MAX must survive being multiplied by the size of a team, and -1 gives no matches, so the
    // character of order 9 stays out.
    game->teamMaxMatches = {1, 1, INT_MAX, 0, 0, 0, 0, 0, 0, -1};

    MakeTeam(0, 1, 1);
    std::set<int> openers;
    for (int run = 0; run < 50; ++run) {
        ASSERT_TRUE(SelectMakeArcadeOrder());
        // Three of the five with order 0, none of order 1, and all three of order 2, although nine
        // are allowed.
        EXPECT_EQ(OrdersOfOpponents(), "000222");
        EXPECT_EQ(std::set(game->opponentList.begin(), game->opponentList.end()).size(), 6U);
        openers.insert(game->opponentList[0]);
    }
    // Over fifty runs each of the five with order 0 should open at least once; the fixture's fixed
    // seed makes the outcome the same every time.
    EXPECT_THAT(openers, ElementsAre(1, 3, 5, 6, 8));

    MakeTeam(0, 2, 1);
    ASSERT_TRUE(SelectMakeArcadeOrder());
    // Teams of two now. The only character of order 1 fills both places of its match. The three of
    // order 2 make two teams, so one of them appears again in the fourth place.
    EXPECT_EQ(OrdersOfOpponents(), "00112222");

    game->teamMaxMatches = {};
    EXPECT_FALSE(SelectMakeArcadeOrder());
    EXPECT_EQ(SelectPeekOpponentTeam(), -1);
}

TEST_F(Select, OpponentsComeTeamByTeamInColoursOfTheirOwn) {
    game->charList.assign(2, {.palDefaults = {3}, .palsPresent = 0x3F, .palsFree = 0x3F});
    game->humanSide = 1;
    game->opponentList = {0, 0, 0, 1};
    const auto& members = MakeTeam(1, 1, 2).lists[0].members;

    // Peeking again must not reserve more palettes: the default 3 is palette 2, and the partner,
    // the same character, gets the next free one, 3.
    for (int peek = 0; peek < 2; ++peek) EXPECT_EQ(SelectPeekOpponentTeam(), 0);
    EXPECT_THAT(members[0], FieldsAre(2, 0, 2, 1, true));
    EXPECT_THAT(members[1], FieldsAre(4, 0, 3, 1, true));

    SelectAdvanceOpponents();
    EXPECT_EQ(SelectOpponentsLeft(), SelectNextTeamSize());
    EXPECT_EQ(SelectPeekOpponentTeam(), 1);
    // The first team has given back palettes 2 and 3. Character 0 is in the new team once and
    // takes 2 again: 0x3F less 4 is 0x3B.
    EXPECT_EQ(game->charList[0].palsFree, 0x3BU);
}

TEST_F(Select, APaletteThatIsTakenGivesWayToTheNextFreeOne) {
    const struct {
        unsigned free;
        int wanted, given;
    } cases[] = {
        {0xFFF, 9, 9}, {0x03F, 9, 3}, {0x401, 9, 0},  {0x013, 2, 4},  {0x003, 5, 0},
        {0x080, 2, 7}, {0x000, 4, 0}, {0x006, -1, 1}, {0x006, 99, 1},
    };
    // With 0, 1 and 4 free (0x013), wanting 2 gives 4, the next one up; with only 0 and 1 free,
    // wanting 5 comes round to 0. When none is free 0 is given all the same.
    for (const auto& [free, wanted, given] : cases) {
        game->charList = {{.palsPresent = free, .palsFree = free}};
        EXPECT_EQ(CharReservePal(wanted, 0), given) << free;
        EXPECT_EQ(game->charList[0].palsFree, free & ~(1U << given));
        // A second release must change nothing, and palette 0 given to a character that has no
        // palettes must not become free.
        for (int twice = 0; twice < 2; ++twice) CharReleasePal(given, 0);
        EXPECT_EQ(game->charList[0].palsFree, free);
    }
}

}  // namespace
