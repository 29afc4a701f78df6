// The system definition file, or motif: everything that is shown outside a fight.
#pragma once

// Also loads the fight data that the motif names. Failure sets the error text.
bool SystemLoad();

// Gives up the sprites and the backgrounds, to leave more memory to a match.
void SystemUnload();

// Cheap when nothing is unloaded. Failure ends the program.
void SystemReload();

void SystemFree();
