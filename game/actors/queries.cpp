/*
 * Answers questions about players without changing them: who is an opponent, a partner or a
 * target, how far apart two players are, and whether an attack is near enough to guard. Distances
 * are signed by the facing of the player asking, so positive means in front. The searches skip
 * disabled players and return null when nobody fits. Those based on screen edges or widths use
 * values stored on the player, and are as fresh as the last update of those values.
 */
#include "game/actors/queries.h"

#include "game/world/slots.h"
#include "game/world/state_numbers.h"

namespace {

constexpr int kScreenEdgeReach = 4;

using Relation = bool (*)(const Player& player, const Player& other);

bool IsPartner(const Player& player, const Player& other) {
    // For a helper this leaves out its own root as well as itself.
    return other.side == player.side && &other != &player && &other != player.root;
}

Player* NthFighter(const Player& player, Relation related, int n) {
    for (Player& other : EnabledFighters()) {
        // The count drops only for fighters that fit, because the left test is made first. So n =
        // 0 gives the first match, n = 1 the second, and a negative n none.
        if (related(player, other) && n-- == 0) return &other;
    }
    return nullptr;
}

int CountFighters(const Player& player, Relation related) {
    int count = 0;
    for (const Player& other : EnabledFighters()) count += related(player, other);
    return count;
}

Player* EnabledInSlot(int slot) {
    Player* player = PlayerInSlot(slot);
    return player && player->enabled ? player : nullptr;
}

int BodyWidth(const Player& player, bool front) {
    const CharConsts& sizes = player.consts;
    if (player.stateType == StateType::Air) return front ? sizes.airFront : sizes.airBack;
    return front ? sizes.groundFront : sizes.groundBack;
}

bool IsFront(const Player& player, Toward direction) {
    // Left and right become front or back through the facing. Toward::Back falls through to the
    // last line and gives false.
    if (direction == Toward::Left) return player.facing == -1;
    if (direction == Toward::Right) return player.facing == 1;
    return direction == Toward::Front;
}

bool WithinGuardDist(const Player& player, float attackX, int facing, const HitDefRun& hit) {
    // An attack at 100 facing left and a player at 60 give -40 * -1 = 40, which is inside a guard
    // distance of 50 but not of 40. A player behind the attack gets a negative number and is left
    // out.
    const int distance = FloatToInt(player.posX - attackX) * facing;
    return distance >= 0 && distance < hit.guardDist;
}

}  // namespace

Player* PlayerFindP2(const Player& player) {
    Player* nearest = nullptr;
    int nearestDistance = 0;
    const auto consider = [&](Player& other) {
        if (!other.enabled || !PlayerActsAsFighter(other) || &other == &player) return;
        // A helper's opponents are judged from its root, not from the helper itself.
        if (!PlayerIsOpponent(PlayerRootOrSelf(player), other)) return;
        if (PlayerGetDeadTime(other) != 0) return;
        const int distance = IntAbs(PlayerBodyDistX(player, other));
        // On equal distances the one found first stays.
        if (nearest && distance >= nearestDistance) return;
        nearest = &other;
        nearestDistance = distance;
    };

    // An attacker prefers those it has already hit. The wider search follows when none of its
    // targets qualifies.
    if (player.moveType == MoveType::Attack) {
        for (const TargetEntry& entry : player.targets) consider(*entry.player);
        if (nearest) return nearest;
    }
    for (Player& other : EnabledPlayers()) consider(other);
    return nearest;
}

Player* PlayerPartnerGet(const Player& player, int n) { return NthFighter(player, IsPartner, n); }
int PlayerPartnerCount(const Player& player) { return CountFighters(player, IsPartner); }

Player* PlayerEnemyGet(const Player& player, int n) {
    return NthFighter(player, PlayerIsOpponent, n);
}
int PlayerEnemyCount(const Player& player) { return CountFighters(player, PlayerIsOpponent); }

Player* PlayerEnemyNearGet(const Player& player, int n) {
    if (n > 1 || player.side == 0) return nullptr;
    Player* first = EnabledInSlot(OppositeSide(player.side));
    // A side's two fighters are looked for in the slot of its number and two further on, so side 1
    // looks in slots 2 and 4.
    Player* second = EnabledInSlot(OppositeSide(player.side) + 2);
    if (!first || !second) {
        if (n == 1) return nullptr;
        // With both slots empty this returns the second pointer, which is null as well.
        return first ? first : second;
    }
    const bool firstIsNearer =
        IntAbs(PlayerDistX(player, *first)) < IntAbs(PlayerDistX(player, *second));
    // For n = 0 the nearer one is returned, for n = 1 the other. At equal distance the second
    // counts as the nearer.
    return firstIsNearer == (n == 0) ? first : second;
}

Player* PlayerById(int id) {
    for (Player& player : EnabledPlayers()) {
        if (player.id == id) return &player;
    }
    return nullptr;
}

