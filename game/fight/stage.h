// The stage of a match: reading its file, and drawing what lies behind the fighters.
#pragma once

// Reads the file that `stageDefPath` names, opens its music and makes the empty helper records.
bool StageLoad();

// The back layer. It is always drawn small, and doubled where the fight is drawn large; the page
// that the rest of the frame goes into is left selected.
void FightDrawStage();

void FightDrawStageFront();
