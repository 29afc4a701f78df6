// Tells a character's author which of the sprites and actions that others rely on it lacks.
#pragma once

struct Player;

// To the message ring; the match goes on.
void PlayerReportMissing(const Player& player);
