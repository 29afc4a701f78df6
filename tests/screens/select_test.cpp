/*
 * Drives the character select with scripted presses and compares the teams and stage it leaves in
 * game. LayOut loads a motif and fills grid, roster and stages from a string; Choose then runs a
 * session until it ends or stalls and writes the teams out as text. LayOut has to come before a
 * choice, and it also drops the cursors and team menus remembered from earlier sessions, which
 * would otherwise carry over into the next case.
 */
#include "game/screens/select/grid.h"
#include "game/screens/select/select_draw.h"
#include "game/screens/select/select_screen.h"
#include "game/screens/select/session.h"
#include "lib/gfx/primitives.h"
#include "tests/screens/screens.h"

namespace {

using enum MenuChoice;

class Select : public Screens {
public:
    // Four cells to a row: a digit is that character, ? the random cell and . an empty one.
    static void LayOut(std::string_view cells, const std::string& keys = "") {
        // Loading comes first, since cells and roster are then filled on top of it. The row count
        // is rounded up: 11 cells give 14 / 4 = 3 rows.
        ASSERT_TRUE(Load(
            {{"Select Info", Format("columns = 4\nrows = %i\n%s", (cells.size() + 3) / 4, keys)}}));
        game->charList.clear();
        for (int cell = 0; cell < std::ssize(cells); ++cell) {
            if (cells[cell] == '?') game->selectCells[cell].charIndex = kRandomCell;
            if (!isdigit(cells[cell])) continue;
            game->selectCells[cell].charIndex = cells[cell] - '0';
            // Roster entries are added in cell order, so the digits must rise from 0 without gaps
            // for a character's index to match its entry.
            game->charList.push_back({.cellIndex = cell, .palsPresent = 0xFFF});
        }
        game->stageList = {{"one.def"}, {"two.def"}};
        game->stageDefPath.clear();
        SelectForgetCursors();
        SelectForgetTeamMenus();
    }

