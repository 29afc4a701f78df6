// News of other players' moves. It is posted while they update and read in the next tick's AI step.
#pragma once

#include "game/world/player.h"

// To every other player that the AI controls, as far as its list has room.
void AIPostEvent(const AIEvent& event);

// Null when there is none. An event that was taken is not found again.
AIEvent* AIFindEvent(Player& player, const Player& source, AIEvent::Kind kind);
const AIEvent* AITakeEvent(Player& player, const Player& source, AIEvent::Kind kind);
