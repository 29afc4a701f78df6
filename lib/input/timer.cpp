/*
 * Counts interrupts and turns them into frames that the game loop waits for. TimerInterrupt adds
 * up time under clockLock and, when a frame length is full, raises pendingFrames and wakes
 * TimerWaitFrame, which takes one. Setting the rate zeroes the frame length, so TimerSetSpeed must
 * follow it, or no new frame would come due.
 */
#include "lib/input/timer.h"

#include <allegro.h>

#include <condition_variable>
#include <mutex>

std::atomic<int> timerTicks = 0;
int timerRate = 0;
int timerSpeed = 0;

namespace {

constexpr int kOneInterrupt = 1 << 16;

// Shared with the interrupt. Times are in interrupts, as 16.16 fixed point.
std::mutex clockLock;
std::condition_variable frameDue;
int frameLength = 0;
int timeInFrame = 0;
int pendingFrames = 0;

bool inStep = true;

struct FpsMeter {
    int interval = 10;
    int calls = 0;
    int startTicks = 0;
    float measured = -1;
} fps;

}  // namespace

bool TimerInstall(int interruptsPerSecond) {
    TimerSetRate(interruptsPerSecond);
    return install_timer() == 0 &&
           install_int_ex(TimerInterrupt, BPS_TO_TIMER(interruptsPerSecond)) == 0;
}

void TimerRemove() {
    remove_int(TimerInterrupt);
    remove_timer();
}

void TimerSetRate(int interruptsPerSecond) {
    const std::lock_guard guard(clockLock);
    timerRate = interruptsPerSecond;
    timerTicks = frameLength = timeInFrame = 0;
    fps = {};
}

void TimerInterrupt() {
    ++timerTicks;
    const std::lock_guard guard(clockLock);
    if (frameLength <= 0) return;
    timeInFrame += kOneInterrupt;
    if (timeInFrame < frameLength) return;
    timeInFrame %= frameLength;  // at most one frame per interrupt
    ++pendingFrames;
    frameDue.notify_one();
}

void TimerSetSpeed(int ticksPerSecond) {
    if (ticksPerSecond <= 0) return;
    timerSpeed = ticksPerSecond;
    inStep = true;
    const std::lock_guard guard(clockLock);
    // At 100 interrupts and 60 ticks a second this is 109226, against 65536 per interrupt. With
    // the remainder carried over, frames fall due on interrupts 2, 4 and 5: three in five.
    frameLength = timerRate * kOneInterrupt / ticksPerSecond;
    if (frameLength == 0) frameLength = 1;  // however absurd the speed, the clock must not stop
    timeInFrame = pendingFrames = 0;
}

void TimerResync() {
    const std::lock_guard guard(clockLock);
    timeInFrame = pendingFrames = 0;
}

void TimerWaitFrame() {
    std::unique_lock guard(clockLock);
    // The condition is checked before sleeping, so a frame already due is taken at once.
    frameDue.wait(guard, [] { return pendingFrames > 0; });
    inStep = --pendingFrames == 0;
}

bool TimerIsBehind() { return !inStep; }

void TimerSetFpsInterval(int calls) {
    if (calls >= 0) fps.interval = calls;
    fps.measured = -1;
}

float TimerGetFps() {
    const int now = timerTicks;
    // The tick test prevents a division by zero when the calls fall within one interrupt. At 100
    // interrupts a second, 10 calls over 20 ticks give 50.
    if (fps.calls >= fps.interval && now != fps.startTicks) {
        fps.measured = static_cast<float>(timerRate * fps.interval) / (now - fps.startTicks);
        fps.startTicks = now;
        fps.calls = 0;
    }
    ++fps.calls;
    return fps.measured;
}
