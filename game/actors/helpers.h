// Helpers are further fighters that a character creates. Their records are made with the stage and
// reused, so a pointer to one stays valid when the helper is destroyed.
#pragma once

#include <string_view>

#include "game/world/player.h"

struct HelperSetup {
    HelperType type = HelperType::Normal;
    std::string_view name;  // empty: named after the parent
    int id = 0;
    CharConsts consts;  // the parent's, with any sizes of its own
    int stateNo = 0;
    bool keyCtrl = false;
    bool ownPal = false;
};

struct HelperPlacement {
    PosType posType = PosType::P1;
    Vec2f offset;
    bool reverseFacing = false;
};

// The record that the parent's next helper would take; null when all are in use.
Player* HelperFreeRecord(const Player& parent);

// The helper runs its first state in the current tick. Null when no record is free.
Player* HelperSpawn(Player& parent, const HelperSetup& setup);

// Completes a new helper. A step of its own, because a position that is worked out from "numhelper"
// counts the new one.
void HelperPlace(Player& helper, const HelperPlacement& placement);

// Ignores a team member. A helper that destroys itself can safely finish its tick.
void HelperDestroy(Player& player);

// Null for a team member, and once the parent's record holds another helper.
Player* HelperGetParent(const Player& player);
inline Player* HelperGetRoot(const Player& player) { return player.root; }

constexpr int kAnyHelperId = 0;

// Among all helpers of the player's root, or of the player if it is a team member.
int HelperCount(const Player& player, int id);
Player* HelperFind(const Player& player, int id);
