// The real program, started from the command line with two tiny fighters.
#include <gmock/gmock.h>

#include "lib/base/format.h"
#include "tests/e2e/menu_game.h"
#include "tests/support/arena.h"

using testing::HasSubstr;

namespace {

// Gets ahead only once it has hit, so that a slowly entered motion moves nobody, and then passes
// through the opponent.
constexpr std::string_view kWalk = R"(
[Statedef 20]
[State ]
type = VelSet
trigger1 = 1
x = 2 * (command = "fwd" && p2life < 1000 && facing = 1)
[State ]
type = PlayerPush
trigger1 = 1
value = 0
)";

// Reaches across the screen, late enough to be guarded.
constexpr const char* kLongReach = R"(
[Begin Action 200]
0, 0, 0, 0, 4
Clsn1: 1
Clsn1[0] = 0, -50, 300, -30
0, 0, 0, 0, -1
)";

// State -1 starts the attack, state 200, once the command is complete and the fighter has control.
// The long time limit of 30000 is what allows a motion to be entered one direction at a time, with
// a wait for the screen in between. The commands "up" and "back" use a slash, which means held, so
// a condition can ask whether the key is still down.
Fighter FighterWithMove(std::string_view command, std::string_view hit) {
    return {.states = std::string(kWalk) + AttackState(200, "HitDef", hit),
            .commands = Format(R"(
                [Command]
                name = "up"
                command = /$U
                [Command]
                name = "back"
                command = /$B
                [Command]
                name = "move"
                command = %s
                time = 30000
                [Statedef -1]
                [State ]
                type = ChangeState
                trigger1 = command = "move" && ctrl
                value = 200)",
                               command),
            .actions = kLongReach};
}

// A state -2 that waits for each condition in turn, and fills the screen with a colour that tells
// how many have come true. The tests wait on that, so they pass at any speed.
std::string Milestones(const std::vector<std::string_view>& conditions) {
    std::string text = "[Statedef -2]\n";
    for (size_t reached = 0; reached < conditions.size(); ++reached) {
        // Each controller is gated on var(0) holding its own index, so a condition counts only
        // after all those before it. One that was true too early and is false again when its turn
        // comes has to come true once more.
        FormatTo(text,
                 "[State ]\ntype = VarAdd\ntrigger1 = var(0) = %i\ntrigger1 = %s\nvar(0) = 1\n",
                 reached, conditions[reached]);
    }
    // Three conditions met give red 48. Red can show fifteen steps of 16, up to 240; a sixteenth
    // would need 256, so a list must not be longer than fifteen.
    return text + "[State ]\ntype = EnvColor\ntrigger1 = 1\nvalue = 16 * var(0), 0, 255\n";
}

class QuickVersus : public MenuGame {
public:
    // Files and settings must be in place before Start, because the program is launched there.
    // Time is -1 to switch the clock off, so a slow machine cannot lose the round to a time-out.
    void StartMatch(const Fighter& first, const Fighter& second) {
        Arena::WriteFiles({first, second});
        SetConfig("Config", "GameSpeed", "180");
        SetConfig("Options", "Time", "-1");
        Start({"p1", "p2", "-s", "plain", "-rounds", "1", "-log", "match.log", "-nosound"});
    }

    // By the place on the 320x240 screen.
    bool WaitForPixel(Vec2i at, const std::function<bool(uint32_t color)>& test) {
        // An empty picture ends the wait only if the program has gone, and the IsRunning after the
        // wait then turns that into a failure. A crash is thus reported at once instead of after
        // the full wait.
        return Eventually([&] {
                   const WindowPicture picture = Capture();
                   if (picture.pixels.empty()) return !IsRunning();
                   // In a 640x480 window the place {10, 120} is read at {20, 240}.
                   return test(
                       picture.At(at.x * picture.size.x / 320, at.y * picture.size.y / 240));
               }) &&
               IsRunning();
    }

    bool WaitForMilestone(uint32_t count) {
        // Red is 16 times the count, so the count sits in its upper four bits: 3 gives 48, or
        // 0x30, which is 3 << 20 in the whole colour. The mask drops the lower four bits of each
        // channel, so small rounding of colours does no harm.
        return WaitForPixel(
            {10, 120}, [=](uint32_t color) { return (color & 0xF0F0F0) == (count << 20 | 0xF0); });
    }

    // Directions that arrive within one tick count as one, so each waits for its milestone.
    bool QuarterCircle(const std::string& forward, uint32_t firstMilestone) {
        // Needs three milestones in a row, for down, forward and no longer down. The forward key
        // is still held on return, and the caller releases it if the next step requires that.
        Hold("Down");
        if (!WaitForMilestone(firstMilestone)) return false;
        Hold(forward);
        if (!WaitForMilestone(firstMilestone + 1)) return false;
        Release("Down");
        if (!WaitForMilestone(firstMilestone + 2)) return false;
        Press("l");
        return true;
    }
};

