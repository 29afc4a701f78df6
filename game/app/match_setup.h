// Whom and where to fight, as far as the select screen leaves that open.
#pragma once

// The arcade order, or survival's first teams. False when there is nobody to fight.
bool RunLineUpOpponents();

// Two random characters, of a list that must not be empty.
void RunSetUpDemo();

// For a run that has no stage yet.
void RunDefaultStage();

// An arcade opponent brings its stage and music along. Afterwards the stage is a file's name.
void MatchChooseOpponentsAndStage();
