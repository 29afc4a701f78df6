// Draws the count of hits that slides in from a side's edge of the screen.
#pragma once

void FightComboDraw(int side);
