// Controllers that create helpers, bind them and destroy them.
#include <algorithm>
#include <string>
#include <vector>

#include "game/actors/helpers.h"
#include "game/script/controllers/effect_params.h"
#include "game/script/controllers/evaluate.h"
#include "game/script/controllers/families.h"

namespace {

// The constants that a helper need not inherit. A key sets one float, or one or two ints.
constexpr struct {
    std::string_view key;
    float CharConsts::*constant;
} kScaleKeys[] = {
    {"size.xscale", &CharConsts::xScale},
    {"size.yscale", &CharConsts::yScale},
};

constexpr struct {
    std::string_view key;
    int CharConsts::*first;
    // Null for a key with one number; ReadSizes takes it as the sign to ask for one value rather
    // than two.
    int CharConsts::*second = nullptr;
} kSizeKeys[] = {
    {"size.ground.back", &CharConsts::groundBack},
    {"size.ground.front", &CharConsts::groundFront},
    {"size.air.back", &CharConsts::airBack},
    {"size.air.front", &CharConsts::airFront},
    {"size.height", &CharConsts::height},
    {"size.proj.doscale", &CharConsts::projDoScale},
    {"size.head.pos", &CharConsts::headPosX, &CharConsts::headPosY},
    {"size.mid.pos", &CharConsts::midPosX, &CharConsts::midPosY},
    {"size.shadowoffset", &CharConsts::shadowOffset},
};

// One constant given for the helper, as a member pointer and the expression for its value. It
// stays unevaluated until EvalSetup, so each spawn may get a different size.
template <class T>
struct OwnConstant {
    T CharConsts::*constant;
    Expr value;
};

struct HelperBlock {
    HelperType type = HelperType::Normal;
    std::string name;
    Expr id;
    ExprPair pos;
    PosType posType = PosType::P1;
    Expr facing, stateNo, keyCtrl, ownPal, pauseMoveTime, superMoveTime;
    // Only the keys that were given; the other constants come from the parent.
    std::vector<OwnConstant<float>> scales;
    std::vector<OwnConstant<int>> sizes;
};

// An absent key means normal. For proj the start of the name is enough, so "projectile" works,
// while player and normal must match whole.
HelperType ReadHelperType(ParamReader& in) {
    const std::string_view name = in.Text("helpertype").value_or("normal");
    if (StrEqualNoCase(name, "player")) return HelperType::Player;
    if (StrStartsWithNoCase(name, "proj")) return HelperType::Proj;
    if (!StrEqualNoCase(name, "normal")) in.Fail("Illegal helper type: %s", name);
    return HelperType::Normal;
}

void ReadSizes(ParamReader& in, HelperBlock& block) {
    for (const auto& row : kScaleKeys) {
        // Without Has, an absent key would be stored too and override the parent's scale.
        if (in.Has(row.key)) block.scales.push_back({row.constant, in.Float(row.key)});
    }
    for (const auto& row : kSizeKeys) {
        ExprPair values;
        // Counts the numbers actually written. A "size.head.pos = 5" gives 1, so only headPosX is
        // replaced and headPosY stays the parent's.
        const size_t given = in.List(row.key, ExprWant::Int, {values.data(), row.second ? 2U : 1U});
        if (given >= 1) block.sizes.push_back({row.first, values[0]});
        if (given == 2) block.sizes.push_back({row.second, values[1]});
    }
}

HelperBlock HelperRead(ParamReader& in) {
    HelperBlock block{ReadHelperType(in)};
    block.name = in.Quoted("name", kLongestName);
    block.id = in.Int("id");
    block.pos = in.Floats("pos", {0.0F, 0.0F});
    block.posType = PosTypeRead(in).value_or(PosType::P1);
    block.facing = in.Int("facing", 1);
    block.stateNo = in.Int("stateno");
    block.keyCtrl = in.Int("keyctrl");
    block.ownPal = in.Int("ownpal");
    block.pauseMoveTime = in.Int("pausemovetime");
    block.superMoveTime = in.Int("supermovetime");
    ReadSizes(in, block);
    return block;
}

// Starts from the parent's constants and writes the given ones over them: with only "size.xscale"
// set, yScale stays the parent's. Every expression is evaluated for the parent, as the helper does
// not exist yet.
HelperSetup EvalSetup(Player& parent, const HelperBlock& block) {
    HelperSetup setup{.type = block.type, .name = block.name, .consts = parent.consts};
    setup.ownPal = EvalFlag(parent, block.ownPal);
    for (const auto& [constant, value] : block.scales) {
        setup.consts.*constant = ExprEvalFloat(parent, value);
    }
    for (const auto& [constant, value] : block.sizes) {
        setup.consts.*constant = ExprEvalInt(parent, value);
    }
    setup.stateNo = EvalChecked(parent, block.stateNo, {0, 0, "illegal helper stateno"});
    setup.keyCtrl = EvalFlag(parent, block.keyCtrl);
    setup.id = EvalChecked(parent, block.id, {0, 0, "negative helper ID"});
    return setup;
}

void HelperNew(Player& parent, const HelperBlock& block) {
    // Checked before anything is evaluated, so a lack of records gives no parameter warnings, and
    // HelperSpawn's result below is used without a null test on the strength of it.
    if (!HelperFreeRecord(parent)) return;
    Player& helper = *HelperSpawn(parent, EvalSetup(parent, block));
    // Only a facing of exactly -1 reverses; 0 or 5 counts as forward without a warning.
    HelperPlace(helper, {.posType = block.posType,
                         .offset = EvalFloats(parent, block.pos),
                         .reverseFacing = ExprEvalInt(parent, block.facing) == -1});
    helper.pauseMoveTime =
        EvalChecked(parent, block.pauseMoveTime, {0, 0, "illegal helper pausemovetime"});
    helper.superMoveTime =
        EvalChecked(parent, block.superMoveTime, {0, 0, "illegal helper supermovetime"});
}

SCtrlEffect Helper(ParamReader& in) {
    return [block = HelperRead(in)](Player& player) { HelperNew(player, block); };
}

// Shared by both bind controllers, which differ in whom `findTarget` picks. A player who is no
// helper is passed over silently; a helper without a target gets the warning and keeps any earlier
// bind.
SCtrlEffect BindTo(ParamReader& in, Player* (*findTarget)(const Player&),
                   std::string_view noTarget) {
    const Expr time = in.Int("time", 1);
    const Expr facing = in.Int("facing");
    const ExprTriple pos = in.Floats("pos", {0.0F, 0.0F, 0.0F}, Surplus::Ignored);
    return [=](Player& player) {
        if (!player.isHelper) return;
        const Player* target = findTarget(player);
        if (!target) return PlayerWarn(player, noTarget);

        // A time of -1 is allowed, but -5 warns and becomes 1, the same as an absent key, not -1.
        player.bindTime = EvalChecked(player, time, {-1, 1, "illegal helper bindtime"});
        const int wanted = ExprEvalInt(player, facing);
        // A facing of 3 is stored as 1 and warns, since the clamped value no longer equals what
        // was asked for.
        player.bindFacing = std::clamp(wanted, -1, 1);
        if (player.bindFacing != wanted) PlayerWarn(player, "bind's facing param not +/-1 or 0");
        player.bindOffsetX = ExprEvalFloat(player, pos[0]);
        player.bindOffsetY = ExprEvalFloat(player, pos[1]);
        player.bindOffsetZ = ExprEvalFloat(player, pos[2]);
        player.bindTarget = target;
    };
}

SCtrlEffect BindToParent(ParamReader& in) {
    return BindTo(in, HelperGetParent, "No parent for bindtoparent");
}

SCtrlEffect BindToRoot(ParamReader& in) {
    return BindTo(in, HelperGetRoot, "No root for bindtoroot");
}

constexpr SCtrlType kTypes[] = {
    {"helper", Helper, "Helper"},
    {"destroyself", NoKeys<HelperDestroy>},
    {"bindtoparent", BindToParent},
    {"bindtoroot", BindToRoot},
};

}  // namespace

SCtrlFamily HelperControllers() { return kTypes; }
