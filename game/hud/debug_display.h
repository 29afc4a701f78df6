// The authors' aids that are drawn over the fight. Each draws only while it is switched on.
#pragma once

// The boxes of all players and projectiles.
void DebugDrawBoxes();

// Frame figures, the chosen player's state, and the message rings.
void DebugDrawText();
