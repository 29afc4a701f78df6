/*
 * Plays short matches in an Arena and checks what whole ticks leave behind: match state, tick
 * counts, the stage's own clock, pixels of the drawn page and the layers of sprites. Fighters are
 * given as state text, the arena is started, and Tick then runs the match on the shared game
 * object, which is read back through game, P(slot) or VBufCurrent(). Tests that look at pixels or
 * sprite layers turn skipDraw off before their first Tick.
 */
#include <gmock/gmock.h>

#include "lib/scene/bg.h"
#include "tests/support/arena.h"
#include "tests/support/gfx_files.h"

namespace {

// Everything that a frame draws, on an attack that comes out at random.
Fighter Showman() {
    // Both the damage and the decision to attack depend on random, so a drawing step that used up
    // a random number, or left one out, would shift everything that follows and show in the match.
    // With random running from 0 to 999, the damage is 0 to 99 and a player in control attacks in
    // about one tick in ten.
    return {
        .states = AttackState(200, "HitDef", "attr = S, NA\ndamage = random / 10\nsparkno = 300") +
                  "[State ]\ntype = Projectile\ntrigger1 = time = 1\nprojanim = 300\n"
                  "velocity = 3\nafterimage.time = 9\n"
                  "[State ]\ntype = Explod\ntrigger1 = 1\nanim = 300\nremovetime = 5\n"
                  "random = 50, 50\nshadow = -1\n"
                  "[State ]\ntype = EnvShake\ntrigger1 = time = 2\ntime = 5\n"
                  "[State ]\ntype = SuperPause\ntrigger1 = time = 3\ntime = 4\n",
        .commands =
            "[Statedef -1]\n[State ]\ntype = ChangeState\ntrigger1 = ctrl && random < 99\n"
            "value = 200\n"};
}

}  // namespace

TEST(Frame, SkippingItsDrawingDoesNotChangeTheMatch) {
    const auto play = [](bool skipping) {
        const Arena arena({Showman(), Showman()});
        game->cmdAI = {1, 1, -1, -1};
        Arena::Start();
        std::string history;
        for (int frame = 0; frame < 400; ++frame) {
            game->skipDraw = skipping;
            Tick();
            FormatTo(history, "%f %f %i %i %i\n", P(1).posX, P(2).screenX, P(1).life, P(2).stateNo,
                     game->explods.Used());
        }
        // Each player starts with 1000 life, so a sum below 2000 proves that some hit did land.
        // Without this, two matches in which nothing happened would compare equal and prove
        // nothing.
        EXPECT_LT(P(1).life + P(2).life, 2000);
        return history;
    };
    // Compared as a plain condition so that a failure does not print two histories of 400 lines
    // each.
    EXPECT_TRUE(play(true) == play(false));
}

TEST(Frame, SlowMotionRunsItsShareOfTheTicks) {
    // The expected counts follow 60 * 100 / (100 + step): a step of 500 gives 6000 / 600 = 10
    // ticks, and 25 gives 6000 / 125 = 48.
    for (const auto& [step, ticks] :
         {std::pair{500, 10}, {200, 20}, {100, 30}, {50, 40}, {25, 48}}) {
        const Arena arena({{}, {}});
        Arena::Start();
        // Far longer than the 60 ticks measured, so that the slow motion does not end on the way.
        game->koSlowTime = 1000;
        game->slowMotion = game->slowPause = step;
        const int before = P(1).time;
        Tick(60);
        EXPECT_EQ(P(1).time - before, ticks) << step;
    }
}

TEST(Frame, APauseStopsTheStageUnlessToldNotTo) {
    for (const char* type : {"Pause", "SuperPause"}) {
        for (const auto& [keys, ticks] : {std::pair{"time = 9", 0}, {"time = 9\npausebg = 0", 5}}) {
            const Arena arena({{AttackState(200, type, keys)}, {}});
            Arena::Start();
            Enter(1, 200);
            // The controller has to run once before the stage's clock is read, so that the five
            // ticks measured next lie wholly within the pause of 9.
            Tick();
            const int before = game->stageBG->tick;
            Tick(5);
            EXPECT_EQ(game->stageBG->tick - before, ticks) << type << ": " << keys;
        }
    }
}

