/*
 * Handles projectiles in three meetings: struck by a player's attack, striking a player, and
 * clashing with another projectile. A projectile carries its own hit definition, and hitsLeft says
 * how many more contacts it can survive. Hits on players are only marked through hitPending, and
 * ProjSettleHits later charges for them, so it has to run after the last ProjHitPlayers call of
 * the tick. The other two meetings charge the projectile at once.
 */
#include "game/fight/hits/proj_hits.h"

#include "game/actors/projectiles.h"
#include "game/actors/queries.h"
#include "game/actors/services.h"
#include "game/actors/sparks.h"
#include "game/audio/game_sound.h"
#include "game/fight/hits/attacker.h"
#include "game/fight/hits/contact.h"
#include "game/fight/hits/victim.h"
#include "game/world/game_vars.h"

namespace {

// Both depths lose their fraction first, so 0.9 and 8.9 become 0 and 8 and still meet, while 0 and
// 9 do not.
bool AtSameDepth(float z, float otherZ) {
    constexpr int kReach = 8;
    return std::abs(std::trunc(z) - std::trunc(otherZ)) <= kReach;
}

// A projectile is idle during its hit pause and its miss time, and also once it has no hits left,
// which is how one that is not removed on hit stops hitting.
bool CanMeet(const Proj& proj, const Player& player) {
    return proj.hitPauseLeft <= 0 && proj.missTimeLeft <= 0 && proj.hitsLeft > 0 &&
           AtSameDepth(proj.z, player.posZ);
}

// Has to be asked before hitsLeft is lowered: it is the last remaining hit, 1, that makes a
// projectile spent.
bool IsSpentByAHit(const Proj& proj) { return proj.hitsLeft <= 1 && proj.removeOnHit; }

void NoteContact(Player& owner, ProjContact kind) {
    owner.projContactKind = kind;
    owner.projContactTime = 0;
}

bool Connects(const Proj& proj, const Player& victim) {
    const HitDefRun& hit = proj.hitDef;
    return (proj.state == ProjState::Flying || proj.state == ProjState::Removing) &&
           CanMeet(proj, victim) && PlayerTeamAffected(hit, proj.side, victim.side) &&
           HitAttrMatches(hit.attr, PlayerHitByMask(victim)) &&
           BoxesTouch(proj, AnimGetClsn1(proj.anim), victim, AnimGetClsn2(victim.anim)) &&
           HitFlagsCover(hit.hitFlag, victim);
}

Vec2i SparkPosition(const Proj& proj) {
    // The offset is mirrored by facing and scaled, while the camera and screen position are added
    // unscaled. A sparkX of 10 with facing -1 and a zScale of 0.5 shifts the spark by -5.
    const double across = proj.hitDef.sparkX * proj.facing;
    const double up = proj.hitDef.sparkY;
    return {FloatToInt(across * proj.zScale + game->cameraX + proj.screenX),
            FloatToInt(up * proj.zScale + game->cameraY + proj.screenY)};
}

// `target` is null when the hit is overridden.
void Strike(Player& owner, Proj& proj, Player& victim, TargetEntry* target,
            const HitVerdict& verdict) {
    // Writable because the juggle cost is taken out of the projectile's own definition below.
    HitDefRun& hit = proj.hitDef;
    HitApplyHit(owner, victim, hit, {proj.x, proj.y, proj.z, proj.facing}, verdict);
    PlayerAddPower(owner, hit.getPower);
    HitCountCombo(owner, hit.numHits);

    // No other projectile hits the victim in this tick.
    victim.hitByMask2 = kAttrAll & ~kAttrProjectile;
    victim.hitByTime2 = 0;

    // With an override there is no target entry, so juggle points, palette effects and seizing the
    // victim are all skipped.
    if (!target) {
        HitEnterOverrideState(victim, *verdict.overriddenBy);
        return;
    }
    if (victim.ghFall && !owner.assertFlags.Has(PlayerFlag::NoJuggleCheck)) {
        // The exchange leaves a cost of 0, so a projectile with several hits pays once: with 10
        // points left and a cost of 4, the first hit leaves 6 and later ones take nothing more.
        target->juggleLeft -= std::exchange(hit.juggle, 0);
    }
    HitCopyPalFX(victim, hit);
    HitSetP1StateDirectly(owner, hit);
    HitSeizeVictim(owner, *target, hit);
}

// Returns true only if the hit or guard really took place, which is what lets ProjHitPlayers mark
// the projectile for payment.
bool Land(Player& owner, Proj& proj, Player& victim) {
    const HitDefRun& hit = proj.hitDef;
    const std::optional<HitVerdict> verdict = HitJudge(owner, victim, hit);
    if (!verdict) return false;
    TargetEntry* target = nullptr;
    if (!verdict->overriddenBy) {
        victim.sprPriority = hit.p2SprPriority;
        target = HitTakeTarget(owner, victim);
        if (!target) return false;
        const bool checksJuggle = !owner.assertFlags.Has(PlayerFlag::NoJuggleCheck);
        // Spending the last point is allowed: 4 left against a cost of 4 passes, 3 left does not.
        if (checksJuggle && target->juggleLeft - hit.juggle < 0) return false;
    }

    // An overridden verdict is never a guarded one, so the guard branch runs only when a target
    // was taken.
    if (verdict->guarded) {
        HitApplyGuard(owner, victim, hit, proj.facing);
        PlayerAddPower(owner, hit.guardGetPower);
    } else {
        Strike(owner, proj, victim, target, *verdict);
    }
    HitSpark(owner, verdict->guarded ? hit.guardSparkNo : hit.sparkNo, SparkPosition(proj),
             proj.facing < 0, verdict->guarded);
    owner.projContactId = proj.id;
    NoteContact(owner, verdict->guarded ? ProjContact::Guarded : ProjContact::Hit);
    return true;
}

bool Collide(const Proj& a, const Proj& b) {
    // It is enough that one of the two may affect the other's side. Both use their Clsn2 boxes
    // here.
    return a.state == ProjState::Flying && b.state == ProjState::Flying && AtSameDepth(a.z, b.z) &&
           (PlayerTeamAffected(a.hitDef, a.side, b.side) ||
            PlayerTeamAffected(b.hitDef, b.side, a.side)) &&
           ClsnOverlap(AnimGetClsn2(a.anim), AnimGetClsn2(b.anim),
                       {FloatToInt(b.x - a.x), FloatToInt(b.y - a.y)}, a.facing < 0, b.facing < 0);
}

// Losing a hit and dealing one are separate costs, and an even clash brings both. A projectile
// that survives pauses; one that reaches zero hits is cancelled, and its owner is told so.
void TakeClash(Player& owner, Proj& proj, bool losesHit, bool dealsHit) {
    if (losesHit) --proj.hitsLeft;
    if (dealsHit) --proj.priority;
    if (proj.hitsLeft > 0) {
        proj.hitPauseLeft = proj.hitDef.p1PauseTime;
    } else {
        ProjEnterState(proj, ProjState::Cancelled);
        NoteContact(owner, ProjContact::Cancelled);
    }
}

}  // namespace

