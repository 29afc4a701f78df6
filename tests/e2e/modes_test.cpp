// From the title into a fight and back. Player 1 confirms with the comma and player 2 with F.
#include <gmock/gmock.h>

#include "lib/base/format.h"
#include "tests/e2e/menu_game.h"

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

namespace {

class Modes : public MenuGame {
public:
    Modes() {
        WriteFile("data/select.def",
                  "[Characters]\nsefa, stages/terrace.def\nbrann, stages/forge.def\n[ExtraStages]\n"
                  "[Options]\narcade.maxmatches = 2\nteam.maxmatches = 2\n");
        SetConfig("Config", "GameSpeed", "400");
        SetConfig("Options", "Time", "-1");
        SetValue("data/fight.def", "Round", "match.wins", "1");
        SetMotif("VS Screen", "time", "30");
        SetMotif("Win Screen", "pose.time", "30");
        SetMotif("Survival Results Screen", "show.time", "30");
    }

    // Whoever meets the condition drops as soon as the round begins.
    static void KnockOut(std::string_view condition) {
        for (const char* file : {"chars/sefa/sefa.cmd", "chars/brann/brann.cmd"}) {
            WriteFile(file, Format("%s\n[State -1]\ntype = LifeSet\nvalue = 0\n"
                                   "trigger1 = roundstate = 2 && (%s)\n",
                                   ReadFile(file), condition));
        }
    }

    void StartGame() { Start({"-nosound", "-log", "matches.txt"}); }

    testing::AssertionResult Choose(const std::string& titleKeys, const std::string& selectKeys) {
        if (auto reached = Reach("title screen"); !reached) return reached;
        Press(titleKeys);
        if (auto reached = Reach("select screen"); !reached) return reached;
        Press(selectKeys);
        return Reach("fight");
    }

    testing::AssertionResult SkipStoryboard(const std::string& name) {
        if (auto played = WaitForLog("Playing storyboard story/" + name); !played) return played;
        if (auto reached = Reach("storyboard"); !reached) return reached;
        Press("Escape");
        return WaitForLog("Finished playing storyboard");
    }

    void ExpectTitleAndLeave() {
        ASSERT_TRUE(Reach("title screen"));
        Press("Escape");
        ExpectCleanExit();
    }

    static std::string Matches() { return ReadFile("matches.txt"); }
};

struct Mode {
    const char* name;
    int row;  // in the title menu
    const char* selectKeys;
    const char* teams;  // a pattern for the match log
    bool backToSelect;
};

const Mode kModes[] = {
    {"Arcade", 0, "Right comma", "1.1 = Brann\nteam2.1 = \\w+\nstage", false},
    {"Versus", 1, "comma f Right Right comma", "1.1 = Sefa\nteam2.1 = Brann\nstage = stages/forge",
     true},
    {"TeamArcade", 2, "comma comma Right comma comma", "1.1 = Sefa, Brann\nteam2.1 = \\w+, \\w+\n",
     false},
    {"TeamVersus", 3, "comma s f comma comma f a f comma",
     "1.1 = Sefa, Sefa\nteam2.1 = Brann\nteam2.2 = Sefa\n", true},
    {"TeamCooperative", 4, "comma d f Up comma", "1.1 = Sefa, Brann\nteam2.1 = \\w+\nstage", false},
    {"Survival", 5, "comma comma comma comma", "1.1 = Sefa\nteam2.1 = \\w+\nteam2.2", false},
    {"SurvivalCooperative", 6, "comma d f comma comma",
     "1.1 = Sefa, Brann\nteam2.1 = \\w+\nteam2.2", false},
    {"Training", 7, "comma comma comma", "1.1 = Sefa\nteam2.1 = Brann\nstage", true},
    {"Watch", 8, "comma comma comma comma comma", "1.1 = Sefa\nteam2.1 = Brann\nstage", true},
};

class EveryMode : public Modes, public testing::WithParamInterface<Mode> {};

TEST_P(EveryMode, LeadsIntoAFightAndBack) {
    const Mode& mode = GetParam();
    SetConfig("Config", "GameSpeed", "10");  // nobody wins before Esc comes
    std::string titleKeys;
    for (int row = 0; row < mode.row; ++row) titleKeys += "Down ";
    StartGame();
    ASSERT_TRUE(Choose(titleKeys + "comma", mode.selectKeys));
    EXPECT_THAT(Matches(), ContainsRegex(mode.teams));
    Press("Escape");
    if (mode.backToSelect) {
        ASSERT_TRUE(Reach("select screen"));
        Press("Escape");
    }
    ExpectTitleAndLeave();
}

INSTANTIATE_TEST_SUITE_P(, EveryMode, testing::ValuesIn(kModes),
                         [](const auto& test) { return test.param.name; });

void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name; }

