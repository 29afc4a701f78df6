// How triggers are defined: one row each, in the file of its family.
//
//   {"life", 15, [](const Player& p) { return p.life; }},
//   {"vel", 6, kTrigAxis, Velocity},
//
// The value is a lambda that gives an int, a bool, an enum, a float or an ExprValue. It takes
// nothing, the player, the TrigCall, or the TrigCall and the trigger's one argument as an int; in
// that last form a short-circuited argument is passed on without calling it. The number names the
// trigger in the dump of a faulty expression.
#pragma once

#include <span>
#include <type_traits>

#include "game/script/triggers/syntax.h"
#include "game/script/triggers/trigger.h"

// A player warning that also names the player asked about, when that is not the runner.
void TrigWarn(const TrigCall& call, std::string_view message);

// Warns, and gives the short-circuited value.
ExprValue TrigFail(const TrigCall& call, std::string_view message);

// An argument below `lowest` warns and counts as `lowest`.
int TrigAtLeast(const TrigCall& call, int argument, int lowest, std::string_view warning);

void TrigWarnTruncated(const TrigCall& call);

inline int TrigIntArg(const TrigCall& call) {
    if (call.args[0].IsFloat()) TrigWarnTruncated(call);
    return call.args[0].AsInt();
}

// The result of a trigger written with "=" or "!=".
inline bool TrigMatch(const TrigCall& call, bool equal) { return equal != call.node.notEqual; }

template <class Enum>
bool TrigMatchLetter(const TrigCall& call, Enum value) {
    return TrigMatch(call, static_cast<int>(value) == call.node.selector);
}

struct TrigRow {
    using Evaluate = ExprValue (*)(const TrigCall&);

    constexpr TrigRow(std::string_view rowName, int rowCode, TrigSyntax rowSyntax, Evaluate value)
        : name(rowName), code(rowCode), syntax(rowSyntax), evaluate(value) {}

    template <class Lambda>
    requires std::is_class_v<Lambda>
    constexpr TrigRow(std::string_view rowName, int rowCode, TrigSyntax rowSyntax, Lambda)
        : TrigRow(rowName, rowCode, rowSyntax, Call<Lambda>) {}

    template <class Value>
    constexpr TrigRow(std::string_view rowName, int rowCode, Value value)
        : TrigRow(rowName, rowCode, TrigSyntax{}, value) {}

    std::string_view name;
    int code;
    TrigSyntax syntax;
    Evaluate evaluate;

private:
    template <class Lambda>
    static ExprValue Call(const TrigCall& call) {
        if constexpr (std::is_invocable_v<Lambda>) {
            return Lambda{}();
        } else if constexpr (std::is_invocable_v<Lambda, Player&>) {
            return Lambda{}(call.player);
        } else if constexpr (std::is_invocable_v<Lambda, const TrigCall&, int>) {
            if (call.args[0].IsShortCircuited()) return kShortCircuited;
            return Lambda{}(call, TrigIntArg(call));
        } else {
            return Lambda{}(call);
        }
    }
};

extern const std::span<const TrigRow> kAnimationTriggers;
extern const std::span<const TrigRow> kHitTriggers;
extern const std::span<const TrigRow> kMatchTriggers;
extern const std::span<const TrigRow> kMathTriggers;
extern const std::span<const TrigRow> kOpponentTriggers;
extern const std::span<const TrigRow> kPositionTriggers;
extern const std::span<const TrigRow> kProjectileTriggers;
extern const std::span<const TrigRow> kSpawnedTriggers;
extern const std::span<const TrigRow> kStateTriggers;
extern const std::span<const TrigRow> kVariableTriggers;

// The row for a name. Two rows share one where the argument is optional; `bracketFollows` decides.
const TrigRow* TrigFind(std::string_view name, bool bracketFollows);
