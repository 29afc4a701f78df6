// The keys of a hit definition, which HitDef, ReversalDef and Projectile share.
#pragma once

#include <vector>

#include "game/script/controllers/effect_params.h"
#include "game/world/hit_def_run.h"

// One number of a hit definition.
struct HitValue {
    Expr expr;
    bool given = false;  // otherwise it is a default
};

struct HitDefParams {
    HitDefRun fixed;                // what takes no evaluating: attributes, flags and letters
    std::vector<HitValue> values;   // one for each row of the table of keys
    bool standsWhenLifted = false;  // there is no "forcestand", so the ground velocity decides
    PalFXParams palFX;
    EnvShakeParams envShake, fallEnvShake;
};

HitDefParams HitDefRead(ParamReader& in);

// A new attack by the player: active, with a serial of its own and its damage scaled. `guardDist`
// stands in for a "guard.dist" of -1.
HitDefRun HitDefActivate(const HitDefParams& params, Player& player, int guardDist);
