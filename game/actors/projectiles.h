// A player's projectiles in flight. What they hit is decided by the fight's hit pass.
#pragma once

#include "game/world/player.h"

// Stores the projectile in the owner's list, playing the action. Null when the list is full.
Proj* ProjAdd(Player& owner, const Proj& proj, int action);
void ProjRemoveAll(ProjList& list);

inline void ProjEnterState(Proj& proj, ProjState state) {
    proj.state = state;
    proj.stateTime = 0;
}

// Only those that are flying.
int ProjCount(const ProjList& list);
int ProjCountById(const ProjList& list, int id);

void ProjUpdate(ProjList& list);
void ProjUpdateScreenPos(ProjList& list);

// Its own scale and that of its depth together.
inline Vec2f ProjDrawScale(const Proj& proj) {
    return Vec2f{proj.scaleX, proj.scaleY} * proj.zScale;
}

void ProjDraw(const ProjList& list);
void ProjDrawShadows(const ProjList& list);
