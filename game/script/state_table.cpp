/*
 * Builds the table of states from a parsed text file. StateTableAddFile walks the groups, and for
 * each statedef StateDefRead reads the entry keys and then the controller groups that follow
 * directly. An error message is started where the fault is found, and the outer levels append
 * their own headers on the way out.
 */
#include "game/script/state_table.h"

#include "game/script/state_def.h"
#include "lib/base/error.h"
#include "lib/base/text.h"

namespace {

constexpr std::string_view kStateDefPrefix = "statedef ";
// The trailing blank matters: without it this prefix would match a "statedef" header too.
constexpr std::string_view kControllerPrefix = "state ";

bool HeaderStartsWith(std::optional<std::string_view> header, std::string_view prefix) {
    return header && StrStartsWithNoCase(header->substr(1), prefix);
}

bool ReadEntryKeys(ParamReader in, StateDef& state) {
    state.kinds = StateKindsReadForStateDef(in);
    state.juggle = in.Int("juggle", -1);
    state.faceP2 = in.Int("facep2", 0);
    state.hitDefPersist = in.Int("hitdefpersist", 0);
    state.hitCountPersist = in.Int("hitcountpersist", 0);
    state.moveHitPersist = in.Int("movehitpersist", 0);
    state.sprPriority = in.OptionalInt("sprpriority");
    state.velSet = in.Floats("velset", {kUnsetFloat, kUnsetFloat, kUnsetFloat});
    state.ctrl = in.Int("ctrl", -1);
    state.anim = in.Int("anim", -1);
    state.powerAdd = in.Int("poweradd", 0);
    return !in.Failed();
}

// `statedef` has the statedef's own group selected.
std::shared_ptr<const StateDef> StateDefRead(TxtDef statedef, int number,
                                             const CommandList& commands) {
    // A copy walks on to the controllers, while `statedef` stays on its own group for
    // ReadEntryKeys.
    TxtDef group = statedef;
    auto header = TxtNextGroup(group);
    if (!HeaderStartsWith(header, kControllerPrefix)) {
        return ErrFail("Need at least one state controller");
    }

    const auto state = std::make_shared<StateDef>();
    if (number >= 0 && !ReadEntryKeys({statedef, commands}, *state)) return nullptr;
    for (; HeaderStartsWith(header, kControllerPrefix); header = TxtNextGroup(group)) {
        auto controller = SCtrlRead(group, commands);
        if (!controller) return ErrAppend("\nError parsing %s", *header);
        state->controllers.push_back(std::move(*controller));
    }
    return state;
}

}  // namespace

std::optional<StateTable> StateTableNew(const TxtDef& file, const CharData& character) {
    // Asked first because StateTableAddFile fails without a message in this case.
    if (TxtCountGroups(file, kStateDefPrefix) == 0) return ErrFail("Need at least one statedef");
    StateTable table;
    if (!StateTableAddFile(table, file, character)) return std::nullopt;
    return table;
}

bool StateTableAddFile(StateTable& table, const TxtDef& file, const CharData& character) {
    // Some faults have no message of their own, and must not inherit an old one.
    errorText.clear();
    const int count = TxtCountGroups(file, kStateDefPrefix);
    ArrayGrow(table.defs, table.defs.Capacity() + count);

    TxtDef group = file;
    // StateDefRead advances only its own copy, so this loop meets the controller groups again and
    // passes over them.
    for (auto header = TxtFirstGroup(group); header; header = TxtNextGroup(group)) {
        if (!HeaderStartsWith(header, kStateDefPrefix)) continue;
        // Skips 1 + 9 characters, which leaves "200]" of "[Statedef 200]".
        const int number = StrToInt(header->substr(1 + kStateDefPrefix.size()));
        auto state = StateDefRead(group, number, character.commands);
        // States added before the failing one stay in the table.
        if (!state) return ErrAppend("\nError in %s", *header);
        ArrayAdd(table.defs, std::move(state), number);
    }
    return count > 0;
}
