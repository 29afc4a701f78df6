// Whom the computer's side fields: the arcade order and the random teams of survival.
#pragma once

#include "game/world/team.h"

void SelectRandomTeam(TeamRecord& team, int sideIndex, bool first);
