/*
 * Feeds raw key codes to the keyboard's low-level callback, lets the match run for some frames and
 * then reads the effect from the global `game` and the players. Strike is the usual way in: it
 * queues presses and releases, and RunFrames gives the hot keys their turn in each frame between
 * its beginning and its run. The fixture starts a match of four with the debug keys allowed. Slots
 * 1 and 3 form one side, 2 and 4 the other.
 */
#include "game/fight/hot_keys.h"

#include <gmock/gmock.h>

#include "game/fight/fight_frame.h"
#include "game/fight/match.h"
#include "lib/input/keyboard.h"
#include "tests/support/arena.h"

// Last, for it declares names as plain as `font`.
#include <allegro.h>

using testing::ElementsAre;

namespace {

using Chord = std::vector<int>;

void RunFrames(size_t count) {
    for (size_t frame = 0; frame < count; ++frame) {
        FightBeginFrame();
        FightHotKeys();
        FightRunFrame();
    }
}

// The keys are up again before the game reads the first of them.
void Strike(const Chord& chord) {
    for (const int keyCode : chord) KbLowLevelCallback(keyCode);
    for (const int keyCode : chord) KbLowLevelCallback(keyCode | 0x80);
    // Two frames for each key, one per press and one per release: a chord of two keys sends four
    // events and runs four frames.
    RunFrames(2 * chord.size());
}

void TogglePause() {
    KbLowLevelCallback(KEY_PAUSE);
    RunFrames(1);
}

std::array<int, 4> Lives() { return {P(1).life, P(2).life, P(3).life, P(4).life}; }

class HotKeys : public testing::Test, public Arena {
public:
    HotKeys() : Arena({{}, {}, {}, {}}) {
        Start();
        game->allowDebugKeys = true;
    }
};

TEST_F(HotKeys, SetTheLifeOfEitherSide) {
    game->roundCtrlTime = 1000;  // so that no knock-out ends the round
    const struct {
        Chord chord;
        std::array<int, 4> lives;
    } kCases[] = {
        {{KEY_F1}, {1000, 0, 1000, 0}},
        {{KEY_RCONTROL, KEY_F1}, {0, 1000, 0, 1000}},
        {{KEY_F2}, {1, 1, 1, 1}},
        {{KEY_LSHIFT, KEY_F2}, {1000, 1, 1000, 1}},
        {{KEY_LCONTROL, KEY_F2}, {1, 1000, 1, 1000}},
    };
    for (const auto& [chord, lives] : kCases) {
        Strike(chord);
        EXPECT_EQ(Lives(), lives);
        // Space restores full life, so the next chord starts from 1000 again. It must also leave
        // the players alive after F1 has taken a side's life to 0.
        Strike({KEY_SPACE});
        EXPECT_THAT(Lives(), testing::Each(1000));
        EXPECT_TRUE(P(1).alive && P(2).alive);
    }
}

TEST_F(HotKeys, EachDoesItsOwnThing) {
    const struct {
        Chord chord;
        bool (*done)();
    } kCases[] = {
        {{KEY_F3}, [] { return *P(4).powerRef == 3000; }},
        {{KEY_F4}, [] { return game->resetRoundRequest; }},
        {{KEY_LSHIFT, KEY_F4}, [] { return game->reloadMatchRequest; }},
        {{KEY_LCONTROL, KEY_2}, [] { return P(2).aiControlled; }},
        {{KEY_LCONTROL, KEY_ALT, KEY_1}, [] { return !P(1).enabled && !P(1).aiControlled; }},
        {{KEY_LCONTROL, KEY_V}, [] { return game->vretrace != 0; }},
        {{KEY_LCONTROL, KEY_L}, [] { return !game->barsDisplay; }},
        {{KEY_LCONTROL, KEY_C}, [] { return game->clsnDisplay == ClsnDisplay::Outlines; }},
        {{KEY_F5}, [] { return game->roundState > RoundState::Fight; }},
        {{KEY_ESC}, [] { return game->quitRequested; }},
    };
    // The chords all act on the same match, so each condition must be false just before its own
    // chord. F5, which ends the fight, and Esc, which asks to quit, therefore come last.
    for (const auto& [chord, done] : kCases) {
        EXPECT_FALSE(done()) << chord.back();
        Strike(chord);
        EXPECT_TRUE(done()) << chord.back();
    }
}

TEST_F(HotKeys, TheDebugDisplayWalksThePlayersAndUnlocksTheDebugKeys) {
    game->allowDebugKeys = false;
    game->allowDebugMode = true;
    Strike({KEY_F2});
    EXPECT_EQ(P(1).life, 1000);

    std::vector<int> slots;
    // The strokes show slots 1 to 4, then switch the display off (-1), and the sixth shows slot 1
    // again. It has to end switched on, for the F2 below works with `allowDebugKeys` still false.
    for (int stroke = 0; stroke < 6; ++stroke) {
        Strike({KEY_LCONTROL, KEY_D});
        slots.push_back(game->debugMode ? game->debugSlot : -1);
    }
    EXPECT_THAT(slots, ElementsAre(1, 2, 3, 4, -1, 1));
    Strike({KEY_F2});
    EXPECT_EQ(P(1).life, 1);
}

TEST_F(HotKeys, SkippingAllFramesNeedsFullSpeedAndDoesNotSwitchSoundOn) {
    const auto cycle = [](int strokes) {
        std::vector<int> modes;
        for (int stroke = 0; stroke < strokes; ++stroke) {
            Strike({KEY_LCONTROL, KEY_F});
            modes.push_back(game->skipMode);
        }
        return modes;
    };
    EXPECT_THAT(cycle(4), ElementsAre(0, 1, 2, -1));
    Strike({KEY_LCONTROL, KEY_S});
    EXPECT_THAT(cycle(5), ElementsAre(0, 1, 2, 2000, -1));
    EXPECT_FALSE(game->soundEnabled);

    game->soundEnabled = true;
    // The five strokes above ended at -1, so four more stop at 2000, where the sound goes off.
    // Ctrl+S then leaves both full speed and the skipping, and the sound returns.
    cycle(4);
    EXPECT_FALSE(game->soundEnabled);
    Strike({KEY_LCONTROL, KEY_S});
    EXPECT_EQ(game->skipMode, -1);
    EXPECT_TRUE(game->soundEnabled);
}

TEST_F(HotKeys, ScrollLockStepsAPausedMatchAndAnyOtherKeyResumesIt) {
    TogglePause();
    const int timer = game->roundTimer;
    RunFrames(5);
    Strike({KEY_SCRLOCK});
    RunFrames(5);
    // Of the 5 + 2 + 5 frames since the timer was read, only the single step counts.
    EXPECT_EQ(game->roundTimer, timer - 1);

    // F12 is an exception to the rule that other keys resume the match.
    Strike({KEY_F12});
    EXPECT_TRUE(game->paused);
    EXPECT_FALSE(game->skipDraw) << "the screenshot needs a frame without the pause box";
    Strike({KEY_J});
    EXPECT_FALSE(game->paused);
}

TEST_F(HotKeys, AReloadLeavesNothingOfTheLastMatchOnTheScreen) {
    game->envColorTime = -1;
    game->skipWipeOn = true;
    ASSERT_TRUE(MatchReload());
    EXPECT_EQ(game->envColorTime, 0);
    EXPECT_FALSE(game->skipWipeOn);
}

}  // namespace
