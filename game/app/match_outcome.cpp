/*
 * Decides what a finished match leads to, by who was playing and who won. Screens that need the
 * loaded match run at once, while storyboards are only collected, in playing order, for the caller
 * to play after unloading. The verdict on the run is left in the game's variables, where the mode
 * loop reads it.
 */
#include "game/app/match_outcome.h"

#include "game/audio/bgm.h"
#include "game/audio/game_sound.h"
#include "game/roster/opponents.h"
#include "game/screens/continue_screen.h"
#include "game/screens/fight_screens.h"
#include "game/screens/motif.h"
#include "game/world/game_vars.h"
#include "lib/base/file.h"
#include "lib/sound/sound.h"

namespace {

using Storyboards = std::vector<std::string>;

// After the last storyboard of a run, the game starts over with its intro.
void AddFinale(Storyboards& storyboards, const MotifStoryboard& finale) {
    // A disabled finale also leaves introPlayed as it is.
    if (!finale.enabled) return;
    storyboards.push_back(finale.file);
    game->introPlayed = false;
}

void LoseArcadeMatch(Storyboards& storyboards) {
    // Mutes the music but leaves the other volume; the caller restores both after the match.
    SndApplyGameVolumes(kVolumeUnchanged, 0);
    BgmPause(game->matchBgm);
    // The screen runs only if the motif enables it. Without it, or when it is declined, the run is
    // lost.
    game->continueSelect = motif.continueEnabled && ContinueScreenRun();
    game->quitRequested = !game->continueSelect;
    if (!game->continueSelect) AddFinale(storyboards, motif.gameOver);
}

void WinArcadeRun(Storyboards& storyboards) {
    BgmStop(game->matchBgm);
    // A character's own ending replaces both the win screen and the default ending. The credits
    // follow in either case.
    if (const std::string ending = HumanStoryboard(&CharEntry::endingStoryboard); !ending.empty()) {
        storyboards.push_back(ending);
    } else {
        if (game->winScreen.enabled) WinScreenRun();
        if (motif.defaultEnding.enabled) storyboards.push_back(motif.defaultEnding.file);
    }
    AddFinale(storyboards, motif.endCredits);
}

void EndSurvival(Storyboards& storyboards) {
    AddFinale(storyboards, motif.gameOver);
    BgmStop(game->matchBgm);
    if (game->survResults.enabled) SurvivalResultsRun();
}

}  // namespace

std::vector<std::string> MatchConclude() {
    Storyboards storyboards;
    // A match that was broken off, or a request to quit, leads to no screens and no storyboards.
    if (!game->matchOver || game->quitRequested) return storyboards;

    // Without a human side this is survival or a single match, and the latter has nothing to
    // follow it.
    if (game->humanSide == 0) {
        if (game->survivalSide != 0) EndSurvival(storyboards);
    } else if (game->matchDecided != game->humanSide) {
        // Any result but a win for the human side lands here.
        LoseArcadeMatch(storyboards);
    } else if (SelectOpponentsLeft() <= SelectNextTeamSize()) {
        // The beaten team still counts as left, because the opponents are advanced only after
        // this. With 2 left and a team of 2, nobody remains and the run is won.
        WinArcadeRun(storyboards);
    }
    return storyboards;
}

std::string HumanStoryboard(std::string CharEntry::*storyboard) {
    // Needs a human side of 1 or 2; 0 would index before the first team.
    const TeamMember& first = game->teams[game->humanSide - 1].lists[0].members[0];
    const CharEntry& entry = game->charList[first.charIndex];
    const std::string inFolder = FileJoinPath(entry.folder, entry.*storyboard);
    // An empty name is returned empty. A name not found in the folder is returned unchanged.
    return !(entry.*storyboard).empty() && FileExists(inFolder) ? inFolder : entry.*storyboard;
}
