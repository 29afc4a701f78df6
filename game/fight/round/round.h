// Setting up a round.
#pragma once

// Resets everything that lives for one round.
void RoundStart();

// After a round that did not decide the match: the loser's next member, fresh life, a new round.
void RoundNext();

// Puts the fighters on their starting positions.
void RoundPlacePlayers();

// The round timer's first value: -1 when the option is "no limit".
int RoundFullTime();
