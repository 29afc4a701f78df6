/*
 * Evaluates controller parameters for a player and turns the results into plain numbers, pairs and
 * colours, with bad values either replaced after a warning through LimitApply, clamped silently as
 * in EvalAlpha, or passed on unchecked.
 */
#include "game/script/controllers/evaluate.h"

#include <algorithm>

int LimitApply(const Player& player, int value, const Limit& limit) {
    if (value >= limit.lowest && value <= limit.highest) return value;
    PlayerWarn(player, limit.warning);
    return limit.replacement;
}

// The match is exact, so an expression that happens to yield kUnsetFloat also counts as not given.
std::optional<float> EvalIfSet(Player& player, const Expr& expr) {
    const float value = ExprEvalFloat(player, expr);
    return value == kUnsetFloat ? std::nullopt : std::optional(value);
}

int EvalAlpha(Player& player, const Expr& expr) {
    return std::clamp(ExprEvalInt(player, expr), 0, kAlphaFull);
}

Vec2i EvalInts(Player& player, const ExprPair& pair) {
    // Braces fix the order: first expression, then second.
    return {ExprEvalInt(player, pair[0]), ExprEvalInt(player, pair[1])};
}

Vec2f EvalFloats(Player& player, const ExprPair& pair) {
    return {ExprEvalFloat(player, pair[0]), ExprEvalFloat(player, pair[1])};
}

RgbTerms EvalRgb(Player& player, std::span<const Expr, 3> color) {
    return {ExprEvalInt(player, color[0]), ExprEvalInt(player, color[1]),
            ExprEvalInt(player, color[2])};
}

RgbTerms EvalShadowRgb(Player& player, const ExprTriple& color, std::string_view warning) {
    const auto channel = [&](int index) {
        return EvalChecked(player, color[index], {-1, -1, warning, 255});
    };
    return {channel(0), channel(1), channel(2)};
}
