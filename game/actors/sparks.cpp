/*
 * Spawns short-lived explods in stage coordinates and times them by the length of their animation.
 * Sparks come from the character's own animations or the shared fight effects, dust from the
 * latter. When the spawn returns null, the effect is skipped.
 */
#include "game/actors/sparks.h"

#include "game/actors/explods.h"
#include "game/world/game_vars.h"
#include "game/world/state_numbers.h"
#include "lib/base/random.h"

namespace {

constexpr int kActionDust = 120;
constexpr int kDustLayer = 10;
constexpr int kDustSpacing = 3;

Explod* SpawnFightFx(int action) {
    return ExplodSpawnAnim(game->explods, action, game->fightFxAnims.get(),
                           game->fightFxSprites.get());
}

void PutOnStage(Explod& explod, Vec2i position) {
    explod.stageSpace = true;
    explod.x = static_cast<float>(position.x);
    explod.y = static_cast<float>(position.y);
}

int Scatter(double position) { return FloatToInt(position + RandomBelow(3) - 1); }

}  // namespace

void HitSpark(const Player& player, HitSparkNo spark, Vec2i position, bool mirror, bool guard) {
    if (spark.action == kDefaultSpark) {
        spark.action = guard ? player.consts.guardSparkNo : player.consts.sparkNo;
    }
    // Tested after the default is resolved, because a character's default spark may itself be
    // kNoSpark.
    if (spark.action == kNoSpark) return;

    Explod* explod = spark.own ? ExplodSpawnAnim(game->explods, spark.action,
                                                 player.charData->anims.get(), player.fxSpriteSet)
                               : SpawnFightFx(spark.action);
    if (!explod) return;
    PutOnStage(*explod, position);
    ExplodSetLifeSpan(*explod, AnimGetLength(explod->anim));
    explod->shakes = true;
    explod->layer = kExplodLayerOnTop;
    explod->flip = SprMakeFlip(mirror, false);
}

void DustSpawn(const Player& player, Vec2f offset) {
    // The player's position is on screen, so the camera is added to get the stage position that
    // PutOnStage expects.
    const int x = Scatter(double{offset.x} * player.facing + game->cameraXInt + player.screenX);
    const int y = Scatter(double{offset.y} + game->cameraYInt + player.screenY);
    Explod* explod = SpawnFightFx(kActionDust);
    if (!explod) return;
    PutOnStage(*explod, {x, y});
    explod->removeTime = AnimGetLength(explod->anim);
    explod->anim.drawList = &game->spriteLayer;
    explod->anim.layer = kDustLayer;
}

void PlayerMakeDust(const Player& player) {
    // At most one puff every third tick of the round state: at 0, 3, 6 and so on. Landing raises
    // dust whatever the move type, sliding only while being hit on the floor.
    if (game->roundStateTime % kDustSpacing != 0) return;
    const bool onFeet = player.posY == 0 && player.stateType != StateType::Air &&
                        player.stateType != StateType::Lying;
    const bool sliding = onFeet && player.moveType == MoveType::BeingHit;
    if (sliding || player.stateNo == kStateLand) DustSpawn(player, {});
}
