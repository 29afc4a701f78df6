/*
 * Plays matches tick by tick between fighters written as text, and checks three users of the same
 * match state: the recorder that learns moves, the driver that fights with them, and the training
 * dummy. A test builds an Arena, starts it, then presses buttons and places players through the
 * helpers. What a move teaches ends up in the aiStore of the player who made it, and the driver
 * tests fill or clear that store to decide what the opponent knows. The helpers work on the global
 * game and on P(), so an Arena has to exist before they are called.
 */
#include <gmock/gmock.h>

#include "game/ai/counters.h"
#include "game/fight/match.h"
#include "game/roster/char_cache.h"
#include "lib/base/format.h"
#include "tests/support/arena.h"

namespace {

// Button x starts a move that advances 1 a tick. It winds up, is active for 4 ticks, and ends
// 30 ticks later.
Fighter Boxer(int windUp, std::string_view guardFlag = "M") {
    // The move lasts windUp + 4 + 30 ticks, after which animtime = 0 sends the fighter back to
    // state 0. With windUp 6 the attack box is out on ticks 6 to 9 and control returns at tick 40,
    // which are the numbers the recorder tests expect.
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

// The fighter must have control when this is called, since its ChangeState asks for ctrl as well
// as the command.
void StartMove(int slot) {
    Hold(slot, kBtnX);
    Release(slot, kBtnX);
    TickUntil([=] { return P(slot).stateNo == 200; }, 5);
}

// At 200 apart the move whiffs. Even Boxer(12) has advanced only 16 by its last active tick, so
// its box of 60 reaches 76.
void ShowMove(int slot) {
    StandApart(200);
    StartMove(slot);
    TickUntil([=] { return P(slot).stateNo == 0; });
}

void StartTraining() {
    game->gameMode = GameMode::Training;
    Arena::Start();
    P(2).aiControlled = true;
}

class Dummy : public testing::Test {
protected:
    Dummy() { StartTraining(); }

    // Members are built before the constructor's body runs, so StartTraining finds the arena in
    // place.
    Arena arena_{std::vector<Fighter>(2)};
};

}  // namespace

TEST(Recorder, LearnsAMoveAndKeepsItInTheCharactersFile) {
    const Arena arena({Boxer(6), {}});
    Arena::Start();
    ShowMove(1);
    // Unloading the match and emptying the cache drops what was learned in memory, so the move
    // checked below has to come back through the file.
    MatchUnload();
    CharCacheFreeAll();
    Arena::Load();

    const AIMove* move = ArrayGet(P(1).aiStore->groundMoves, 0, 200);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->attackStart.ticks.mean, 6);
    EXPECT_EQ(move->attackStart.x.mean, 7);
    EXPECT_EQ(move->attackEnd[kAIWhiffed].ticks.mean, 9);
    EXPECT_EQ(move->ctrlBack[kAIWhiffed].ticks.mean, 40);
    // The fighter has moved 7 by the first active tick and 10 by the last one. The learned attack
    // box spans both, while the hurt box follows the body through the whole advance of 40.
    EXPECT_EQ(move->attackBox.left.mean, 10 + 7);
    EXPECT_EQ(move->attackBox.right.mean, 60 + 10);
    EXPECT_EQ(move->hurtBox.right.mean, 10 + 40);
    EXPECT_EQ(move->damage.mean, 40);
    EXPECT_EQ(move->situations[0].ctrl, 1);
}

TEST(Recorder, FilesAHitUnderItsOutcomeAndAddsTheDamageOfEachActivation) {
    Fighter boxer = Boxer(6);
    // Time 8 falls within the active ticks 6 to 9, so the same move deals 40 and then 25.
    boxer.states += "[State ]\ntype = HitDef\ntrigger1 = time = 8\nattr = S, NA\ndamage = 25\n";
    const Arena arena({boxer, {}});
    Arena::Start();
    StartMove(1);
    TickUntil([] { return P(1).stateNo == 0; });

    const AIMove* move = ArrayGet(P(1).aiStore->groundMoves, 0, 200);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->damage.mean, 40 + 25);
    EXPECT_EQ(move->ctrlBack[kAIHit].ticks.mean, 40);
    EXPECT_EQ(move->ctrlBack[kAIWhiffed].ticks.mean, 0);
}

TEST(Recorder, TakesAProjectileForTheAttackUntilItIsGone) {
    Fighter thrower = Boxer(6);
    thrower.states +=
        "[State ]\ntype = Projectile\ntrigger1 = time = 2\nprojid = 7\nprojanim = 300\n"
        "projremovetime = 20\nattr = S, SP\n";
    const Arena arena({thrower, {}});
    Arena::Start();
    ShowMove(1);

    const AIMove* move = ArrayGet(P(1).aiStore->groundMoves, 0, 200);
    ASSERT_NE(move, nullptr);
    // The projectile leaves at tick 2, before the boxer's own box at tick 6, and its 20 ticks
    // outlast that box, so it sets both ends of the attack.
    EXPECT_EQ(move->attackStart.ticks.mean, 2);
    EXPECT_NEAR(move->attackEnd[kAIWhiffed].ticks.mean, 2 + 20, 1);
}

