// The texts and sounds that announce a round and its result.
#pragma once

// Once per frame: starts whichever text is due in the round's present phase.
void AnnouncerShowTexts();

// The sounds of the current round's number, of "fight", and of the way the round ended.
void AnnouncerSayRound();
void AnnouncerSayFight();
void AnnouncerSayRoundEnd();
