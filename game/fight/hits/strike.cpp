/*
 * Takes a player's attack from the question of whether it connects to everything that follows from
 * it. HitDefCheck runs for all pairs first; HitApply comes later for the hits that survived, and
 * asks HitJudge what each one amounts to. One of LandGuarded, LandOverridden and LandClean then
 * carries it out. The two phases are joined by pendingJuggleCost and the attribute, both written
 * on the attacker during the check, and by the serials that keep one attack from hitting the same
 * victim twice.
 */
#include "game/fight/hits/strike.h"

#include "game/actors/queries.h"
#include "game/actors/services.h"
#include "game/actors/sparks.h"
#include "game/fight/hits/attacker.h"
#include "game/fight/hits/contact.h"
#include "game/fight/hits/victim.h"
#include "game/world/game_vars.h"

namespace {

bool ChainAllows(const Player& attacker, const Player& victim) {
    const HitDefRun& hit = attacker.hitDef;
    // Someone whom this attacker was not the last to hit has no chain to continue, so only an
    // attack without a chainId gets through.
    if (victim.lastAttacker != &attacker) return hit.chainId == -1;
    // With a chainId of 2 the victim's ghChainId must be 2 as well, and neither of the two
    // excluded ids may equal it.
    return (hit.chainId == -1 || hit.chainId == victim.ghChainId) &&
           victim.ghChainId != hit.noChainId1 && victim.ghChainId != hit.noChainId2;
}

bool JuggleAllows(Player& attacker, const TargetEntry* target) {
    if (attacker.assertFlags.Has(PlayerFlag::NoJuggleCheck)) return true;
    const int cost = attacker.hitDef.juggle;
    if (target && cost != -1 && target->juggleLeft - cost < 0) return false;
    // Noted even without a target entry, since HitApply takes one before the cost is paid. Under
    // NoJuggleCheck it keeps the 0 set at the start of the pass.
    attacker.pendingJuggleCost = cost;
    return true;
}

int AttrForStateType(StateType type) {
    switch (type) {
        case StateType::Standing: return kAttrStanding;
        case StateType::Crouching: return kAttrCrouching;
        case StateType::Air: return kAttrAir;
        default: return 0;
    }
}

// Only a victim that is falling, or that this hit makes fall, costs juggle points. LandClean calls
// this before Strike, so the state type and ghFall are those from before the blow. Zeroing
// hit.juggle makes further checks of the same attack free.
void PayJuggle(Player& attacker, TargetEntry& target) {
    HitDefRun& hit = attacker.hitDef;
    const Player& victim = *target.player;
    const bool inAir = victim.stateType == StateType::Air;
    if (victim.ghFall || (hit.hitFlag & kHitCausesFall) || (hit.airFall && inAir)) {
        target.juggleLeft -= attacker.pendingJuggleCost;
        hit.juggle = 0;
    }
}

void TurnAttacker(Player& attacker, const Player& victim) {
    const HitDefRun& hit = attacker.hitDef;
    if (hit.p1Turn) attacker.facingRequest = -attacker.facing;
    // A p1GetP2Facing of 1 copies the victim's facing, -1 opposes it and 0 asks for nothing. When
    // it applies, it replaces the request made by p1Turn.
    const int wanted = hit.p1GetP2Facing * victim.facing;
    if (wanted != 0 && wanted != PlayerComingFacing(attacker)) attacker.facingRequest = wanted;
}

void CreditHit(Player& attacker) {
    const HitDefRun& hit = attacker.hitDef;
    attacker.nextHitPause = hit.p1PauseTime;
    PlayerAddPower(attacker, hit.getPower);
    // HitApply updates lastHitFrame only after this, so two victims struck in one frame by an
    // attack with numHits 1 add 1 to hitCount but 2 to uniqHitCount.
    if (attacker.lastHitFrame < game->frameCount) attacker.hitCount += hit.numHits;
    attacker.uniqHitCount += hit.numHits;
    PlayerSetMoveContact(attacker, MoveContact::Hit);
    HitCountCombo(attacker, hit.numHits);
}

bool Strike(Player& attacker, Player& victim, const HitVerdict& verdict) {
    // Uses the coming facing rather than the present one, so in LandClean the turn has to be
    // requested first.
    const HitOrigin origin{attacker.posX, attacker.posY, attacker.posZ,
                           PlayerComingFacing(attacker)};
    return HitApplyHit(attacker, victim, attacker.hitDef, origin, verdict);
}

bool LandGuarded(Player& attacker, Player& victim) {
    const HitDefRun& hit = attacker.hitDef;
    attacker.nextHitPause = hit.guardP1PauseTime;
    PlayerSetMoveContact(attacker, MoveContact::Guarded);
    HitApplyGuard(attacker, victim, hit, attacker.facing);
    PlayerAddPower(attacker, hit.guardGetPower);
    // A guarded hit counts as applied, so it can still push the attacker out of a corner.
    return true;
}

bool LandOverridden(Player& attacker, Player& victim, const HitVerdict& verdict) {
    const bool applied = Strike(attacker, victim, verdict);
    CreditHit(attacker);
    HitEnterOverrideState(victim, *verdict.overriddenBy);
    return applied;
}

bool LandClean(Player& attacker, TargetEntry& target, const HitVerdict& verdict) {
    const HitDefRun& hit = attacker.hitDef;
    Player& victim = *target.player;
    PayJuggle(attacker, target);
    TurnAttacker(attacker, victim);

    const bool applied = Strike(attacker, victim, verdict);
    if (applied) {
        CreditHit(attacker);
        HitCopyPalFX(victim, hit);
        if (hit.attr & kAttrThrow) {
            // Both are shielded from further hits; HitProcessAll counts this time down at the
            // start of a pass.
            attacker.throwInvulnTime = victim.throwInvulnTime = hit.p1PauseTime + 1;
        }
    }
    // Happens whether or not the hit was applied, and before the victim is seized.
    if (hit.p1StateNo != -1) PlayerChangeState(attacker, hit.p1StateNo);
    HitSeizeVictim(attacker, target, hit);
    return applied;
}

// A victim in the corner cannot be driven back, so the attacker is.
void StartCornerPush(Player& attacker, const Player& victim) {
    // With a facing of 1 and a cornerPushBack of -5, the attacker gets -5 and slides backwards.
    attacker.cornerPushVelX = static_cast<float>(attacker.facing) * victim.cornerPushBack;
    attacker.cornerPushVelY = 0;
    attacker.cornerPushMulX = 0.7F;
    attacker.cornerPushStop = 1;
    attacker.cornerPushTime = -1;
}

}  // namespace

