// Pause and SuperPause. They only set the times; the fight loop starts and runs the pause.
#include <algorithm>

#include "game/actors/relations.h"
#include "game/actors/services.h"
#include "game/actors/sparks.h"
#include "game/audio/game_sound.h"
#include "game/script/controllers/evaluate.h"
#include "game/script/controllers/families.h"

namespace {

// The members are expressions, not numbers. They are compiled once when the controller is read and
// evaluated again at each run, so a time may depend on the player's state at that moment.
struct PauseBlock {
    Expr time, moveTime, endCmdBufTime, pauseBG;
};

// The braces evaluate from left to right, so the keys are read in the order written, and the first
// faulty one sets the error text. The preset time is 0 for Pause and 30 for SuperPause.
PauseBlock PauseRead(ParamReader& in, int defaultTime) {
    return {in.Int("time", defaultTime), in.Int("movetime"), in.Int("endcmdbuftime"),
            in.Int("pausebg", 1)};
}

void PauseExec(const PauseBlock& block, PauseParams& pause, int& moveTime, Player& player) {
    // The pause time has to come first: the limits for the move time and the command buffer time
    // below take the value just stored here, not the one left by an earlier pause.
    pause.time = EvalChecked(player, block.time, {0, 0, "set illegal pausetime"});
    moveTime = EvalChecked(player, block.moveTime, {0, 0, "set illegal pausemovetime", pause.time});
    pause.pauseBG = EvalFlag(player, block.pauseBG);
    pause.endCmdBufTime =
        EvalChecked(player, block.endCmdBufTime, {0, 0, "set illegal endcmdbuftime", pause.time});
}

SCtrlEffect Pause(ParamReader& in) {
    // The block is read now and kept by value in the effect, so nothing of the reader is needed
    // when the effect runs.
    return [block = PauseRead(in, 0)](Player& player) {
        PauseExec(block, game->pauseParams, player.pauseMoveTime, player);
    };
}

struct SuperPauseBlock {
    PauseBlock pause;
    // This preset, like the sound's, goes together with the Fight source. The reader gets both as
    // they stand and changes them when the state file gives something else.
    Expr anim = 100;
    AssetSource animSource = AssetSource::Fight;
    ExprPair pos;
    Expr darken, p2DefMul, powerAdd, unhittable;
    ExprPair sound{-1, 0};
    AssetSource soundSource = AssetSource::Fight;
};

SuperPauseBlock SuperPauseRead(ParamReader& in) {
    SuperPauseBlock block{PauseRead(in, 30)};
    in.Action("anim", block.anim, block.animSource);
    block.pos = in.Floats("pos", {0.0F, 0.0F});
    block.darken = in.Int("darken", 1);
    block.p2DefMul = in.Float("p2defmul");
    block.powerAdd = in.Int("poweradd");
    block.unhittable = in.Int("unhittable", 1);
    in.Asset("sound", block.sound, block.soundSource);
    return block;
}

void Darken(const SuperPauseBlock& block, Player& player) {
    constexpr PalGroupMask kDarkenedGroups{{0, ~0U, 0, ~0U}};
    PauseParams& pause = game->superPauseParams;
    pause.darken = EvalFlag(player, block.darken);
    // Without darkening the mask keeps its former value, so it means something only while
    // pause.darken is set.
    if (pause.darken) pause.darkenMask = PalGroupXor(kDarkenedGroups, player.palGroupMask);
}

void ShowFlash(const SuperPauseBlock& block, Player& player) {
    const int action =
        EvalChecked(player, block.anim, {kNoSpark, kNoSpark, "negative spark animno ignored"});
    if (action == kNoSpark) return;
    const Vec2f pos = EvalFloats(player, block.pos);
    // The draw offset comes off before mirroring and scaling, while camera and screen position are
    // added unscaled. With pos.x 50, drawOffsetX 10, facing -1 and zScale 1, x is -40, and the
    // spark lands 40 pixels left of the player's screen position.
    const float x = (pos.x - player.drawOffsetX) * player.facing * player.zScale;
    const float y = (pos.y - player.drawOffsetY) * player.zScale;
    const Vec2i position{FloatToInt(x + game->cameraXInt + player.screenX),
                         FloatToInt(y + game->cameraYInt + player.screenY)};
    HitSpark(player, {action, block.animSource == AssetSource::Own}, position,
             /*mirror=*/player.facing < 0, /*guard=*/false);
}

void HardenTargets(const SuperPauseBlock& block, Player& player) {
    float defence = ExprEvalFloat(player, block.p2DefMul);
    if (defence < 0) PlayerWarn(player, "negative p2defmul for SuperPause");
    // Zero is also the preset for a missing p2defmul, so it takes the game's multiplier silently,
    // while a negative one is reported first. The division below therefore never gets a zero or
    // negative value from the expression.
    if (defence <= 0) defence = game->superTargetDefenceMul;
    for (const TargetEntry& entry : player.targets) {
        // A p2defmul of 2 halves the target's multiplier and 0.5 doubles it. The result builds on
        // whatever value the target already has.
        if (!entry.player->guardAlert) entry.player->defenceMul /= defence;
    }
}

void PlaySound(const SuperPauseBlock& block, Player& player) {
    const auto [group, item] = EvalInts(player, block.sound);
    // The flag is true for the Fight source, the reverse of the one given to HitSpark, which is
    // true for Own.
    const HitSound sound{{group, item}, block.soundSource == AssetSource::Fight};
    SndPlayHitSound(player, sound, FloatToInt(player.screenX));
}

SCtrlEffect SuperPause(ParamReader& in) {
    return [block = SuperPauseRead(in)](Player& player) {
        // This must run first, since the throw invulnerability below uses the time it stores.
        PauseExec(block.pause, game->superPauseParams, player.superMoveTime, player);
        Darken(block, player);
        ShowFlash(block, player);
        HardenTargets(block, player);
        PlayerAddPower(PlayerPowerHolder(player), ExprEvalInt(player, block.powerAdd));
        if (EvalFlag(player, block.unhittable)) {
            // The maximum keeps a longer protection that is already running: 45 ticks stay 45
            // under a pause of 30, while 12 become 30.
            player.throwInvulnTime = std::max(player.throwInvulnTime, game->superPauseParams.time);
        }
        PlaySound(block, player);
    };
}

constexpr SCtrlType kTypes[] = {
    {"pause", Pause, "Pause"},
    {"superpause", SuperPause, "SuperPause"},
};

}  // namespace

SCtrlFamily PauseControllers() { return kTypes; }
