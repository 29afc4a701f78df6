// Whom the computer's side fields: the arcade order and the random teams of survival.
#pragma once

#include <span>

#include "game/world/team.h"

// Lines up the opponents of the game's human side; the teams must be set. False when the select
// file leaves nobody to fight.
bool SelectMakeArcadeOrder();

// Puts the coming opponents into the computer's team. Returns the last one's index in the
// character list, or -1 when the order is used up.
int SelectPeekOpponentTeam();

// The characters of the coming team (0) or of one after it.
std::span<const int> SelectGetOpponentTeam(int teamsAhead);

int SelectNextTeamSize();
int SelectOpponentsLeft();
void SelectAdvanceOpponents();

// Survival keeps two member lists, the one fighting and the next. After the first call, each moves
// the next one up and draws another.
void SelectRandomTeam(TeamRecord& team, int sideIndex, bool first);
