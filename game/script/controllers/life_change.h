// The parameters that LifeAdd and TargetLifeAdd share.
#pragma once

#include "game/actors/services.h"
#include "game/script/controllers/evaluate.h"

struct LifeChange {
    explicit LifeChange(ParamReader& in)
        : value(in.Int(in.Required("value"))),
          kill(in.Int("kill", 1)),
          absolute(in.Int("absolute")) {}

    // The values are those of `player`.
    void Apply(Player& player, Player& receiver) const {
        const int gain = ExprEvalInt(player, value);
        const bool mayKill = EvalFlagQuiet(player, kill);
        PlayerTakeDamage(receiver, -gain, mayKill, EvalFlagQuiet(player, absolute));
    }

    Expr value, kill, absolute;
};
