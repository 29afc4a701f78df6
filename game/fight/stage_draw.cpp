#include "game/fight/stage.h"
#include "game/host/display.h"
#include "game/world/game_vars.h"
#include "lib/gfx/filters.h"
#include "lib/gfx/primitives.h"
#include "lib/scene/bg.h"

namespace {

void FollowLinkedGroundLine() {
    game->stageZOffset = game->stageZOffsetBase;
    if (game->stageZOffsetLink == -1) return;
    if (const BGElem* ground = BGFindElemById(*game->stageBG, game->stageZOffsetLink)) {
        const double ownMovement = ground->drawPosition.y - double{game->cameraY} * ground->delta.y;
        game->stageZOffset = FloatToInt(ownMovement + game->stageZOffsetBase + 0.999999);
    }
}

void BlackenRowsUncoveredByShake() {
    const int shake = game->shakeY;
    if (shake > 0) VBufFill(0, kScreenHeight - shake, kScreenWidth - 1, kScreenHeight - 1, kBlack);
    if (shake < 0) VBufFill(0, 0, kScreenWidth - 1, -shake - 1, kBlack);
}

void DrawBackLayer() {
    BG& bg = *game->stageBG;
    BGSetScale(bg, 1);
    BGSetCamera(bg, {game->cameraX, game->cameraY},
                {-static_cast<float>(game->shakeX), -static_cast<float>(game->shakeY)});
    BGDrawLayer(bg, 0);
    FollowLinkedGroundLine();
    BlackenRowsUncoveredByShake();
}

}  // namespace

void FightDrawStage() {
    DisplaySelectPage(Detail::Plain);
    if (game->envColorTime == 0) {
        if (game->assertFlags.Has(GlobalFlag::NoBG)) {
            VBufClear(kBlack);
        } else {
            DrawBackLayer();
        }
    }
    DisplaySelectPage(Detail::Fine);
    if (DisplayScale() > 1) GfxFilterPixelDouble(*game->screenPage, *game->hiresPage);
}

void FightDrawStageFront() {
    BGSetScale(*game->stageBG, DisplayScale());
    BGDrawLayer(*game->stageBG, 1);
}
