// A state controller: when it fires, and what it then does to the player that runs it.
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "game/script/expr/expr.h"
#include "lib/base/txt.h"

// A function of the running player that carries the controller's compiled parameters. One that
// returns true has changed the state, which ends that state's run; most return nothing.
class SCtrlEffect {
public:
    SCtrlEffect() : SCtrlEffect([](Player&) {}) {}

    template <std::invocable<Player&> Effect>
    SCtrlEffect(Effect effect) {
        if constexpr (std::is_void_v<std::invoke_result_t<Effect, Player&>>) {
            apply_ = [effect = std::move(effect)](Player& player) {
                effect(player);
                return false;
            };
        } else {
            apply_ = std::move(effect);
        }
    }

    bool Apply(Player& player) const { return apply_(player); }

private:
    std::function<bool(Player&)> apply_;
};

struct SCtrl {
    TrigRows triggers;
    int persistent = 1;  // ticks until it may fire again; 0 or less: once per entry into the state
    bool ignoreHitPause = false;
    SCtrlEffect effect;
};

// Reads the selected group. Failure sets the error text.
std::optional<SCtrl> SCtrlRead(TxtDef& group, const CommandList& commands);
