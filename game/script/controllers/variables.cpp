// Controllers that write a player's variables, or its parent's.
#include <algorithm>
#include <cstdint>

#include "game/actors/helpers.h"
#include "game/script/controllers/evaluate.h"
#include "game/script/controllers/families.h"
#include "lib/base/random.h"

namespace {

// Describes one bank of variables. `isFloat` and `isSystem` together pick the array in Assign,
// `isFloat` also picks the type the value is compiled as, and `count` is the bound that an index
// is checked against.
struct VarKind {
    std::string_view name;
    bool isFloat;
    bool isSystem;
    int count;
};

constexpr VarKind kVar{"var", false, false, kIntVarCount};
constexpr VarKind kFVar{"fvar", true, false, kFloatVarCount};
// Names are matched against the start of a line. None of these is the start of another, so their
// order does not matter.
constexpr VarKind kOwnKinds[] = {
    kVar,
    kFVar,
    {"sysvar", false, true, kSysVarCount},
    {"sysfvar", true, true, kSysVarCount},
};
// System variables are left out, so a "sysvar(...)" line is not recognised for a parent.
constexpr VarKind kParentKinds[] = {kVar, kFVar};

enum class Write { Set, Add };

// Without a variable named, it is "var(0) = 0".
struct Assignment {
    VarKind kind = kVar;
    Expr index, value;
};

// `text` is what follows the name in a line such as "fvar(3) = 1.5".
Assignment ReadAssignmentLine(ParamReader& in, const VarKind& kind, std::string_view text) {
    Assignment assignment{kind};
    text = StrTrimLeft(text);
    // The steps depend on their order, as each moves `text` on. From "(3) = 1.5" the bracket goes
    // first, the index stops at ") = 1.5", and the value is what follows the "=". Looking for "="
    // only after the index keeps a comparison inside the index from being taken for the separator.
    const bool valid = StrTakeChar(text, '(') &&
                       ExprCompilePrefix(text, assignment.index, in.Commands(), ExprWant::Int) &&
                       text.starts_with(')') && StrContains(text, '=') &&
                       ExprCompile(text.substr(text.find('=') + 1), assignment.value, in.Commands(),
                                   kind.isFloat ? ExprWant::Float : ExprWant::Int);
    if (!valid) in.FailAt(kind.name);
    return assignment;
}

Assignment ReadAssignment(ParamReader& in, std::span<const VarKind> kinds) {
    // The form with "value" wins over a line such as "var(1) = 2", and "v" wins over "fv". Only
    // without "value" are the lines searched, and the first one that starts with a known name is
    // used.
    if (in.Has("value")) {
        if (in.Has("v")) return {kVar, in.Int("v"), in.Int("value")};
        if (in.Has("fv")) return {kFVar, in.Int("fv"), in.Float("value")};
        return {};
    }
    for (auto line = TxtFirstLine(in.Group()); line; line = TxtNextLine(in.Group())) {
        for (const VarKind& kind : kinds) {
            if (!StrStartsWithNoCase(*line, kind.name)) continue;
            return ReadAssignmentLine(in, kind, line->substr(kind.name.size()));
        }
    }
    in.FailAt("value");
    return {};
}

template <class T>
void Store(T& variable, T value, Write write) {
    variable = write == Write::Add ? variable + value : value;
}

// The value is the running player's, and the variable the holder's.
void Assign(Player& player, const Assignment& assignment, Write write, Player& holder, int index) {
    const bool isSystem = assignment.kind.isSystem;
    if (assignment.kind.isFloat) {
        // The index is not checked here. OwnVar and ParentVar must have compared it with the
        // kind's count first.
        float& variable = isSystem ? holder.sysFVars[index] : holder.floatVars[index];
        Store(variable, ExprEvalFloat(player, assignment.value), write);
    } else {
        int& variable = isSystem ? holder.sysVars[index] : holder.intVars[index];
        // Store reads the old value through the reference, after the expression has run. If var(0)
        // is 1, adding "var(0) := 5" to var(0) therefore gives 10, not 6.
        Store(variable, ExprEvalInt(player, assignment.value), write);
    }
}

template <Write How>
SCtrlEffect OwnVar(ParamReader& in) {
    const Assignment assignment = ReadAssignment(in, kOwnKinds);
    return [=](Player& player) {
        const int index = ExprEvalInt(player, assignment.index);
        // The index is evaluated first. When it is out of range the value is not evaluated at all,
        // so its assignments and warnings do not happen.
        if (index >= 0 && index < assignment.kind.count) {
            Assign(player, assignment, How, player, index);
        } else if (assignment.kind.isSystem) {
            PlayerWarnf(player, "set sysvar out of range (%i)", index);
        } else {
            PlayerWarnf(player, "set var out of range (%i)", index);
        }
    };
}

template <Write How>
SCtrlEffect ParentVar(ParamReader& in) {
    const Assignment assignment = ReadAssignment(in, kParentKinds);
    return [=](Player& player) {
        // For a player that is not a helper this does nothing and gives no warning. A helper
        // without a parent does get one.
        if (!player.isHelper) return;
        Player* parent = HelperGetParent(player);
        if (!parent) {
            return PlayerWarn(player, How == Write::Set ? "no parent for parentvarset"
                                                        : "no parent for parentvaradd");
        }
        // The index is evaluated in the helper, like the value. Only the storage belongs to the
        // parent.
        const int index = ExprEvalInt(player, assignment.index);
        if (index < 0 || index >= assignment.kind.count) {
            return PlayerWarn(player, "set parentvar out of range");
        }
        Assign(player, assignment, How, *parent, index);
    };
}

// Of a wider range than this only the start is reached.
constexpr int kRandomOutcomes = 32768;

SCtrlEffect VarRandom(ParamReader& in) {
    const Expr variable = in.Int(in.Required("v"));
    ExprPair range{0, 1000};
    // A lone number is the upper end: "range = 5" means 0 to 5, not 5 to 1000.
    if (in.List("range", ExprWant::Int, range, Surplus::Ignored) == 1) range = {0, range[0]};
    return [=](Player& player) {
        const int index = ExprEvalInt(player, variable);
        if (index < 0 || index >= kIntVarCount) {
            return PlayerWarnf(player, "randomized var out of range (%i)", index);
        }
        const Vec2i ends = EvalInts(player, range);
        // std::minmax returns references to its arguments, so `ends` has to be a named variable
        // that outlives them. Sorting lets the range be given in either order.
        const auto [low, high] = std::minmax(ends.x, ends.y);
        // Widened before subtracting, because the full int range holds 4294967296 values. The size
        // is at least 1, so the remainder below cannot divide by zero.
        const int64_t size = int64_t{high} - low + 1;
        // For the range 5 to 7 the size is 3, so a draw of 10 leaves 1 and stores 6.
        player.intVars[index] = low + static_cast<int>(RandomBelow(kRandomOutcomes) % size);
    };
}

SCtrlEffect VarRangeSet(ParamReader& in) {
    // "value" wins when both parameters are present, and then the int variables are filled.
    const VarKind kind = in.Has("value") ? kVar : kFVar;
    if (kind.isFloat && !in.Has("fvalue")) in.Fail("VarRangeSet value not specified.");
    const Expr value = kind.isFloat ? in.Float("fvalue") : in.Int("value");
    const ExprPair range{in.Int("first", 0), in.Int("last", kind.count - 1)};
    return [=](Player& player) {
        const auto [first, last] = EvalInts(player, range);
        // Passing these tests means 0 <= first <= last < count, which the fills below need: they
        // write last - first + 1 elements without a check. From 2 to 4 that is three. The value is
        // evaluated once, so each variable gets the same one.
        if (first < 0 || last >= kind.count || last < first) {
            PlayerWarnf(player, "set illegal var range (%i-%i)", first, last);
        } else if (kind.isFloat) {
            std::fill_n(&player.floatVars[first], last - first + 1, ExprEvalFloat(player, value));
        } else {
            std::fill_n(&player.intVars[first], last - first + 1, ExprEvalInt(player, value));
        }
    };
}

constexpr SCtrlType kTypes[] = {
    {"varset", OwnVar<Write::Set>},
    {"varadd", OwnVar<Write::Add>},
    {"parentvarset", ParentVar<Write::Set>},
    {"parentvaradd", ParentVar<Write::Add>},
    {"varrandom", VarRandom},
    {"varrangeset", VarRangeSet},
};

}  // namespace

SCtrlFamily VariableControllers() { return kTypes; }
