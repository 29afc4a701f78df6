/*
 * Lets a player's active reversal catch another player's active attack, turning the attacker into
 * the one who is hit. ReversalCheck changes nothing and has to pass before ReversalApply is
 * called. Applying it places the spark, lets Catch deal the reversal's hit if a target was taken,
 * then stops the attacker and rewards the reverser. The attack is left inactive, so later stages
 * of the tick do not use it.
 */
#include "game/fight/hits/reversal.h"

#include "game/actors/explods.h"
#include "game/actors/services.h"
#include "game/actors/sparks.h"
#include "game/fight/hits/attacker.h"
#include "game/fight/hits/contact.h"
#include "game/fight/hits/victim.h"
#include "game/world/game_vars.h"

namespace {

void Catch(Player& reverser, TargetEntry& target) {
    HitDefRun& reversal = reverser.hitDef;
    Player& attacker = *target.player;
    // Records this reversal against the target before the hit is applied.
    target.hitSerial = reversal.serial;
    HitApplyHit(reverser, attacker, reversal,
                {reverser.posX, reverser.posY, reverser.posZ, reverser.facing}, {});
    // The cost is zeroed as it is paid, so the same reversal does not charge twice.
    if (attacker.ghFall) target.juggleLeft -= std::exchange(reversal.juggle, 0);
    if (reversal.p1Turn) reverser.facingRequest = -reverser.facing;
    HitCopyPalFX(attacker, reversal);

    HitSetP1StateDirectly(reverser, reversal);
    if (reversal.p2StateNo != -1) {
        // An attacker about to be put into a state of the reversal's choosing first lets go of its
        // own targets and explods.
        PlayerDropTargets(attacker);
        ExplodRemoveOnGetHit(game->explods, attacker);
    }
    HitSeizeVictim(reverser, target, reversal);
}

void StopAttacker(Player& attacker, const HitDefRun& reversal) {
    attacker.nextHitPause = reversal.p2PauseTime;
    PlayerSetMoveContact(attacker, MoveContact::Reversed);
    attacker.hitByMask1 = attacker.hitByMask2 = kAttrAll;
    attacker.hitByTime1 = attacker.hitByTime2 = 0;
    // While this is above zero, HitDefCheck and ProjHitPlayers refuse to hit the attacker.
    attacker.throwInvulnTime = reversal.p1PauseTime;
    attacker.sprPriority = reversal.p2SprPriority;
    attacker.hitDef.active = false;
}

void CreditReverser(Player& reverser) {
    const HitDefRun& reversal = reverser.hitDef;
    reverser.nextHitPause = reversal.p1PauseTime;
    PlayerAddPower(reverser, reversal.getPower);
    // Only a reversal with a throw attribute shields the reverser too.
    if (reversal.attr & kAttrThrow) reverser.throwInvulnTime = reversal.p1PauseTime;
    reverser.hitCount += reversal.numHits;
    reverser.uniqHitCount += reversal.numHits;
    reverser.sprPriority = reversal.p1SprPriority;
    PlayerSetMoveContact(reverser, MoveContact::Hit);
    HitCountCombo(reverser, reversal.numHits);
}

}  // namespace

bool ReversalCheck(const Player& reverser, const Player& attacker) {
    const HitDefRun& reversal = reverser.hitDef;
    const HitDefRun& attack = attacker.hitDef;
    // Attack boxes are tested against attack boxes, Clsn1 on both sides. The serials are compared
    // both ways, so neither an attack that already hit the reverser nor a reversal that already
    // caught this attacker matches again.
    return reversal.active && attack.active && HitAttrMatches(attack.attr, reversal.reversalAttr) &&
           reverser.hitSerialBy[attacker.playerNo] != attack.serial &&
           attacker.hitSerialBy[reverser.playerNo] != reversal.serial &&
           HitReachesDepth(reverser, attacker) &&
           BoxesTouch(reverser, AnimGetClsn1(reverser.anim), attacker, AnimGetClsn1(attacker.anim));
}

void ReversalApply(Player& reverser, Player& attacker) {
    HitDefRun& reversal = reverser.hitDef;
    if (reversal.hitOnce) {
        // A reversal limited to one hit sets its mark on the first call and does nothing on later
        // ones.
        if (std::exchange(reversal.reversed, true)) return;
        PlayerDropTargets(reverser, &attacker);
    }
    // An override counts only if the reversal would change the attacker's state. It then spares
    // the attacker the hit in Catch, but the attack is still stopped and the reverser still
    // credited.
    const bool overridden = reversal.p2StateNo != -1 && HitOverrideFind(attacker, reversal.attr);
    TargetEntry* target = overridden ? nullptr : HitTakeTarget(reverser, attacker);
    if (!overridden && !target) return;

    const HitDefRun& attack = attacker.hitDef;
    // The two offsets add up: 10 from the reversal and -4 from the attack place the spark at 6.
    const Vec2i sparkXY{reversal.sparkX + attack.sparkX, reversal.sparkY + attack.sparkY};
    HitSpark(reverser, reversal.sparkNo, HitSparkPosition(attacker, reverser, sparkXY),
             reverser.facing < 0, false);

    if (target) Catch(reverser, *target);
    StopAttacker(attacker, reversal);
    CreditReverser(reverser);
}
