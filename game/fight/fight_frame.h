// One frame of the fight between reading the keys and presenting: clocks, colours, the match tick
// and the picture. It needs no window.
#pragma once

// Decides which Pause or SuperPause governs the frame. The hot-keys come after this.
void FightBeginFrame();

// False when a round ended in it: such a frame is neither drawn nor counted.
bool FightRunFrame();
