/*
 * Carries out what a contact does to both players: target entries, spark position, combo counts
 * and forced states. A caller gets an entry from HitTakeTarget and, if it is not null, can pass it
 * to HitSeizeVictim, which finds the victim through it and writes the binding into it. State
 * numbers of -1 and distances of kUnsetDistance mean that the hit names none.
 */
#include "game/fight/hits/attacker.h"

#include "game/actors/combo.h"
#include "game/actors/queries.h"
#include "game/actors/services.h"
#include "game/world/game_vars.h"

TargetEntry* HitTakeTarget(Player& attacker, Player& victim) {
    TargetEntry* entry = PlayerTargetFind(attacker.targets, victim);
    // Overwriting the entry resets the fields not named, the binding among them. The juggle points
    // are carried over, so hitting a known target again does not refill them.
    if (entry) {
        *entry = {
            .player = &victim, .juggleLeft = entry->juggleLeft, .hitSerial = entry->hitSerial};
        return entry;
    }
    const int slot =
        ArrayAdd(attacker.targets,
                 {.player = &victim, .juggleLeft = attacker.consts.airJuggle, .hitSerial = -1});
    return slot == kNoSlot ? nullptr : &ArraySlotAt(attacker.targets, slot);
}

Vec2i HitSparkPosition(const Player& attacker, const Player& victim, Vec2i sparkXY) {
    // Both facing the same way means that the attacker stands behind the victim.
    const bool fromBehind = attacker.facing == victim.facing;
    const int width =
        PlayerGetWidth(victim, fromBehind ? Toward::Back : Toward::Front, WidthKind::Body);
    // With a width of 20 and a sparkXY.x of -10, the spark sits 10 in front of the victim, or at
    // -10 when hit from behind. Multiplying by facing then mirrors it.
    const int edge = fromBehind ? -(width + sparkXY.x) : width + sparkXY.x;
    const double across = (edge - victim.drawOffsetX) * victim.facing;
    const double up = sparkXY.y - attacker.drawOffsetY;
    return {FloatToInt(across * victim.zScale + game->cameraX + victim.screenX),
            FloatToInt(up * attacker.zScale + game->cameraY + attacker.screenY)};
}

void HitCountCombo(Player& attacker, int hits) {
    attacker.comboHits += hits;
    FightComboAdd(attacker.side, hits);
}

void HitCopyPalFX(Player& victim, const HitDefRun& hit) {
    // A duration of 0 leaves the victim's current effect running.
    if (hit.palFX.duration > 0 || hit.palFX.duration == kPalFXForever) victim.palFX = hit.palFX;
}

void PlayerSetMoveContact(Player& player, MoveContact contact) {
    player.moveContact = contact;
    player.moveContactTime = 0;
}

void HitSetP1StateDirectly(Player& attacker, const HitDefRun& hit) {
    if (hit.p1StateNo == -1) return;
    attacker.stateNo = hit.p1StateNo;
    // Time 0 makes the next run of the state count as its first tick, as PlayerRunBuiltinState
    // expects.
    attacker.time = 0;
}

void HitSeizeVictim(const Player& attacker, TargetEntry& target, const HitDefRun& hit) {
    Player& victim = *target.player;
    // This comes before the change to p2StateNo, so that the number is looked up among the
    // attacker's states.
    if (hit.p2GetP1State) {
        PlayerEnterStatesOf(victim, attacker);
        CmdClearState(victim.cmdState);
    }
    if (hit.p2StateNo != -1) {
        PlayerChangeState(victim, hit.p2StateNo);
        // Control is taken after the change, so it stays off whatever the new state sets on entry.
        victim.ctrl = false;
    }

    // A later TargetBind keeps the offsets that it does not name, and it cannot name z.
    const auto offset = [](int distance) { return distance == kUnsetDistance ? 0 : distance; };
    target.bindTime = hit.p2BindTime;
    target.bindOffsetX = offset(hit.maxDistX);
    target.bindOffsetY = offset(hit.maxDistY);
    target.bindOffsetZ = offset(hit.maxDistZ);
}

void HitEnterOverrideState(Player& victim, const HitOverride& slot) {
    if (slot.stateNo != -1) PlayerChangeState(victim, slot.stateNo);
}