bool HitDefCheck(Player& attacker, const Player& victim) {
    HitDefRun& hit = attacker.hitDef;
    // Reversal definitions are left to ReversalCheck.
    if (attacker.moveType == MoveType::Idle || !hit.active || hit.reversalAttr != 0) return false;
    if (victim.throwInvulnTime > 0 || PlayerHitByMask(victim) == 0) return false;
    if (!PlayerTeamAffected(hit, attacker.side, victim.side) || !ChainAllows(attacker, victim)) {
        return false;
    }

    const TargetEntry* target = PlayerTargetFind(attacker.targets, victim);
    // The serial is kept both in the target entry and on the victim, and a match in either means
    // that this attack has already struck.
    if (target && target->hitSerial == hit.serial) return false;
    if (victim.hitSerialBy[attacker.playerNo] == hit.serial) return false;

    if (!HitReachesDepth(attacker, victim) ||
        !BoxesTouch(attacker, AnimGetClsn1(attacker.anim), victim, AnimGetClsn2(victim.anim))) {
        return false;
    }
    // The juggle test stands this late because it writes the pending cost, which should not come
    // from an attack that failed to reach.
    if (!JuggleAllows(attacker, target) || !HitFlagsCover(hit.hitFlag, victim)) return false;

    // Swaps only the state type bits, so an attack begun on the ground and now in the air is
    // matched as an air attack.
    hit.attr = (hit.attr & ~kAttrStateTypes) | AttrForStateType(attacker.stateType);
    return HitAttrMatches(hit.attr, PlayerHitByMask(victim));
}

void HitApply(Player& attacker, Player& victim) {
    HitDefRun& hit = attacker.hitDef;
    if (hit.hitOnce) {
        // Asked again because an earlier HitApply in the same tick may have used up the attack or
        // shielded the victim since detection.
        if (!hit.active || victim.throwInvulnTime > 0) return;
        PlayerDropTargets(attacker, &victim);
    }
    const std::optional<HitVerdict> verdict = HitJudge(attacker, victim, hit);
    if (!verdict) return;
    TargetEntry* target = nullptr;
    if (!verdict->overriddenBy) {
        target = HitTakeTarget(attacker, victim);
        if (!target) return;
        // From here on HitDefCheck refuses this attack against the same victim.
        target->hitSerial = hit.serial;
    }

    attacker.sprPriority = hit.p1SprPriority;
    victim.sprPriority = hit.p2SprPriority;
    // Placed by the victim as it stands now, but made only once its explods have left the pool.
    const Vec2i sparkAt = HitSparkPosition(attacker, victim, {hit.sparkX, hit.sparkY});

    // A missing target at this point can only mean an override, because a failed HitTakeTarget has
    // already returned.
    const bool applied = verdict->guarded ? LandGuarded(attacker, victim)
                         : target         ? LandClean(attacker, *target, *verdict)
                                          : LandOverridden(attacker, victim, *verdict);
    HitSpark(attacker, verdict->guarded ? hit.guardSparkNo : hit.sparkNo, sparkAt,
             attacker.facing < 0, verdict->guarded);
    if (applied && PlayerAtScreenEdge(victim)) StartCornerPush(attacker, victim);
    attacker.lastHitFrame = game->frameCount;
    // Ends a single-hit attack after its first victim, which the check at the top then sees for
    // the next one.
    if (hit.hitOnce) hit.active = false;
}
