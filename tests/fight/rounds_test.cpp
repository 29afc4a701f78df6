/*
 * Plays rounds from the intro to the decision of the match, and loads stages from altered text.
 * TickTo, KnockOut and FinishRound move the match on by waiting for a change in `game`, after
 * which a test reads the winners, lives and states. Options that shape the match, such as
 * `cmdLife`, `survivalSide` or the turns, are set after the Arena is built and before Start or
 * Load. Tests that need the intro call Load, since the others want a fight under way.
 */
#include <gmock/gmock.h>

#include "game/fight/match.h"
#include "game/fight/match_log.h"
#include "game/fight/round/referee.h"
#include "game/fight/round/round.h"
#include "lib/base/error.h"
#include "tests/support/arena.h"

using testing::ElementsAre;

namespace {

// Gives the number of ticks it took. A later phase also ends the wait, so one that is passed over
// cannot hang the test.
int TickTo(RoundState phase) {
    return TickUntil([=] { return game->roundState >= phase; });
}

void FinishRound() {
    const int round = game->roundNo;
    // The last round of a match is followed by no other, so the round number alone would not end
    // the wait.
    TickUntil([=] { return game->roundNo != round || game->matchOver; });
}

// Waits for the fight to be under way, so it can be called again for the next round. All the lives
// go to 0 before the next tick, which makes {1, 2} a double knock-out.
void KnockOut(std::initializer_list<int> slots) {
    TickUntil([] { return game->roundState == RoundState::Fight && game->roundStateTime > 1; });
    for (const int slot : slots) P(slot).life = 0;
    Tick(2);
}

}  // namespace

TEST(Rounds, RunFromTheIntroToTheMatchLog) {
    const Arena arena({{}, {}});
    game->logEnabled = true;
    game->logFileName = "match.log";
    game->matchNo = game->matchCount = 1;
    MatchLogBegin();
    Arena::Load();
    EXPECT_EQ(TickTo(RoundState::Intro), 31);
    EXPECT_FALSE(P(1).ctrl);
    EXPECT_EQ(TickTo(RoundState::Fight), 70);
    EXPECT_TRUE(P(1).ctrl);

    KnockOut({2});
    EXPECT_EQ(game->roundEndKind, RoundEnd::KO);
    EXPECT_EQ(game->slowMotion, 500);
    TickUntil([] { return game->roundCounted; });
    EXPECT_EQ(P(1).stateNo, 180);
    FinishRound();
    EXPECT_EQ(P(2).life, 1000);
    EXPECT_FALSE(game->matchOver);
    // The round's entry still has p2.life = 0, although the player is already back at 1000: it is
    // written before the new round restores him.
    EXPECT_EQ(
        ReadFile("match.log"),
        "[Match 1]\ntotalmatches = 1\nteam1.1 = p1\nteam2.1 = p2\nstage = stages/plain.def\n\n"
        "[Match 1 Round 1]\nwinningteam = 1\ntimeleft = 99.92\n"
        "p1.name = p1\np1.life = 1000\np1.power = 0\np2.name = p2\np2.life = 0\np2.power = 0\n\n");

    KnockOut({2});
    FinishRound();
    EXPECT_EQ(game->matchDecided, 1);
}

TEST(Rounds, TheSecondDrawCountsForBoth) {
    const Arena arena({{}, {}});
    Arena::Start();
    KnockOut({1, 2});
    EXPECT_EQ(game->roundEndKind, RoundEnd::DoubleKO);
    FinishRound();
    EXPECT_THAT(game->roundsWon, ElementsAre(0, 0));

    TickTo(RoundState::Fight);
    // Both have full life, so letting the clock run out makes the second draw.
    game->roundTimer = 5;
    TickUntil([] { return game->roundCounted; });
    EXPECT_EQ(P(1).stateNo, 175);
    EXPECT_THAT(game->roundsWon, ElementsAre(1, 1));
}

TEST(Rounds, TimeOverGoesToTheLargerShareOfLife) {
    const Arena arena({{}, {}});
    game->roundTimeOption = 1;
    game->cmdLife = {2000, 500, -1, -1};
    Arena::Start();
    // Player 1 has more points but only 1000 of 2000, a half; player 2 has 300 of 500, three
    // fifths, and wins.
    P(1).life = 1000;
    P(2).life = 300;
    // A time option of 1 lasts 119 ticks, not 60.
    EXPECT_EQ(3 + TickTo(RoundState::Over), 2 * 60 - 1);
    TickUntil([] { return game->roundCounted; });
    EXPECT_EQ(game->roundEndKind, RoundEnd::TimeOver);
    EXPECT_EQ(P(1).stateNo, 170);
    EXPECT_EQ(P(2).stateNo, 180);
}

TEST(Rounds, AButtonSkipsTheIntroBehindAWipe) {
    const Arena arena({{}, {}});
    Arena::Load();
    Tick(4);
    Hold(2, kBtnX);
    // Left alone, the intro takes 31 + 70 = 101 ticks, as the first test shows; here the fight
    // begins after 4 + 14.
    EXPECT_EQ(TickTo(RoundState::Fight), 14);  // 13 steps of 10 pass the middle row
}

