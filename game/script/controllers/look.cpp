// Controllers for how a player is drawn.
#include "game/script/controllers/effect_params.h"
#include "game/script/controllers/evaluate.h"
#include "game/script/controllers/families.h"

namespace {

// The keys are compiled once, when the controller is read, and the returned closure evaluates them
// anew for the player of each run. An axis that is not given keeps its earlier offset.
SCtrlEffect Offset(ParamReader& in) {
    const auto x = in.OptionalFloat("x");
    const auto y = in.OptionalFloat("y");
    return [=](Player& player) {
        if (x) player.drawOffsetX = FloatToInt(ExprEvalFloat(player, *x));
        if (y) player.drawOffsetY = FloatToInt(ExprEvalFloat(player, *y));
    };
}

SCtrlEffect SprPriority(ParamReader& in) {
    const Expr value = in.Int("value");
    return [=](Player& player) { player.sprPriority = ExprEvalInt(player, value); };
}

SCtrlEffect AngleDraw(ParamReader& in) {
    const Expr value = in.Float("value", kUnsetFloat);
    const ExprPair scale = in.Floats("scale", {1.0F, 1.0F}, Surplus::Ignored);
    return [=](Player& player) {
        player.angleDraw = true;
        // Without a "value" the angle left by AngleSet, AngleAdd or AngleMul is the one drawn.
        if (const auto angle = EvalIfSet(player, value)) player.drawAngle = *angle;
        // Scales multiply up instead of replacing each other: from 1.0, a run with 2 and another
        // with 1.5 give 3.
        player.drawScaleX *= ExprEvalFloat(player, scale[0]);
        player.drawScaleY *= ExprEvalFloat(player, scale[1]);
    };
}

SCtrlEffect AngleSet(ParamReader& in) {
    const Expr value = in.Float("value");
    return [=](Player& player) { player.drawAngle = ExprEvalFloat(player, value); };
}

SCtrlEffect AngleAdd(ParamReader& in) {
    const Expr value = in.Float("value");
    return [=](Player& player) { player.drawAngle += ExprEvalFloat(player, value); };
}

SCtrlEffect AngleMul(ParamReader& in) {
    const Expr value = in.Float("value");
    return [=](Player& player) { player.drawAngle *= ExprEvalFloat(player, value); };
}

SCtrlEffect Trans(ParamReader& in) {
    const std::string_view name = in.Text("trans").value_or("default");
    int source = kAlphaFull;
    int destination = 0;
    const TransKind kind = GfxParseTrans(name, source, destination);
    if (kind == TransKind::Invalid) in.Fail("Invalid trans type: %s", name);
    // The pair that belongs to the name is only the preset here, so a written "alpha" takes
    // precedence over it.
    const ExprPair alpha = in.Ints("alpha", {source, destination}, Surplus::Ignored);
    return [=](Player& player) {
        player.transType = kind;
        player.transAlphaSrc = EvalAlpha(player, alpha[0]);
        player.transAlphaDest = EvalAlpha(player, alpha[1]);
    };
}

// The block is read once and kept in the closure, so each run starts the trail from the same
// parameters.
SCtrlEffect StartAfterImage(ParamReader& in) {
    return [block = AfterImageRead(in)](Player& player) {
        // A helper that has just destroyed itself would never give the record back.
        if (player.enabled) AfterImageExec(block, player.afterImage, player.anim, player);
    };
}

SCtrlEffect AfterImageTime(ParamReader& in) {
    // "time" wins when both keys are present.
    const Expr time = in.Int(in.Either("time", "value"));
    return [=](Player& player) {
        AfterImage* trail = player.afterImage;
        // Without a trail there is nothing to change, and the expression is not even evaluated.
        if (!trail) return;
        // The ticks counted so far are dropped together with the old time.
        trail->ticks = 0;
        trail->params.time = EvalChecked(player, time, {-1, 1, "set illegal afterimagetime"});
    };
}

SCtrlEffect OwnPalFX(ParamReader& in) {
    return [params = PalFXRead(in)](Player& player) { player.palFX = PalFXExec(params, player); };
}

// The functions above can't be reached from other files except through their row here, so a new
// controller needs one.
constexpr SCtrlType kTypes[] = {
    {"offset", Offset},
    {"sprpriority", SprPriority},
    {"angledraw", AngleDraw},
    {"angleset", AngleSet},
    {"angleadd", AngleAdd},
    {"anglemul", AngleMul},
    {"trans", Trans},
    {"afterimage", StartAfterImage, "AfterImage"},
    {"afterimagetime", AfterImageTime},
    {"palfx", OwnPalFX},
};

}  // namespace

SCtrlFamily LookControllers() { return kTypes; }