    // Both teams: each member's character, palette, slot and who controls it, with a bar between
    // those who take turns.
    static std::string Choose(MenuChoice mode, int chooser, std::string_view presses) {
        SelectSession session(mode, chooser);
        bool goesOn = Feed(session, presses);
        // Ticks on without input so that flash and fade can finish. A session still running at the
        // limit is waiting for a choice.
        for (int tick = 0; goesOn && tick < 2000; ++tick) goesOn = session.Tick({});
        if (goesOn || session.Cancelled()) return goesOn ? "waiting" : "cancelled";
        return Describe(game->teams[0]) + " vs " + Describe(game->teams[1]);
    }

private:
    static std::string Describe(const TeamRecord& team) {
        std::string text;
        for (const MemberList& list : std::span(team.lists).first(team.listCount)) {
            EXPECT_EQ(list.simul, list.count > 1);
            if (!text.empty()) text += "|";
            for (const TeamMember& member : MembersOf(list)) {
                const char* who = member.aiFlag ? "ai" : member.inputSet == 0 ? "p1" : "p2";
                text += Format("(%i %i %i %s)", member.charIndex, member.palette, member.slot, who);
            }
        }
        return text;
    }
};

TEST_F(Select, BuildsTheTeamsOfEachMode) {
    // The button picks the palette: a is 0, b 1, c 2 and y 4. Slots 1 and 3 belong to the first
    // team, 2 and 4 to the second, and -1 stands for an opponent not chosen here. The stage stays
    // empty in modes that do not ask for one.
    const struct {
        MenuChoice mode;
        int chooser;
        const char *presses, *teams, *stage;
    } kCases[] = {
        {Arcade, 0, "ry", "(1 4 1 p1) vs (-1 -1 2 ai)", ""},
        {Arcade, 1, "aRRB", "(-1 -1 1 ai) vs (2 1 2 p2)", ""},
        {Arcade, 0, "sA", "waiting", ""},
        {Arcade, 0, "a!", "cancelled", ""},
        {Arcade, 0, "rrra", "waiting", ""},  // the random cell shows no face as yet
        {Versus, 0, "aARS", "(0 0 1 p1) vs (0 1 2 p2)", "one.def"},  // one colour each
        {TeamArcade, 0, "aarbdlla",
         "(0 0 1 p1)(1 1 3 ai) vs (-1 -1 2 ai)|(-1 -1 2 ai)|(-1 -1 2 ai)|(-1 -1 2 ai)", ""},
        {TeamVersus, 0, "daaralaUAC", "(0 0 1 p1)|(1 0 1 p1) vs (0 2 2 p2)", "two.def"},
        {TeamCoop, 0, "aaRBua", "(0 0 1 p1)(1 1 3 p2) vs (-1 -1 2 ai)", ""},
        {Survival, 0, "aadddara", "(0 0 1 p1) vs (-1 -1 2 ai)(-1 -1 4 ai)", "one.def"},
        {SurvivalCoop, 1, "AraALA", "(-1 -1 1 ai) vs (0 0 2 p2)(1 0 4 p1)", "two.def"},
        {Training, 0, "arara", "(0 0 1 p1) vs (1 0 2 p2)", "one.def"},
        {Watch, 0, "aaabra", "(0 0 1 ai) vs (0 1 2 ai)", "one.def"},
    };
    for (const auto& [mode, chooser, presses, teams, stage] : kCases) {
        LayOut("012?");
        EXPECT_EQ(Choose(mode, chooser, presses), teams) << presses;
        EXPECT_EQ(game->stageDefPath, stage) << presses;
    }
}

TEST_F(Select, MovesTheCursorOverTheGrid) {
    // The grid has characters at cells 0 and 2 and the random cell at 8. Empty cells are jumped
    // over, so up from 2 with wrapping passes 10 and 6 and ends at 2 again; if they may be
    // entered, it stops at 2 - 4 + 12 = 10.
    const struct {
        const char* keys;
        int from;
        char press;
        int to;
    } kCases[] = {
        {"", 0, 'l', 0},
        {"", 0, 'r', 2},
        {"", 2, 'r', 2},
        {"", 0, 'd', 8},
        {"wrapping = 1", 0, 'l', 2},
        {"wrapping = 1", 2, 'u', 2},
        {"moveoveremptyboxes = 1", 2, 'r', 3},
        {"moveoveremptyboxes = 1\nwrapping = 1", 2, 'u', 10},
    };
    for (const auto& [keys, from, press, to] : kCases) {
        LayOut("0.1.....?...", keys);
        EXPECT_EQ(SelectMoveCursor(from, Press(press).menu), to) << keys << from << press;
    }
}

TEST_F(Select, RemembersChoicesForAContinueUntilTheTitle) {
    LayOut("012");
    const std::string teams = Choose(TeamArcade, 0, "darraluaua");
    EXPECT_EQ(teams, "(2 0 1 p1)|(1 0 1 p1) vs (-1 -1 2 ai)");
    game->continueSelect = true;
    // Two presses bring back the whole team, characters 2 and 1 in the same order.
    EXPECT_EQ(Choose(TeamArcade, 0, ".aa"), teams);
    SelectForgetCursors();
    EXPECT_EQ(Choose(Arcade, 0, "a"), "(0 0 1 p1) vs (-1 -1 2 ai)");
}

TEST_F(Select, AChosenCellFlashesBeforeTheScreenFadesOut) {
    LayOut("012", "pos = 40,40\ncell.size = 10,10");
    SelectSession session(Arcade, 0);
    std::string lit;
    int fadeOutFrom = -1;
    for (int tick = 0; tick < 6; ++tick) {
        session.Tick(Press(tick == 0 ? 'a' : '.'));
        if (fadeOutFrom < 0 && session.Fade().OutStarted()) fadeOutFrom = tick;
        // Clearing first makes sure that the pixel, in the middle of the cell at 40,40, comes from
        // this frame: white on the press, lit for three more ticks, then dark.
        VBufClear(kBlack);
        SelectDraw(session);
        const Rgb565 pixel = VBufCurrent().Row(45)[45];
        lit += pixel == kWhite ? 'W' : pixel == kBlack ? '.' : '+';
    }
    EXPECT_EQ(lit, "W+++..");
    EXPECT_EQ(fadeOutFrom, 5);
}

TEST_F(Select, CopesWithARosterOfOneAndAStartCellOffTheGrid) {
    for (const char* startCell : {"0,0", "9,9", "-1,0"}) {
        // The wait gives the random cell time to show a face, which can only be character 0 here.
        LayOut("?0", Format("p1.cursor.startcell = %s", startCell));
        EXPECT_EQ(Choose(Arcade, 0, Wait(20) + "a"), "(0 0 1 p1) vs (-1 -1 2 ai)") << startCell;
    }
    game->charList.clear();
    EXPECT_FALSE(SelectScreenRun(Arcade, 0));
}

TEST_F(Select, ItsBackgroundStandsStillWhileFramesAreSkipped) {
    LayOut("0");
    game->demoMode = true;
    game->speedUp = true;
    game->skipMode = kSkipAll;  // draws the first frame only
    EXPECT_TRUE(SelectScreenRun(Arcade, 0));
    EXPECT_EQ(motif.selectBG->tick, 1);
}

TEST_F(Select, ChoosesByItselfInTheDemoUntilAKeyIsPressed) {
    LayOut("0?12");
    game->demoMode = true;
    // The random cell may be hit too, but the team must hold a real character, 0 to 2.
    EXPECT_THAT(Choose(TeamVersus, 0, "."), testing::MatchesRegex("\\([0-2] .* vs \\([0-2] .*"));
    EXPECT_THAT(game->stageDefPath, testing::AnyOf("one.def", "two.def"));

    SelectSession session(Versus, 0);
    // Letting go of a key does not end the demo's session, pressing one does.
    EXPECT_TRUE(session.Tick(Key(kKeySpace | kDeviceRelease)));
    EXPECT_FALSE(session.Tick(Key(kKeySpace)));
}

}  // namespace
