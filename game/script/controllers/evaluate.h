// Evaluating a controller's parameters as it runs.
#pragma once

#include <optional>
#include <string_view>

#include "game/script/controllers/param_reader.h"
#include "game/world/game_vars.h"
#include "game/world/warn.h"

// A value outside the two ends posts the warning and counts as `replacement`.
struct Limit {
    int lowest;
    int replacement;
    std::string_view warning;
    int highest = INT_MAX;
};

int LimitApply(const Player& player, int value, const Limit& limit);

inline int EvalChecked(Player& player, const Expr& expr, const Limit& limit) {
    return LimitApply(player, ExprEvalInt(player, expr), limit);
}

inline bool EvalFlag(Player& player, const Expr& expr) { return ExprEvalInt(player, expr) != 0; }

inline bool EvalFlagQuiet(Player& player, const Expr& expr) {
    return ExprEvalIntQuiet(player, expr) != 0;
}

// Nothing when the value is kUnsetFloat.
std::optional<float> EvalIfSet(Player& player, const Expr& expr);

// A blend factor, clamped to its range.
int EvalAlpha(Player& player, const Expr& expr);

Vec2i EvalInts(Player& player, const ExprPair& pair);
Vec2f EvalFloats(Player& player, const ExprPair& pair);
RgbTerms EvalRgb(Player& player, std::span<const Expr, 3> color);

// Each channel is -1 to 255; any other value warns and counts as -1.
RgbTerms EvalShadowRgb(Player& player, const ExprTriple& color, std::string_view warning);
