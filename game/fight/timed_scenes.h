// The uses of the fight loop that end by the clock: the idle demo, the win screen and the survival
// results. Each ends by requesting to quit.
#pragma once

// True on the demo's last tick.
bool DemoFightTick();

void PostMatchTick();
