/*
 * Fills in the opponents, teams and stage that a run or match still lacks. The run's functions are
 * called once, when the run begins, and the last one before each new match. An empty stageDefPath
 * marks a stage still to be chosen, so clearing it is how one step hands the choice to the next.
 */
#include "game/app/match_setup.h"

#include "game/roster/char_cache.h"
#include "game/roster/char_palettes.h"
#include "game/roster/opponents.h"
#include "game/roster/precache.h"
#include "game/screens/select/stage_picker.h"
#include "game/world/game_vars.h"
#include "lib/base/log.h"
#include "lib/base/random.h"
#include "lib/base/text.h"

namespace {

// The list must not be empty, as there would be no number to draw.
int RandomCharacter() { return RandomBelow(static_cast<int>(game->charList.size())); }

}  // namespace

bool RunLineUpOpponents() {
    if (game->humanSide != 0) {
        if (!SelectMakeArcadeOrder()) {
            LogPrintf("The select file leaves no opponents for this mode.\n");
            return false;
        }
        // Queued before the precache starts, so that it has the first opponents to work on.
        PrecacheQueueNextOpponents();
        PrecacheStart();
    }
    if (game->survivalSide != 0) {
        // Sides count from 1 and teams from 0: survival on side 1 puts the random team at index 1.
        const int sideIndex = OppositeSide(game->survivalSide) - 1;
        SelectRandomTeam(game->teams[sideIndex], sideIndex, true);
    }
    return true;
}

void RunSetUpDemo() {
    game->gameMode = GameMode::Normal;
    // With neither side set, the mode loop ends the run after one match.
    game->humanSide = game->survivalSide = 0;
    for (const int side : {0, 1}) {
        const int charIndex = RandomCharacter();
        // The team gets the palette that the reservation returns, which need not be the one drawn.
        const int palette = CharReservePal(RandomBelow(kCharPaletteCount), charIndex);
        TeamRecord& team = game->teams[side];
        // Replaces the whole record, so nothing of an earlier run's team is left in it.
        team = {.listCount = 1, .memberCount = 1};
        team.lists[0].count = 1;
        team.lists[0].members[0] = {
            .slot = side + 1, .charIndex = charIndex, .palette = palette, .inputSet = side};
        game->sideId[side] = side;
    }
    // Only once both teams are filled in.
    CharCacheFitTeams();
    game->stageDefPath.clear();
}

void RunDefaultStage() {
    // A stage that is already chosen stays.
    if (!game->stageDefPath.empty()) return;
    game->stageDefPath =
        game->quickVS ? game->startStage : game->charList[RandomCharacter()].stageFile;
}

void MatchChooseOpponentsAndStage() {
    // Cleared for every match, or the last opponent's music would carry over to one that brings
    // none.
    game->stageMusicOverride.clear();
    // A negative index means no arcade opponent, and the stage stays as it is.
    if (const int opponent = game->humanSide != 0 ? SelectPeekOpponentTeam() : -1; opponent >= 0) {
        game->stageDefPath = game->charList[opponent].stageFile;
        game->stageMusicOverride = game->charList[opponent].music;
    }
    // Comes last, because the opponent's own entry may be empty or say random, in any case of
    // letters.
    if (game->stageDefPath.empty() || StrEqualNoCase(game->stageDefPath, "random")) {
        game->stageDefPath = RandomStageFile();
    }
}
