/*
 * Finds the row for a trigger's name and issues the warnings that triggers give while they are
 * evaluated. The families are searched one after another and the first match wins, so their order
 * counts when several rows fit.
 */
#include "game/script/triggers/table.h"

#include "game/world/warn.h"
#include "lib/base/text.h"

namespace {

// Holds addresses because those are constants here, while the values of spans defined in other
// files are not.
const std::span<const TrigRow>* const kFamilies[] = {
    &kStateTriggers,   &kAnimationTriggers, &kPositionTriggers, &kVariableTriggers,
    &kHitTriggers,     &kOpponentTriggers,  &kMathTriggers,     &kProjectileTriggers,
    &kSpawnedTriggers, &kMatchTriggers,
};

template <class Predicate>
const TrigRow* FindRow(Predicate matches) {
    for (const auto* family : kFamilies) {
        for (const TrigRow& row : *family) {
            if (matches(row)) return &row;
        }
    }
    return nullptr;
}

}  // namespace

const TrigRow* TrigFind(std::string_view name, bool bracketFollows) {
    // Only the name asked for is lowered, so row names must be written in lower case.
    const std::string lower = StrLower(name);
    const TrigRow* found = FindRow([&](const TrigRow& row) { return row.name == lower; });
    // Exact names go first: "projhittime" finds its own row and is not read as "projhit" with the
    // suffix "time".
    if (!found) {
        return FindRow([&](const TrigRow& row) {
            return row.syntax.takesSuffix && lower.starts_with(row.name);
        });
    }
    if (!bracketFollows || found->syntax.argCount > 0) return found;

    const TrigRow* twin =
        FindRow([&](const TrigRow& row) { return row.name == lower && row.syntax.argCount > 0; });
    // Without a twin the bracket is not this trigger's argument, and the plain row still stands.
    return twin ? twin : found;
}

void TrigWarn(const TrigCall& call, std::string_view message) {
    // Compares addresses, so it asks whether this is the very same player.
    if (&call.player == &call.runner) {
        PlayerWarn(call.runner, message);
    } else {
        PlayerWarnRedirected(call.runner, call.player, message);
    }
}

ExprValue TrigFail(const TrigCall& call, std::string_view message) {
    TrigWarn(call, message);
    return kShortCircuited;
}

int TrigAtLeast(const TrigCall& call, int argument, int lowest, std::string_view warning) {
    if (argument >= lowest) return argument;
    TrigWarn(call, warning);
    return lowest;
}

void TrigWarnTruncated(const TrigCall& call) {
    PlayerWarn(call.runner, "trigger arg truncated to int");
}
