/*
 * Writes random controllers by trial: text is made up from tables of forms, handed to the engine's
 * own compiler or reader, and changed until it is accepted. AnyController picks a type and
 * ControllerOfType fills in its keys, with values from AnyValue that may nest expressions and
 * triggers. A refused controller is mended through the keys looked up last, so KeysListen must be
 * on for this to lead anywhere. WithManyControllers spreads such controllers over existing states.
 */
#include "fuzz/mutator/state_writer.h"

#include <map>

#include "fuzz/mutator/vocabulary.h"
#include "game/script/controllers/families.h"
#include "game/script/triggers/table.h"
#include "game/world/char_consts.h"
#include "game/world/commands.h"

namespace {

const CommandList kNoCommands;

// AnyTrigger hands a number to each of these, and the forms without a %s leave it out.
constexpr const char* kRedirections[] = {"parent, ",    "root, ",          "helper, ",
                                         "target, ",    "partner, ",       "enemy, ",
                                         "enemynear, ", "helper(%s), ",    "target(%s), ",
                                         "enemy(%s), ", "enemynear(%s), ", "playerid(id + %s), "};

// A bitwise operator on a float ends the match, so those are left out or made safe.
constexpr const char* kOperations[] = {"(%s + %s)",
                                       "(%s - %s)",
                                       "(%s * %s)",
                                       "(%s / %s)",
                                       "(%s ** %s)",
                                       "(%s = %s)",
                                       "(%s > %s)",
                                       "(%s || %s)",
                                       "(%s && !%s)",
                                       "(-%s)",
                                       "(time * %s)",
                                       "(var(1) := floor(%s))",
                                       "(fvar(%s) := %s)",
                                       "(floor(%s) %% floor(%s))",
                                       "ifelse(random < 500, %s, %s)",
                                       "(time = [%s, %s])"};

// The last one holds percent signs of its own. They survive because these words reach Format only
// as arguments, never as the format itself.
constexpr const char* kKeywords[] = {"S",
                                     "C",
                                     "A",
                                     "L",
                                     "H",
                                     "I",
                                     "N",
                                     "U",
                                     "p1",
                                     "p2",
                                     "front",
                                     "back",
                                     "left",
                                     "right",
                                     "S, NA",
                                     "SCA, AT",
                                     "SCA, AA, AP, AT",
                                     "MAFDP",
                                     "add",
                                     "addalpha",
                                     "sub",
                                     "player",
                                     "B",
                                     "F",
                                     "D",
                                     "T",
                                     "M",
                                     "\"%d %f %s %n\""};

// Guesses how a trigger is written. One with arguments gets that many numbers; one with a reader
// of its own gets one of seven forms, which may well be wrong for it; the rest stand as a bare
// name. AnyTrigger sorts out the wrong guesses.
std::string TriggerForm(const TrigRow& row) {
    const std::string name(row.name);
    if (row.syntax.argCount > 0) {
        std::string arguments = AnyNumber();
        for (int i = 1; i < row.syntax.argCount; ++i) arguments += ", " + AnyNumber();
        return Format("%s(%s)", name, arguments);
    }
    switch (row.syntax.read ? Roll(7) : -1) {
        case 0: return Format("%s %c", name, "xyz"[Roll(3)]);
        case 1: return Format("(%s = %s)", name, Pick(kKeywords));
        case 2: return Format("(%s = %s)", name, WordNear(name));
        case 3: return Format("(%s = %s, >= %s)", name, AnyInt(), AnyInt());
        case 4: return Format("(%s != \"guest\")", name);
        case 5: return Format("%s(%s)", name, WordNear(name));
        case 6: return Format("%s(%s)", name, Pick(CnstTable()).name);
        default: return name;
    }
}

std::string AnyTrigger() {
    const std::span<const TrigRow> families[] = {
        kAnimationTriggers, kHitTriggers,      kMatchTriggers,      kMathTriggers,
        kOpponentTriggers,  kPositionTriggers, kProjectileTriggers, kSpawnedTriggers,
        kStateTriggers,     kVariableTriggers};
    // A family is picked before a row, so a trigger in a small family comes up more often than one
    // in a large family.
    const TrigRow& row = Pick(Pick(families));
    for (int attempt = 0; attempt < 20; ++attempt) {
        std::string text = TriggerForm(row);
        // The comparison gives 0 or 1, which puts the redirection inside an opening bracket:
        // "(time = 5)" becomes "(parent, time = 5)".
        if (OneIn(3)) text.insert(text[0] == '(', Format(Pick(kRedirections), AnyInt()));
        if (Expr expr; ExprCompile(text, expr, kNoCommands)) return text;
    }
    // After twenty refusals of the same row, a trigger that needs no arguments takes its place.
    return "time";
}

std::string AnyExpression(int depth = 2) {
    if (depth > 0 && OneIn(2)) {
        // Two operands are made even for a form that uses one. The depth falls by one each time,
        // so the default of 2 gives at most four leaves.
        return Format(Pick(kOperations), AnyExpression(depth - 1), AnyExpression(depth - 1));
    }
    if (OneIn(3)) return AnyTrigger();
    // The brackets keep a minus sign apart from the operator before it, so that "(-%s)" with -1
    // gives "(-(-1))" and not "(--1)".
    return Format("(%s)", AnyNumber());
}

std::string AnyValue(std::string_view key, bool anyForm) {
    // Three times in four a state number is one of 200, 210, 220, 230 and 240, so that changes of
    // state tend to meet in a few states.
    if (key.ends_with("stateno") && !OneIn(4)) return Format("%i", 200 + 10 * Roll(5));
    // Without anyForm only the first two cases can come up, a single number or expression. With
    // it, three rolls in eight fall through to a list of one to four expressions.
    switch (anyForm ? Roll(8) : Roll(2)) {
        case 0: return AnyInt();
        case 1: return OneIn(2) ? AnyInt() : AnyExpression();
        case 2: return Pick(kKeywords);
        case 3: return WordNear(key);
        case 4: return Format("%c%s, %s", "SF "[Roll(3)], AnyInt(), AnyInt());
        default: break;
    }
    std::string list = AnyExpression(1);
    for (int more = Roll(4); more > 0; --more) list += ", " + AnyExpression(1);
    return list;
}

// Seldom always true, or the changes of state would go round in circles.
std::string AnyCondition() {
    switch (Roll(5)) {
        case 0: return Format("time = %i", Roll(5));
        case 1: return Format("random < 300 && %s", AnyExpression());
        case 2: return "ishelper && random < 200";
        // The limits are 10, 20, 40 and so on up to 640.
        default: return Format("random < %i", 10 << Roll(7));
    }
}

using Keys = std::map<std::string, std::string>;

// The type line comes first and is needed even with no keys, since KeysOfGroup tells groups apart
// by it.
std::string GroupText(std::string_view type, const Keys& keys) {
    std::string text = Format("[State ]\ntype = %s\n", type);
    for (const auto& [key, value] : keys) FormatTo(text, "%s = %s\n", key, value);
    return text;
}

TxtDef Selected(const std::string& group) {
    TxtDef def = TxtOpenText(group);
    TxtFirstGroup(def);
    return def;
}

std::string ControllerOfType(const SCtrlType& type) {
    const std::vector<std::string>& known = KeysOfGroup(Selected(GroupText(type.keyword, {})));
    Keys keys;
    // Up to 19 picks, of which repeated ones overwrite each other. A type whose keys are not yet
    // known starts with none, and learns them from the lookups of its reader below.
    for (int count = Roll(std::min<size_t>(2 * known.size(), 20)); count > 0; --count) {
        const std::string& key = Pick(known);
        if (key != "type") keys[key] = AnyValue(key, OneIn(2));
    }
    // Conditions picked like other values could hold nearly always or never, so AnyCondition
    // supplies one once the reader is content.
    std::erase_if(keys, [](const auto& line) { return line.first.starts_with("trigger"); });
    if (known.size() > 60) keys["attr"] = OneIn(2) ? "S, NA" : "A, HT";  // or it never hits

    // A reader stops at its first fault, which is therefore in one of the keys it asked for last.
    for (int attempt = 0; attempt < 60; ++attempt) {
        TxtDef group = Selected(GroupText(type.keyword, keys));
        ParamReader in(group, kNoCommands);
        type.read(in);
        if (!in.Failed()) {
            keys["trigger1"] = AnyCondition();
            if (OneIn(4)) keys["ignorehitpause"] = "1";
            return GroupText(type.keyword, keys);
        }
        // Three times in four the latest key is blamed, otherwise one of the last four. It is
        // copied because the next read writes over the slots that KeyRecent refers to.
        const std::string key = KeyRecent(OneIn(4) ? Roll(4) : 0);
        keys[key] = AnyValue(key, true);
        // Now and then the key is left out instead, for a fault that no value of it would cure.
        if (OneIn(10)) keys.erase(key);
    }
    return "";
}

const SCtrlType& AnyType() {
    // Each name must be the keyword of a type, or the list below stays empty and Pick has nothing
    // to take.
    constexpr std::string_view kFarReaching[] = {
        "helper", "destroyself", "hitdef",    "projectile",  "reversaldef", "targetstate",
        "explod", "changeanim2", "selfstate", "changestate", "hitoverride", "afterimage"};
    // Pointers into the families' tables, which have to outlive this call because callers keep
    // them.
    std::vector<const SCtrlType*> types;
    const std::string_view only = OneIn(3) ? Pick(kFarReaching) : "";
    for (const auto family : kSCtrlFamilies) {
        for (const SCtrlType& type : family()) {
            if (only.empty() || type.keyword == only) types.push_back(&type);
        }
    }
    return *Pick(types);
}

}  // namespace

std::string AnyController() { return ControllerOfType(AnyType()); }

std::string WithManyControllers(const std::string& states) {
    // Between 3 and 22 picks, and the same type may be among them more than once.
    std::vector<const SCtrlType*> types(3 + Roll(20));
    for (const SCtrlType*& type : types) type = &AnyType();

    std::string text = states;
    for (size_t at = 0; (at = text.find("\n[State ", at)) != std::string::npos; ++at) {
        std::string added;
        for (int count = Roll(4); count > 0; --count) added += ControllerOfType(*Pick(types));
        text.insert(at + 1, added);
        // Steps over what was added, so that new controllers do not get more in turn. With a
        // header found at 10 and 30 characters added, at becomes 40, the line end before the old
        // header, and the loop moves on to 41.
        at += added.size();
    }
    return text;
}
