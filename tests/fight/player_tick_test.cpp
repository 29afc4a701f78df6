/*
 * Plays short matches in which the players' states are written as text, and checks what each tick
 * makes of them. A test builds an Arena with one entry per player, starts it, puts a player into a
 * state with Enter or holds a button, and advances with Tick or TickUntil, whose result is the
 * number of ticks it took. The Arena has to come before Start, and the checks read the global
 * `game` and the players directly.
 */
#include <gmock/gmock.h>

#include "game/actors/explods.h"
#include "game/actors/helpers.h"
#include "lib/base/format.h"
#include "tests/support/arena.h"

namespace {

// The only controller has a trigger that is never true, so the state does nothing by itself.
// Whatever takes the player out of it is the engine's own doing.
std::string StillState(int stateNo, std::string_view keys) {
    return Format("[Statedef %i]\n%s\n[State ]\ntype = Null\ntrigger1 = 0\n", stateNo, keys);
}

// Button a leads to state 9999, from any state.
constexpr char kButtonCommand[] =
    "[Command]\nname = \"a\"\ncommand = a\n"
    "[Statedef -1]\n[State ]\ntype = ChangeState\ntrigger1 = command = \"a\"\nvalue = 9999\n";

}  // namespace

TEST(PlayerTick, WalksCrouchesAndJumpsWithoutCommands) {
    const Arena arena({{}, {}});
    Arena::Start();
    Hold(1, kBtnBack);
    Tick(5);
    EXPECT_EQ(P(1).posX, 130);
    Release(1, kBtnBack);
    Hold(1, kBtnDown);
    Tick(2);
    EXPECT_EQ(P(1).stateNo, 11);
    Release(1, kBtnDown);
    Tick();
    EXPECT_EQ(P(1).stateNo, 0);

    // At -5 with gravity 0.5 the body is back on the floor after 21 moves, and lands in that tick.
    Hold(1, kBtnUp);
    Tick();
    Release(1, kBtnUp);
    // The tick above was the first move, hence the 1. After n moves the height is -5n + 0.25n(n -
    // 1), which is back at zero for n = 21.
    EXPECT_EQ(1 + TickUntil([] { return P(1).stateNo == 0; }), 21);
    EXPECT_EQ(P(1).posY, 0);
}

TEST(PlayerTick, APauseHoldsAllButWhoeverHasMoveTime) {
    for (const char* type : {"Pause", "SuperPause"}) {
        const Arena arena({{AttackState(200, type, "time = 8\nmovetime = 3")}, {}});
        Arena::Start();
        Enter(1, 200);
        Tick();
        const int otherTime = P(2).time;
        const int timer = game->roundTimer;
        Tick(8);
        // One tick in which the pause began, then the 3 of its move time; for the other 5 of the 8
        // ticks even the player who paused stands still.
        EXPECT_EQ(P(1).time, 1 + 3) << type;
        EXPECT_EQ(P(2).time, otherTime);
        EXPECT_EQ(game->roundTimer, timer);
        // The pause covers exactly the 8 ticks above, so the other player moves again in this one,
        // the tenth since Enter.
        Tick();
        EXPECT_EQ(P(2).time, otherTime + 1);
    }
}

TEST(PlayerTick, ACommandEnteredInAHitPauseWaitsForItsEnd) {
    const Arena arena(
        {{AttackState(200, "HitDef", "attr = S, NA\npausetime = 8, 8"), kButtonCommand}, {}});
    Arena::Start();
    Enter(1, 200);
    Tick(2);
    Hold(1, kBtnA);
    // The button goes down while the pause of 8 still lasts, and the change to 9999 comes 7 ticks
    // later: the command is neither lost nor obeyed at once.
    EXPECT_EQ(1 + TickUntil([] { return P(1).stateNo == 9999; }), 8);
}

TEST(PlayerTick, ACommandOutlivesAPauseOnlyWithinItsBufferTime) {
    for (const int bufferTime : {0, 5}) {
        const std::string keys = Format("time = 8\nendcmdbuftime = %i", bufferTime);
        const Arena arena({{AttackState(200, "Pause", keys)}, {.commands = kButtonCommand}});
        Arena::Start();
        Enter(1, 200);
        Tick(5);
        Hold(2, kBtnA);
        // The button goes down after five ticks, inside the pause. These five end with the tenth
        // tick, the first in which player 2 moves again, so only a buffered command can still lead
        // to 9999.
        Tick(5);
        EXPECT_EQ(P(2).stateNo, bufferTime == 0 ? 0 : 9999);
    }
}

