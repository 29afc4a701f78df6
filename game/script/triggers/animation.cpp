// Triggers for the action a player is showing.
#include "game/actors/queries.h"
#include "game/script/triggers/table.h"
#include "lib/base/error.h"

namespace {

// A "!=" after the name is read and has no effect.
bool ReadAnimElem(TrigReader& reader) {
    const std::optional<int> number = TrigReadNumber(reader);
    if (!number) return false;
    if (*number < 1) return ErrFail("Anim must be > 0");
    reader.node.selector = *number;
    // The result is ignored, so a missing comparison is no error here. TestAnimElem applies the
    // comparison to the ticks since the element began.
    TrigParseCompare(reader);
    return true;
}

// Elements are numbered from 1.
ExprValue TicksSinceElem(const Anim& anim, int number) {
    // AnimGetElemStart counts elements from 0. An element that began at 12 gives 3 when the time
    // is 15.
    const int start = AnimGetElemStart(anim, number - 1);
    return start == -1 ? kShortCircuited : anim.time - start;
}

ExprValue TestAnimElem(const TrigCall& call) {
    const ExprValue ticks = TicksSinceElem(call.player.anim, call.node.selector);
    // Word() of a short-circuited value is 0, so without this check ">= 0" would hold for an
    // element with no start.
    return ticks.IsShortCircuited() ? ticks : call.node.comparison.Holds(ticks.Word());
}

ExprValue ElemAtOffset(const Anim& anim, int offset) {
    const int number = AnimGetElemAtOffset(anim, offset);
    return number == -1 ? kShortCircuited : number;
}

// The animtime row is negative until the length is reached: 5 ticks into a length of 20 it gives
// -15.
constexpr TrigRow kRows[] = {
    {"anim", 3, [](const Player& p) { return AnimGetActionNo(p.anim); }},
    {"animtime", 1, [](const Player& p) { return p.anim.time - AnimGetLength(p.anim); }},
    {"animelem", 2, {ReadAnimElem}, TestAnimElem},
    {"animelemtime", 331, kTrigOneArg,
     [](const TrigCall& c, int number) { return TicksSinceElem(c.player.anim, number); }},
    {"animelemno", 348, kTrigOneArg,
     [](const TrigCall& c, int offset) { return ElemAtOffset(c.player.anim, offset); }},
    {"animexist", 332, kTrigOneArg,
     [](const TrigCall& c, int action) { return PlayerAnimExist(c.player, action); }},
    {"selfanimexist", 333, kTrigOneArg,
     [](const TrigCall& c, int action) { return PlayerSelfAnimExist(c.player, action); }},
};

}  // namespace

constinit const std::span<const TrigRow> kAnimationTriggers = kRows;
