// Triggers for the helpers and explods that a character has created.
#include "game/actors/explods.h"
#include "game/actors/helpers.h"
#include "game/script/triggers/table.h"
#include "game/world/game_vars.h"

namespace {

// A team member answers 0 even to a short-circuited ID.
ExprValue IsHelperWithId(const TrigCall& call) {
    // Read before the helper test, so a float ID gives its truncation warning even when the player
    // is no helper.
    const int id = TrigIntArg(call);
    if (!call.player.isHelper) return false;
    // This row takes the TrigCall alone, so TrigRow does not pass a short-circuited ID on by
    // itself and it has to be done here.
    return call.args[0].IsShortCircuited() ? kShortCircuited : call.player.helperId == id;
}

int CountExplods(const TrigCall& call, int id) {
    // "numexplod" without brackets passes kAnyExplodId itself, which is the lowest allowed and so
    // gives no warning.
    id = TrigAtLeast(call, id, kAnyExplodId, "illegal explod ID for numexplod");
    return ExplodCount(game->explods, call.player, id);
}

// Names that stand twice have one row with an argument and one without. TrigFind picks the former
// when a bracket follows.
constexpr TrigRow kRows[] = {
    {"ishelper", 201, [](const Player& p) { return p.isHelper; }},
    {"ishelper", 335, kTrigOneArg, IsHelperWithId},
    {"numhelper", 202, [](const Player& p) { return HelperCount(p, kAnyHelperId); }},
    {"numhelper", 336, kTrigOneArg,
     [](const TrigCall& c, int id) { return HelperCount(c.player, id); }},
    {"numexplod", 150, [](const TrigCall& c) { return CountExplods(c, kAnyExplodId); }},
    {"numexplod", 341, kTrigOneArg, [](const TrigCall& c, int id) { return CountExplods(c, id); }},
};

}  // namespace

constinit const std::span<const TrigRow> kSpawnedTriggers = kRows;
