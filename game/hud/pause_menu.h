// What a paused match shows: the pause box, or the training menu while that is open.
#pragma once

void PauseMenuDraw();
