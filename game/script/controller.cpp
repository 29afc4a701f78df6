/*
 * Compiles one group of a state file into an SCtrl. The triggers come first, then the two options,
 * then the effect, and the first failure discards the controller. The effect's type is looked up
 * by keyword in the family tables, and the reader found there turns the remaining keys into a
 * function that runs whenever the controller fires.
 */
#include "game/script/controller.h"

#include "game/script/controllers/families.h"
#include "lib/base/error.h"
#include "lib/base/text.h"

namespace {

bool AddLine(std::string_view text, const CommandList& commands, std::vector<Expr>& lines) {
    return ExprCompile(text, lines.emplace_back(), commands);
}

// The first missing number ends the rows.
bool ReadTriggers(TxtDef& group, const CommandList& commands, TrigRows& triggers) {
    auto& rows = triggers.rows;
    for (const auto& [number, text] : TxtGetNumberedValues(group, "trigger")) {
        // With trigger1 and trigger3 only the first is read, as 3 is more than 1 + 1. The numbers
        // have to arrive in ascending order, because a resize to a smaller one would drop rows.
        // Lines with the same number share a row.
        if (number > std::ssize(rows) + 1) break;
        rows.resize(number);
        if (!AddLine(text, commands, rows.back())) {
            return ErrAppend("\nError parsing trigger%i, %i", number, rows.back().size());
        }
    }
    if (rows.empty()) return ErrFail("Need at least 1 trigger");

    constexpr std::string_view kAll = "triggerall";
    for (auto text = TxtGetValue(group, kAll); text; text = TxtGetNextValue(group, kAll)) {
        if (!AddLine(*text, commands, triggers.all)) return ErrAppend("\nError parsing triggerall");
    }
    return true;
}

// The comparison is exact, so the caller lowers the keyword first and the tables have to hold
// lower-case ones.
const SCtrlType* FindType(std::string_view keyword) {
    for (const auto family : kSCtrlFamilies) {
        for (const SCtrlType& type : family()) {
            if (type.keyword == keyword) return &type;
        }
    }
    return nullptr;
}

bool SCtrlReadType(TxtDef& group, const CommandList& commands, SCtrlEffect& effect) {
    const auto text = TxtGetValue(group, "type");
    if (!text) return false;
    const std::string keyword = StrLower(*text);
    const SCtrlType* type = FindType(keyword);
    if (!type) return ErrFail("Not a valid elem type: %s", keyword);

    ParamReader in(group, commands);
    effect = type->read(in);
    // A reader returns an effect even after an error, so only the ParamReader tells whether it is
    // usable. Types without an error name add no line of their own.
    if (in.Failed() && !type->errorName.empty()) ErrAppend("\nError parsing %s", type->errorName);
    return !in.Failed();
}

}  // namespace

std::optional<SCtrl> SCtrlRead(TxtDef& group, const CommandList& commands) {
    SCtrl controller;
    if (!ReadTriggers(group, commands, controller.triggers)) return std::nullopt;
    TxtGetInt(group, "persistent", controller.persistent);
    TxtGetFlag(group, "ignorehitpause", controller.ignoreHitPause);
    if (!SCtrlReadType(group, commands, controller.effect)) return std::nullopt;
    return controller;
}