TEST(Recorder, DropsAMoveThatIsCutShortOrThatNoCommandStarted) {
    const Arena arena({Boxer(2), Boxer(12)});
    Arena::Start();
    StandApart(200);
    // Enters the state directly. The move runs to its end, but no command began it, so nothing is
    // learned.
    Enter(1, 200);
    TickUntil([] { return P(1).stateNo == 0; });
    EXPECT_EQ(P(1).aiStore->groundMoves.Used(), 0);

    StandApart(200);
    StartMove(1);
    StartMove(2);
    // Lets the active ticks of P(1) pass while the two are still 200 apart. Moving them to 50 then
    // puts P(1) in reach of the slower move during its own 30 ticks of recovery, so P(1) is hit
    // and its move is cut short.
    Tick(8);
    StandApart(50);
    TickUntil([] { return P(2).stateNo == 0; });
    EXPECT_EQ(P(1).life, 1000 - 40);
    EXPECT_EQ(P(1).aiStore->groundMoves.Used(), 0);
    EXPECT_EQ(P(2).aiStore->groundMoves.Used(), 1);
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
            // The attack of each attempt is itself recorded, so without this the driver would have
            // seen the move from the second attempt on.
            if (!seen) ArrayClear(P(1).aiStore->groundMoves);
            // Forty attempts at 40 damage could take 1600, more than a full life, and end the
            // round.
            P(1).life = P(2).life = 1000;
            StandApart(60);
            P(2).aiControlled = true;
            StartMove(1);
            TickUntil([&] {
                // The condition also does the counting. Testing for one exact value of time counts
                // a guard or a counter once, not on every tick that the state lasts.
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

TEST(Driver, CountersOnlyWithAMoveThatIsInTimeAndInReach) {
    const Arena arena({Boxer(12), Boxer(2)});
    Arena::Start();
    ShowMove(1);
    ShowMove(2);
    P(2).aiWatched = &P(1);
    P(2).aiMove = *ArrayGet(P(1).aiStore->groundMoves, 0, 200);

    // The watched attack starts at tick 12 and gives control back at 46. The answer takes 2 ticks
    // and reaches 66 pixels, to a body that extends 10.
    const struct {
        int ticks;
        float distance;
        int counters;
    } kCases[] = {{9, 60, 1}, {10, 60, 0}, {43, 60, 1}, {44, 60, 0}, {20, 74, 1}, {20, 78, 0}};
    // At tick 9 the answer lands at 11, before the attack at 12, but from tick 10 it is too late.
    // In the recovery, 43 + 2 still comes before 46 and 44 + 2 does not. For reach, 66 + 10 = 76
    // covers a distance of 74 but not 78.
    for (const auto& [ticks, distance, counters] : kCases) {
        P(2).aiWatchTicks = ticks;
        StandApart(distance);
        EXPECT_EQ(AIFindCounters(P(2)).count, counters) << ticks << ", " << distance;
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
        // Low life brings a knockout within the tick limit, as three hits of 40 use up 120.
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
        // Height is negative upward, so the highest point is the smallest posY.
        for (int tick = 0; tick < 100; ++tick, Tick()) top = std::min(top, P(2).posY);
        return top;
    };
    EXPECT_EQ(highest(kDummyStand), 0);
    EXPECT_EQ(highest(kDummyCrouch), 0);
    EXPECT_EQ(P(2).stateNo, 11);
    EXPECT_EQ(highest(kDummyJump), -27.5F);
    EXPECT_EQ(highest(kDummyDoubleJump), -55);
}

TEST(DummyGuard, LeavesItsPoseForTheHeightOfTheAttackOnlyWhenToldTo) {
    // A low attack has to be guarded crouching and a high one standing, so the pose set here is
    // the wrong one for each attack, and a guard shows that the dummy left it.
    for (const auto& [height, pose] : {std::pair{"L", kDummyStand}, {"H", kDummyCrouch}}) {
        const Arena arena({Boxer(6, height), {}});
        StartTraining();
        P(2).trainDummyMode = pose;
        for (const DummyGuard mode : {kDummyGuardNone, kDummyGuardAuto}) {
            P(2).trainGuardMode = mode;
            // Gives the 40 ticks of the previous pass's move time to run out, so that P(1) has
            // control again.
            Tick(60);
            StandApart(60);
            StartMove(1);
            TickUntil([] { return P(2).moveType == MoveType::BeingHit; });
            EXPECT_EQ(P(2).ghGuarded, mode == kDummyGuardAuto) << height;
        }
    }
}

TEST_F(Dummy, KeepsItsDistance) {
    const struct {
        int most, least;
        // The dummy moves just as far as the nearer limit: to 100 from 40, but to 150 from 200. A
        // limit of 0 does not hold it, or the last case could not back away. There P(2) starts at
        // 180 and gets 170 away, short of the 280 asked for.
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
    int choice = 0;
    for (const Button button : {kBtnA, kBtnB, kBtnC, kBtnX, kBtnY, kBtnZ, kBtnStart}) {
        P(2).trainButtonJam = ++choice;
        std::string held;
        // Twenty-four ticks are two full cycles of six held and six released, so the next button
        // starts at the same point of the cycle.
        for (int tick = 0; tick < 24; ++tick) {
            Tick();
            held += P(2).buttonQueue.held[button] ? '#' : '-';
        }
        EXPECT_EQ(held, "######------######------") << choice;
    }
}
