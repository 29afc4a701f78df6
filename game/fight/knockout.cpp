/*
 * Declares a player dead once its life is below 1 and runs the ticks that follow. KnockOut clears
 * alive, which keeps it from running again for the same death, and koTicks then times the echoes
 * of the KO sound. Making way for a team mate and the blinking in Melee go by PlayerGetDeadTime
 * instead.
 */
#include "game/fight/knockout.h"

#include "game/actors/explods.h"
#include "game/actors/queries.h"
#include "game/actors/relations.h"
#include "game/actors/services.h"
#include "game/audio/game_sound.h"
#include "game/world/slots.h"
#include "game/world/state_numbers.h"
#include "lib/sound/channels.h"

namespace {

void PlayKOSound(const Player& player, int softerBy) {
    constexpr GroupItem kKOSound{11, 0};
    SndPlayPlayer(kNoOwner, FloatToInt(player.screenX), player.charData->sounds.get(), kKOSound,
                  player.charData->volume - softerBy);
}

void KnockOut(Player& player) {
    if (!game->assertFlags.Has(GlobalFlag::NoKOSnd)) {
        // The player's other sounds are cut first, so they do not cover the KO sound. With NoKOSnd
        // set they play on.
        SndStopOwned(SndPlayerOwnerId(player, 0));
        PlayKOSound(player, 0);
    }
    player.alive = false;
    player.koTicks = 0;
    player.ctrl = false;
    // A body already in a hit state keeps the motion of that hit. Life lost in another way has no
    // such motion, so the engine throws the body itself; a negative Y velocity goes up.
    if (player.moveType != MoveType::BeingHit) {
        PlayerChangeState(player, kStateKnockedAway);
        player.ghXVel = -2.8F;
        player.ghYVel = -3.5F;
        player.ghFall = 1;
    }
    PlayerDropTargets(player);
    ExplodRemoveOnGetHit(game->explods, player);
}

void EchoKOSound(const Player& player) {
    if (player.consts.koEcho == 0 || game->assertFlags.Has(GlobalFlag::NoKOSnd)) return;
    // The count is raised before this test, so the tick of the KO is number 1. The echoes are 60
    // and 120 below the character's own volume.
    if (player.koTicks == 20) PlayKOSound(player, 60);
    if (player.koTicks == 50) PlayKOSound(player, 120);
}

// The fight goes on, so the body must hold back neither the others nor the camera.
void MakeWayForPartner(Player& player) {
    if (!PlayerTeamMate(player)) return;
    player.playerPush = false;
    if (PlayerGetDeadTime(player) >= 10) {
        player.screenBound = player.moveCameraX = player.moveCameraY = false;
    }
}

// From 60 the body shows for 4 ticks in 8, from 90 for 2 in 4, from 120 for 1 in 4 and from 150
// for 1 in 8, such as tick 153. From 180 it stays hidden.
void BlinkAway(Player& player) {
    const int time = PlayerGetDeadTime(player);
    if (time >= 180) {
        player.visible = false;
    } else if (time >= 120) {
        player.visible = time % (time >= 150 ? 8 : 4) == 1;
    } else if (time >= 60) {
        player.visible = (time & (time >= 90 ? 2 : 4)) != 0;
    }
}

}  // namespace

void PlayerUpdateKnockout(Player& player) {
    if (player.life < 1 && player.alive && !game->assertFlags.Has(GlobalFlag::NoKO))
        KnockOut(player);
    if (!player.alive) {
        ++player.koTicks;
        EchoKOSound(player);
        MakeWayForPartner(player);
    }
    if (game->rulesGameType == GameType::Melee) BlinkAway(player);
}
