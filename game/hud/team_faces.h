// The faces of the members who wait their turn, read without loading the characters.
#pragma once

void MatchLoadTeamFaces();
void MatchFreeTeamFaces();

// Those of a side that takes turns, unless it is the stream of opponents in survival.
bool SideShowsTeammates(int side);