TEST(Rounds, ASimulPairHasHalfTheLifeAndFallsTogether) {
    const Arena arena({{}, {}, {}});
    Arena::Start();
    EXPECT_EQ(P(3).lifeMax, 500);
    EXPECT_EQ(P(2).lifeMax, 1000);
    KnockOut({1});
    // Player 3 still stands, so the round goes on and the second KnockOut finds it in the fight
    // phase.
    EXPECT_EQ(game->roundState, RoundState::Fight);
    KnockOut({3});
    EXPECT_EQ(game->roundWinner, 2);
}

TEST(Rounds, InTurnsTheLoserIsReplacedAndTheWinnerRecovers) {
    const Arena arena({{}, {}, {}, {}});
    Arena::TakeTurns(1);
    Arena::TakeTurns(2);
    Arena::Start();
    P(1).life = 300;
    P(2).power = 1234;
    game->roundTimerCounts = 20 * 60;
    KnockOut({2});
    FinishRound();
    // A fixed 125 and eight tenths of 275 are added: 300 + 125 + 220 = 645. The two full parts
    // make the 400 that the test of the rules expects.
    EXPECT_EQ(P(1).life, 300 + 125 + 275 * 8 / 10);
    // The next member takes over the loser's slot with full life but inherits the power. With two
    // to a side, the second knock-out leaves nobody and decides the match.
    EXPECT_EQ(P(2).name, "p4");
    EXPECT_EQ(P(2).life, 1000);
    EXPECT_EQ(P(2).power, 1234);

    KnockOut({2});
    FinishRound();
    EXPECT_EQ(game->matchDecided, 1);
}

TEST(Rounds, GiveEachSideItsRulesByTheTeams) {
    struct Rules {
        int life, roundsToWin, recovery;
    };
    const struct {
        bool quickVS, turns;
        int survivalSide;
        Rules pair, single;
    } kCases[] = {
        {true, false, 0, {1000, 2, 0}, {1000, 2, 0}},
        {false, true, 0, {1000, 2, 400}, {1000, 2, 400}},
        {false, true, 1, {900, 999999, 62 + 183}, {1000, 2, 400}},
        {false, false, 1, {500, 999999, 0}, {1000, 1, 0}},
    };
    // Three players make slots 1 and 3 the pair and slot 2 the single one. A side in survival
    // needs 999999 wins, so it goes on until it loses, and its opponent needs one win, or two
    // against a pair that takes turns.
    for (const auto& [quickVS, turns, survivalSide, pair, single] : kCases) {
        const Arena arena({{}, {}, {}});
        game->quickVS = quickVS;
        game->survivalSide = survivalSide;
        if (turns) Arena::TakeTurns(1);
        Arena::Load();
        for (const auto& [side, rules] : {std::pair{1, pair}, {2, single}}) {
            SCOPED_TRACE(Format("%i %i %i, side %i", quickVS, turns, survivalSide, side));
            EXPECT_EQ(P(side).life, rules.life);
            EXPECT_EQ(game->teams[side - 1].roundsToWin, rules.roundsToWin);
            EXPECT_EQ(TurnsRecoverLife(side - 1), rules.recovery);
        }
        // Survival rounds have no clock, which a timer of -1 stands for.
        EXPECT_EQ(game->roundTimer == -1, survivalSide != 0);
    }
}

TEST(Rounds, SurviveValuesOfZero) {
    const Arena arena({{}, {}});
    game->cmdLife = {0, 0, -1, -1};
    game->timeFramesPerCount = game->roundOverTime = game->roundSlowTime = 0;
    game->roundMaxDrawGames = 0;
    Arena::Load();
    // Nobody has life and a count has no frames, yet the match must reach its end without dividing
    // by zero or waiting forever.
    TickUntil([] { return game->matchOver; });
    EXPECT_EQ(game->matchDecided, 1);
}

TEST(Stage, NamesWhatItsFileLacks) {
    const struct {
        const char *removed, *error;
    } kCases[] = {
        {"[Camera]", "Missing camera info: stages/plain.def"},
        {"p2facing", "Can't read player info: stages/plain.def"},
        {"botscale", "Can't read scaling info: stages/plain.def"},
        {"[BGdef]", "\nBG error reading stages/plain.def"},
    };
    const Arena arena({{}, {}});
    const std::string whole = ReadFile("stages/plain.def");
    for (const auto& [removed, error] : kCases) {
        // The semicolon turns the rest of the line into a comment. Each case starts from the whole
        // text, so exactly one thing is lacking.
        WriteFile("stages/plain.def", std::string(whole).insert(whole.find(removed), ";"));
        errorText.clear();
        EXPECT_FALSE(MatchLoad());
        EXPECT_EQ(errorText, error);
    }
}

TEST(Stage, TheGroundLineFollowsItsLinkedElement) {
    const Arena arena({{}, {}});
    // The appended lines fall into the file's last section and give that element the id to link to
    // and a start 12 below the ground line of 190, hence 202.
    std::string text = ReadFile("stages/plain.def") + "id = 7\nstart = 0, 12\n";
    text.replace(text.find("tile = 1, 1"), 11, "");
    WriteFile("stages/plain.def", text.insert(text.find("autoturn"), "zoffsetlink = 7\n"));
    Arena::Load();
    Tick(2);
    EXPECT_EQ(game->stageZOffset, 190 + 12);
}
