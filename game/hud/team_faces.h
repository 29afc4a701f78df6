// The faces of the members who wait their turn, read without loading the characters.
#pragma once

void MatchLoadTeamFaces();
void MatchFreeTeamFaces();
