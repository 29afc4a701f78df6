// What a paused match shows: the pause box, or the menu that sets up the training dummy.
#pragma once

void PauseMenuDraw();

// Takes an input event, or 0. True when it should resume the match.
bool TrainingMenuKey(int inputEvent);
void TrainingMenuReset();
