/*
 * Checks how the members of a team are put into player slots, with their controls, colours and AI
 * level, and what passes from one member to the next. A test lists characters, builds a TeamRecord
 * with MakeTeam and calls PlayerReloadSideMember, which loads the list that listIndex selects and
 * lets go of the one before. To bring on another member a test changes listIndex and reloads. Side
 * indexes count from 0 and slots from 1, so index 1 has slots 2 and 4.
 */
#include "game/roster/teams.h"

#include "game/host/controls.h"
#include "game/roster/opponents.h"
#include "lib/input/input.h"
#include "lib/input/keyboard.h"
#include "tests/roster/roster_fixture.h"

namespace {

using Teams = RosterTest;

// Integer variables from 58 up and float variables from 39 up outlast a reload; those below are
// cleared.
TestCharacter WithPersistentVars(const std::string& name) {
    return TestCharacter(name).Set("a.cns", "[Data]",
                                   "IntPersistIndex = 58\nFloatPersistIndex = 39");
}

TEST_F(Teams, PlacesEachMemberWithItsControlsAndColours) {
    TestCharacter hero("hero");
    hero.SetFile("pal2 = red.act").files["red.act"] = PaletteFile(UniformColors({200, 0, 0}));
    Add(hero);
    // The partner goes into slot 4 with palette 1, which is pal2, and under AI control. The 0
    // before the last field gives it the first default keys, though it fights on side 2.
    MakeTeam(1, 1, 2).lists[0].members[1] = {4, 0, 1, 0, true};
    PlayerReloadSideMember(1);

    const Player& partner = *PlayerInSlot(4);
    EXPECT_TRUE(partner.enabled && partner.aiControlled);
    EXPECT_FALSE(PlayerInSlot(2)->aiControlled);
    EXPECT_EQ(partner.side, 2);
    EXPECT_EQ(partner.keySet, &game->keySets[kDefaultKeys]);
    const auto red = [](const Player& player) {
        return SprPalGet(*player.spriteSet, SprGet(*player.spriteSet, 0).palIndex).colors[1].red;
    };
    EXPECT_EQ(red(partner), 200);
    EXPECT_EQ(red(*PlayerInSlot(2)), TestColors()[1].red);
    EXPECT_EQ(game->fightSides[1].count, 2);
    // Both members are the same character, so one entry is held twice.
    EXPECT_EQ(game->charList[0].refCount, 2);
}

TEST_F(Teams, ACharacterThatFailsEndsTheProgram) {
    game->charList.push_back({.defName = "no.def", .folder = "chars/no/"});
    MakeTeam(1, 1, 1);
    // Each level adds its line to the error, from the file that will not open out to the player
    // being loaded.
    EXPECT_EXIT(PlayerReloadSideMember(1), testing::ExitedWithCode(1),
                "Can't open no.def\nError loading chars/no/no.def\nError loading p2");
}

TEST_F(Teams, TheNextMemberGetsThePowerAndEachKeepsItsOwnVariablesAndLearning) {
    Add(WithPersistentVars("a"));
    Add(WithPersistentVars("b"));
    TeamRecord& team = MakeTeam(0, 2, 1);
    PlayerReloadSideMember(0);
    Player& first = *PlayerInSlot(1);
    first.power = 1500;
    // Index 57 is the last that is cleared and 58 the first that is kept, so both sides of the
    // limit are checked; 38 and 39 do the same for the floats.
    first.intVars[57] = first.intVars[58] = 7;
    first.floatVars[38] = first.floatVars[39] = 2;
    ArrayAdd(first.aiStore->groundMoves, {.stateNo = 200}, 0, 200);

    team.listIndex = 1;
    PlayerReloadSideMember(0);
    EXPECT_EQ(PlayerInSlot(1)->name, "b");
    EXPECT_EQ(PlayerInSlot(1)->power, 1500);
    EXPECT_EQ(PlayerInSlot(1)->intVars[58], 0);
    // Nobody holds a while b fights, yet its learning must be there when it returns.
    EXPECT_EQ(game->charList[0].refCount, 0);

    team.listIndex = 0;
    PlayerReloadSideMember(0);
    const Player& again = *PlayerInSlot(1);
    EXPECT_THAT(std::span(again.intVars).last(3), testing::ElementsAre(0, 7, 0));
    EXPECT_THAT(std::span(again.floatVars).last(2), testing::ElementsAre(0, 2));
    EXPECT_TRUE(ArrayGet(again.aiStore->groundMoves, 0, 200));
}

TEST_F(Teams, ASurvivalOpponentInheritsNoVariables) {
    Add(WithPersistentVars("a"));
    TeamRecord& team = MakeTeam(1, 1, 1);
    SelectRandomTeam(team, 1, true);
    PlayerReloadSideMember(1);
    for (int round = 0; round < 3; ++round) {
        // Variable 59 lies in the range that a keeps, and a is the only character listed, so
        // nothing but the survival rule can clear it.
        PlayerInSlot(2)->intVars[59] = 1;
        ++team.listIndex;
        PlayerReloadSideMember(1);
        SelectRandomTeam(team, 1, false);
        EXPECT_EQ(PlayerInSlot(2)->intVars[59], 0) << round;
        EXPECT_TRUE(PlayerInSlot(2)->aiControlled);
    }
}

TEST_F(Teams, TheAILevelFollowsTheRampOfTheMode) {
    AddCharacters("ab");
    // Each ramp reads as a start, the change there, an end and the change there, counted in
    // matches already won. In match 4 of a single game three are won, halfway from 2 to 4, so the
    // change is 1 and difficulty 4 becomes 5. Levels stop at 8, as in the fourth row. The survival
    // rows start at 1 despite difficulty 8, and with neither a human nor a survival side the
    // difficulty is used unchanged.
    game->aiRamp = {{{2, 0, 4, 2}, {0, 0, 3, -2}, {0, -3, 16, 4}}};
    const struct {
        int humanSide, survivalSide, lists, difficulty, progress, level;
    } cases[] = {
        {1, 0, 1, 4, 3, 4}, {1, 0, 1, 4, 4, 5}, {1, 0, 1, 4, 9, 6},
        {1, 0, 1, 8, 5, 8}, {1, 0, 2, 4, 3, 3},  // -4 / 3 is -1
        {0, 1, 2, 8, 0, 1}, {0, 1, 2, 8, 8, 4}, {0, 0, 1, 3, 9, 3},
    };
    for (const auto& row : cases) {
        game->humanSide = row.humanSide;
        game->survivalSide = row.survivalSide;
        game->difficulty = row.difficulty;
        (row.survivalSide != 0 ? game->roundNo : game->matchNo) = row.progress;
        MakeTeam(1, row.lists, 1);
        PlayerReloadSideMember(1);
        EXPECT_EQ(PlayerInSlot(2)->aiLevel, row.level) << "row " << &row - cases;
    }
}

TEST_F(Teams, AHeldDirectionRotatesTheMembersWhoRemain) {
    const struct {
        int sideIndex, listIndex;
        std::vector<Button> held;
        // The character indexes expected from first to last. Right on the first side and left on
        // the second send the first of those who remain to the end. With listIndex 1 member 0 has
        // already fought and keeps its place, so 0123 becomes 0231.
        std::string order;
    } cases[] = {
        {0, 0, {}, "0123"},          {0, 0, {kBtnRight, kBtnLeft}, "1230"},
        {0, 0, {kBtnLeft}, "3012"},  {0, 0, {kBtnUp, kBtnRight}, "2301"},
        {0, 1, {kBtnUp}, "0123"},    {1, 1, {kBtnLeft}, "0231"},
        {1, 1, {kBtnRight}, "0312"},
    };
    for (const auto& [sideIndex, listIndex, held, order] : cases) {
        const KeySet& keys = game->keySets[kDefaultKeys + sideIndex] = kDefaultKeySets[sideIndex];
        // The held keys are global, so those of the row before must be let go first.
        for (auto& key : kbHeld) key = false;
        for (const Button button : held) kbHeld[keys[button]] = true;
        InputResyncState();
        TeamRecord& team = MakeTeam(sideIndex, 4, 1);
        team.listIndex = listIndex;
        // Marks what is kept for each member with its number, to show that it moves along with the
        // member.
        for (int i = 0; i < 4; ++i) team.persist[i][0].intVars[0] = i;

        PlayerChooseTeamOrder(sideIndex);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(team.lists[i].members[0].charIndex, order[i] - '0') << order;
            EXPECT_EQ(team.persist[i][0].intVars[0], order[i] - '0') << order;
        }
    }
}

TEST_F(Teams, ListsTheFirstEightMissingSpritesAndActions) {
    TestCharacter hero("hero");
    hero.files["a.sff"] = SpriteArchiveFile({{{5000, 0}}, {{5001, 10}}});
    // Gives the actions from 11 to 5299, so that 10 and 5300, just outside, are missing. Two are
    // listed in full, while the sprites go past eight and end in (more).
    for (int action = 11; action < 5300; ++action) {
        hero.files["a.air"] += Format("[Begin Action %i]\n0,0, 0,0, 1\n", action);
    }
    Add(hero);
    MakeTeam(0, 1, 1);
    PlayerReloadSideMember(0);
    EXPECT_EQ(TakeMessages(),
              "hero (0) missing required sprites:\n"
              "5001,0, 5002,0, 5000,10, 5002,10, 5000,20, 5001,20, 5002,20, 5010,0 (more)\n"
              "hero (0) missing required animation actions:\n10, 5300\n");
}

}  // namespace
