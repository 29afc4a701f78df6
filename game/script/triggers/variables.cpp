// Triggers for a player's variables and its character's constants.
#include "game/script/triggers/table.h"
#include "game/world/player.h"
#include "lib/base/error.h"

namespace {

// Serves the int and the float arrays alike, as either element converts to ExprValue. A negative
// index, or one equal to the size, goes to TrigFail with the caller's warning and never reaches
// the array.
template <class Variables>
ExprValue Variable(const TrigCall& call, const Variables& variables, int index,
                   std::string_view warning) {
    if (index < 0 || index >= std::ssize(variables)) return TrigFail(call, warning);
    return variables[index];
}

// Looks the name up while the expression is compiled and keeps only the row's position, so Const
// compares no text when it runs.
bool ReadConst(TrigReader& reader) {
    const auto name = TrigReadItem(reader, "Need to specify const(varname): %s");
    if (!name) return false;
    const Cnst* constant = CnstFind(*name);
    if (!constant) return ErrFail("Invalid cnstname %s in: %s", *name, reader.name);
    // CnstFind points into the array that CnstTable spans, so the difference is a valid index:
    // data.life gives 0, data.attack 2.
    reader.node.selector = static_cast<int>(constant - CnstTable().data());
    reader.text.remove_prefix(1);  // any character passes for the closing bracket
    return true;
}

// The visit reads the field through its int or float member pointer. A redirected call reads the
// other player's constants, not the runner's.
ExprValue Const(const TrigCall& call) {
    return std::visit([&call](auto field) { return ExprValue(call.player.consts.*field); },
                      CnstTable()[call.node.selector].field);
}

// The name is reserved, but a stage has no variables.
bool RejectStageVar(TrigReader& reader) {
    const auto name = TrigReadItem(reader, "Need to specify stagevar(varname): %s");
    if (name) ErrFail("Invalid varname %s in: %s", *name, reader.name);
    return false;
}

constexpr TrigRow kRows[] = {
    {"var", kTrigVar, kTrigOneArg,
     [](const TrigCall& c, int index) {
         return Variable(c, c.player.intVars, index, "var index out of range");
     }},
    {"fvar", kTrigFVar, kTrigOneArg,
     [](const TrigCall& c, int index) {
         return Variable(c, c.player.floatVars, index, "fvar index out of range");
     }},
    {"sysvar", 345, kTrigOneArg,
     [](const TrigCall& c, int index) {
         return Variable(c, c.player.sysVars, index, "sysvar index out of range");
     }},
    {"sysfvar", 346, kTrigOneArg,
     [](const TrigCall& c, int index) {
         return Variable(c, c.player.sysFVars, index, "sysfvar index out of range");
     }},
    {"const", 181, {ReadConst}, Const},
    {"stagevar", 182, {RejectStageVar}, nullptr},
};

}  // namespace

// Initialized at compile time, so it is ready even for code that runs during static
// initialization.
constinit const std::span<const TrigRow> kVariableTriggers = kRows;
