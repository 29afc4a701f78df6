/*
 * Prepares the match, win and survival results screens and hands each to the fight loop. The match
 * screen starts both teams at their first list. The other two share RunPoses, which starts a
 * round, leaves just the posed fighters enabled and then runs the loop in the given mode.
 * PoseFighters needs the fighters already in their slots, and it is also what places them in the
 * view.
 */
#include "game/screens/fight_screens.h"

#include <algorithm>

#include "game/actors/lifecycle.h"
#include "game/actors/services.h"
#include "game/fight/fight_loop.h"
#include "game/fight/match.h"
#include "game/fight/round/round.h"
#include "game/host/display.h"
#include "game/screens/drawing.h"
#include "game/screens/screen.h"
#include "game/screens/system_file.h"
#include "game/world/slots.h"
#include "game/world/state_numbers.h"
#include "lib/base/fatal.h"
#include "lib/input/input.h"
#include "lib/input/timer.h"
#include "lib/sound/channels.h"

namespace {

void RunFightLoop(ScreenMode mode, std::string_view name) {
    const ScreenVisit visit(name);
    game->inputEnabled = true;
    if (!FightLoop(mode)) FatalExit();
    PalRegResetAll();
    SndStopOwned(kNoOwner);
}

void RunPoses(ScreenMode mode, std::string_view name, int side, int stateNo) {
    SystemReload();
    TimerSetSpeed(kScreenTicksPerSecond);
    game->barsDisplay = false;
    RoundStart();

    // Everyone is switched off first, so that of the players enabled so far only the posed
    // fighters take part. Their input is disabled because they merely hold a pose.
    for (const Player& player : EnabledPlayers()) PlayerEnableSet(player.playerNo, false);
    for (Player* fighter : PoseFighters(side, stateNo)) {
        PlayerEnableSet(fighter->playerNo, true);
        fighter->inputDisabled = true;
    }
    game->postMatchState = PostMatchState::FadeIn;
    game->postMatchTime = 0;
    game->updateListDirty = false;
    DisplaySelectPage(Detail::Fine);
    // Created after the page is selected, because the constructor looks at the display scale. It
    // lives until the loop has ended.
    const PlayScreenFonts fonts;
    RunFightLoop(mode, name);
}

}  // namespace

void FightScreenRun() {
    constexpr int kSlowestSpeed = 10;
    constexpr int kSpeedPerOptionStep = 5;

    InputFlushAll();
    for (const int sideIndex : {0, 1}) {
        game->teams[sideIndex].listIndex = 0;
        game->fightSides[sideIndex] = game->teams[sideIndex].lists[0];
    }
    MatchStart();
    TimerSetSpeed(
        std::max(kSlowestSpeed, game->gameSpeed + kSpeedPerOptionStep * game->speedOption));
    game->updateListDirty = true;
    RunFightLoop(ScreenMode::Fight, "fight");
}

void WinScreenRun() { RunPoses(ScreenMode::WinScreen, "win screen", game->humanSide, kStateWin); }

void SurvivalResultsRun() {
    // The number of rounds won decides just the pose. survivalSide counts from 1, so it must not
    // be 0 here.
    const bool won = game->roundsWon[game->survivalSide - 1] >= game->survResultsRoundsToWin;
    RunPoses(ScreenMode::AfterMatch, "survival results", game->survivalSide,
             won ? kStateWin : kStateLose);
}

std::vector<Player*> PoseFighters(int side, int stateNo) {
    std::vector<Player*> fighters;
    // Side 1 has slots 1 and 3, side 2 has slots 2 and 4. An empty slot is skipped, so the result
    // may hold fewer than two fighters.
    for (const int slot : {side, side + 2}) {
        Player* fighter = PlayerInSlot(slot);
        if (!fighter) continue;
        PlayerReset(*fighter);
        PlayerChangeState(*fighter, stateNo);
        fighter->posX = static_cast<float>(game->cameraXInt + kScreenCentreX);
        fighters.push_back(fighter);
    }
    if (fighters.size() == 2) {
        Player& first = *fighters[0];
        Player& partner = *fighters[1];
        // Measured along the first fighter's facing: facing 1 puts it 40 left of the centre and
        // its partner 40 right, and facing -1 swaps them. Either way the first looks toward its
        // partner, so turning the partner is enough to make them face each other.
        const auto apart = static_cast<float>(first.facing * 40);
        first.posX -= apart;
        partner.posX += apart;
        if (partner.facing == first.facing) PlayerTurn(partner);
    }
    return fighters;
}