// Player 1 guards, jumps, and lands the same motion twice, once facing each way. Two hits of 500
// take the 1000 life of player 2.
TEST_F(QuickVersus, TwoPeopleFightAtOneKeyboard) {
    constexpr std::string_view kDown = R"(command = "down")";
    constexpr std::string_view kForward = R"(command = "fwd")";
    constexpr std::string_view kNotDown = R"(command != "down")";
    Fighter first = FighterWithMove("~D, DF, F, x", "attr = S, SA\ndamage = 500");
    // The waits below use the place in this list, counted from 1: the guard in state 150 is
    // milestone 3 and the turn to face left is 9. Inserting a condition shifts every later number.
    first.states += Milestones({
        "roundstate = 2 && ctrl",
        "stateno = 20",
        "stateno = 150",
        "pos y < -20",
        R"(stateno = 0 && command != "up")",
        kDown,
        kForward,
        kNotDown,
        "facing = -1",
        R"(stateno = 0 && command != "back")",
        kDown,
        kForward,
        kNotDown,
    });
    StartMatch(first, FighterWithMove("a", "attr = S, NA\nguardflag = M\ndamage = 100, 7"));

    ASSERT_TRUE(WaitForMilestone(1));
    Hold("Left");
    ASSERT_TRUE(WaitForMilestone(2));
    // Left must still be held here, since holding back is what makes player 1 guard. The f key is
    // player 2's attack.
    Press("f");
    ASSERT_TRUE(WaitForMilestone(3)) << "no guard";
    Release("Left");
    Hold("Up");
    ASSERT_TRUE(WaitForMilestone(4)) << "no jump";
    Release("Up");
    ASSERT_TRUE(WaitForMilestone(5));
    ASSERT_TRUE(QuarterCircle("Right", 6));
    ASSERT_TRUE(WaitForMilestone(9)) << "no hit, or no walk past the opponent";
    // After passing through, player 1 faces left, so the held Right now means back. Milestone 10
    // asks for "back" to be off, and the second motion has to use Left as forward.
    Release("Right");
    ASSERT_TRUE(WaitForMilestone(10));
    ASSERT_TRUE(QuarterCircle("Left", 11));

    ExpectCleanExit();
    const std::string log = ReadFile("match.log");
    // The guarded attack costs its second damage number: 1000 - 7 = 993. Had the guard failed, the
    // full 100 would have left 900.
    EXPECT_THAT(log, HasSubstr("team1.1 = p1\nteam2.1 = p2\nstage = stages/plain.def\n\n"
                               "[Match 1 Round 1]\nwinningteam = 1\ntimeleft = -1.00\n"
                               "p1.name = p1\np1.life = 993\n"));
    EXPECT_THAT(log, HasSubstr("p2.name = p2\np2.life = 0\n"));
}

TEST_F(QuickVersus, CanBePausedRestartedReloadedAndLeft) {
    SetConfig("Debug", "AllowDebugKeys", "1");
    StartMatch({.states = Milestones({"roundstate = 2", "life = 1"})}, {});
    ASSERT_TRUE(WaitForMilestone(1));

    const Vec2i pauseBoxCorner{132, 26};
    Press("Pause");
    // The milestone colour has no green, so any green at this place must come from the pause box.
    // Its absence shows below that the box has gone.
    ASSERT_TRUE(WaitForPixel(pauseBoxCorner, [](uint32_t color) { return color & 0xFF00; }));
    Press("F12");
    ASSERT_TRUE(Eventually([] { return std::filesystem::exists("zarvo0.pcx"); }));
    Press("Pause");
    ASSERT_TRUE(WaitForPixel(pauseBoxCorner, [](uint32_t color) { return !(color & 0xFF00); }));

    Press("ctrl+F2");
    ASSERT_TRUE(WaitForMilestone(2));
    Press("F4");
    // Going back from 2 to 1 proves the restart: var(0) has begun again and life is no longer 1.
    ASSERT_TRUE(WaitForMilestone(1));
    // The three conditions are constantly true, so the count can reach 3 only with the new file.
    // The old one has just two.
    Arena::WriteFiles({{.states = Milestones({"1", "1", "1"})}});
    Press("shift+F4");
    ASSERT_TRUE(WaitForMilestone(3)) << "the changed character was not read";

    Press("Escape");
    ExpectCleanExit();
    // Leaving with Escape gives the round to nobody, which the log writes as team 0.
    EXPECT_THAT(ReadFile("match.log"), HasSubstr("[Match 1 Round 1]\nwinningteam = 0\n"));
}

}  // namespace
