// Read-only questions about players: who is whose opponent, how far apart they are, whom they hit.
#pragma once

#include "game/world/player.h"

// The nearest opponent that is not lying defeated. An attacker prefers those it has hit.
Player* PlayerFindP2(const Player& player);

// Team members only, counted from 0 in slot order. A helper's root is not its partner.
Player* PlayerPartnerGet(const Player& player, int n);
int PlayerPartnerCount(const Player& player);
Player* PlayerEnemyGet(const Player& player, int n);
int PlayerEnemyCount(const Player& player);

// The nearer (0) or the farther (1) of the other side's team members.
Player* PlayerEnemyNearGet(const Player& player, int n);

// Among the enabled players.
Player* PlayerById(int id);

inline bool PlayerIsOpponent(const Player& a, const Player& b) {
    return a.side != b.side && a.side != 0 && b.side != 0;
}

// A team member, or a helper that fights like one.
inline bool PlayerActsAsFighter(const Player& player) {
    return !player.isHelper || player.helperType == HelperType::Player;
}

// The team member at the top of a helper's chain; a team member itself.
inline Player& PlayerRootOrSelf(Player& player) { return player.root ? *player.root : player; }
inline const Player& PlayerRootOrSelf(const Player& player) {
    return player.root ? *player.root : player;
}

bool PlayerTeamAffected(const HitDefRun& hit, int attackerSide, int victimSide);

// The attributes that the player can be hit by in this tick.
inline int PlayerHitByMask(const Player& player) { return player.hitByMask1 & player.hitByMask2; }

inline int PlayerLifeAfterDamage(const Player& player) { return player.life - player.ghDamage; }

inline bool PlayerIsFree(const Player& player) {
    return player.moveType == MoveType::Idle && player.ctrl;
}

// Ticks spent lying defeated.
int PlayerGetDeadTime(const Player& player);

bool PlayerAtScreenEdge(const Player& player);

// Positive when b is in front of a: between their axes, and from a's front to b's near side.
int PlayerDistX(const Player& a, const Player& b);
int PlayerBodyDistX(const Player& a, const Player& b);

// In move type A, or with a projectile out.
bool PlayerHasAttackOut(const Player& player);

// Of any opponent with an attack out, and of one attacker whatever its side and move type.
bool PlayerInGuardDist(const Player& player);
bool PlayerInGuardDistOf(const Player& player, const Player& attacker);

enum class Toward { Front, Back, Left, Right };

// The body's own width, and what the Width controller adds against players and the screen edge.
enum class WidthKind { Body, BodyAndPlayer, BodyAndEdge, Player, Edge };

int PlayerGetWidth(const Player& player, Toward direction, WidthKind kind);

// In the set that is playing, which may be another's, and in the character's own.
bool PlayerAnimExist(const Player& player, int action);
bool PlayerSelfAnimExist(const Player& player, int action);

constexpr int kAnyTargetId = -1;

// A target's ID is that of the last hit it received.
inline bool TargetHasId(const TargetEntry& entry, int id) {
    return id == kAnyTargetId || entry.player->ghChainId == id;
}

TargetEntry* PlayerTargetFind(Array<TargetEntry>& targets, const Player& player);
const TargetEntry* PlayerTargetById(const Array<TargetEntry>& targets, int id);
int PlayerTargetCount(const Array<TargetEntry>& targets, int id);
