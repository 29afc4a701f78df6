/*
 * Picks the part of a player's learning store that fits a state type or the present state;
 * crouching moves count as ground moves.
 */
#include "game/ai/knowledge.h"

#include <algorithm>

#include "game/world/state_numbers.h"

Array<AIMove>* AIMoveList(Player& player, StateType type) {
    if (!player.aiStore || type == StateType::Lying) return nullptr;
    return type == StateType::Air ? &player.aiStore->airMoves : &player.aiStore->groundMoves;
}

AIBox* AIBasicBox(Player& player) {
    static constexpr std::array<int, 4> kStates{kStateStand, kStateWalk, kStateCrouch,
                                                kStateJumpUp};
    const auto* state = std::ranges::find(kStates, player.stateNo);
    if (!player.aiStore || state == kStates.end()) return nullptr;
    // The place in kStates is the index into basicBoxes, an order that saved files share.
    return &player.aiStore->basicBoxes[state - kStates.begin()];
}
