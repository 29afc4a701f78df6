/*
 * Counts ticks in the shared game variables to end the demo fight and to run the screen after a
 * match. DemoFightTick measures its timer against an end time and darkens the picture as that
 * nears. PostMatchTick steps through fade-in, show and fade-out, adds the tint and the text, and
 * only then advances the clock, so a state's first tick sees time 0.
 */
#include "game/fight/timed_scenes.h"

#include "game/hud/screen_elems.h"
#include "game/world/game_vars.h"
#include "lib/base/format.h"

namespace {

// Zeroing the clock lets each state count from its own start. A duration of 0 passes at once,
// which is why RunFades falls through.
bool MoveOnAfter(int duration, PostMatchState next) {
    if (game->postMatchTime < duration) return false;
    game->postMatchState = next;
    game->postMatchTime = 0;
    return true;
}

void RunFades(const PostMatchScreen& screen) {
    const auto progress = [](int duration) {
        return game->postMatchTime < duration ? game->postMatchTime * kPalUnit / duration
                                              : kPalUnit;
    };
    switch (game->postMatchState) {
        case PostMatchState::FadeIn:
            PalGlobalSetBrightness(progress(screen.fadeIn));
            if (!MoveOnAfter(screen.fadeIn, PostMatchState::Show)) break;
            [[fallthrough]];
        case PostMatchState::Show:
            if (!MoveOnAfter(screen.showTime, PostMatchState::FadeOut)) break;
            [[fallthrough]];
        case PostMatchState::FadeOut:
            PalGlobalSetBrightness(kPalUnit - progress(screen.fadeOut));
            if (game->postMatchTime >= screen.fadeOut) game->quitRequested = true;
    }
}

}  // namespace

bool DemoFightTick() {
    constexpr int kFadeTicks = 120;
    // Uses the timer's value before the increment. With an end time of 600 and a timer of 540, 60
    // ticks are left and the brightness is half of kPalUnit.
    const int ticksLeft = game->demoFightEndTime - game->demoTimer++;
    if (ticksLeft <= kFadeTicks) {
        PalGlobalSetBrightness(std::max(ticksLeft, 0) * kPalUnit / kFadeTicks);
    }
    if (ticksLeft > 0) return false;

    game->quitRequested = true;
    // With a wait of 2, the first two demos only count up, and the third resets the count and
    // clears introPlayed.
    if (game->demoCycle++ >= game->demoIntroWaitCycles) {
        game->demoCycle = 0;
        game->introPlayed = false;
    }
    return true;
}

void PostMatchTick() {
    const bool isWinScreen = game->screenMode == ScreenMode::WinScreen;
    const PostMatchScreen& screen = isWinScreen ? game->winScreen : game->survResults;
    RunFades(screen);
    PalRegApplyMul(kPalGroupScenery, {128, 128, 128});

    // A copy, because the text is a format string that the next tick needs again.
    ScreenElem text = screen.text;
    if (!isWinScreen) text.text = Format(text.text, game->roundsWon[game->survivalSide - 1]);
    ScreenElemSpawnSystem(text, {0, 0});
    ++game->postMatchTime;
}
