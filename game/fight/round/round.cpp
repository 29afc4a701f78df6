#include "game/fight/round/round.h"

#include "game/actors/after_images.h"
#include "game/actors/camera.h"
#include "game/actors/explods.h"
#include "game/actors/helpers.h"
#include "game/actors/lifecycle.h"
#include "game/actors/services.h"
#include "game/host/display.h"
#include "game/roster/opponents.h"
#include "game/roster/teams.h"
#include "game/world/slots.h"
#include "game/world/state_numbers.h"
#include "lib/gfx/primitives.h"
#include "lib/input/keyboard.h"
#include "lib/scene/bg.h"
#include "lib/sound/channels.h"

namespace {

TeamRecord& TeamOf(const Player& fighter) { return game->teams[fighter.sideIndex]; }

void ShowLife(Player& player, int life) {
    player.life = player.lifeBarFront = player.lifeBarRed = life;
}

void ShowPower(Player& player, int power) {
    player.powerBarShown = player.powerBarLevel = power;  // so high a level plays no sound
}

void ResetFighter(Player& player) {
    const TeamRecord& team = TeamOf(player);
    const bool aiControlled = player.aiControlled;
    const int keptLife = player.life;
    const int keptPower = player.power;

    PlayerReset(player);
    PlayerChangeState(player, kStateRoundInit);
    BtnSyncHeld(player.buttonQueue, *player.keySet);
    player.ctrl = false;
    player.aiControlled = aiControlled;

    player.power = player.powerBarShown = game->demoMode ? player.powerMax : keptPower;
    if (game->demoMode) ShowPower(player, player.powerMax);

    const double fullLife = static_cast<double>(game->lifePercent) * player.consts.life;
    player.lifeMax = FloatToInt(fullLife * team.lifeMul / 100 + 0.5);
    ShowLife(player, std::min(team.resetLife ? player.life : keptLife, player.lifeMax));
}

void NoteLifeRatios() {
    for (TeamRecord& team : game->teams) team.lifeRatio = 0;
    for (const Player& player : AllFighters()) {
        const double whole =
            static_cast<double>(player.lifeMax) * game->fightSides[player.sideIndex].count;
        if (whole > 0) TeamOf(player).lifeRatio += static_cast<float>(player.life / whole);
    }
}

void ApplyCommandLine(Player& player) {
    const int index = player.playerNo - 1;
    if (game->cmdAI[index] != -1) player.aiControlled = game->cmdAI[index] != 0;
    if (const int life = game->cmdLife[index]; life != -1) {
        player.lifeMax = life;
        ShowLife(player, life);
    }
    if (const int power = game->cmdPower[index]; power != -1) {
        *player.powerRef = power;
        ShowPower(player, power);
    }
}

void ResetPlayers() {
    // Helpers go first: one that lets go of a fighter would change its state after the reset.
    for (Player& player : EnabledPlayers()) HelperDestroy(player);
    for (Player& player : AllFighters()) ResetFighter(player);
    RoundPlacePlayers();
    NoteLifeRatios();
    for (Player& player : AllFighters()) ApplyCommandLine(player);
}

void ResetScene() {
    CameraSetPos(static_cast<float>(game->stageCamStart.x),
                 static_cast<float>(game->stageCamStart.y));
    game->shakeX = game->shakeY = 0;
    game->envShake = {};
    game->pauseParams.time = game->superPauseParams.time = 0;
    if (game->stageResetBG) BGReset(*game->stageBG);

    PalGlobalSetAdd({});
    PalGlobalSetMul({});
    PalFXInit(game->bgPalFX);
    PalFXInit(game->allPalFX);
    PalRegResetAll();

    GameAnimClear(game->persistAnims);
    AfterImagePoolReleaseAll();
    ExplodPoolClear(game->explods);
    ExplodPoolClear(game->sysExplods);
}

void BringInNextMember(int sideIndex) {
    VBufClear(kBlack);
    DisplayResetSkip();
    DisplayPresent();
    ++game->teams[sideIndex].listIndex;
    PlayerChooseTeamOrder(sideIndex);
    PlayerReloadSideMember(sideIndex);
}

void RenewBeatenSide(int sideIndex) {
    const TeamRecord& team = game->teams[sideIndex];
    if (team.listIndex + 1 < team.listCount) BringInNextMember(sideIndex);
    for (Player& player : AllFighters()) {
        if (player.sideIndex != sideIndex) continue;
        player.lifeMax = FloatToInt(static_cast<float>(player.consts.life) * team.lifeMul);
        ShowLife(player, player.lifeMax);
    }
}

}  // namespace

void RoundStart() {
    SndStopOwned(kNoOwner);
    ResetPart<RoundVars>(*game);
    game->roundOverEndTime = game->roundOverTime;
    const bool untimed =
        game->gameMode == GameMode::Training || game->demoMode || game->survivalSide != 0;
    game->roundTimer = untimed ? -1 : RoundFullTime();

    ResetPlayers();
    ResetScene();
    kbPauseToggle = game->paused = false;
}

void RoundNext() {
    ++game->roundNo;
    for (const int side : {1, 2}) {
        if (side != game->roundWinner) RenewBeatenSide(side - 1);
    }
    if (game->survivalSide != 0) {
        const int sideIndex = OppositeSide(game->survivalSide) - 1;
        SelectRandomTeam(game->teams[sideIndex], sideIndex, false);
    }
    RoundStart();
    DisplayResetSkip();
}

void RoundPlacePlayers() {
    for (Player& player : AllFighters()) {
        const StageStart& start = game->stageStart[player.playerNo - 1];
        if (player.facing != start.facing) PlayerTurn(player);
        player.posX = static_cast<float>(start.x + kScreenCentreX);
        player.posY = static_cast<float>(start.y);
        player.posZ = static_cast<float>(start.z);
        player.velX = player.velY = player.velZ = 0;
    }
}

int RoundFullTime() { return (game->roundTimeOption + 1) * game->timeFramesPerCount - 1; }
