/*
 * Runs the whole contact phase over a list of players gathered once at the start. Pushing comes
 * first, then reversals, then players' attacks, then projectiles. Attacks between players are
 * first detected for each pair and stored as flags in pendingHitFrom, and only then applied, so
 * one hit cannot hide another that lands in the same tick. Each stage relies on what the earlier
 * ones have left in the players.
 */
#include "game/fight/hits/hit_pass.h"

#include <span>

#include "game/actors/queries.h"
#include "game/fight/hits/proj_hits.h"
#include "game/fight/hits/push.h"
#include "game/fight/hits/reversal.h"
#include "game/fight/hits/strike.h"
#include "game/world/slots.h"

namespace {

using PlayerList = std::span<Player* const>;

template <class Action>
void ForEachPair(PlayerList players, Action action) {
    for (size_t a = 0; a < players.size(); ++a) {
        for (size_t b = a + 1; b < players.size(); ++b) action(*players[a], *players[b]);
    }
}

template <class Action>
void ForEachPairBothWays(PlayerList players, Action action) {
    ForEachPair(players, [&](Player& a, Player& b) {
        action(a, b);
        action(b, a);
    });
}

// At equal priority two of kind Hit trade, Hit beats Miss, and a Dodge stops both.
bool Survives(const HitDefRun& own, const HitDefRun& other) {
    if (own.priority != other.priority) return own.priority > other.priority;
    return own.priorityKind == PriorityKind::Hit && other.priorityKind != PriorityKind::Dodge;
}

// Both checks finish before either flag is written. If only one connects, it stands whatever its
// priority; if both do, priority 5 against 4 leaves just the first.
void DetectHits(Player& a, Player& b) {
    const bool aConnects = HitDefCheck(a, b);
    const bool bConnects = HitDefCheck(b, a);
    b.pendingHitFrom[a.playerNo] = aConnects && (!bConnects || Survives(a.hitDef, b.hitDef));
    a.pendingHitFrom[b.playerNo] = bConnects && (!aConnects || Survives(b.hitDef, a.hitDef));
}

// The order of the victims alternates, so that neither side always has the last word in a trade.
void ApplyHits(PlayerList players) {
    const bool forward = game->frameCount % 2 != 0;
    for (size_t index = 0; index < players.size(); ++index) {
        Player& victim = *players[forward ? index : players.size() - 1 - index];
        for (Player* attacker : players) {
            // The flag is cleared even if HitApply then turns the hit down, so it cannot linger
            // into the next tick.
            if (std::exchange(victim.pendingHitFrom[attacker->playerNo], false)) {
                HitApply(*attacker, victim);
            }
        }
    }
}

}  // namespace

void HitProcessAll() {
    std::array<Player*, kSlotTableSize> listed{};
    size_t count = 0;
    for (Player& player : EnabledPlayers()) {
        if (!player.anim.elem) continue;
        CountDown(player.throwInvulnTime);
        // JuggleAllows writes this cost only when a check gets that far, so an old value must not
        // remain.
        player.pendingJuggleCost = 0;
        listed[count++] = &player;
    }
    const PlayerList players(listed.data(), count);

    ForEachPair(players, [](Player& a, Player& b) {
        if (PlayerIsOpponent(a, b)) PlayerPushApart(a, b);
    });
    // Must precede DetectHits: ReversalApply switches off the caught attack, which HitDefCheck
    // then refuses.
    ForEachPairBothWays(players, [](Player& a, Player& b) {
        if (PlayerIsOpponent(a, b) && ReversalCheck(a, b)) ReversalApply(a, b);
    });
    ForEachPair(players, DetectHits);
    ApplyHits(players);

    ForEachPairBothWays(players, HitDefVsProjectiles);
    ForEachPairBothWays(players, ProjHitPlayers);
    for (Player* player : players) ProjSettleHits(*player);
    ForEachPair(players, ProjClash);
}
