// The keys with which authors test their characters in a fight.
#pragma once

// Once per frame, with its key event or 0; some keys act for as long as they are held.
void FightDebugKeys(int key);
