/*
 * Reads the three kinds of a state from one-letter keywords and writes them to a player. Both
 * readers share the same tables and keys through ReadKinds and differ only in the function they
 * pass it, which decides what a missing key means. An empty result leaves the player's value alone
 * when the kinds are applied.
 */
#include "game/script/controllers/state_kinds.h"

#include "game/world/player.h"

namespace {

// The first letter of each is a statedef's default.
constexpr Letter<StateType> kStateTypes[] = {
    {'s', StateType::Standing},
    {'c', StateType::Crouching},
    {'a', StateType::Air},
    {'l', StateType::Lying},
};
constexpr Letter<MoveType> kMoveTypes[] = {
    {'i', MoveType::Idle},
    {'a', MoveType::Attack},
    {'h', MoveType::BeingHit},
};
constexpr Letter<Physics> kPhysics[] = {
    {'n', Physics::None},
    {'s', Physics::Standing},
    {'c', Physics::Crouching},
    {'a', Physics::Air},
};

template <class ReadKind>
StateKinds ReadKinds(std::string_view typeKey, ReadKind read) {
    return {read(typeKey, kStateTypes, "State type \"%s\" not valid"),
            read("movetype", kMoveTypes, "State movetype \"%s\" not valid"),
            read("physics", kPhysics, "State physics \"%s\" not valid")};
}

}  // namespace

StateKinds StateKindsReadForController(ParamReader& in) {
    return ReadKinds(in.Either("statetype", "value"), [&](auto key, auto& letters, auto error) {
        return in.Choice(key, letters, error);
    });
}

StateKinds StateKindsReadForStateDef(ParamReader& in) {
    return ReadKinds("type", [&](auto key, auto& letters, auto error) {
        const auto word = in.Text(key);
        // This depends on the order of the tables: their first row is the default.
        if (!word) return std::optional(letters[0].value);
        // An empty word makes Choose return nothing without a fault, whereas "u" itself would
        // match no row and fail.
        return in.Choose(StrFirstLetter(*word) == 'u' ? std::nullopt : word, letters, error);
    });
}

void StateKindsApply(const StateKinds& kinds, Player& player) {
    player.stateType = kinds.type.value_or(player.stateType);
    player.moveType = kinds.moveType.value_or(player.moveType);
    player.physics = kinds.physics.value_or(player.physics);
}
