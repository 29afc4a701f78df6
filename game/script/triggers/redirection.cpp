/*
 * Turns a keyword such as "parent" or "enemy" into the player it means. Each keyword is a table
 * row with its finder, its warnings and its rule for the argument. TrigFindRedirection gives the
 * row to the trigger compiler, and TrigRedirect runs the row's finder for a given runner.
 */
#include "game/script/triggers/redirection.h"

#include <algorithm>

#include "game/actors/helpers.h"
#include "game/actors/queries.h"
#include "game/world/warn.h"
#include "lib/base/text.h"

namespace {

using enum TrigRedirection::Argument;

Player* FindTarget(const Player& runner, int id) {
    const TargetEntry* entry = PlayerTargetById(runner.targets, id);
    return entry ? entry->player : nullptr;
}

// The finders share one signature, so "parent" and "root" take an argument and ignore it. Rows
// that name no lowest argument use 0, which is also what "helper" or "enemy" without brackets asks
// for.
constexpr TrigRedirection kRedirections[] = {
    {"parent", [](const Player& p, int) { return p.parent; }, "has no parent"},
    {"root", [](const Player& p, int) { return p.root; }, "has no root"},
    {"helper", HelperFind, "has no helper %i", Optional, "Illegal helper ID in retargeted trigger"},
    {"target", FindTarget, "has no target with hit ID %i", Optional,
     "Illegal target ID in retargeted trigger", kAnyTargetId},
    {"partner", PlayerPartnerGet, "has no %i-th partner", Optional,
     "Illegal partner number in retargeted trigger"},
    {"enemy", PlayerEnemyGet, "has no %i-th enemy", Optional,
     "Illegal enemy number in retargeted trigger"},
    {"enemynear", PlayerEnemyNearGet, "has no %i-th nearest enemy", Optional,
     "Illegal near enemy number in retargeted trigger"},
    {"playerid", [](const Player&, int id) { return PlayerById(id); },
     "tried to access non-existent player with ID %i", Required,
     "Illegal player number in retargeted trigger"},
};

}  // namespace

// The result points into a constant table, so a compiled node can keep it.
const TrigRedirection* TrigFindRedirection(std::string_view name) {
    const auto* found = std::ranges::find_if(kRedirections, [name](const TrigRedirection& row) {
        return StrEqualNoCase(row.name, name);
    });
    return found == std::end(kRedirections) ? nullptr : found;
}

Player* TrigRedirect(const TrigRedirection& redirection, const Player& runner, int argument) {
    // An illegal argument is not the end of the search: "enemy(-2)" warns and then looks for enemy
    // 0.
    if (argument < redirection.lowestArgument) {
        PlayerWarn(runner, redirection.illegalWarning);
        argument = redirection.lowestArgument;
    }
    Player* found = redirection.find(runner, argument);
    if (!found) {
        // A target asked for without an ID has no number worth showing, so its message leaves the
        // number out.
        PlayerWarnf(runner, argument == kAnyTargetId ? "has no target" : redirection.missingWarning,
                    argument);
    }
    return found;
}
