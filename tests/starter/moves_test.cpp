// The moves that README.md lists, played on the keys against a second player.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "game/world/slots.h"
#include "game/world/state_numbers.h"
#include "lib/input/codes.h"
#include "tests/support/starter_game.h"

namespace {

enum Character { kSefa, kBrann, kCinder };

// The slot is looked up afresh on each call and dereferenced at once, so it must hold a player by
// then.
Player& P(int slot) { return *PlayerInSlot(slot); }

// A round that has just begun, with player 1 on the left, toe to toe, and with a bar of power.
class Sparring {
public:
    // Both sides get AI level 0, so the only input is what Hold sends. Frames run until the fight
    // state, because keys played earlier would fall into the intro.
    Sparring(Character first, Character second) {
        StarterGame::Begin({.sides = {{{.characters = {first}, .aiLevel = 0},
                                       {.characters = {second}, .aiLevel = 0}}}});
        while (game->roundState != RoundState::Fight) StarterGame::Frame(false);
        // These 40 neutral ticks go through Tick, so the states seen in them already count as
        // entered.
        Play("5:40");
        P(1).posX = P(2).posX - 40;
        *P(1).powerRef = 1000;
    }
    ~Sparring() { StarterGame::End(); }

    // A direction is a digit, placed as on a keypad; the letters after it are buttons.
    void Hold(int slot, std::string_view keys) {
        // '1' to '9' become 0 to 8: dividing by 3 gives the row, bottom first, and the remainder
        // gives the column. '6' becomes 5, row 1 and column 2, so only right is down; '5' becomes
        // 4 and presses no direction. Left and right ignore facing: 6 is towards the opponent for
        // player 1 and away for player 2.
        const int direction = keys[0] - '1';
        const auto has = [&](char letter) { return keys.find(letter) != keys.npos; };
        const std::pair<Button, bool> wanted[] = {{kBtnDown, direction / 3 == 0},
                                                  {kBtnUp, direction / 3 == 2},
                                                  {kBtnLeft, direction % 3 == 0},
                                                  {kBtnRight, direction % 3 == 2},
                                                  {kBtnA, has('a')},
                                                  {kBtnB, has('b')},
                                                  {kBtnX, has('x')},
                                                  {kBtnY, has('y')}};
        // The string is the slot's whole state: a button it leaves out is let go.
        for (const auto& [button, down] : wanted) {
            const int code = (*P(slot).keySet)[button];
            // Only a change is sent. insert reports whether the key was up and erase whether it
            // was down, so a key held over several steps gives a single press. The set is shared
            // by both slots, which works as long as their key sets have no code in common.
            const bool changed = down ? held_.insert(code).second : held_.erase(code) > 0;
            if (changed) InputQueuePush(game->keyQueue, down ? code : code | kInputRelease);
        }
    }

    // Player 1 holds each step for three ticks, or for as many as follow a colon.
    void Play(const std::string& steps) {
        // "2 3 6 6x" is four steps of three ticks, 12 in all. Nothing is released at the end: the
        // last step stays held until another call changes it.
        std::istringstream words(steps);
        for (std::string step; words >> step;) {
            Hold(1, step);
            const size_t colon = step.find(':');
            const int ticks = colon == step.npos ? 3 : std::stoi(step.substr(colon + 1));
            for (int tick = 0; tick < ticks; ++tick) Tick();
        }
    }

    bool Entered(int slot, int stateNo) const { return entered_.contains({slot, stateNo}); }
    int Damage() const { return P(2).lifeMax - P(2).life; }
    int LongestCombo() const { return longestCombo_; }

private:
    void Tick() {
        StarterGame::Frame(false);
        // States are sampled after the frame, so one that is entered and left within a single
        // frame goes unseen.
        for (const int slot : {1, 2}) entered_.insert({slot, P(slot).stateNo});
        longestCombo_ = std::max(longestCombo_, game->comboInfo[0].runningCount);
    }