// The attack uses its Clsn1 against the projectile's Clsn2. Whether the attack is active is asked
// once, before the loop, so a single attack can strike several projectiles in this call, though it
// is inactive for whatever follows.
void HitDefVsProjectiles(Player& player, Player& opponent) {
    HitDefRun& hit = player.hitDef;
    if (!hit.active || !(hit.hitFlag & kHitProjectiles) || player.moveType == MoveType::Idle)
        return;

    for (Proj& proj : opponent.projectiles.items) {
        const bool struck =
            proj.state == ProjState::Flying && CanMeet(proj, player) &&
            PlayerTeamAffected(hit, player.side, proj.side) &&
            BoxesTouch(proj, AnimGetClsn2(proj.anim), player, AnimGetClsn1(player.anim));
        if (!struck) continue;

        hit.active = false;
        SndPlayHitSound(opponent, proj.hitDef.guardSound, proj.screenX);
        HitSetP1StateDirectly(player, hit);
        // Decided before the decrement below, as IsSpentByAHit requires.
        if (IsSpentByAHit(proj)) {
            ProjEnterState(proj, ProjState::Removing);
        } else {
            proj.hitPauseLeft = proj.hitDef.p1PauseTime;
        }
        --proj.hitsLeft;
    }
}

void ProjHitPlayers(Player& owner, Player& victim) {
    if (victim.throwInvulnTime > 0) return;
    for (Proj& proj : owner.projectiles.items) {
        // Only marked here. Lowering hitsLeft now could stop the projectile from reaching the next
        // player in the same tick.
        if (Connects(proj, victim) && Land(owner, proj, victim)) proj.hitPending = true;
    }
}

void ProjSettleHits(Player& owner) {
    for (Proj& proj : owner.projectiles.items) {
        if (!std::exchange(proj.hitPending, false)) continue;
        const bool spent = IsSpentByAHit(proj);
        // A projectile struck any number of players but pays one hit. With hitsLeft 2 it pauses,
        // waits out missTime and drops to 1; the next settled hit finds it spent if removeOnHit is
        // set, and it enters the Hit state without a pause.
        proj.hitPauseLeft = spent ? 0 : proj.hitDef.p1PauseTime;
        proj.missTimeLeft = spent ? 0 : proj.missTime;
        --proj.hitsLeft;
        if (spent) ProjEnterState(proj, ProjState::Hit);
    }
}

void ProjClash(Player& a, Player& b) {
    for (Proj& first : a.projectiles.items) {
        for (Proj& second : b.projectiles.items) {
            if (!Collide(first, second)) continue;
            // Both results are fixed before TakeClash changes a priority. At 3 against 2 the
            // second loses a hit and the first falls to priority 2; at 2 against 2 both lose a hit
            // and a point of priority.
            const bool firstDealsHit = first.priority >= second.priority;
            const bool secondDealsHit = second.priority >= first.priority;
            TakeClash(a, first, secondDealsHit, firstDealsHit);
            TakeClash(b, second, firstDealsHit, secondDealsHit);
            // The first projectile meets at most one of the others per call.
            break;
        }
    }
}
