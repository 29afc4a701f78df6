/*
 * Runs timed colour effects, one step per update. Step turns an effect's state into the terms for
 * this frame, and the two update functions send those either to the registered palettes that meet
 * a mask or to the global palette state.
 */
#include "game/world/pal_fx.h"

#include <optional>
#include <utility>

#include "game/world/game_vars.h"
#include "game/world/palette_registry.h"
#include "lib/base/numeric.h"

namespace {

// What to apply in this frame, if anything.
std::optional<PalEffect> Step(PalFX& fx, bool advance) {
    if (fx.duration == 0 || game->paused) return std::nullopt;
    // With a duration of 3, elapsed values 0, 1 and 2 show; the next update ends the effect, and
    // the undo waits for the update after that.
    if (fx.duration != kPalFXForever && fx.elapsed >= fx.duration) {
        PalFXInit(fx);
        return std::nullopt;
    }
    const double wave = WaveAt(fx.elapsed, fx.period);
    const RgbTerms add{FloatToInt(fx.sinAdd.red * wave + fx.add.red),
                       FloatToInt(fx.sinAdd.green * wave + fx.add.green),
                       FloatToInt(fx.sinAdd.blue * wave + fx.add.blue)};
    // Ages only after the wave is taken, so the first frame shows tick 0.
    if (advance && game->slowPause == 0) ++fx.elapsed;
    return PalEffect{fx.color, fx.invert, add, fx.mul};
}

}  // namespace

void PalFXUpdate(PalFX& fx, const PalGroupMask& mask, bool advance) {
    if (std::exchange(fx.resetPending, false)) PalRegReset(mask);
    if (const auto effect = Step(fx, advance)) PalRegApply(mask, *effect);
}

void PalFXUpdateGlobal(PalFX& fx) {
    if (std::exchange(fx.resetPending, false)) PalGlobalReset();
    const auto effect = Step(fx, true);
    if (!effect) return;
    PalGlobalSetAdd(effect->add);
    PalGlobalSetMul(effect->mul);
    PalGlobalSetInvert(effect->invert);
    PalGlobalSetColor(effect->color);
}
