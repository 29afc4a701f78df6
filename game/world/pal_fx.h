// A colour effect that lasts a number of ticks, on some palette groups or on the whole screen.
#pragma once

#include "game/world/pal_group_mask.h"
#include "lib/gfx/palette.h"

constexpr int kPalFXForever = -1;

struct PalFX {
    int elapsed = 0;
    int duration = 0;  // 0 is inactive
    int color = kPalUnit;
    RgbTerms add;
    RgbTerms mul = kPalUnitMul;
    RgbTerms sinAdd;  // amplitudes of a wave on top of `add`
    bool invert = false;
    int period = 0;             // of the wave, in ticks; 0 for none
    bool resetPending = false;  // the next update first undoes what the effect did
};

// Ends the effect.
inline void PalFXInit(PalFX& fx) { fx = {.resetPending = true}; }

// Once per frame, after PalRegResetAll. Without `advance` the effect shows but does not age.
void PalFXUpdate(PalFX& fx, const PalGroupMask& mask, bool advance);
void PalFXUpdateGlobal(PalFX& fx);
