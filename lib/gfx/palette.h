// Palettes turn a sprite's indices into page colours. On the way they apply their own colour effect
// and the global one, which also reaches every primitive.
#pragma once

#include <optional>
#include <string_view>

#include "lib/base/stream.h"
#include "lib/gfx/color.h"

// One number for each channel.
struct RgbTerms {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend constexpr bool operator==(RgbTerms, RgbTerms) = default;
};

// Colour amounts and multipliers count in 256ths.
constexpr int kPalUnit = 256;
constexpr RgbTerms kPalUnitMul{kPalUnit, kPalUnit, kPalUnit};

// Applied in the order of the fields. The default changes nothing.
struct PalEffect {
    int color = kPalUnit;  // 0 is grey
    bool invert = false;
    RgbTerms add;
    RgbTerms mul = kPalUnitMul;

    friend constexpr bool operator==(const PalEffect&, const PalEffect&) = default;
};

struct Palette {
    Palette() = default;
    explicit Palette(const PalColors& source) : colors(source) {}

    PalColors colors{};  // after editing these in place, call PalMarkChanged
    PalEffect effect;

    // What PalRefresh built last, and from what.
    struct Cache {
        bool valid = false;
        PalEffect applied;
        int generation = 0;
        ColorTable table{};
    };
    mutable Cache cache;
};

// The colours to draw with, rebuilt only when something they depend on changed. Main thread only.
const ColorTable& PalRefresh(const Palette& palette);

inline void PalMarkChanged(Palette& palette) { palette.cache.valid = false; }
void PalSetSource(Palette& palette, const PalColors& colors);

// Effects accumulate until the next reset. Inverting twice cancels.
inline void PalResetEffect(Palette& palette) { palette.effect = {}; }
void PalApplyAdd(Palette& palette, RgbTerms add);
void PalApplyMul(Palette& palette, RgbTerms mul);
void PalApplyInvert(Palette& palette, bool invert);
void PalApplyColor(Palette& palette, int amount);

// These edit source colours in place. Entry 0, the transparent one, is left alone.
void PalGreyRange(PalColors& colors, int amount);
void PalInvertRange(PalColors& colors);
void PalAddRange(PalColors& colors, RgbTerms add);
void PalMulRange(PalColors& colors, RgbTerms mul);

// The global effect. It needs no start-up, and belongs to the main thread.
void PalGlobalReset();
void PalGlobalSetAdd(RgbTerms add);
void PalGlobalSetMul(RgbTerms mul);
inline void PalGlobalSetBrightness(int level) { PalGlobalSetMul({level, level, level}); }
void PalGlobalSetInvert(bool invert);
void PalGlobalSetColor(int amount);

// Commit before drawing a frame, so that palettes notice a change; save after presenting one.
void PalGlobalCommit();
void PalGlobalSave();

Rgb565 PalGlobalMapColor(Rgb565 color);

// A palette file holds 256 triples, the last colour first. Neither sets an error text.
std::optional<PalColors> PalReadActFile(std::string_view path);
std::optional<PalColors> PalReadActStream(Stream& stream);
