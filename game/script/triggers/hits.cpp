// Triggers for a player's own attack and for the last hit it received.
#include <algorithm>

#include "game/actors/queries.h"
#include "game/script/hit_attr.h"
#include "game/script/triggers/table.h"
#include "lib/base/error.h"
#include "lib/base/text.h"

namespace {

// One name that gethitvar accepts. The value functions capture nothing, so plain function pointers
// do and the table can be constexpr.
struct GetHitItem {
    std::string_view name;
    ExprValue (*value)(const Player&);
};

// Makes a separate function for each member pointer. The return converts the field through
// ExprValue's constructors, so a float field stays a float, while integers, flags and enums become
// ints.
template <auto kField>
ExprValue Field(const Player& player) {
    return player.*kField;
}

// ReadGetHitVar stores a position in this table and the gethitvar row reads it back, so a name is
// searched for only while compiling. The search compares whole names exactly: "fall" and
// "fall.damage" are separate entries, not a prefix and its member.
constexpr GetHitItem kGetHitItems[] = {
    {"xveladd", Field<&Player::ghXVelAdd>},
    {"yveladd", Field<&Player::ghYVelAdd>},
    {"type", Field<&Player::ghType>},
    {"animtype", Field<&Player::ghAnimType>},
    {"airtype", Field<&Player::ghAirType>},
    {"groundtype", Field<&Player::ghGroundType>},
    {"damage", Field<&Player::ghDamage>},
    {"hitcount", Field<&Player::ghHitCount>},
    {"fallcount", Field<&Player::ghFallCount>},
    {"hitshaketime", Field<&Player::ghHitShakeTime>},
    {"hittime", Field<&Player::ghHitTime>},
    {"slidetime", Field<&Player::ghSlideTime>},
    {"ctrltime", Field<&Player::ghCtrlTime>},
    {"recovertime", Field<&Player::ghRecoverTime>},
    {"xoff", Field<&Player::ghXOff>},
    {"yoff", Field<&Player::ghYOff>},
    {"zoff", Field<&Player::ghZOff>},
    {"xvel", Field<&Player::ghXVel>},
    {"yvel", Field<&Player::ghYVel>},
    {"yaccel", Field<&Player::ghYAccel>},
    {"chainid", Field<&Player::ghChainId>},
    {"guarded", Field<&Player::ghGuarded>},
    {"isbound", [](const Player& p) { return ExprValue(p.boundBy != nullptr); }},
    {"fall", Field<&Player::ghFall>},
    {"fall.damage", Field<&Player::ghFallDamage>},
    {"fall.xvel", Field<&Player::ghFallXVel>},
    {"fall.yvel", Field<&Player::ghFallYVel>},
    {"fall.recover", Field<&Player::ghFallRecover>},
    {"fall.time", Field<&Player::ghFallTime>},
    {"fall.recovertime", Field<&Player::ghFallRecoverTime>},
    {"fall.kill", Field<&Player::ghFallKill>},
    {"fall.envshake.time", [](const Player& p) { return ExprValue(p.ghFallEnvShake.time); }},
    {"fall.envshake.dir", [](const Player&) { return ExprValue(0); }},  // shakes are vertical
    {"fall.envshake.ampl",
     [](const Player& p) { return ExprValue(FloatToInt(p.ghFallEnvShake.ampl)); }},
    {"fall.envshake.freq", [](const Player& p) { return ExprValue(p.ghFallEnvShake.freq); }},
    {"fall.envshake.phase", [](const Player& p) { return ExprValue(p.ghFallEnvShake.phase); }},
};

bool ReadGetHitVar(TrigReader& reader) {
    const auto name = TrigReadItem(reader, "Need to specify gethitvar(varname): %s");
    if (!name) return false;
    // Checked before the name, so an unclosed call is reported as such even when its name is
    // unknown too.
    if (!StrTakeChar(reader.text, ')')) {
        return ErrFail("Missing closing parenthesis: %s", reader.name);
    }
    const auto* item = std::ranges::find(kGetHitItems, *name, &GetHitItem::name);
    // std::ranges::find gives the end pointer when no name matches. That must be ruled out before
    // the subtraction below, or the selector would index past the table.
    if (item == std::end(kGetHitItems)) {
        return ErrFail("Invalid varname %s in: %s", *name, reader.name);
    }
    reader.node.selector = static_cast<int>(item - kGetHitItems);
    return true;
}

// A "!=" is read, and tests the same as "=".
bool ReadHitDefAttr(TrigReader& reader) {
    if (!TrigReadEquals(reader)) return false;
    // The parser moves reader.text itself and takes the commas as part of the list: of "SC, NA &&
    // ctrl" it leaves "&& ctrl".
    reader.node.selector = SCtrlParseHitAttr(reader.text);
    return reader.node.selector != kAttrInvalid;
}

ExprValue TestHitDefAttr(const TrigCall& call) {
    // The attributes can outlast the attack, for instance when a state sets hitDefPersist, so the
    // move type is asked as well.
    return call.player.moveType == MoveType::Attack &&
           HitAttrMatches(call.player.hitDef.attr, call.node.selector);
}

// Counts from 1 on the tick of the contact.
int TicksSince(const Player& player, MoveContact contact) {
    // The added 1 keeps the result true on the tick when moveContactTime is still 0.
    return player.moveContact == contact ? player.moveContactTime + 1 : 0;
}

int TargetCount(const TrigCall& call, int id) {
    id = TrigAtLeast(call, id, kAnyTargetId, "illegal target ID for numtarget");
    return PlayerTargetCount(call.player.targets, id);
}

// numtarget has two rows, one without an argument that counts for kAnyTargetId and one that takes
// an id. hitshakeover already holds at 0 but hitover only below 0, so with a ghHitTime of 0 the
// hit isn't over yet.
constexpr TrigRow kRows[] = {
    {"hitcount", 30, [](const Player& p) { return p.hitCount; }},
    {"uniqhitcount", 31, [](const Player& p) { return p.uniqHitCount; }},
    {"movehit", 32, [](const Player& p) { return TicksSince(p, MoveContact::Hit); }},
    {"moveguarded", 33, [](const Player& p) { return TicksSince(p, MoveContact::Guarded); }},
    {"movecontact", 34,
     [](const Player& p) {
         // moveContact holds one value at a time, so at most one term isn't 0 and the sum is that
         // term.
         return TicksSince(p, MoveContact::Hit) + TicksSince(p, MoveContact::Guarded);
     }},
    {"movereversed", 35, [](const Player& p) { return TicksSince(p, MoveContact::Reversed); }},
    {"hitdefattr", 48, {ReadHitDefAttr}, TestHitDefAttr},
    {"hitpausetime", 104, [](const Player& p) { return p.hitPauseTime; }},
    {"numtarget", 160, [](const TrigCall& c) { return TargetCount(c, kAnyTargetId); }},
    {"numtarget", 342, kTrigOneArg, [](const TrigCall& c, int id) { return TargetCount(c, id); }},

    {"inguarddist", 36, [](const Player& p) { return PlayerInGuardDist(p); }},
    {"hitfall", 100, [](const Player& p) { return p.ghFall; }},
    {"hitshakeover", 101, [](const Player& p) { return p.ghHitShakeTime <= 0; }},
    {"hitover", 102, [](const Player& p) { return p.ghHitTime < 0; }},
    {"canrecover", 105,
     [](const Player& p) { return p.ghFallRecover && p.ghFallTime >= p.ghFallRecoverTime; }},
    {"gethitvar",
     180,
     {ReadGetHitVar},
     [](const TrigCall& c) { return kGetHitItems[c.node.selector].value(c.player); }},
};

}  // namespace

constinit const std::span<const TrigRow> kHitTriggers = kRows;
