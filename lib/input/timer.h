// The game clock: a steady interrupt, turned into due frames at any speed up to its own rate.
#pragma once

#include <atomic>

extern std::atomic<int> timerTicks;  // interrupts so far; load times are measured in these
extern int timerRate;                // interrupts per second
extern int timerSpeed;               // game ticks per second

bool TimerInstall(int interruptsPerSecond);
void TimerRemove();

// Starts the count afresh at that rate; TimerInstall also arranges for TimerInterrupt to be called.
void TimerSetRate(int interruptsPerSecond);
void TimerInterrupt();

// Drops the frames that were due. A speed of 0 or less is ignored.
void TimerSetSpeed(int ticksPerSecond);

// Drops the frames that were due, so that the game does not race after a slow step.
void TimerResync();

// Sleeps until a frame is due, and takes it.
void TimerWaitFrame();

// Whether more than one frame was due when the last was taken.
bool TimerIsBehind();

// Call TimerGetFps once per drawn frame. It measures every so many calls, and gives -1 until then.
void TimerSetFpsInterval(int calls);
float TimerGetFps();
