// What the options screen edits, and its place in the configuration file.
#pragma once

// Difficulty, life, time, speed and the two volumes.
void OptionsSetDefaults();

// Each ends the program when the file cannot be opened or saved. Reading also sets up the pads and
// the key remapping anew. Writing changes only values whose keys the file has.
void OptionsRead();
void OptionsWrite();
