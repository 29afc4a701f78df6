// The fight screen: life and power bars, faces, names, timer and win icons.
#pragma once

// Called in skipped frames too, where it only keeps the elements' animations going.
void FightDrawBars(int layer);
