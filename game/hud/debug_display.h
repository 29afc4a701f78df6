// The authors' aids that are drawn over the fight. Each draws only while it is switched on.
#pragma once

#include "game/world/game_vars.h"

// The boxes of all players and projectiles.
void DebugDrawBoxes();

// Frame figures, the chosen player's state, and the message rings.
void DebugDrawText();

// The lines of a message ring, oldest first, downward from `at`.
void ClipDraw(const Clipboard& ring, const Font& font, Vec2i at);