bool PlayerTeamAffected(const HitDefRun& hit, int attackerSide, int victimSide) {
    // Side 0 is affected by neither setting. For the others the attack's bit mask decides, with
    // one bit for friends and one for enemies.
    if (victimSide == 0) return false;
    return hit.affectTeam & (victimSide == attackerSide ? kAffectFriends : kAffectEnemies);
}

int PlayerGetDeadTime(const Player& player) {
    // Still 0 while the time in that state is 0, so a player who has just entered it does not yet
    // count as dead.
    return player.stateNo == kStateLieDefeated ? player.time : 0;
}

bool PlayerAtScreenEdge(const Player& player) {
    const double x = FloatToInt(player.posX);
    // The reach extends to both sides of the limit: with a left limit of 0, positions from -4 to 4
    // count.
    return std::abs(x - player.screenLeftX) <= kScreenEdgeReach ||
           std::abs(x - player.screenRightX) <= kScreenEdgeReach;
}

int PlayerDistX(const Player& a, const Player& b) { return FloatToInt(b.posX - a.posX) * a.facing; }

int PlayerBodyDistX(const Player& a, const Player& b) {
    // Picks the side of b that is turned to a. With a at 0 facing right, front width 16, and b at
    // 100 facing left, front width 15, the edges are 16 and 85 and the distance is 69. Overlapping
    // bodies give a negative result.
    const int nearWidth = PlayerDistX(b, a) > 0 ? BodyWidth(b, true) : -BodyWidth(b, false);
    const double nearEdge = double{b.posX} + b.facing * nearWidth;
    const double frontEdge = double{a.posX} + a.facing * BodyWidth(a, true);
    return FloatToInt(nearEdge - frontEdge) * a.facing;
}

bool PlayerHasAttackOut(const Player& player) {
    // A projectile playing its ending still counts here, as it occupies a slot until removed.
    return player.moveType == MoveType::Attack || player.projectiles.items.Used() > 0;
}

bool PlayerInGuardDist(const Player& player) {
    for (const Player& other : EnabledPlayers()) {
        if (PlayerIsOpponent(player, other) && PlayerHasAttackOut(other) &&
            PlayerInGuardDistOf(player, other)) {
            return true;
        }
    }
    return false;
}

bool PlayerInGuardDistOf(const Player& player, const Player& attacker) {
    // Once the attacker has projectiles, they alone decide and its own position no longer matters.
    // A projectile needs an active hit definition to count, which is not tested for the attacker's
    // body here; PlayerInGuardDist first checks that an attack is out.
    if (attacker.projectiles.items.Used() == 0) {
        return WithinGuardDist(player, attacker.posX, attacker.facing, attacker.hitDef);
    }
    for (const Proj& proj : attacker.projectiles.items) {
        if (proj.hitDef.active && WithinGuardDist(player, proj.x, proj.facing, proj.hitDef)) {
            return true;
        }
    }
    return false;
}

int PlayerGetWidth(const Player& player, Toward direction, WidthKind kind) {
    const bool front = IsFront(player, direction);
    const int againstPlayers = front ? player.tickWidth.playerFront : player.tickWidth.playerBack;
    const int againstEdge = front ? player.tickWidth.edgeFront : player.tickWidth.edgeBack;
    // The tick widths are additions to the body, so the kinds without Body return just the extra
    // part.
    switch (kind) {
        case WidthKind::Body: return BodyWidth(player, front);
        case WidthKind::BodyAndPlayer: return BodyWidth(player, front) + againstPlayers;
        case WidthKind::BodyAndEdge: return BodyWidth(player, front) + againstEdge;
        case WidthKind::Player: return againstPlayers;
        case WidthKind::Edge: return againstEdge;
    }
    return 0;
}

bool PlayerAnimExist(const Player& player, int action) {
    // Looks in the set being played now, which need not be the character's own.
    // PlayerSelfAnimExist asks the character's set instead.
    return AnimHasAction(*player.anim.set, action);
}

bool PlayerSelfAnimExist(const Player& player, int action) {
    return AnimHasAction(*player.charData->anims, action);
}

TargetEntry* PlayerTargetFind(Array<TargetEntry>& targets, const Player& player) {
    for (TargetEntry& entry : targets) {
        // Compares the record's address, not its id. The result points into the array, so the
        // caller can change the entry, but must not keep it after the entry is removed.
        if (entry.player == &player) return &entry;
    }
    return nullptr;
}

const TargetEntry* PlayerTargetById(const Array<TargetEntry>& targets, int id) {
    for (const TargetEntry& entry : targets) {
        // Several targets may match the same id: this gives the first, while PlayerTargetCount
        // counts them all.
        if (TargetHasId(entry, id)) return &entry;
    }
    return nullptr;
}

int PlayerTargetCount(const Array<TargetEntry>& targets, int id) {
    int count = 0;
    for (const TargetEntry& entry : targets) count += TargetHasId(entry, id);
    return count;
}
