#include "game/fight/round/skipping.h"

#include "game/actors/explods.h"
#include "game/actors/helpers.h"
#include "game/actors/projectiles.h"
#include "game/actors/services.h"
#include "game/fight/round/round.h"
#include "game/host/display.h"
#include "game/world/slots.h"
#include "game/world/state_numbers.h"
#include "lib/gfx/primitives.h"

namespace {

int WipeClosedPos() { return kScreenHeight / 2 * DisplayScale(); }

void SkipIntro() {
    const bool inIntro = game->roundState == RoundState::Intro ||
                         (game->roundState == RoundState::Start && game->roundStateTime > 2);
    if (!inIntro || game->introSkipped || game->introTicks > game->roundTextTime + 2) return;
    game->introSkipped = true;
    game->skipWipeOn = true;
    game->skipWipePos = 0;
    game->skipWipeStep = 10 * DisplayScale() * (game->roundNo > 1 ? 2 : 1);
}

void SkipWinPoses() {
    const int fadeStart = game->roundOverEndTime - 17;
    const int time = game->roundStateTime;
    if (game->roundState != RoundState::WinPoses) return;
    if (time <= game->roundOverWinTime || time >= fadeStart) return;
    PalGlobalSetMul(kPalUnitMul);
    game->roundStateTime = fadeStart;
    game->winPoseSkipped = true;
}

void ClearAwayIntros() {
    for (Player& player : EnabledFighters()) {
        PlayerChangeState(player, kStateStand);
        ProjRemoveAll(player.projectiles);
    }
    for (Player& player : EnabledPlayers()) HelperDestroy(player);
    ExplodPoolClear(game->explods);
    ExplodPoolClear(game->sysExplods);
}

}  // namespace

void RoundSkipAhead() {
    if (!GameInSceneScreen()) {
        SkipIntro();
        SkipWinPoses();
    } else if (game->screenMode != ScreenMode::Select &&
               game->postMatchState == PostMatchState::Show) {
        game->postMatchState = PostMatchState::FadeOut;
        game->postMatchTime = 0;
    }
}

void RoundFinishIntroSkip() {
    if (game->roundState > RoundState::Intro) game->introSkipped = false;
    if (!game->introSkipped || game->skipWipeOn) return;

    game->introSkipped = false;
    game->roundState = RoundState::Fight;
    game->roundStateTime = -1;
    RoundPlacePlayers();
    PalGlobalSetMul(kPalUnitMul);
    game->skipWipeOn = true;
    game->skipWipePos = WipeClosedPos();
    game->skipWipeStep = -game->skipWipeStep;
    ClearAwayIntros();
}

// Two black shutters, from the top and from the bottom.
void SkipWipeDraw() {
    if (!game->skipWipeOn || game->skipWipePos <= 0) return;
    const Page& page = VBufCurrent();
    VBufFill(0, 0, page.width - 1, game->skipWipePos - 1, kBlack);
    VBufFill(0, page.height - game->skipWipePos, page.width - 1, page.height - 1, kBlack);
}

void SkipWipeAdvance() {
    if (!game->skipWipeOn) return;
    game->skipWipePos += game->skipWipeStep;
    game->skipWipeOn =
        game->skipWipeStep < 0 ? game->skipWipePos >= 0 : game->skipWipePos <= WipeClosedPos();
}
