/*
 * Paints the fight back to front, each step covering the ones before it. FightDraw sets the order:
 * the stage, the players and their effects, the stage's front, texts, top effects and overlays,
 * with three bar layers in between. Moving a call therefore changes what hides what. Most steps
 * depend on `drawn`, but the bars and announcer texts are called on skipped frames too, since
 * their progress must not depend on the frame rate.
 */
#include "game/fight/fight_draw.h"

#include "game/actors/after_images.h"
#include "game/actors/explods.h"
#include "game/actors/player_draw.h"
#include "game/actors/projectiles.h"
#include "game/fight/round/skipping.h"
#include "game/fight/stage.h"
#include "game/host/display.h"
#include "game/hud/announcer.h"
#include "game/hud/bars.h"
#include "game/hud/combo_counter.h"
#include "game/hud/debug_display.h"
#include "game/hud/gauges.h"
#include "game/hud/pause_menu.h"
#include "game/world/slots.h"
#include "lib/gfx/primitives.h"

namespace {

void DrawBars(int layer) {
    // Demo mode needs demoBarsDisplay in addition to barsDisplay.
    const bool shown = game->barsDisplay && !game->assertFlags.Has(GlobalFlag::NoBarDisplay) &&
                       (!game->demoMode || game->demoBarsDisplay);
    if (shown) FightDrawBars(layer);
}

void EaseBars() {
    for (Player& player : AllFighters()) FightBarLifeTick(player);
    for (Player& player : AllFighters()) {
        // Life moves for each fighter, but power only for the one whose number equals the side:
        // player 1 for side 1, player 2 for side 2.
        if (player.playerNo == player.side) FightBarPowerTick(player);
    }
}

void DrawShadows() {
    if (game->envColorTime != 0 || game->assertFlags.Has(GlobalFlag::GlobalNoShadow)) return;
    // Going from last to first leaves the earlier players' shadows on top.
    for (const Player& player : EnabledPlayersLastFirst()) {
        if (player.visible && !player.assertFlags.Has(PlayerFlag::NoShadow)) {
            PlayerDrawShadow(player);
        }
    }
    for (const Player& player : EnabledPlayersLastFirst()) ProjDrawShadows(player.projectiles);
    ExplodDrawShadows(game->explods);
}

void DrawOneShotAnims(GameAnimLayer layer, Vec2i viewOrigin) {
    // The offset is the view origin negated: a camera 40 to the right moves the picture 40 to the
    // left.
    GameAnimDrawLayer(game->persistAnims, layer, viewOrigin * -1,
                      static_cast<float>(DisplayScale()));
}

// Filling wipes out whatever was painted before. Called with true, it hides the stage and leaves
// the players visible; called with false, it hides them too, and only what is painted later shows.
void DrawEnvColor(bool underPlayers) {
    if (game->envColorTime != 0 && game->envColorUnder == underPlayers) {
        VBufClear(static_cast<Rgb565>(game->envColorValue));
    }
}

void DrawSpriteLayer(Vec2i viewOrigin) {
    // The list is kept in the game state, so the last frame's entries have to go before new ones
    // are collected.
    DrawListClear(game->spriteLayer);
    for (Player& player : EnabledPlayers()) {
        if (player.visible) PlayerDrawKeepingLayer(player);
    }
    for (const Player& player : EnabledPlayersLastFirst()) ProjDraw(player.projectiles);
    ExplodDrawLayer(game->explods, 0);
    for (const Player& player : EnabledPlayersLastFirst()) {
        PlayerDrawAfterImages(player, viewOrigin);
    }
    // Scaling waits until the list is complete and comes before painting, so that all its entries
    // are enlarged alike.
    if (DisplayScale() > 1) DrawListScale(game->spriteLayer, 2);
    DrawListDraw(game->spriteLayer);
}

void DrawActors(Vec2i viewOrigin) {
    DrawShadows();
    DrawOneShotAnims(GameAnimLayer::Back, viewOrigin);
    DrawEnvColor(true);
    DrawSpriteLayer(viewOrigin);
    ExplodDrawLayer(game->explods, 1);
}

void DrawTopEffects(Vec2i viewOrigin) {
    ExplodDrawLayer(game->sysExplods, kAllExplodLayers);
    DrawEnvColor(false);
    DrawOneShotAnims(GameAnimLayer::Front, viewOrigin);
    ExplodDrawLayer(game->explods, kExplodLayerOnTop);
}

void DrawOverlays() {
    DebugDrawBoxes();
    if (game->barsDisplay) {
        // Only barsDisplay counts here; NoBarDisplay and the demo setting do not hide the combo
        // counters.
        for (const int side : {1, 2}) FightComboDraw(side);
    }
    SkipWipeDraw();
    DebugDrawText();
    // The menu is left out while a screenshot is pending, so that it does not appear in the
    // picture.
    if (game->paused && !game->screenshotPending) PauseMenuDraw();
}

}  // namespace

void FightDraw(Vec2i viewOrigin) {
    const bool drawn = !game->skipDraw;
    if (drawn) {
        // FightRunFrame has changed the palettes for this frame, and they must be committed before
        // anything is painted with them.
        PalGlobalCommit();
        FightDrawStage();
    }
    DrawBars(0);
    EaseBars();
    if (drawn) DrawActors(viewOrigin);
    DrawBars(1);
    if (drawn && !game->assertFlags.Has(GlobalFlag::NoFG)) FightDrawStageFront();
    AnnouncerShowTexts();
    if (drawn) DrawTopEffects(viewOrigin);
    DrawBars(2);
    if (drawn) DrawOverlays();
}