TEST(PlayerTick, AGuardEndsWithItsAnimation) {
    const Arena arena({{.states = StillState(140, "type = C\nanim = 140"),
                        .actions = "[Begin Action 140]\n0, 0, 0, 0, 3\n"},
                       {}});
    Arena::Start();
    Enter(1, 140);
    // The action's one element lasts 3 ticks, so the guard state survives three ticks and is left
    // in the fourth. It leads to 11, the crouch, as the state is of type C.
    Tick(3);
    EXPECT_EQ(P(1).stateNo, 140);
    Tick();
    EXPECT_EQ(P(1).stateNo, 11);
    EXPECT_EQ(P(1).physics, Physics::Crouching);  // the new state has run in this tick
}

TEST(PlayerTick, FurtherFallsAndButtonsShortenTheTimeOnTheGround) {
    const struct {
        int falls;
        bool mashes;
        int ticks;
        bool hittable;
    } kCases[] = {{1, false, 20, true}, {1, true, 15, true}, {2, false, 10, false}};
    const std::string lying = "type = L\nmovetype = H";
    for (const auto& expected : kCases) {
        const Arena arena(
            {{StillState(5100, lying) + StillState(5110, lying) + StillState(5120, "")}, {}});
        Arena::Start();
        // Each pass through 5100 counts as one fall. The first leaves the player on the ground for
        // 20 ticks, or 15 with a button held; a second fall cuts the time to 10 and he can no
        // longer be hit there.
        for (int fall = 0; fall < expected.falls; ++fall) {
            Enter(1, 5100);
            Tick();
        }
        Enter(1, 5110);
        if (expected.mashes) Hold(1, kBtnA);
        EXPECT_EQ(TickUntil([] { return P(1).stateNo == 5120; }), expected.ticks);
        EXPECT_EQ(P(1).hitByMask1 != 0, expected.hittable);
    }
}

TEST(PlayerTick, EndlessStateChangesAreReported) {
    const char* kLoops[] = {
        "[Statedef 200]\n[State ]\ntype = ChangeState\ntrigger1 = 1\nvalue = 200\n",
        "[Statedef 200]\n[State ]\ntype = ChangeState\ntrigger1 = 1\nvalue = 52\n"
        "[Statedef 52]\nphysics = A\n[State ]\ntype = Null\ntrigger1 = 1\n",
        "[Statedef 200]\n[State ]\ntype = ChangeState\ntrigger1 = 1\nvalue = 140\n"
        "[Statedef 140]\ntype = L\n[State ]\ntype = Null\ntrigger1 = 1\n",
        // A thousand changes between each of a hundred landings.
        "[Statedef 200]\n[State ]\ntype = ChangeState\ntrigger1 = 1\nvalue = 52\n"
        "[Statedef 52]\nphysics = A\n"
        "[State ]\ntype = ChangeState\ntrigger1 = (var(0) := var(0) + 1) % 1000\nvalue = 52\n"
        "[State ]\ntype = StateTypeSet\ntrigger1 = var(0) = 100000\nphysics = N\n",
    };
    // The first script loops by its own controller. In the next two, states 52 and 140 hold no
    // state change, so the engine's own landing and guard rules must close the loop. The last
    // makes 999 changes between landings, so its 2500 are reached only if the count goes on across
    // a landing. It would stop by itself at var(0) = 100000, so it ends even without a limit.
    for (const char* states : kLoops) {
        const Arena arena({{states}, {}});
        Arena::Start();
        Enter(1, 200);
        // The tick runs in a child process, so its exit with code 1 does not end the tests.
        EXPECT_EXIT(Tick(), testing::ExitedWithCode(1),
                    "stuck in loop \\(stopped after 2500 loops\\)");
    }
}

TEST(PlayerTick, AHelperRunsAtOnceAndWhatItLeavesOutlivesIt) {
    std::string states = AttackState(200, "Helper", "stateno = 300") + "[Statedef 300]\n";
    for (const char* controller : {"Explod\nanim = 0\nbindtime = -1\nremovetime = -1\nownpal = 0",
                                   "Projectile\nprojanim = 300", "Helper\nstateno = 9999",
                                   "DestroySelf", "ChangeAnim\nvalue = 200"}) {
        FormatTo(states, "[State ]\ntrigger1 = 1\ntype = %s\n", controller);
    }
    const Arena arena({{states}, {}});
    Arena::Start();
    game->skipDraw = false;
    Enter(1, 200);
    Tick();
    // Within one tick the first helper has made an explod, a projectile and a second helper, and
    // has destroyed itself. The one left is the second, in slot 6, and its time of 1 shows that it
    // ran in that tick too.
    EXPECT_EQ(HelperCount(P(1), kAnyHelperId), 1);
    EXPECT_EQ(P(6).time, 1);
    Tick(5);
    EXPECT_EQ(game->explods.Used(), 1);
    EXPECT_EQ(P(1).projectiles.items.Used(), 1);
}

