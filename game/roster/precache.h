// Loads the characters of the next match on a worker thread. With precaching off nothing happens.
#pragma once

#include "game/world/team.h"

bool PrecacheIsOn();
bool PrecacheQueueTeam(const MemberList& list);
bool PrecacheQueueLaterOpponents();
bool PrecacheStart();
bool PrecacheIsRunning();
void PrecacheStop();
void PrecacheWait();
