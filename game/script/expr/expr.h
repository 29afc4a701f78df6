// The expression language of state files: compiled once as a character loads, then evaluated
// against a player each time it is used.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/script/expr/value.h"

struct CommandList;
struct Player;
struct TrigNode;
enum class ExprOp : uint8_t;

// One step of postfix code: an operator, or a constant or trigger to push.
struct ExprElement {
    ExprOp op;
    ExprValue constant = 0;
    std::shared_ptr<const TrigNode> node;
};

// A value type. `Expr time = -1;` and `Expr speed = 2.5F;` make constants.
struct Expr {
    Expr() = default;
    Expr(int value) : constant(value) {}
    Expr(float value) : constant(value) {}

    bool IsConstant() const { return code.empty(); }

    ExprValue constant = 0;  // the value, while there is no code
    std::vector<ExprElement> code;
};

// Affects only an expression that is a lone constant: an int becomes a float where a float is
// wanted, and a float is an error where an int is wanted.
enum class ExprWant { Any, Int, Float };

// Compiling may be done on any thread; `commands` gives the `command` trigger its labels. A failure
// leaves `expr` as it was, and its reason, if it has one, in libErrorText and errorText.

// Compiles the whole text. No text succeeds and keeps `expr`, so a default can be preset.
bool ExprCompile(std::optional<std::string_view> text, Expr& expr, const CommandList& commands,
                 ExprWant want = ExprWant::Any);

// Compiles up to the end or to an outermost ",", ")" or "]", and moves `text` there.
bool ExprCompilePrefix(std::string_view& text, Expr& expr, const CommandList& commands,
                       ExprWant want = ExprWant::Any);

// `expr * factor` and `expr / divisor`, for defaults that derive from other parameters.
Expr ExprMulFloat(Expr expr, float factor);
Expr ExprDivInt(Expr expr, int divisor);

// Evaluating is for the main thread, and allocates nothing. Faults in a character's values are
// player warnings and count as 0; a bitwise operator on a float or a full stack ends the program.

ExprValue ExprEval(Player& player, const Expr& expr);

// A float is truncated, with a warning unless quiet.
int ExprEvalInt(Player& player, const Expr& expr);
inline int ExprEvalIntQuiet(Player& player, const Expr& expr) {
    return ExprEval(player, expr).AsInt();
}

inline float ExprEvalFloat(Player& player, const Expr& expr) {
    return ExprEval(player, expr).AsFloat();
}

// The condition under which a state controller fires.
struct TrigRows {
    std::vector<Expr> all;                // the "triggerall" lines
    std::vector<std::vector<Expr>> rows;  // the lines of "trigger1", of "trigger2", ...
};

// Whether every line of `all` and every line of some row is true. Stops as soon as that is known.
bool TrigArrayTest(Player& player, const TrigRows& triggers);
