// The Projectile controller.
#include <algorithm>

#include "game/actors/placement.h"
#include "game/actors/projectiles.h"
#include "game/actors/queries.h"
#include "game/actors/relations.h"
#include "game/ai/recorder.h"
#include "game/script/controllers/evaluate.h"
#include "game/script/controllers/families.h"
#include "game/script/controllers/hit_def.h"

namespace {

// One block is filled when the state file is read and then serves each launch unchanged. What
// varies between launches comes from evaluating its expressions anew.
struct ProjBlock {
    Expr id, anim, hitAnim, remAnim, cancelAnim, sprPriority;
    PosType posType = PosType::P1;
    ExprPair offset, velocity, remVelocity, velMul, accel, scale;
    Expr edgeBound, stageBound;
    ExprPair heightBound;
    Expr hits, priority, removeOnHit, removeTime, missTime;
    ExprTriple shadow;
    Expr pauseMoveTime, superMoveTime;
    HitDefParams hitDef;
    std::optional<AfterImageBlock> afterImage;
};

ProjBlock ProjRead(ParamReader& in) {
    ProjBlock block;
    block.id = in.Int("projid");
    block.anim = in.Int("projanim");
    block.offset = in.Ints("offset", {0, 0});
    block.posType = PosTypeRead(in).value_or(PosType::P1);
    block.hitAnim = in.Int("projhitanim", -1);
    // Each of these two animations takes the one read before it as its preset, so the order of the
    // three reads matters. With only projhitanim = 10, all three are 10; with projremanim = 20 as
    // well, the cancel animation is 20 too.
    block.remAnim = in.Int("projremanim", block.hitAnim);
    block.cancelAnim = in.Int("projcancelanim", block.remAnim);
    block.sprPriority = in.Int("projsprpriority", 3);
    block.edgeBound = in.Int("projedgebound", 40);
    block.stageBound = in.Int("projstagebound", 40);
    block.heightBound = in.Ints("projheightbound", {-240, 1});
    block.velocity = in.Floats("velocity", {0.0F, 0.0F});
    block.remVelocity = in.Floats("remvelocity", {0.0F, 0.0F});
    block.velMul = in.Floats("velmul", {1.0F, 1.0F});
    block.accel = in.Floats("accel", {0.0F, 0.0F});
    block.scale = in.Floats("projscale", {1.0F, 1.0F});
    block.hits = in.Int("projhits", 1);
    block.priority = in.Int("projpriority", 1);
    block.removeOnHit = in.Int("projremove", 1);
    block.removeTime = in.Int("projremovetime", -1);
    block.missTime = in.Int("projmisstime");
    block.shadow = in.Ints("projshadow", {0, 0, 0});
    block.pauseMoveTime = in.Int("pausemovetime");
    block.superMoveTime = in.Int("supermovetime");
    // The hit definition is read from the same group of keys as the projectile. Part adds the name
    // only if the fault arises inside this read, not if an earlier key had already failed.
    block.hitDef = in.Part("Hitdef of projectile", [&] { return HitDefRead(in); });
    // The time key decides whether there is an after-image at all; other afterimage keys without
    // it are not read. After a fault the key seems absent, so this part is then skipped.
    if (in.Has("afterimage.time")) {
        block.afterImage =
            in.Part("Afterimage of projectile", [&] { return AfterImageRead(in, "afterimage."); });
    }
    return block;
}

int EvalShadow(Player& player, const ExprTriple& shadow) {
    const auto [red, green, blue] = EvalShadowRgb(player, shadow, "illegal shadowcolor");
    // The stage's own shadow colour is chosen when the smallest component is -1, so a single one
    // is enough: -1, 80, 0 selects it, while 0, 80, 0 is packed as a colour.
    return std::min({red, green, blue}) == -1 ? kStageShadowColor
                                              : Rgb565FromBytes(red, green, blue);
}

// One that is below -1 is reported, but kept.
int EvalAction(Player& player, const Expr& expr, std::string_view warning) {
    const int action = ExprEvalInt(player, expr);
    if (action < -1) PlayerWarn(player, warning);
    return action;
}

void SetLife(Player& player, const ProjBlock& block, Proj& proj) {
    proj.id = EvalChecked(player, block.id, {0, 0, "negative projectile ID"});
    proj.removeOnHit = EvalFlag(player, block.removeOnHit);
    proj.removeTime = EvalChecked(player, block.removeTime, {-1, 1, "illegal projremovetime"});
    proj.shadowColor = EvalShadow(player, block.shadow);
    proj.missTime = EvalChecked(player, block.missTime, {0, 2, "negative projectile miss time"});
    proj.hitsLeft = EvalChecked(player, block.hits, {0, 1, "negative # of projectile hits"});
    proj.priority = ExprEvalInt(player, block.priority);
    // The hit animation goes through EvalChecked, unlike the two after it, which keep a number
    // below -1 after the warning.
    proj.hitAnim = EvalChecked(player, block.hitAnim, {-1, -1, "illegal projhit actionid"});
    proj.remAnim = EvalAction(player, block.remAnim, "illegal projremove actionid");
    proj.cancelAnim = EvalAction(player, block.cancelAnim, "illegal projcancel actionid");
}

void SetMotion(Player& player, const ProjBlock& block, Proj& proj) {
    // Only the horizontal part is multiplied by `forward`. With facing -1, a velocity of 4, -2
    // becomes -4, -2: the projectile flies the other way but still rises or falls as written.
    const auto set = [&](const ExprPair& pair, float& x, float& y, int forward) {
        x = ExprEvalFloat(player, pair[0]) * forward;
        y = ExprEvalFloat(player, pair[1]);
    };
    set(block.velocity, proj.velX, proj.velY, player.facing);
    set(block.remVelocity, proj.remVelX, proj.remVelY, player.facing);
    set(block.velMul, proj.velMulX, proj.velMulY, 1);
    set(block.accel, proj.accelX, proj.accelY, player.facing);
    set(block.scale, proj.scaleX, proj.scaleY, 1);
    // The character's scale comes on top of projscale and so must follow it: a projscale of 0.5
    // with an xScale of 2 gives 1.
    if (player.consts.projDoScale != 0) {
        proj.scaleX *= player.consts.xScale;
        proj.scaleY *= player.consts.yScale;
    }
}

void SetHit(Player& player, const ProjBlock& block, Proj& proj) {
    proj.hitDef = HitDefActivate(block.hitDef, player, player.consts.projAttackDist);
    // Activation replaces the whole hit definition, so this flag has to be set afterwards. With an
    // attr of 0 the projectile still flies, but its hit definition is not active.
    proj.hitDef.active = proj.hitDef.attr != 0;
}

// The offset goes by the player's facing, whatever it is measured from.
void SetPlace(Player& player, const ProjBlock& block, Proj& proj) {
    const Vec2i origin = PosTypeOrigin(block.posType, player, PlayerP2(player)).position;
    const Vec2i offset = EvalInts(player, block.offset);
    // With the origin at 100, an offset of 20 and facing -1, x is 80. The vertical offset is not
    // mirrored.
    proj.x = static_cast<float>(origin.x + offset.x * player.facing);
    proj.y = static_cast<float>(origin.y + offset.y);
    proj.z = player.posZ;
    proj.sprPriority = ExprEvalInt(player, block.sprPriority);

    const int margin = ExprEvalInt(player, block.stageBound);
    // A positive margin moves both limits outward. With a left bound of -150 and a margin of 40
    // the left limit is -190; the right one lies a further screen width beyond its bound and
    // margin.
    proj.stageLeft = game->stageBoundLR.left - margin;
    proj.stageRight = game->stageBoundLR.right + margin + kScreenWidth;
    proj.edgeBound = ExprEvalInt(player, block.edgeBound);
    proj.heightLow = ExprEvalInt(player, block.heightBound[0]);
    proj.heightHigh = ExprEvalInt(player, block.heightBound[1]);
}

// The projectile is filled in completely as a local value and only then handed over. The
// expressions are evaluated for the player who runs the controller, even where the projectile is
// added to that player's root.
void ProjNew(Player& player, const ProjBlock& block) {
    Proj proj{.side = player.side, .state = ProjState::Flying, .facing = player.facing};
    SetLife(player, block, proj);
    SetMotion(player, block, proj);
    SetHit(player, block, proj);
    SetPlace(player, block, proj);
    // The flying animation is not stored in `proj` here but goes to ProjAdd separately.
    const int action = EvalChecked(player, block.anim, {-1, 0, "illegal projanim"});
    proj.pauseMoveTime = ExprEvalInt(player, block.pauseMoveTime);
    proj.superMoveTime = ExprEvalInt(player, block.superMoveTime);

    Proj* added = ProjAdd(PlayerRootOrSelf(player), proj, action);
    // Null means that no projectile was added, so there is no after-image to set up and no launch
    // to tell the AI about.
    if (!added) return;
    // The after-image must be set up on the added projectile and its animation; changing the local
    // `proj` at this point would not reach it.
    if (block.afterImage) AfterImageExec(*block.afterImage, added->afterImage, added->anim, player);
    AISetProjLaunch(player, proj.id);
}

SCtrlEffect Projectile(ParamReader& in) {
    return [block = ProjRead(in)](Player& player) { ProjNew(player, block); };
}

constexpr SCtrlType kTypes[] = {
    {"projectile", Projectile, "Projectile"},
};

}  // namespace

SCtrlFamily ProjectileControllers() { return kTypes; }
