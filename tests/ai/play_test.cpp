#include <gmock/gmock.h>

#include "game/fight/match.h"
#include "game/roster/char_cache.h"
#include "lib/base/format.h"
#include "tests/support/arena.h"

namespace {

// Button x starts a move that advances 1 a tick. It winds up, is active for 4 ticks, and ends
// 30 ticks later.
Fighter Boxer(int windUp, std::string_view guardFlag = "M") {
    return {
        .states = Format("[Statedef 200]\nmovetype = A\nanim = 201\nctrl = 0\nvelset = 1\n"
                         "[State ]\ntype = HitDef\ntrigger1 = time = 0\nattr = S, NA\n"
                         "damage = 40\nground.hittime = 2\nguardflag = %s\n"
                         "[State ]\ntype = ChangeState\ntrigger1 = animtime = 0\nvalue = 0\n",
                         guardFlag),
        .commands =
            "[Command]\nname = \"x\"\ncommand = x\n[Statedef -1]\n[State ]\n"
            "type = ChangeState\ntrigger1 = ctrl && command = \"x\"\nvalue = 200\n",
        .actions = Format("[Begin Action 201]\nClsn2Default: 1\nClsn2[0] = -10, -60, 10, 0\n"
                          "0, 0, 0, 0, %i\nClsn1: 1\nClsn1[0] = 10, -50, 60, -30\n0, 0, 0, 0, 4\n"
                          "0, 0, 0, 0, 30\n",
                          windUp)};
}

void StandApart(float distance) {
    P(1).posX = 160 - distance / 2;
    P(2).posX = 160 + distance / 2;
}

void StartMove(int slot) {
    Hold(slot, kBtnX);
    Release(slot, kBtnX);
    TickUntil([=] { return P(slot).stateNo == 200; }, 5);
}

void ShowMove(int slot) {
    StandApart(200);
    StartMove(slot);
    TickUntil([=] { return P(slot).stateNo == 0; });
}

class Dummy : public testing::Test {
protected:
    Dummy() {
        game->gameMode = GameMode::Training;
        Arena::Start();
        P(2).aiControlled = true;
    }

    Arena arena_{{Boxer(6, "L"), {}}};
};

}  // namespace

TEST(Recorder, LearnsAMoveAndKeepsItInTheCharactersFile) {
    const Arena arena({Boxer(6), {}});
    Arena::Start();
    ShowMove(1);
    MatchUnload();
    CharCacheFreeAll();
    Arena::Load();

    const AIMove* move = ArrayGet(P(1).aiStore->groundMoves, 0, 200);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->attackStart.ticks.mean, 6);
    EXPECT_EQ(move->attackStart.x.mean, 7);
    EXPECT_EQ(move->attackEnd[kAIWhiffed].ticks.mean, 9);
    EXPECT_EQ(move->ctrlBack[kAIWhiffed].ticks.mean, 40);
    EXPECT_EQ(move->attackBox.left.mean, 10 + 7);
    EXPECT_EQ(move->attackBox.right.mean, 60 + 10);
    EXPECT_EQ(move->hurtBox.right.mean, 10 + 40);
    EXPECT_EQ(move->damage.mean, 40);
    EXPECT_EQ(move->situations[0].ctrl, 1);
}

TEST(Driver, GuardsAndCountersOnlyAMoveThatItHasSeen) {
    for (const bool seen : {false, true}) {
        const Arena arena({Boxer(12), Boxer(2)});
        game->roundTimeOption = -1;
        Arena::Start();
        ShowMove(2);
        if (seen) ShowMove(1);
        P(2).aiLevel = 8;

        int guards = 0;
        int counters = 0;
        for (int attempt = 0; attempt < 40; ++attempt) {
            ResetPart<PlayerAIDriver>(P(2));
            P(2).buttonQueue = {};
            TickUntil([] { return P(1).stateNo == 0 && P(2).stateNo == 0; });
            if (!seen) ArrayClear(P(1).aiStore->groundMoves);
            P(1).life = P(2).life = 1000;
            StandApart(60);
            P(2).aiControlled = true;
            StartMove(1);
            TickUntil([&] {
                guards += P(2).aiState == AIState::Defend && P(2).stateNo == 150 && P(2).time == 0;
                counters +=
                    P(2).aiState == AIState::UseMove && P(2).stateNo == 200 && P(2).time == 1;
                return P(1).stateNo == 0;
            });
        }
        EXPECT_EQ(guards > 10, seen) << guards;
        EXPECT_EQ(counters > 5, seen) << counters;
    }
}

TEST(Driver, ComesOverWhenTheOpponentHoldsStart) {
    const Arena arena({{}, {}});
    Arena::Start();
    StandApart(200);
    Hold(1, kBtnStart);
    P(2).aiControlled = true;
    Tick(100);
    EXPECT_NEAR(P(2).posX - P(1).posX, 40, 2);
}

TEST(Driver, FinishesSingleAndSimulMatches) {
    for (const size_t players : {2, 4}) {
        const Arena arena(std::vector<Fighter>(players, Boxer(4)));
        game->cmdAI = {1, 1, 1, 1};
        game->cmdLife = {120, 120, 120, 120};
        Arena::Start();
        TickUntil([] { return game->matchOver; }, 20000);
        EXPECT_TRUE(game->matchOver);
        EXPECT_EQ(game->roundEndKind, RoundEnd::KO);
    }
}

TEST_F(Dummy, HoldsItsPose) {
    const auto highest = [](DummyMode mode) {
        P(2).trainDummyMode = mode;
        float top = 0;
        for (int tick = 0; tick < 100; ++tick, Tick()) top = std::min(top, P(2).posY);
        return top;
    };
    EXPECT_EQ(highest(kDummyStand), 0);
    EXPECT_EQ(highest(kDummyCrouch), 0);
    EXPECT_EQ(P(2).stateNo, 11);
    EXPECT_EQ(highest(kDummyJump), -27.5F);
    EXPECT_EQ(highest(kDummyDoubleJump), -55);
}

TEST_F(Dummy, GuardsLowOnlyWhenToldTo) {
    for (const DummyGuard mode : {kDummyGuardNone, kDummyGuardAuto}) {
        P(2).trainGuardMode = mode;
        Tick(60);
        StandApart(60);
        StartMove(1);
        TickUntil([] { return P(2).moveType == MoveType::BeingHit; });
        EXPECT_EQ(P(2).ghGuarded, mode == kDummyGuardAuto);
    }
}

TEST_F(Dummy, KeepsItsDistance) {
    const struct {
        int most, least;
        float from, to;
    } kCases[] = {{50, 0, 200, 50}, {150, 100, 40, 100}, {150, 100, 200, 150}, {0, 280, 40, 170}};
    for (const auto& [most, least, from, to] : kCases) {
        StandApart(from);
        P(2).trainMaxDist = most;
        P(2).trainMinDist = least;
        Tick(120);
        EXPECT_NEAR(P(2).posX - P(1).posX, to, 4) << most << ", " << least;
    }
}

TEST_F(Dummy, JamsAButtonEverySixTicks) {
    P(2).trainButtonJam = 3;
    std::string held;
    for (int tick = 0; tick < 14; ++tick) {
        Tick();
        held += P(2).buttonQueue.held[kBtnC] ? 'c' : '-';
    }
    EXPECT_EQ(held, "cccccc------cc");
}
