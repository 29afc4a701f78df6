// A ring of events that holds Capacity - 1 of them and drops the oldest when it overflows.
#pragma once

#include <array>

template <int Capacity>
struct EventRing {
    std::array<int, Capacity> events{};
    int readIndex = 0;
    int writeIndex = 0;
};

// The input events of one frame, on their way to the players.
using InputQueue = EventRing<32>;

template <int Capacity>
bool InputQueueIsEmpty(const EventRing<Capacity>& ring) {
    return ring.readIndex == ring.writeIndex;
}

template <int Capacity>
void InputQueueClear(EventRing<Capacity>& ring) {
    ring.readIndex = ring.writeIndex;
}

// The oldest event, 0 when there is none.
template <int Capacity>
int InputQueuePop(EventRing<Capacity>& ring) {
    if (InputQueueIsEmpty(ring)) return 0;
    const int event = ring.events[ring.readIndex];
    ring.readIndex = (ring.readIndex + 1) % Capacity;
    return event;
}

template <int Capacity>
void InputQueuePush(EventRing<Capacity>& ring, int event) {
    const int next = (ring.writeIndex + 1) % Capacity;
    if (next == ring.readIndex) InputQueuePop(ring);
    ring.events[ring.writeIndex] = event;
    ring.writeIndex = next;
}
