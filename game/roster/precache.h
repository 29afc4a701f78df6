// Loads the characters of the next match on a worker thread. The worker keeps what it loads to
// itself until the main thread, from which all of these are called, moves that into the cache.
// With precaching off nothing happens.
#pragma once

#include "game/world/team.h"

bool PrecacheIsOn();

// Each is false when precaching is off or a character found the queue of four full.
bool PrecacheQueueChar(int index);
bool PrecacheQueueTeam(const MemberList& list);
bool PrecacheQueueNextOpponents();
bool PrecacheQueueLaterOpponents();

// True when a worker is at work.
bool PrecacheStart();

// From PrecacheStart to PrecacheWait, even if the worker has finished.
bool PrecacheIsRunning();

// Asks the worker to stop after the character it is loading.
void PrecacheStop();

// Afterwards the queue is empty and what was loaded is in the cache. A character that failed is
// left out, and reported when a match needs it.
void PrecacheWait();
// Stops, and waits.
void PrecacheAbandon();
