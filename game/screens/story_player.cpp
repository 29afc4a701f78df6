/*
 * Loads a storyboard and plays it in a frame loop of its own, returning when it ends or is
 * cancelled. Load turns both kinds of failure into a log line and a null pointer, so callers need
 * no error handling. During play, the keyboard's pause toggle is copied into the game's pause flag
 * each tick, and the music follows that flag.
 */
#include "game/screens/story_player.h"

#include <utility>

#include "game/audio/bgm.h"
#include "game/host/window.h"
#include "game/screens/screen.h"
#include "game/world/game_vars.h"
#include "lib/base/error.h"
#include "lib/base/file.h"
#include "lib/base/log.h"
#include "lib/input/keyboard.h"
#include "lib/scene/storyboard.h"

namespace {

constexpr std::string_view kScenePrefix = "scene";

// The game goes on, so the texts must not turn up in the message of a later failure.
void ForgetErrors() {
    errorText.clear();
    libErrorText.clear();
}

std::unique_ptr<Storyboard> Load(std::string_view file) {
    std::unique_ptr<Storyboard> story;
    if (const auto found = FileFind(file); !found) {
        LogPrintf("Storyboard file not found: %s\n", file);
    } else if (story = StoryLoad(found->path, kScenePrefix); !story) {
        LogPrintf("%s\nError loading storyboard: %s\n", libErrorText, file);
    }
    // Comes after the logging above, which still needs the library's error text.
    ForgetErrors();
    return story;
}

void PlaySceneMusic(const std::string& path, bool loop) {
    if (!BgmPlaySystem(path, loop)) ForgetErrors();
}

bool Cancels(const FrameInput& input) {
    if (MenuPressedConfirm(input.menu)) {
        LogPrintf("Storyboard playback canceled %X:%i k%X p%X\n", input.menu.buttons,
                  input.menu.player, input.key, input.pad);
        return true;
    }
    if (input.key == kKeyEsc) LogPrintf("Storyboard playback canceled by Esc\n");
    return input.key == kKeyEsc;
}

// Only an author in debug mode can pause a storyboard.
void FollowPause() {
    if (!game->debugMode) kbPauseToggle = false;
    const bool paused = kbPauseToggle;
    // The exchange yields the previous state, so the music is paused or resumed only when the
    // state changes.
    if (std::exchange(game->paused, paused) == paused) return;
    (paused ? BgmPause : BgmResume)(game->systemBgm);
}

void Play(Storyboard& story) {
    bool started = false;
    const auto tick = [&](const FrameInput& input) {
        FollowPause();
        // Tested before the pause, so that a paused storyboard can still be cancelled.
        if (Cancels(input)) return false;
        // While paused, Scroll Lock lets a single tick through.
        if (game->paused && input.key != kKeyScrollLock) return true;

        started = true;
        const bool finished = StoryTick(story);
        if (finished) LogPrintf("Storyboard playback finished OK\n");
        PalGlobalReset();
        StoryFade(story);
        return !finished;
    };
    FrameRun(tick, [&] {
        // If the pause toggle is already on at the start, frames can be drawn before the first
        // StoryTick; those leave the story undrawn.
        if (started) StoryDraw(story);
    });
    // A storyboard cancelled while paused would otherwise leave the game paused and its music
    // stopped.
    kbPauseToggle = false;
    FollowPause();
}

}  // namespace

void StoryPlay(std::string_view file) {
    if (file.empty() || WindowCloseRequested()) return;
    LogPrintf("Playing storyboard %s: %s\n", file, kScenePrefix);
    std::unique_ptr<Storyboard> story = Load(file);
    if (!story) return;

    story->music = {PlaySceneMusic, BgmStopSystem};
    ScreenOpen(Detail::Plain);
    {
        const ScreenVisit visit("storyboard");
        Play(*story);
    }
    story.reset();
    LogPrintf("Finished playing storyboard %s: %s\n", file, kScenePrefix);
}

void StoryPlayIntro() {
    // The flag is set before playing, so an intro that is missing or cancelled also counts as
    // played.
    if (!std::exchange(game->introPlayed, true)) StoryPlay(game->introStoryboard);
}