TEST(Frame, EffectsReplaceTheStageOrTheWholePicture) {
    const Rgb565 box = TestColor(1);
    const Rgb565 red = Rgb565FromBytes(255, 0, 0);
    // An added 255 and two of -255 saturate to pure red whatever the colour was before, so the
    // palette case can expect an exact value. The fighter's pixel tells an effect on the stage
    // alone from one that covers the players too.
    const struct {
        const char *type, *keys;
        Rgb565 stage, fighter;
    } kCases[] = {
        {"EnvColor", "value = 255, 0, 0\ntime = 9", red, red},
        {"EnvColor", "value = 255, 0, 0\ntime = 9\nunder = 1", red, box},
        {"AssertSpecial", "flag = nobg", kBlack, box},
        {"BGPalFX", "time = 9\nadd = 255, -255, -255", red, box},
    };
    for (const auto& [type, keys, stage, fighter] : kCases) {
        const Arena arena(
            {{.states =
                  Format("[Statedef -2]\n[State ]\ntype = %s\ntrigger1 = 1\n%s\n", type, keys)},
             {}});
        Arena::Start();
        game->skipDraw = false;
        Tick();
        const Page& page = VBufCurrent();
        EXPECT_EQ(page.Row(10)[10], stage) << keys;
        EXPECT_EQ(page.Row(200)[145], fighter) << keys;
    }
}

TEST(Frame, AnEffectThatRanOutIsUndoneEvenDuringAPause) {
    // An effect of three ticks shows in three frames, and in a fourth that drops it; the frame
    // after undoes it, paused or not. A pause that comes sooner holds the effect as it is.
    const Rgb565 red = Rgb565FromBytes(255, 0, 0);
    const struct {
        const char *frames, *shown;  // - runs and p is paused; r is red and . as before
    } kCases[] = {
        {"----pp", "rrrr.."},
        {"---pp--", "rrrrrr."},
    };
    for (const auto& [frames, shown] : kCases) {
        const Arena arena({{AttackState(200, "AllPalFX", "time = 3\nadd = 255, -255, -255")}, {}});
        Arena::Start();
        game->skipDraw = false;
        Tick();
        // Taken before the effect starts, as the reference for a pixel without it.
        const Rgb565 plain = VBufCurrent().Row(10)[10];
        Enter(1, 200);
        Tick();  // the controller runs after the frame's effects
        std::string seen;
        for (const char frame : std::string_view(frames)) {
            game->paused = frame == 'p';
            Tick();
            const Rgb565 pixel = VBufCurrent().Row(10)[10];
            // No expected string holds a question mark, so a half-applied colour fails and can be
            // seen in the message.
            seen += pixel == red ? 'r' : pixel == plain ? '.' : '?';
        }
        EXPECT_EQ(seen, shown) << frames;
    }
}

// The copies of a trail lie below the layer that the player was last drawn on, so a new priority
// reaches them a frame late.
TEST(Frame, ATrailTakesItsLayerFromThePlayersLastDrawing) {
    const Arena arena({{.states = "[Statedef 600]\nanim = 0\nctrl = 0\n"
                                  "[State ]\ntype = AfterImage\ntrigger1 = time = 0\n"
                                  "time = -1\nframegap = 1\n"
                                  "[State ]\ntype = SprPriority\ntrigger1 = time = 3\nvalue = 5\n"},
                       {}});
    Arena::Start();
    game->skipDraw = false;
    Enter(1, 600);
    // The sort has to come first, since the layers are read through list.order. In this scene a
    // record with a palette of its own is taken for a trail copy, which leaves out the player's
    // own sprite.
    const auto copyLayers = [] {
        DrawList& list = game->spriteLayer;
        DrawListSort(list);
        std::vector<int> layers;
        for (const int index : list.order) {
            if (list.records[index].palette) layers.push_back(list.records[index].layer);
        }
        return layers;
    };
    // Four ticks run times 0 to 3, so the new priority is set in the last of them, yet the copies
    // still count down from layer 0. One tick later the newest lies at 5 - 1 = 4, while the four
    // older ones keep to layer 0, at -2 to -5.
    Tick(4);
    EXPECT_THAT(copyLayers(), testing::ElementsAre(-4, -3, -2, -1));
    Tick();
    EXPECT_THAT(copyLayers(), testing::ElementsAre(-5, -4, -3, -2, 4));
}
