/*
 * Takes the fight through one frame. FightBeginFrame chooses the pause that governs it and must
 * run first; FightRunFrame then advances the clocks, colours the palettes, runs the match tick,
 * moves the background and draws. While the game is paused the clocks stand still, but palette
 * effects, the match tick and drawing are still called.
 */
#include "game/fight/fight_frame.h"

#include "game/actors/combo.h"
#include "game/actors/explods.h"
#include "game/actors/services.h"
#include "game/fight/fight_draw.h"
#include "game/fight/match_tick.h"
#include "game/fight/round/skipping.h"
#include "game/world/slots.h"
#include "lib/scene/bg.h"

namespace {

void AdvanceSlowMotion() {
    // With slowMotion at 200, slowPause runs 200, 100, 0 and round again, so one frame in three
    // reaches 0, where AdvancePause counts.
    if (game->slowMotion > 0) game->slowPause += game->slowPause > 0 ? -100 : game->slowMotion;
}

void AdvancePause() {
    PauseParams* pause = GameActivePause();
    if (!pause) return;
    if (game->slowPause == 0) CountDown(pause->time);
    // The time is counted down first, so the darkening is already gone in the frame where it
    // reaches 0.
    if (pause->time <= 0 || !pause->darken) return;
    PalRegApplyMul(
        PalGroupOr(kPalGroupStage, PalGroupOr(kPalGroupFightScreen, kPalGroupFightFonts)),
        {80, 80, 128});
    PalRegApplyMul(pause->darkenMask, {128, 128, 192});
}

void ApplyPaletteEffects() {
    PalFXUpdate(game->bgPalFX, kPalGroupStage, true);
    for (Player& player : EnabledPlayersLastFirst()) {
        const int* moveTime = PlayerPauseMoveTime(player);
        if (PalGroupAny(player.palGroupMask)) {
            // The last argument is false only for a player whose pause move time stands at 0.
            PalFXUpdate(player.palFX, player.palGroupMask, !moveTime || *moveTime != 0);
        }
    }
    PalFXUpdateGlobal(game->allPalFX);
}

// The screens after a match show the stage as a still picture.
bool BackgroundMoves() {
    const PauseParams* pause = GameActivePause();
    if (pause && pause->pauseBG) return false;
    // On those screens the background moves only while the fade-in stands at time 1.
    return !GameInSceneScreen() ||
           (game->postMatchState == PostMatchState::FadeIn && game->postMatchTime == 1);
}

}  // namespace

void FightBeginFrame() {
    if (game->paused) return;
    // A SuperPause takes precedence when both times are running.
    game->pauseKind = game->superPauseParams.time > 0 ? PauseKind::SuperPause
                      : game->pauseParams.time > 0    ? PauseKind::Pause
                                                      : PauseKind::None;
}

bool FightRunFrame() {
    // Taken before the match tick, so that camera movement during the tick does not shift this
    // picture.
    const Vec2i viewOrigin{game->cameraXInt + game->shakeX, game->cameraYInt + game->shakeY};
    if (!game->paused) {
        AdvanceSlowMotion();
        // The pause darkening multiplies the registers, so without a reset it would build up from
        // frame to frame.
        PalRegResetAll();
        AdvancePause();
    }
    // Even while paused: an effect that ran out in the last tick still undoes itself, while the
    // others hold still.
    ApplyPaletteEffects();
    // Leaving here also keeps sndSuppress as it is; it is cleared only at the end of a completed
    // frame.
    if (FightMatchTick()) return false;

    if (!game->paused) ExplodUpdateAll(game->sysExplods);
    if (GameTimePasses()) {
        if (BackgroundMoves()) BGTick(*game->stageBG);
        CountDown(game->envColorTime);
    }

    FightDraw(viewOrigin);

    if (!game->paused) SkipWipeAdvance();
    if (GameTimePasses()) {
        for (const int side : {1, 2}) FightComboTick(side);
    }
    game->sndSuppress = false;
    if (!game->paused) ++game->frameCount;
    return true;
}
