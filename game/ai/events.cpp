/*
 * Delivers news of moves into a fixed list inside each listening player, where it waits until the
 * count is reset; an event that finds the list full is dropped.
 */
#include "game/ai/events.h"

#include <span>

#include "game/world/slots.h"

void AIPostEvent(const AIEvent& event) {
    for (Player& player : EnabledPlayers()) {
        const bool listens = player.aiControlled && &player != event.source;
        if (listens && player.aiEventCount < std::ssize(player.aiEvents)) {
            player.aiEvents[player.aiEventCount++] = event;
        }
    }
}

AIEvent* AIFindEvent(Player& player, const Player& source, AIEvent::Kind kind) {
    for (AIEvent& event : std::span(player.aiEvents).first(player.aiEventCount)) {
        if (event.source == &source && event.kind == kind) return &event;
    }
    return nullptr;
}

const AIEvent* AITakeEvent(Player& player, const Player& source, AIEvent::Kind kind) {
    AIEvent* event = AIFindEvent(player, source, kind);
    // The slot stays in use, and the returned event reads Taken while its other fields still hold
    // the news.
    if (event) event->kind = AIEvent::Kind::Taken;
    return event;
}
