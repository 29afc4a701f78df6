/*
 * Sorts a connected attack into guarded, clean, lethal or overridden, and works out its damage.
 * HitJudge gets the prospective total from HitPendingDamage, notes the win type if that would be
 * fatal, and only then looks for an override. The players are only read.
 */
#include "game/fight/hits/verdict.h"

#include "game/actors/outcome.h"
#include "game/actors/queries.h"
#include "game/fight/hits/contact.h"
#include "game/world/game_vars.h"

std::optional<HitVerdict> HitJudge(const Player& attacker, const Player& victim,
                                   const HitDefRun& hit) {
    const bool guards = HitFlagsCover(hit.guardFlag, victim) && victim.guardAlert &&
                        !attacker.assertFlags.Has(PlayerFlag::Unguardable);
    const int pending = guards ? HitPendingDamage(victim, hit.guardDamage, hit.guardKill)
                               : HitPendingDamage(victim, hit.damage, hit.kill);
    const bool lethal = victim.life - pending <= 0;
    if (lethal && guards) RoundSetWinType(attacker.side, WinType::Cheese);
    if (lethal && !guards) RoundSetKOWinType(victim.side, attacker.side, hit.attr);

    if (const HitOverride* slot = HitOverrideFind(victim, hit.attr)) {
        if (hit.p2GetP1State || hit.p1StateNo != -1) return std::nullopt;
        return HitVerdict{.overriddenBy = slot};
    }
    // A guard that would not save the victim is no guard: the verdict is then a clean hit, and a
    // knockout unless KOs are disabled.
    return HitVerdict{.guarded = guards && !lethal, .knocksOut = lethal && !game->koDisabled};
}

int HitPendingDamage(const Player& victim, int damage, bool kill) {
    int pending =
        FloatToInt(static_cast<double>(damage) * victim.defenceMul + 0.5) + victim.ghDamage;
    if (damage >= 1 && pending == 0) pending = 1;

    // Earlier damage of this tick counts twice here, so a hit that must not kill errs on the safe
    // side.
    const int remaining = PlayerLifeAfterDamage(victim);
    // A hit that must not kill is capped to leave one point: with 10 remaining, a pending 12
    // becomes 9.
    return !kill && victim.alive && remaining - pending < 1 ? remaining - 1 : pending;
}
