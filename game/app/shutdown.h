// Releases what start-up acquired.
#pragma once

// Everything, in reverse order, logging each step.
void GameShutdown();

// For the fatal exit: only what would be in the way of its message or go on sounding. Any of it may
// never have been started.
void GameReleaseDevices();
