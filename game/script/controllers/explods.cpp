// Controllers that create, change and remove a player's explods.
#include <utility>

#include "game/actors/explods.h"
#include "game/actors/placement.h"
#include "game/actors/relations.h"
#include "game/script/controllers/effect_params.h"
#include "game/script/controllers/evaluate.h"
#include "game/script/controllers/families.h"
#include "lib/base/random.h"

namespace {

// As "removetime": when the animation has played once. As a move time: until it is removed.
constexpr int kWholeLife = -2;

// ModifyExplod leaves alone what it is not given, so every value may be missing.
using Param = std::optional<Expr>;
using ParamPair = std::array<Param, 2>;

// What the explod and modifyexplod keys hold, read once and evaluated against the player on each
// run. An empty optional leaves the explod's present value alone. ExplodSetParams does not look at
// id, anim, animSource or ownPal, so those count only in choosing or creating an explod.
struct ExplodBlock {
    Expr id, anim;
    AssetSource animSource = AssetSource::Own;
    Expr ownPal;

    // These count only together with a position type.
    std::optional<PosType> posType;
    Expr facing, vFacing;
    ParamPair pos, random, vel, accel;

    ParamPair scale;
    Param bindTime, removeTime, superMoveTime, pauseMoveTime;
    Expr superMove;
    Param onTop, sprPriority;
    std::optional<ExprTriple> shadow;
    Param removeOnGetHit, ignoreHitPause;
    TransParams trans;
};

// The two callers differ in the id that an absent key stands for: 0 for a new explod, kAnyExplodId
// when modifying.
ExplodBlock ExplodRead(ParamReader& in, int defaultId) {
    ExplodBlock block{in.Int("id", defaultId)};
    in.Action("anim", block.anim, block.animSource);
    block.pos = in.OptionalList<2>("pos", ExprWant::Int);
    block.vel = in.OptionalList<2>(in.Either("vel", "velocity"), ExprWant::Float);
    block.accel = in.OptionalList<2>("accel", ExprWant::Float);
    block.random = in.OptionalList<2>("random", ExprWant::Int);
    block.superMove = in.Int("supermove");
    block.superMoveTime = in.OptionalInt("supermovetime");
    block.pauseMoveTime = in.OptionalInt("pausemovetime");
    block.removeTime = in.OptionalInt("removetime");
    block.scale = in.OptionalList<2>("scale", ExprWant::Float);
    block.posType = PosTypeRead(in);
    block.bindTime = in.OptionalInt("bindtime");
    block.sprPriority = in.OptionalInt("sprpriority");
    block.onTop = in.OptionalInt("ontop");
    block.facing = in.Int("facing", 1);
    block.vFacing = in.Int("vfacing", 1);
    // Ints would fill an absent key with zeros, so Has is asked first to keep "not given" apart
    // from a given 0,0,0.
    if (in.Has("shadow")) block.shadow = in.Ints("shadow", {0, 0, 0});
    block.ownPal = in.Int("ownpal");
    block.removeOnGetHit = in.OptionalInt("removeongethit");
    block.ignoreHitPause = in.OptionalInt("ignorehitpause");
    block.trans = TransRead(in);
    return block;
}

// Those that differ from what a fresh record holds.
ExplodBlock WithDefaults(ExplodBlock block) {
    // Must be set for a new explod: ExplodSetParams calls Place, and so anchors it, only when
    // there is a position type.
    block.posType = block.posType.value_or(PosType::P1);
    // A scatter of 0 still takes its draw from the generator, for x and then for y.
    for (Param& range : block.random) range = range.value_or(0);
    block.bindTime = block.bindTime.value_or(1);
    block.removeTime = block.removeTime.value_or(kWholeLife);
    // A time of 0 is not the same as none here. SetLifeTimes looks at supermove only once it has a
    // time, so without this a lone "supermove = 1" would be ignored.
    block.superMoveTime = block.superMoveTime.value_or(0);
    block.ignoreHitPause = block.ignoreHitPause.value_or(1);
    return block;
}

// Binds it to a player or to a screen edge. Returns which way "forward" is.
int Anchor(Player& player, Explod& explod, PosType type) {
    const bool atEdge = type != PosType::P1 && type != PosType::P2;
    const bool atRightEdge = atEdge && !PosTypeIsLeftEdge(type, player.facing);
    const Player* p2 = type == PosType::P2 ? PlayerP2(player) : nullptr;
    ExplodFollow(game->explods, explod, atEdge ? nullptr : p2 ? p2 : &player);
    explod.followCamera = explod.stageSpace = atEdge;
    explod.shakes = true;

    const int baseX = atRightEdge ? kScreenWidth : 0;
    // Moves the offset by the change of base alone, so an explod that is anchored again keeps its
    // distance. Going from base 0 to the right edge, an offset of 10 becomes kScreenWidth + 10;
    // anchoring there once more adds 0.
    explod.bindOffsetX += baseX - std::exchange(explod.bindBaseX, baseX);
    if (!atEdge) return explod.followPlayer->facing;
    // At the right edge Back points inward: a pos of 10 gives kScreenWidth - 10, while another
    // edge type there gives kScreenWidth + 10.
    return atRightEdge && type == PosType::Back ? -1 : 1;
}

int EvalSign(Player& player, const Expr& expr, std::string_view warning) {
    const int sign = ExprEvalInt(player, expr);
    if (sign != 1 && sign != -1) PlayerWarn(player, warning);
    return sign == -1 ? -1 : 1;
}

// A flip is only ever added: ModifyExplod cannot take one back.
void Mirror(Player& player, Explod& explod, const ExplodBlock& block, int forward) {
    // Two reversals cancel: forward -1 with facing -1 gives 1, which asks for no flip.
    const int signX =
        forward * EvalSign(player, block.facing, "explod facing param must be 1 or -1");
    const int signY = EvalSign(player, block.vFacing, "explod vfacing param must be 1 or -1");
    explod.flip = SprMakeFlip(signX < 0 || SprFlipSignX(explod.flip) < 0,
                              signY < 0 || SprFlipSignY(explod.flip) < 0);
}

// Centres the scatter on 0. A range of 10 has 11 outcomes, 0 to 10, and taking off 5 gives -5 to
// 5; an odd range leans down, as 5 has 6 outcomes and gives -3 to 2. A missing range draws nothing
// from the generator.
int EvalJitter(Player& player, const Param& range) {
    if (!range) return 0;
    const int outcomes = EvalChecked(player, *range, {0, 0, "negative explod random param"}) + 1;
    return RandomBelow(outcomes) - outcomes / 2;
}

// Writes just the halves that are given. Only x is turned by `forward`; y is stored as evaluated.
void SetPair(Player& player, const ParamPair& pair, float& x, float& y, int forward = 1) {
    if (pair[0]) x = ExprEvalFloat(player, *pair[0]) * forward;
    if (pair[1]) y = ExprEvalFloat(player, *pair[1]);
}

// Needs a position type. Anchor has to run first, because it sets bindBaseX and the direction that
// the steps below use.
void Place(Player& player, Explod& explod, const ExplodBlock& block) {
    const int forward = Anchor(player, explod, *block.posType);
    Mirror(player, explod, block, forward);
    if (const Param& x = block.pos[0]) {
        explod.bindOffsetX = explod.bindBaseX + forward * ExprEvalInt(player, *x);
    }
    if (const Param& y = block.pos[1]) explod.bindOffsetY = ExprEvalInt(player, *y);
    // Added to whatever offset stands by now, so a ModifyExplod with a position type and random
    // but no pos scatters from the present offset.
    explod.bindOffsetX += EvalJitter(player, block.random[0]);
    explod.bindOffsetY += EvalJitter(player, block.random[1]);
    explod.x = static_cast<float>(explod.bindOffsetX);
    explod.y = static_cast<float>(explod.bindOffsetY);
    SetPair(player, block.vel, explod.velX, explod.velY, forward);
    SetPair(player, block.accel, explod.accelX, explod.accelY, forward);

    // It takes a bound tick to get from the offset to the place itself.
    if (explod.bindTime == 0) explod.bindTime = 1;
}

// The removetime key comes first because the two move times may copy its result. With no
// removetime given they copy what the explod already has.
void SetLifeTimes(Player& player, Explod& explod, const ExplodBlock& block) {
    if (block.removeTime) {
        const int time = EvalChecked(player, *block.removeTime,
                                     {kWholeLife, kWholeLife, "Illegal removetime for explod"});
        // What is left of one play: with a length of 30 at age 12, 18.
        explod.removeTime = time == kWholeLife ? AnimGetLength(explod.anim) - explod.age : time;
    }
    if (block.superMoveTime) {
        const int time = ExprEvalInt(player, *block.superMoveTime);
        // The supermove flag counts only when the time is 0; any other time wins over it.
        const bool wholeLife =
            time == kWholeLife || (time == 0 && EvalFlag(player, block.superMove));
        explod.superMoveTime = wholeLife ? explod.removeTime : time;
    }
    if (block.pauseMoveTime) {
        const int time = ExprEvalInt(player, *block.pauseMoveTime);
        explod.pauseMoveTime = time == kWholeLife ? explod.removeTime : time;
    }
}

// Red alone selects the stage's shadow colour. An illegal red has already become -1, so it ends up
// there too.
int EvalShadow(Player& player, const ExprTriple& shadow) {
    const RgbTerms color = EvalShadowRgb(player, shadow, "Illegal shadow color");
    return color.red == -1 ? kStageShadowColor
                           : Rgb565FromBytes(color.red, color.green, color.blue);
}

// Reads explod.layer, so the ontop key must be applied before this. An explod on top gets no draw
// list, and its sprpriority is not even evaluated.
void SetLook(Player& player, Explod& explod, const ExplodBlock& block) {
    const bool onTop = explod.layer == kExplodLayerOnTop;
    explod.anim.drawList = onTop ? nullptr : &game->spriteLayer;
    if (!onTop && block.sprPriority) explod.anim.layer = ExprEvalInt(player, *block.sprPriority);
    if (block.shadow) explod.shadowColor = EvalShadow(player, *block.shadow);
}

// Shared by new and modified explods. Place may set bindTime to 1, so the bindtime key is applied
// after it and has the last word.
void ExplodSetParams(Player& player, Explod& explod, const ExplodBlock& block) {
    if (block.posType) Place(player, explod, block);
    SetPair(player, block.scale, explod.scaleX, explod.scaleY);
    if (block.bindTime) {
        explod.bindTime =
            EvalChecked(player, *block.bindTime, {-1, -1, "Illegal posbindtime for explod"});
    }
    if (block.onTop) explod.layer = EvalFlag(player, *block.onTop) ? kExplodLayerOnTop : 0;
    SetLifeTimes(player, explod, block);
    SetLook(player, explod, block);
    if (block.removeOnGetHit) explod.removeOnGetHit = EvalFlag(player, *block.removeOnGetHit);
    if (block.ignoreHitPause) explod.ignoreHitPause = EvalFlag(player, *block.ignoreHitPause);
    if (block.trans.kind) explod.transType = *block.trans.kind;
    if (block.trans.alphaSrc) explod.alphaSrc = EvalAlpha(player, *block.trans.alphaSrc);
    if (block.trans.alphaDst) explod.alphaDst = EvalAlpha(player, *block.trans.alphaDst);
}

Explod* Spawn(Player& player, const ExplodBlock& block) {
    const int action = EvalChecked(player, block.anim, {0, 0, "illegal explod animno"});
    if (block.animSource == AssetSource::Fight) {
        return ExplodSpawnAnim(game->explods, action, game->fightFxAnims.get(),
                               game->fightFxSprites.get());
    }
    SpriteSet* sprites = EvalFlag(player, block.ownPal) ? player.fxSpriteSet : player.spriteSet;
    return ExplodSpawnAnim(game->explods, action, player.charData->anims.get(), sprites);
}

SCtrlEffect ExplodNew(ParamReader& in) {
    return [block = WithDefaults(ExplodRead(in, 0))](Player& player) {
        Explod* explod = Spawn(player, block);
        // With no explod made, nothing further is evaluated, so there are no more warnings or
        // random draws for it.
        if (!explod) return;
        explod->id = EvalChecked(player, block.id, {0, 0, "negative explod ID"});
        ExplodSetOwner(game->explods, *explod, &player);
        ExplodSetParams(player, *explod, block);
    };
}

SCtrlEffect ExplodModify(ParamReader& in) {
    return [block = ExplodRead(in, kAnyExplodId)](Player& player) {
        const int id = ExprEvalInt(player, block.id);
        // In slot order, for the order in which their random offsets are drawn.
        for (const int slot : ExplodFindAll(game->explods, player, id)) {
            ExplodSetParams(player, game->explods.records[slot], block);
        }
    };
}

SCtrlEffect RemoveExplod(ParamReader& in) {
    const Expr id = in.Int("id", kAnyExplodId);
    return [=](Player& player) {
        // An id of -1 passes as it is. Anything lower, say -7, warns and then acts as an absent id
        // would.
        constexpr Limit kLimit{-1, kAnyExplodId, "removal of illegal explod ID"};
        ExplodRemove(game->explods, player, EvalChecked(player, id, kLimit));
    };
}

SCtrlEffect ExplodBindTime(ParamReader& in) {
    const Expr id = in.Int("id", kAnyExplodId);
    const Expr time = in.Int(in.Either("time", "value"), 1);
    return [=](Player& player) {
        const int which =
            EvalChecked(player, id, {-1, kAnyExplodId, "illegal ID to explodbindtime"});
        const int ticks = EvalChecked(player, time, {-1, -1, "illegal explodbindtime"});
        ExplodSetBindTime(game->explods, player, which, ticks);
    };
}

constexpr SCtrlType kTypes[] = {
    {"explod", ExplodNew},
    {"modifyexplod", ExplodModify},
    {"removeexplod", RemoveExplod},
    {"explodbindtime", ExplodBindTime},
};

}  // namespace

SCtrlFamily ExplodControllers() { return kTypes; }
