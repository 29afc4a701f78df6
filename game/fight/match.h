// A match from its loading to its end, and the rules that each side fights it under.
#pragma once

// Loads the stage and the teammates' faces, and starts the music. Failure sets the error text.
bool MatchLoad();

// Places both teams, sets their rules and starts the first round.
void MatchStart();

// Frees the players, the faces and the stage, and stops the music.
void MatchUnload();

// Reads everything anew from its files and starts over.
bool MatchReload();
