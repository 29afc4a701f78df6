/*
 * Runs compiled expressions against a player and decides whether a set of trigger lines holds.
 * ExprEval provides one fixed stack, and Run walks the postfix code over it, handing operators to
 * Operate and intervals to TestInterval. A redirected trigger enters Run again on the part of the
 * same stack behind its arguments. Faults in values become a warning and kShortCircuited, while a
 * type mismatch or a full stack ends the program.
 */
#include <algorithm>
#include <cmath>
#include <span>

#include "game/script/expr/expr.h"
#include "game/script/expr/operators.h"
#include "game/script/triggers/redirection.h"
#include "game/script/triggers/trigger.h"
#include "game/world/game_vars.h"
#include "game/world/warn.h"
#include "lib/base/fatal.h"

namespace {

// Shared by an expression and the redirection arguments within it.
constexpr int kStackSize = 64;

// Builds two lists in step, with one entry for each element. "1 + 2" gives the data "1,2,23," and
// the types "int,int,oper,".
std::string ExprDump(const Expr& expr) {
    std::string data = "\nData: ";
    std::string types = "\nTypes: ";
    for (const ExprElement& element : expr.code) {
        const auto add = [&](const char* format, auto word, const char* kind) {
            FormatTo(data, format, word);
            FormatTo(types, "%s,", kind);
        };
        if (element.op == ExprOp::Trigger) {
            add("%d,", element.node->code, "trig");
        } else if (element.op != ExprOp::Constant) {
            add("%d,", element.op, "oper");
        } else if (element.constant.IsFloat()) {
            add("%f,", element.constant.AsFloat(), "float");
        } else {
            add("%d,", element.constant.Word(), "int");
        }
    }
    return data + types;
}

[[noreturn]] void TypeMismatch(const Expr& expr, ExprOp op) {
    libErrorText = ExprDump(expr);
    FatalExitf("Type mismatch detected: %d", op);
}

[[noreturn]] void StackOverflow() {
    LibErrFail("Expression stack overflow.");
    FatalExit();
}

ExprValue Fail(Player& player, std::string_view warning) {
    PlayerWarn(player, warning);
    return kShortCircuited;
}

int Truncate(Player& player, ExprValue value) {
    // Warns about each float, even one such as 2.0 that loses nothing.
    if (value.IsFloat()) {
        MessagePost("%i Warning: expression truncated to integer:\nplayer %s (%i) in state %i: %f",
                    game->frameCount, player.name, player.id, player.stateNo, value.AsFloat());
    }
    return value.AsInt();
}

ExprValue Power(Player& player, float base, float exponent) {
    const double power = std::pow(double{base}, double{exponent});
    // A negative base with a fractional exponent, such as -8 ** 0.5, gives NaN and so the warning.
    return std::isnan(power) ? Fail(player, "Invalid exponentiation") : static_cast<float>(power);
}

ExprValue Power(Player& player, int base, int exponent) {
    // A negative exponent needs a float result: 2 ** -1 is 0.5.
    if (exponent < 0) return Power(player, static_cast<float>(base), static_cast<float>(exponent));
    int power = 1;
    // Squares the base while halving the exponent. For 3 ** 5 the bits of 5 pick 3 and 81, which
    // makes 243. An exponent of 0 skips the loop and gives 1.
    for (; exponent > 0; exponent /= 2, base *= base) {
        if (exponent % 2 == 1) power *= base;
    }
    return power;
}

int Quotient(int a, int b) { return IntDivide(a, b); }
float Quotient(float a, float b) { return a / b; }

template <class T>
T Assign(Player& player, std::span<T> variables, int index, T value) {
    if (index >= 0 && index < std::ssize(variables)) {
        variables[index] = value;
    } else {
        PlayerWarn(player, "Assignment to illegal variable ignored");
    }
    // The assignment's result is the value even when the index was illegal and nothing was stored.
    return value;
}

ExprValue OperateOnIntsOnly(Player& player, ExprOp op, int a, int b) {
    switch (op) {
        case ExprOp::BitAnd: return a & b;
        case ExprOp::BitOr: return a | b;
        case ExprOp::BitXor: return a ^ b;
        case ExprOp::BitNot: return ~b;
        case ExprOp::AssignVar: return Assign<int>(player, player.intVars, a, b);
        default: return b == 0 ? Fail(player, "Modulus by zero") : IntRemainder(a, b);
    }
}

// A prefix operator has only `b`. Both sides of "&&" and "||" have been evaluated by now, with
// their assignments and warnings.
template <class T>
[[gnu::always_inline]] inline ExprValue Operate(Player& player, const Expr& expr, ExprOp op, T a,
                                                T b) {
    switch (op) {
        case ExprOp::Equal: return a == b;
        case ExprOp::NotEqual: return a != b;
        case ExprOp::Greater: return a > b;
        case ExprOp::Less: return a < b;
        case ExprOp::GreaterOrEqual: return !(a < b);  // so both are true of a NaN
        case ExprOp::LessOrEqual: return !(a > b);
        case ExprOp::And: return a != 0 && b != 0;
        case ExprOp::Or: return a != 0 || b != 0;
        case ExprOp::Xor: return (a != 0) != (b != 0);
        case ExprOp::Not: return b == 0;
        case ExprOp::Negate: return -b;
        case ExprOp::Add: return a + b;
        case ExprOp::Subtract: return a - b;
        case ExprOp::Multiply: return a * b;
        case ExprOp::Divide: return b == 0 ? Fail(player, "Divison by zero") : Quotient(a, b);
        case ExprOp::Power: return Power(player, a, b);
        case ExprOp::AssignFVar:
            // Both operands share one type, so in "fvar(3) := 1.5" the index arrives as 3.0 and
            // has to be turned back into an int.
            return Assign<float>(player, player.floatVars, FloatToInt(a), static_cast<float>(b));
        default:
            // For ints this returns, so TypeMismatch is reached only with floats. One float
            // operand is enough to make both floats: "1.5 & 1" ends here.
            if constexpr (std::is_same_v<T, int>) return OperateOnIntsOnly(player, op, a, b);
            TypeMismatch(expr, op);
    }
}

template <class T>
bool IsInside(ExprOp interval, T value, T low, T high) {
    switch (interval) {
        case ExprOp::IntervalOpen: return low < value && value < high;
        case ExprOp::IntervalUpperClosed: return low < value && value <= high;
        case ExprOp::IntervalLowerClosed: return low <= value && value < high;
        default: return low <= value && value <= high;
    }
}

ExprValue TestInterval(ExprOp interval, ExprOp test, const ExprValue* operands) {
    const ExprValue value = operands[0];
    const ExprValue low = operands[1];
    const ExprValue high = operands[2];
    // A failed value is passed on instead of compared. Otherwise "1/0 = [0,5]" would count its 0
    // as inside and be true.
    if (value.IsShortCircuited()) return value;
    const bool inside = value.IsFloat() || low.IsFloat() || high.IsFloat()
                            ? IsInside(interval, value.AsFloat(), low.AsFloat(), high.AsFloat())
                            : IsInside(interval, value.Word(), low.Word(), high.Word());
    // With "!=" the answer is reversed: for "5 != [1,4]" `inside` is false, which makes the result
    // true.
    return inside == (test == ExprOp::Equal);
}

ExprValue Run(Player& player, const Expr& expr, std::span<ExprValue> stack);

// `stack` begins with the trigger's arguments.
ExprValue RunRedirected(Player& runner, const TrigNode& node, std::span<ExprValue> stack) {
    // Evaluated in the runner, since the other player is not known yet, and on the stack behind
    // the trigger's own arguments, which must survive until `evaluate` reads them.
    const ExprValue argument = Run(runner, node.redirectionArg, stack.subspan(node.argCount));
    Player* player = TrigRedirect(*node.redirection, runner, Truncate(runner, argument));
    return player ? node.evaluate({runner, *player, node, stack.data()}) : kShortCircuited;
}

// Each element takes its operands off the stack and pushes one value.
ExprValue Run(Player& player, const Expr& expr, std::span<ExprValue> stack) {
    if (expr.IsConstant()) return expr.constant;

    ExprValue* const limit = stack.data() + stack.size();
    ExprValue* top = stack.data();  // the first free place
    ExprValue value = 0;
    for (auto at = expr.code.begin(), end = expr.code.end(); at != end; ++at) {
        const ExprOp op = at->op;
        if (op == ExprOp::Constant) {
            value = at->constant;
        } else if (op == ExprOp::Trigger) {
            const TrigNode& node = *at->node;
            // The arguments stay where they are, and the trigger reads them in order from `top`.
            // They are overwritten only by the push below.
            top -= node.argCount;
            value = node.redirection ? RunRedirected(player, node, {top, limit})
                                     : node.evaluate({player, player, node, top});
        } else if (ExprOpIsInterval(op)) {
            top -= 3;
            // Also consumes the comparison after the interval, which the parser puts directly
            // behind it. The loop then steps past both.
            value = TestInterval(op, (++at)->op, top);
        } else {
            // `value` is still the last one pushed, so it is the right operand.
            const ExprValue b = value;
            // For a prefix operator the one slot taken holds the operand itself. `a` then equals
            // `b`, and the operand alone decides between int and float.
            top -= ExprOpIsPrefix(op) ? 1 : 2;
            const ExprValue a = *top;
            value = a.IsFloat() || b.IsFloat() ? Operate(player, expr, op, a.AsFloat(), b.AsFloat())
                                               : Operate(player, expr, op, a.Word(), b.Word());
        }
        // Tested before each push, so nothing is written beyond the end. It also catches a nested
        // run that starts with no room left.
        if (top == limit) StackOverflow();
        *top++ = value;
    }
    return value;
}

}  // namespace

ExprValue ExprEval(Player& player, const Expr& expr) {
    ExprValue stack[kStackSize];
    return Run(player, expr, stack);
}

int ExprEvalInt(Player& player, const Expr& expr) {
    return Truncate(player, ExprEval(player, expr));
}

bool TrigArrayTest(Player& player, const TrigRows& triggers) {
    // Lines run in order and stop at the first false one, so assignments in later lines do not
    // happen. An empty list is true: without "triggerall" lines the rows alone decide, but without
    // rows the result is false.
    const auto allTrue = [&player](const std::vector<Expr>& lines) {
        return std::ranges::all_of(
            lines, [&player](const Expr& line) { return ExprEval(player, line).IsTrue(); });
    };
    return allTrue(triggers.all) && std::ranges::any_of(triggers.rows, allTrue);
}
