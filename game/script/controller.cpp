#include "game/script/controller.h"

#include "game/script/controllers/families.h"
#include "lib/base/error.h"
#include "lib/base/text.h"

namespace {

// On failure, `lines` holds those before the faulty one.
bool CompileLines(TxtDef& group, std::string_view key, const CommandList& commands,
                  std::vector<Expr>& lines) {
    for (auto text = TxtGetValue(group, key); text; text = TxtGetNextValue(group, key)) {
        Expr line;
        if (!ExprCompile(text, line, commands)) return false;
        lines.push_back(std::move(line));
    }
    return true;
}

// The first missing number ends the rows.
bool ReadTriggers(TxtDef& group, const CommandList& commands, TrigRows& triggers) {
    for (int number = 1;; ++number) {
        const std::string key = Format("trigger%i", number);
        std::vector<Expr> row;
        if (!CompileLines(group, key, commands, row)) {
            return ErrAppend("\nError parsing %s, %i", key, row.size() + 1);
        }
        if (row.empty()) break;
        triggers.rows.push_back(std::move(row));
    }
    if (triggers.rows.empty()) return ErrFail("Need at least 1 trigger");
    if (!CompileLines(group, "triggerall", commands, triggers.all)) {
        return ErrAppend("\nError parsing triggerall");
    }
    return true;
}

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
