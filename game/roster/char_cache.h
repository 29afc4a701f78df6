// Keeps loaded characters for the matches to come, in the entries of the character list, whose
// indexes name them here. A character that leaves saves what it has learned. Main thread only.
#pragma once

#include <memory>

struct CharData;

// Takes a reference, loading the character if need be. Failure sets the error text.
CharData* CharGet(int index);

// Takes a reference to a character that was loaded elsewhere and is not in the cache yet.
void CharCacheAdopt(int index, std::unique_ptr<CharData> character);

// A larger bonus keeps the character for longer once nobody refers to it.
void CharRelease(int index, int bonus = 0);
void CharCacheTouch(int index, int bonus);

bool CharIsCached(int index);

// How many more characters can be referred to at once.
int CharCacheRoom();

// Raises the capacity, if need be, to the most members that the game's teams field at one time.
void CharCacheFitTeams();

void CharCacheFreeAll();