    std::set<int> held_;
    std::set<std::pair<int, int>> entered_;
    int longestCombo_ = 0;
};

struct Move {
    const char* steps;
    int stateNo;
};

// Each move gets a fresh round against Brann, so damage and entered states cannot carry over from
// the move before. The 300 neutral ticks leave time for the move to finish and for both players to
// stand again.
void ExpectMovesToLand(Character character, const std::vector<Move>& moves) {
    for (const Move& move : moves) {
        SCOPED_TRACE(move.steps);
        Sparring sparring(character, kBrann);
        sparring.Play(move.steps);
        sparring.Play("5:300");
        EXPECT_TRUE(sparring.Entered(1, move.stateNo));
        EXPECT_GT(sparring.Damage(), 0);
        for (const int slot : {1, 2}) EXPECT_EQ(P(slot).stateNo, kStateStand);
    }
}

// The leading 2 in the crouching moves gives three ticks to crouch before the button. In "8 5:27
// 5x" the button comes 30 ticks after the jump key goes down.
const std::vector<Move> kFourButtonMoves = {
    {"5x", 200},        {"5y", 210},        {"5a", 230},
    {"5b", 240},        {"2 2x", 400},      {"2 2y", 410},
    {"2 2a", 430},      {"2 2b", 440},      {"8 5:27 5x", 600},
    {"8 5:24 5y", 610}, {"8 5:27 5a", 630}, {"8 5:24 5b", 640},
    {"6 6y", 810},      {"2 3 6 6x", 1000}, {"2 3 6 2 3 6 6y", 3000},
};

// The member outlives the test body, so every Sparring, a local there, ends its round first.
class StarterMoves : public testing::Test {
    StarterGame starterGame_;
};

TEST_F(StarterMoves, SefasLand) {
    ExpectMovesToLand(kSefa, kFourButtonMoves);
    ExpectMovesToLand(kSefa, {{"6 2 3 3a", 1100}, {"2 1 4 4b", 1300}});
}

TEST_F(StarterMoves, BrannsLand) {
    ExpectMovesToLand(kBrann, kFourButtonMoves);
    ExpectMovesToLand(kBrann, {{"2 1 4 4y", 1100}, {"2 3 6 6a", 1200}});
}

TEST_F(StarterMoves, CindersLand) {
    // Cinder has a separate table because the same buttons lead elsewhere: 5b gives 210 here and
    // 240 in the shared one. "4:40 6 6a" holds away from the opponent for 40 ticks before going
    // forward.
    ExpectMovesToLand(kCinder, {{"5x", 200},
                                {"5b", 210},
                                {"2 2a", 400},
                                {"2 2y", 410},
                                {"8 5:24 5x", 600},
                                {"2 3 6 6x", 1000},
                                {"4:60 5:9 2 3 6 6x", 1000},
                                {"4:40 6 6a", 1100},
                                {"2 3 6 2 3 6 6x", 3000}});
}

TEST_F(StarterMoves, SefaDashesAndJumpsTwice) {
    // The 5 between the two taps is needed: "6 6" would send one long press, as the key never
    // comes up.
    for (const Move& move : {Move{"6 5 6:9", 100}, {"4 5 4", 105}}) {
        Sparring sparring(kSefa, kBrann);
        sparring.Play(move.steps);
        EXPECT_TRUE(sparring.Entered(1, move.stateNo)) << move.steps;
    }
    Sparring sparring(kSefa, kBrann);
    sparring.Play("8 5:24 8");
    // Upward speed is negative, so this passes only if player 1 is rising just after the second
    // press.
    EXPECT_LT(P(1).velY, 0);
}

TEST_F(StarterMoves, StillWaterAnswersABlow) {
    Sparring sparring(kSefa, kBrann);
    sparring.Play("2 1 4 4x");
    // This only queues the key; the blow starts in the ticks of the next Play.
    sparring.Hold(2, "5x");
    sparring.Play("5:90");
    EXPECT_EQ(P(1).life, P(1).lifeMax);
    EXPECT_GT(sparring.Damage(), 0);
}

TEST_F(StarterMoves, AGuardOfTheRightHeightHolds) {
    const struct {
        const char *attack, *guard;
        bool holds;
    } kCases[] = {
        {"5b", "6", true}, {"2 2b", "3", true}, {"2 2b", "6", false}, {"8 5:24 5b", "3", false}};
    for (const auto& [attack, guard, holds] : kCases) {
        Sparring sparring(kSefa, kBrann);
        // Player 2 stands on the right, so 6 and 3 hold away from the attacker. Play moves only
        // player 1's keys, so the guard stays up throughout.
        sparring.Hold(2, guard);
        sparring.Play(attack);
        sparring.Play("5:40");
        EXPECT_EQ(sparring.Entered(2, 150) || sparring.Entered(2, 152), holds) << attack;
        EXPECT_EQ(sparring.Damage() == 0, holds) << attack;
    }
}

TEST_F(StarterMoves, AChainCutShortByASpecialMoveIsOneCombo) {
    Sparring sparring(kSefa, kBrann);
    sparring.Play("5x 5:8 5y 5:8 2 3 6 6x 5:60");
    EXPECT_EQ(sparring.LongestCombo(), 3);
}

TEST_F(StarterMoves, BothPunchesBreakAFall) {
    Sparring sparring(kSefa, kBrann);
    sparring.Play("6 2 3 3b 5:42");
    // Both presses are queued before the next tick, so they arrive together.
    sparring.Hold(2, "5xy");
    sparring.Play("5:90");
    EXPECT_GT(sparring.Damage(), 0);
    EXPECT_TRUE(sparring.Entered(2, 5210));
    EXPECT_FALSE(sparring.Entered(2, kStateGetUp));
}

}  // namespace
