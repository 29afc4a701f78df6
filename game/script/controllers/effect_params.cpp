/*
 * Handles the parameter blocks for palette effects, screen shakes, transparency and after-images.
 * A Read function runs once while a controller is compiled and keeps expressions; its Exec
 * counterpart evaluates them for the player each time the effect starts. The prefix is put before
 * each key, so that a block can sit among the other parameters of a controller. Values that are
 * out of range give a warning at run time; some are then replaced and others are used as they are.
 */
#include "game/script/controllers/effect_params.h"

#include <algorithm>

#include "game/actors/after_images.h"
#include "game/script/controllers/evaluate.h"

namespace {

// Used both when the key is absent and in place of an illegal value, as is the frame gap below.
constexpr int kDefaultTrailLength = 20;
constexpr int kDefaultFrameGap = 4;

constexpr float kSlowestShake = 0.001F;

// A fast shake starts at its peak, lest every tick fall on one of the wave's zeros.
constexpr float kQuarterTurn = 90;

// Chosen by the first letter alone. P2 would clash with P1 here, so PosTypeRead tests for it
// beforehand.
constexpr Letter<PosType> kPosTypes[] = {
    {'p', PosType::P1},   {'f', PosType::Front}, {'b', PosType::Back},
    {'l', PosType::Left}, {'r', PosType::Right},
};

// A length below 1 becomes the default of 20, while one above the maximum is cut to
// kAfterImageFrames. Both give a warning.
int EvalTrailLength(Player& player, const Expr& expr) {
    const int length =
        EvalChecked(player, expr, {1, kDefaultTrailLength, "illegal length for afterimage"});
    if (length <= kAfterImageFrames) return length;
    PlayerWarnf(player, "length for afterimage exceeds maximum of %i", kAfterImageFrames);
    return kAfterImageFrames;
}

AfterImageParams EvalAfterImage(const AfterImageBlock& block, Player& player) {
    // A factor that was not given counts as full, which differs from one that evaluates to 0.
    const auto alpha = [&](const std::optional<Expr>& factor) {
        return factor ? ExprEvalInt(player, *factor) : kAlphaFull;
    };
    return {
        .time = EvalChecked(player, block.time, {-1, 1, "illegal time for afterimage"}),
        .length = EvalTrailLength(player, block.length),
        .timeGap = EvalChecked(player, block.timeGap, {1, 1, "illegal timegap for afterimage"}),
        .frameGap = EvalChecked(player, block.frameGap,
                                {1, kDefaultFrameGap, "illegal framegap for afterimage"}),
        .palColor = ExprEvalInt(player, block.palColor),
        .palInvertAll = EvalFlag(player, block.palInvertAll),
        .palBright = EvalRgb(player, block.palBright),
        .palContrast = EvalRgb(player, block.palContrast),
        .palPostBright = EvalRgb(player, block.palPostBright),
        .palAdd = EvalRgb(player, block.palAdd),
        .palMul = {ExprEvalFloat(player, block.palMul[0]), ExprEvalFloat(player, block.palMul[1]),
                   ExprEvalFloat(player, block.palMul[2])},
        .trans = block.trans.kind.value_or(TransKind::None),
        .alphaSrc = alpha(block.trans.alphaSrc),
        .alphaDst = alpha(block.trans.alphaDst),
    };
}

}  // namespace

PalFXParams PalFXRead(ParamReader& in, const std::string& prefix) {
    PalFXParams params;
    params.time = in.Int(prefix + "time");
    params.mul = in.Color(prefix + "mul", kPalUnit);
    params.add = in.Color(prefix + "add", 0);
    const std::string sinAdd = prefix + "sinadd";
    // Three numbers are the colour and an optional fourth is the period: `10,20,30,60` has a
    // period of 60. With fewer than three the controller is refused.
    if (in.Has(sinAdd) && in.List(sinAdd, ExprWant::Int, params.sinAdd) < 3) in.FailAt(sinAdd);
    params.invertAll = in.Int(prefix + "invertall");
    params.color = in.Int(prefix + "color", kPalUnit);
    return params;
}

PalFX PalFXExec(const PalFXParams& params, Player& player) {
    PalFX fx;
    // The lowest value allowed is kPalFXForever; anything below it becomes 0.
    fx.duration = EvalChecked(player, params.time, {kPalFXForever, 0, "invalid PalFX time"});
    fx.color = ExprEvalInt(player, params.color);
    // Only a warning: the value is used unchanged, and so is a negative `mul` below.
    if (fx.color < 0 || fx.color > kPalUnit) PlayerWarn(player, "invalid PalFX color value");
    fx.add = EvalRgb(player, params.add);
    fx.mul = EvalRgb(player, params.mul);
    // The smallest of the three is tested, so there is one warning however many are negative.
    if (std::min({fx.mul.red, fx.mul.green, fx.mul.blue}) < 0) {
        PlayerWarn(player, "invalid PalFX mul value");
    }
    fx.sinAdd = EvalRgb(player, std::span(params.sinAdd).first<3>());
    fx.period = ExprEvalInt(player, params.sinAdd[3]);
    fx.invert = EvalFlag(player, params.invertAll);
    return fx;
}

