// Projectiles against players, against attacks and against each other.
#pragma once

struct Player;

// The player's HitDef, if it has the P flag, strikes down the opponent's projectiles.
void HitDefVsProjectiles(Player& player, Player& opponent);

// The projectiles pay for these hits only in ProjSettleHits, so one can strike several players.
void ProjHitPlayers(Player& owner, Player& victim);
void ProjSettleHits(Player& owner);

// Two players' projectiles wear each other down by priority.
void ProjClash(Player& a, Player& b);
