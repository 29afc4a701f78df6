// Triggers for who a player is, what state it is in, and what it is told to do.
#include <algorithm>

#include "game/actors/relations.h"
#include "game/script/triggers/table.h"
#include "lib/base/error.h"

namespace {

bool ReadTimeMod(TrigReader& reader) {
    // A missing number becomes 0, which the next line refuses. That test also keeps the "timemod"
    // row from dividing by zero.
    reader.node.selector = TrigReadNumber(reader).value_or(0);
    // The comparison is required here. "timemod = 4, 1" holds at time 9, as 9 % 4 is 1.
    return reader.node.selector >= 1 && TrigParseCompare(reader);
}

bool ReadCommand(TrigReader& reader) {
    const std::optional<std::string_view> name = TrigReadQuoted(reader);
    if (!name) return false;
    const std::vector<std::string>& names = reader.commands.names;
    // The match is exact, so a label in another case is not found.
    const auto found = std::ranges::find(names, *name);
    if (found == names.end()) {
        LibErrFail("Couldn't parse command.");
        return ErrFail("Undefined command label: \"%s\".\nIf not misspelling in CNS, check CMD",
                       *name);
    }
    // The position in `names` is used as an index into `commands`, so both lists must keep the
    // same order.
    reader.node.selector = reader.commands.commands[found - names.begin()].label;
    return true;
}

// The AI learns which commands start a move from those found true here.
ExprValue TestCommand(const TrigCall& call) {
    const int label = call.node.selector;
    const bool active = CmdIsActive(call.player.cmdState, label);
    // Evaluating the trigger changes the player asked about. An active command is noted for "="
    // alone, since under "!=" it makes the trigger false.
    if (active && !call.node.notEqual) IntListAppend(call.player.cmdUsedList, label);
    return TrigMatch(call, active);
}

// A melee has no teams, and there a redirection is ignored.
const Player& PowerHolder(const TrigCall& call) {
    // In a melee, "enemy, power" thus reads the power of the runner's own holder.
    return PlayerPowerHolder(game->rulesGameType == GameType::Melee ? call.runner : call.player);
}

// "power" and "powermax" read through pointers in the holder, which must be set by then. "palno"
// counts from 1 while palNo counts from 0.
constexpr TrigRow kRows[] = {
    {"time", 0, [](const Player& p) { return p.time; }},
    {"statetime", 0, [](const Player& p) { return p.time; }},
    {"timemod",
     7,
     {ReadTimeMod},
     [](const TrigCall& c) { return c.node.comparison.Holds(c.player.time % c.node.selector); }},
    {"stateno", 40, [](const Player& p) { return p.stateNo; }},
    {"prevstateno", 41, [](const Player& p) { return p.prevStateNo; }},
    {"statetype", 43, kTrigStateType,
     [](const TrigCall& c) { return TrigMatchLetter(c, c.player.stateType); }},
    {"movetype", 45, kTrigMoveType,
     [](const TrigCall& c) { return TrigMatchLetter(c, c.player.moveType); }},
    {"ctrl", 47, [](const Player& p) { return p.ctrl; }},
    {"command", 20, {ReadCommand}, TestCommand},

    {"life", 15, [](const Player& p) { return p.life; }},
    {"lifemax", 16, [](const Player& p) { return p.lifeMax; }},
    {"power", 17, [](const TrigCall& c) { return *PowerHolder(c).powerRef; }},
    {"powermax", 18, [](const TrigCall& c) { return *PowerHolder(c).powerMaxRef; }},
    {"alive", 19, [](const Player& p) { return p.alive; }},

    {"id", 97, [](const Player& p) { return p.id; }},
    {"palno", 107, [](const Player& p) { return p.palNo + 1; }},
    {"standby", 205, [](const Player& p) { return p.standby; }},
};

}  // namespace

constinit const std::span<const TrigRow> kStateTriggers = kRows;