EnvShakeParams EnvShakeRead(ParamReader& in, const std::string& prefix) {
    EnvShakeParams params;
    params.time = in.Int(prefix + "time");
    in.Float(prefix + "dir");
    params.ampl = in.Float(prefix + "ampl", -4.0F);
    params.freq = in.Float(prefix + "freq", 60.0F);
    // Kept optional, since the default phase depends on the frequency, which is known only when
    // the shake starts.
    params.phase = in.OptionalFloat(prefix + "phase");
    return params;
}

EnvShake EnvShakeExec(const EnvShakeParams& params, Player& player) {
    EnvShake shake;
    shake.time = ExprEvalInt(player, params.time);
    shake.ampl = ExprEvalFloat(player, params.ampl);
    const float freq = ExprEvalFloat(player, params.freq);
    if (freq < 0) PlayerWarn(player, "negative freq for EnvShake");
    // A negative frequency is used without its sign and 0 becomes kSlowestShake, so the result is
    // above 0 for any finite input.
    shake.freq = freq == 0 ? kSlowestShake : std::abs(freq);
    if (params.phase) {
        // A given phase is used at any frequency. Without one, a frequency of 90 or more starts at
        // 90, while the default of 60 keeps the phase that EnvShake starts with.
        shake.phase = ExprEvalFloat(player, *params.phase);
    } else if (shake.freq >= kQuarterTurn) {
        shake.phase = kQuarterTurn;
    }
    return shake;
}

TransParams TransRead(ParamReader& in, const std::string& prefix) {
    const auto name = in.Text(prefix + "trans");
    if (!name) return {};
    // Marks factors that GfxParseTrans has left alone, so a real factor of 0 is not mistaken for a
    // missing one.
    constexpr int kNoFactor = -1;
    int source = kNoFactor;
    int destination = kNoFactor;
    const TransKind kind = GfxParseTrans(*name, source, destination);
    // When the name itself fixes the factors, they become constants and the "alpha" key is not
    // read.
    if (source != kNoFactor) return {kind, source, destination};
    if (kind == TransKind::Invalid) return {kind};

    // Either factor may be missing; EvalAfterImage then uses the full one.
    const auto [alphaSrc, alphaDst] = in.OptionalList<2>(prefix + "alpha", ExprWant::Int);
    return {kind, alphaSrc, alphaDst};
}

AfterImageBlock AfterImageRead(ParamReader& in, const std::string& prefix) {
    AfterImageBlock block;
    // The defaults here stand in for absent keys only. Illegal values are replaced later, in
    // EvalAfterImage.
    block.time = in.Int(prefix + "time", 1);
    block.length = in.Int(prefix + "length", kDefaultTrailLength);
    block.palColor = in.Int(prefix + "palcolor", kPalUnit);
    block.palInvertAll = in.Int(prefix + "palinvertall");
    block.palBright = in.Ints(prefix + "palbright", {30, 30, 30});
    block.palContrast = in.Ints(prefix + "palcontrast", {120, 120, 220});
    block.palPostBright = in.Ints(prefix + "palpostbright", {0, 0, 0});
    block.palAdd = in.Ints(prefix + "paladd", {10, 10, 25});
    block.palMul = in.Floats(prefix + "palmul", {0.65F, 0.65F, 0.75F});
    block.timeGap = in.Int(prefix + "timegap", 1);
    block.frameGap = in.Int(prefix + "framegap", kDefaultFrameGap);
    block.trans = TransRead(in, prefix);
    return block;
}

void AfterImageExec(const AfterImageBlock& block, AfterImage*& trail, const Anim& anim,
                    Player& player) {
    // The trail is taken once and stays in the caller's pointer, so a later call restarts the same
    // one. If the pool has none to give, nothing is evaluated and no warnings appear.
    if (!trail) trail = AfterImagePoolTake();
    if (trail) AfterImageStart(*trail, EvalAfterImage(block, player), anim);
}

std::optional<PosType> PosTypeRead(ParamReader& in) {
    const auto word = in.Text("postype");
    // Has to come before the choice by letter, which would take "p2" for P1.
    if (word && StrStartsWithNoCase(*word, "p2")) return PosType::P2;
    return in.Choose(word, kPosTypes, "Illegal postype: %s");
}