TEST_F(Modes, ALostArcadeMatchIsContinuedAndThenGivenUp) {
    KnockOut("teamside = 1");
    StartGame();
    ASSERT_TRUE(Choose("comma", "comma"));
    ASSERT_TRUE(Reach("continue screen"));
    Press("comma");
    ASSERT_TRUE(Reach("select screen"));
    Press("Right comma");
    ASSERT_TRUE(Reach("continue screen"));
    EXPECT_THAT(Matches(), HasSubstr("[Match 1]\ntotalmatches = 2\nteam1.1 = Brann\n"));
    Press("Right comma");
    ASSERT_TRUE(SkipStoryboard("gameover"));
    ExpectTitleAndLeave();
}

TEST_F(Modes, SurvivalEndsWithItsResults) {
    KnockOut("teamside = 1 + (roundno < 3)");
    StartGame();
    ASSERT_TRUE(Choose("Down Down Down Down Down comma", "comma comma comma comma"));
    ASSERT_TRUE(Reach("survival results"));
    EXPECT_THAT(Matches(), HasSubstr("Round 2]\nwinningteam = 1\n"));
    EXPECT_THAT(Matches(), HasSubstr("Round 3]\nwinningteam = 2\n"));
    ASSERT_TRUE(SkipStoryboard("gameover"));
    ExpectTitleAndLeave();
}

TEST_F(Modes, AnIdleTitleShowsADemoAndComesBack) {
    SetMotif("Demo Mode", "enabled", "1");
    SetMotif("Demo Mode", "title.waittime", "30");
    SetMotif("Demo Mode", "fight.endtime", "300");
    StartGame();
    ASSERT_TRUE(Reach("fight"));
    ASSERT_TRUE(Reach("title screen"));
    ASSERT_TRUE(Reach("fight"));
    EXPECT_THAT(Log(), Not(HasSubstr("Entering select screen")));
    ClickCloseButton();
    ExpectCleanExit();
}

TEST_F(Modes, AZipPackedCharacterIsPickedAndFights) {
    WriteFile("data/select.def",
              "[Characters]\nsefa, stages/terrace.def\n"
              "cinder.zip, stages/forge.def\n[ExtraStages]\n[Options]\n");
    KnockOut("1");
    StartGame();
    ASSERT_TRUE(Choose("Down comma", "comma f comma"));
    ASSERT_TRUE(Reach("select screen"));
    EXPECT_THAT(Matches(),
                ContainsRegex("winningteam = 2\n[^[]*p2.name = Cinder\np2.life = [1-9]"));
    Press("Escape");
    ExpectTitleAndLeave();
}

// These two keep the precacher busy, so they also run under ThreadSanitizer.
using ModesThreads = Modes;

TEST_F(ModesThreads, AnArcadeRunIsWonToTheCredits) {
    KnockOut("teamside = 2");
    StartGame();
    ASSERT_TRUE(Choose("comma", "comma"));
    ASSERT_TRUE(Reach("win screen"));
    EXPECT_THAT(Matches(), HasSubstr("[Match 2 Round 1]\nwinningteam = 1\n"));
    EXPECT_THAT(Matches(), Not(HasSubstr("[Match 3")));
    ASSERT_TRUE(SkipStoryboard("ending"));
    ASSERT_TRUE(SkipStoryboard("credits"));
    ExpectTitleAndLeave();
}

TEST_F(ModesThreads, ATeamTakesTurnsToTheLastMember) {
    KnockOut("teamside = 2");
    StartGame();
    ASSERT_TRUE(Choose("Down Down Down comma", "Up comma s f comma f a f comma"));
    ASSERT_TRUE(Reach("select screen"));
    EXPECT_THAT(Matches(), ContainsRegex("Round 1][^[]*p2.name = Brann\np2.life = 0\n[^[]*"
                                         "\\[Match 1 Round 2][^[]*p2.name = Sefa\np2.life = 0\n"));
    Press("Escape");
    ExpectTitleAndLeave();
}

}  // namespace
