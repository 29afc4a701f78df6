// What strikes, reversals and projectiles have in common on the attacker's side.
#pragma once

#include "game/world/player.h"

// The attacker's entry for the victim, no longer bound. Null when a new one does not fit.
TargetEntry* HitTakeTarget(Player& attacker, Player& victim);

// On the stage: across, on the side of the victim that the attack comes from; up, by the attacker.
Vec2i HitSparkPosition(const Player& attacker, const Player& victim, Vec2i sparkXY);

void HitCountCombo(Player& attacker, int hits);
void HitCopyPalFX(Player& victim, const HitDefRun& hit);
void PlayerSetMoveContact(Player& player, MoveContact contact);

// Enters the hit's "p1stateno" unchecked, and without noting the state that is left.
void HitSetP1StateDirectly(Player& attacker, const HitDefRun& hit);

// Puts the victim into the states that the hit names, and binds it for the hit's "snap" time.
void HitSeizeVictim(const Player& attacker, TargetEntry& target, const HitDefRun& hit);

void HitEnterOverrideState(Player& victim, const HitOverride& slot);
