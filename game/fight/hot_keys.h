// Reads a fight frame's input: acts on the engine's own keys, and queues the rest for the players.
#pragma once

void FightHotKeys();
