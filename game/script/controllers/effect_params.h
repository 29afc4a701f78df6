// Groups of keys that several controllers share. A hit definition or a projectile puts a prefix
// before each key, as in "palfx.time".
#pragma once

#include <optional>
#include <string>

#include "game/script/controllers/param_reader.h"
#include "game/world/after_image.h"
#include "game/world/hit_def_run.h"
#include "game/world/pal_fx.h"

struct PalFXParams {
    Expr time, color, invertAll;
    ExprTriple add, mul;
    std::array<Expr, 4> sinAdd;  // red, green, blue, period
};

PalFXParams PalFXRead(ParamReader& in, const std::string& prefix = {});
PalFX PalFXExec(const PalFXParams& params, Player& player);

struct EnvShakeParams {
    Expr time, ampl, freq;
    std::optional<Expr> phase;
};

EnvShakeParams EnvShakeRead(ParamReader& in, const std::string& prefix = {});
EnvShake EnvShakeExec(const EnvShakeParams& params, Player& player);

// "trans" and "alpha" as afterimages and explods take them: an unknown name is no error, and the
// factors count only after a name that does not bring its own.
struct TransParams {
    std::optional<TransKind> kind;
    std::optional<Expr> alphaSrc, alphaDst;
};

TransParams TransRead(ParamReader& in, const std::string& prefix = {});

struct AfterImageBlock {
    Expr time, length, timeGap, frameGap;
    Expr palColor, palInvertAll;
    ExprTriple palBright, palContrast, palPostBright, palAdd, palMul;
    TransParams trans;
};

AfterImageBlock AfterImageRead(ParamReader& in, const std::string& prefix = {});

// Starts `trail` afresh behind the animation. A null one is first taken from the pool, if there is
// a record to take.
void AfterImageExec(const AfterImageBlock& block, AfterImage*& trail, const Anim& anim,
                    Player& player);

// Nothing when the key is absent.
std::optional<PosType> PosTypeRead(ParamReader& in);
