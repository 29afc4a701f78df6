// Triggers that are functions of their arguments alone, and "random".
#include <cmath>
#include <numbers>

#include "game/script/triggers/table.h"
#include "lib/base/random.h"

namespace {

using Function = double (*)(double);

// Worked out in double precision and rounded once, which gives the same float on every machine.
ExprValue Apply(const TrigCall& call, Function function) {
    // A short-circuited argument reads as 0.0, so without this check cos would turn it into 1.
    if (call.args[0].IsShortCircuited()) return kShortCircuited;
    return static_cast<float>(function(call.args[0].AsFloat()));
}

ExprValue ApplyArc(const TrigCall& call, Function function, std::string_view warning) {
    // A short-circuited argument counts as 0 here, passes the range test and is caught in Apply.
    return std::abs(call.args[0].AsFloat()) > 1 ? TrigFail(call, warning) : Apply(call, function);
}

ExprValue NaturalLog(const TrigCall& call) {
    // Here 0 is out of range, so a short-circuited argument must be let past first, or it would
    // raise the warning. Apply then returns it as short-circuited.
    if (!call.args[0].IsShortCircuited() && call.args[0].AsFloat() <= 0) {
        return TrigFail(call, "took ln of a non-positive number");
    }
    return Apply(call, std::log);
}

ExprValue Log(const TrigCall& call) {
    if (call.args[0].IsShortCircuited() || call.args[1].IsShortCircuited()) return kShortCircuited;
    const double base = call.args[0].AsFloat();
    const double value = call.args[1].AsFloat();
    // A base of 1 is refused because its logarithm is 0 and would be the divisor. The base is the
    // first argument: log(2, 8) is ln 8 / ln 2 = 3.
    if (base <= 0 || base == 1 || value <= 0) {
        return TrigFail(call, "took log with non-positive base or argument.");
    }
    return static_cast<float>(std::log(value) / std::log(base));
}

ExprValue Abs(const TrigCall& call) {
    const ExprValue value = call.args[0];
    // The kind is kept: -2.5 gives the float 2.5, and -3 gives the int 3.
    if (value.IsFloat()) return std::abs(value.AsFloat());
    return value.IsShortCircuited() ? value : IntAbs(value.Word());
}

ExprValue Round(ExprValue value, Function function) {
    // Ints and short-circuited values pass unchanged. Of -1.5, floor makes the int -2 and ceil the
    // int -1.
    return value.IsFloat() ? FloatToInt(function(value.AsFloat())) : value;
}

// Tests the bits, so -0.0 is true here.
ExprValue IfElse(const TrigCall& call) { return call.args[call.args[0].Word() != 0 ? 1 : 2]; }

// ifelse picks from arguments that are already values, so it doesn't keep the unused branch from
// being evaluated. The <cmath> names are overloaded, and the Function parameter selects the double
// version.
constexpr TrigRow kRows[] = {
    {"random", 51, [] { return RandomBelow(1000); }},
    {"pi", 300, [] { return std::numbers::pi_v<float>; }},
    {"e", 301, [] { return std::numbers::e_v<float>; }},
    {"ifelse", 305, {.argCount = 3}, IfElse},
    {"log", 310, {.argCount = 2}, Log},
    {"sin", 320, kTrigOneArg, [](const TrigCall& c) { return Apply(c, std::sin); }},
    {"cos", 321, kTrigOneArg, [](const TrigCall& c) { return Apply(c, std::cos); }},
    {"tan", 322, kTrigOneArg, [](const TrigCall& c) { return Apply(c, std::tan); }},
    {"asin", 323, kTrigOneArg,
     [](const TrigCall& c) { return ApplyArc(c, std::asin, "asin argument out of range"); }},
    {"acos", 324, kTrigOneArg,
     [](const TrigCall& c) { return ApplyArc(c, std::acos, "acos argument out of range"); }},
    {"atan", 325, kTrigOneArg, [](const TrigCall& c) { return Apply(c, std::atan); }},
    {"exp", 326, kTrigOneArg, [](const TrigCall& c) { return Apply(c, std::exp); }},
    {"ln", 327, kTrigOneArg, NaturalLog},
    {"abs", 328, kTrigOneArg, Abs},
    {"floor", 329, kTrigOneArg, [](const TrigCall& c) { return Round(c.args[0], std::floor); }},
    {"ceil", 330, kTrigOneArg, [](const TrigCall& c) { return Round(c.args[0], std::ceil); }},
};

}  // namespace

constinit const std::span<const TrigRow> kMathTriggers = kRows;
