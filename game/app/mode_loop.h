// Strings the screens together, from the title through the matches of a run and back.
#pragma once

// Returns when Exit is chosen, the window is closed, or the quick versus match is over.
void GameModeLoop();
