// Keeps opponents from standing inside each other.
#pragma once

struct Player;

void PlayerPushApart(Player& a, Player& b);
