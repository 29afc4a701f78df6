// Walking the players. The loops look at the slots as they go, so their bodies may enable and
// disable players.
#pragma once

#include "game/world/game_vars.h"

// Null for an empty slot.
inline Player* PlayerInSlot(int slot) { return game->players[slot].get(); }

class SlotWalk {
public:
    enum class Who { Anyone, Enabled, Fighters, EnabledFighters };

    SlotWalk(Who who, int start, int step) : who_(who), slot_(start - step), step_(step) {
        ++*this;
    }

    Player& operator*() const { return *PlayerInSlot(slot_); }
    void operator++() {
        do {
            slot_ += step_;
        } while (InRange() && !Wanted(PlayerInSlot(slot_)));
    }
    bool operator==(std::nullptr_t) const { return !InRange(); }

    SlotWalk begin() const { return *this; }
    static std::nullptr_t end() { return nullptr; }

private:
    bool InRange() const {
        if (step_ < 0) return slot_ >= game->firstSlot;
        if (who_ >= Who::Fighters) return slot_ <= kTeamSlots;
        return slot_ <= (who_ == Who::Anyone ? game->slotCount : game->lastSlot);
    }

    bool Wanted(const Player* player) const {
        return player && (player->enabled || who_ == Who::Anyone || who_ == Who::Fighters);
    }

    Who who_;
    int slot_;
    int step_;
};

// Every record there is, unused helper slots included.
inline SlotWalk AllPlayers() { return {SlotWalk::Who::Anyone, 1, 1}; }

inline SlotWalk EnabledPlayers() { return {SlotWalk::Who::Enabled, game->firstSlot, 1}; }
inline SlotWalk EnabledPlayersLastFirst() { return {SlotWalk::Who::Enabled, game->lastSlot, -1}; }

// Team members, not helpers.
inline SlotWalk AllFighters() { return {SlotWalk::Who::Fighters, 1, 1}; }
inline SlotWalk EnabledFighters() { return {SlotWalk::Who::EnabledFighters, 1, 1}; }