TEST(PlayerTick, HelpersThatKeepReplacingEachOtherDoNotHangTheTick) {
    const Arena arena({{AttackState(200, "Helper", "stateno = 300") +
                        "[Statedef 300]\n[State ]\ntype = Helper\ntrigger1 = 1\nstateno = 300\n"
                        "[State ]\ntype = DestroySelf\ntrigger1 = 1\n"},
                       {}});
    Arena::Start();
    Enter(1, 200);
    // Each helper makes its successor and then destroys itself. If every new helper ran at once in
    // the place of the old, a tick would never end; it must return with one helper left.
    Tick(2);
    EXPECT_EQ(HelperCount(P(1), kAnyHelperId), 1);
}

// The first helper makes explods 5 and 6 and destroys itself; the next, in the same record, looks
// for explods of those ids before and after making its own 5.
TEST(PlayerTick, AHelperCountsAndRemovesOnlyTheExplodsItMade) {
    const auto controller = [](std::string_view type, std::string_view trigger,
                               std::string_view keys) {
        return Format("[State ]\ntype = %s\ntrigger1 = %s\n%s\n", type, trigger, keys);
    };
    const std::string explod = "anim = 0\nremovetime = -1\nid = ";
    // Player 1's time sets the order: the first helper at 0, the second at 1, when the first one's
    // record is free again, and his own count at 2. The second helper counts before and after
    // making its explod, and removes by id both before and one tick later.
    const std::string states =
        "[Statedef 200]\nctrl = 0\nanim = 0\n" + controller("Helper", "time = 0", "stateno = 300") +
        controller("Helper", "time = 1", "stateno = 301") +
        controller("VarSet", "time = 2", "v = 0\nvalue = numexplod") + "[Statedef 300]\n" +
        controller("Explod", "1", explod + "5") + controller("Explod", "1", explod + "6") +
        controller("DestroySelf", "1", "") + "[Statedef 301]\n" +
        controller("VarSet", "time = 0", "v = 1\nvalue = numexplod + 10 * numexplod(5)") +
        controller("RemoveExplod", "time = 0", "id = 5") +
        controller("Explod", "time = 0", explod + "5") +
        controller("VarSet", "time = 0", "v = 2\nvalue = numexplod(5) + 10 * numexplod(6)") +
        controller("RemoveExplod", "time = 1", "id = 5");
    const Arena arena({{states}, {}});
    Arena::Start();
    Enter(1, 200);
    Tick(3);
    ASSERT_EQ(P(5).stateNo, 301) << "the second helper took the first one's record";
    // Had the second helper seen the first one's explods, this would be 2 + 10 * 1 = 12, and the
    // next value 2 + 10 * 1 = 12 instead of 1.
    EXPECT_EQ(P(5).intVars[1], 0);
    EXPECT_EQ(P(5).intVars[2], 1);
    EXPECT_EQ(P(1).intVars[0], 0) << "the helpers' explods are their own";
    // Three were made, and the second helper's late RemoveExplod took only its own 5.
    EXPECT_EQ(game->explods.Used(), 2) << "the first helper's 5 and 6 outlive it";
}

// A knock-out without a hit takes the explods that go when their owner is hit, and no others.
TEST(PlayerTick, AKnockOutRemovesTheExplodsThatGoOnAHit) {
    std::string states = "[Statedef 200]\nctrl = 0\nanim = 0\n";
    // LifeSet stands last, so both explods exist by the time the life reaches 0 in the same tick.
    for (const char* controller :
         {"Explod\nanim = 0\nremovetime = -1\nid = 1\nremoveongethit = 1",
          "Explod\nanim = 0\nremovetime = -1\nid = 2", "LifeSet\nvalue = 0"}) {
        FormatTo(states, "[State ]\ntrigger1 = time = 0\ntype = %s\n", controller);
    }
    const Arena arena({{states}, {}});
    Arena::Start();
    Enter(1, 200);
    Tick();
    ASSERT_FALSE(P(1).alive);
    EXPECT_EQ(ExplodCount(game->explods, P(1), 1), 0);
    EXPECT_EQ(ExplodCount(game->explods, P(1), 2), 1);
}
