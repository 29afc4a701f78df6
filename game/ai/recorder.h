// Every fighter records its own moves into its learning store, and tells the AI players when one
// starts and ends.
#pragma once

struct Player;

// Called when a controller whose triggers found a command has changed the player's state.
void AIRecordStart(Player& player);
void AIAnnounceMove(Player& player);

void AISetProjLaunch(Player& player, int projId);

// Samples the move being recorded, and stores it once it is over.
void AILearnTick(Player& player, bool inTick);

void AINotifyMoveEnd(Player& player);
void AIClearEvents(Player& player);
