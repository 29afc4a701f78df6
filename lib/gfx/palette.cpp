#include "lib/gfx/palette.h"

#include <algorithm>
#include <span>

namespace {

constexpr int kChannelMax = 255;

struct PalGlobalEffect {
    PalEffect current;
    PalEffect previous;  // of the frame presented last
    int generation = 0;  // palettes built in another generation are stale
} global;

int Scaled(int value, int factor) { return value * factor >> 8; }
int ClampChannel(int value) { return std::clamp(value, 0, kChannelMax); }

RgbTerms Sum(RgbTerms a, RgbTerms b) { return {a.red + b.red, a.green + b.green, a.blue + b.blue}; }

RgbTerms Product(RgbTerms a, RgbTerms b) {
    return {Scaled(a.red, b.red), Scaled(a.green, b.green), Scaled(a.blue, b.blue)};
}

RgbTerms TowardGrey(PalColor color, int amount) {
    if (amount >= kPalUnit) return {color.red, color.green, color.blue};
    const int grey = (5 * color.red + 7 * color.green + 4 * color.blue) >> 4;
    const auto mix = [&](int channel) {
        return (amount * channel + (kPalUnit - amount) * grey) >> 8;
    };
    return {mix(color.red), mix(color.green), mix(color.blue)};
}

Rgb565 Transform(PalColor color, const PalEffect& effect) {
    RgbTerms value = TowardGrey(color, effect.color);
    if (effect.invert) {
        value = {value.red ^ kChannelMax, value.green ^ kChannelMax, value.blue ^ kChannelMax};
    }
    value = Sum(value, effect.add);
    if (effect.mul != kPalUnitMul || effect.color != kPalUnit) value = Product(value, effect.mul);
    return Rgb565FromBytes(ClampChannel(value.red), ClampChannel(value.green),
                           ClampChannel(value.blue));
}

PalEffect Combine(const PalEffect& a, const PalEffect& b) {
    return {.color = Scaled(a.color, b.color),
            .invert = a.invert || b.invert,
            .add = Sum(a.add, b.add),
            .mul = Product(a.mul, b.mul)};
}

std::span<PalColor> VisibleColors(PalColors& colors) { return std::span(colors).subspan(1); }

template <class Edit>
void EditChannels(PalColors& colors, RgbTerms terms, Edit edit) {
    for (PalColor& color : VisibleColors(colors)) {
        color = {static_cast<uint8_t>(edit(color.red, terms.red)),
                 static_cast<uint8_t>(edit(color.green, terms.green)),
                 static_cast<uint8_t>(edit(color.blue, terms.blue))};
    }
}

}  // namespace

const ColorTable& PalRefresh(const Palette& palette) {
    Palette::Cache& cache = palette.cache;
    if (cache.valid && cache.generation == global.generation && cache.applied == palette.effect) {
        return cache.table;
    }
    const PalEffect effect = Combine(palette.effect, global.current);
    for (int i = 0; i < kPaletteSize; ++i) cache.table[i] = Transform(palette.colors[i], effect);
    cache.valid = true;
    cache.applied = palette.effect;
    cache.generation = global.generation;
    return cache.table;
}

void PalSetSource(Palette& palette, const PalColors& colors) {
    if (palette.colors == colors) return;
    palette.colors = colors;
    PalMarkChanged(palette);
}

void PalApplyAdd(Palette& palette, RgbTerms add) {
    palette.effect.add = Sum(palette.effect.add, add);
}

void PalApplyMul(Palette& palette, RgbTerms mul) {
    if (mul != kPalUnitMul) palette.effect.mul = Product(palette.effect.mul, mul);
}

void PalApplyInvert(Palette& palette, bool invert) {
    if (invert) palette.effect.invert = !palette.effect.invert;
}

void PalApplyColor(Palette& palette, int amount) {
    if (amount != kPalUnit) palette.effect.color = Scaled(palette.effect.color, amount);
}

void PalGreyRange(PalColors& colors, int amount) {
    if (amount < 0) return;
    for (PalColor& color : VisibleColors(colors)) {
        const RgbTerms mixed = TowardGrey(color, amount);
        color = {static_cast<uint8_t>(mixed.red), static_cast<uint8_t>(mixed.green),
                 static_cast<uint8_t>(mixed.blue)};
    }
}

void PalInvertRange(PalColors& colors) {
    EditChannels(colors, {}, [](int channel, int) { return kChannelMax - channel; });
}

void PalAddRange(PalColors& colors, RgbTerms add) {
    EditChannels(colors, add, [](int channel, int term) { return ClampChannel(channel + term); });
}

void PalMulRange(PalColors& colors, RgbTerms mul) {
    EditChannels(colors, mul, [](int channel, int factor) {
        return std::min(Scaled(channel, factor), kChannelMax);
    });
}

void PalGlobalReset() { global.current = {}; }
void PalGlobalSetAdd(RgbTerms add) { global.current.add = add; }
void PalGlobalSetMul(RgbTerms mul) { global.current.mul = mul; }
void PalGlobalSetInvert(bool invert) { global.current.invert = invert; }
void PalGlobalSetColor(int amount) { global.current.color = amount; }

void PalGlobalCommit() {
    if (global.current != global.previous) ++global.generation;
}

void PalGlobalSave() { global.previous = global.current; }

Rgb565 PalGlobalMapColor(Rgb565 color) {
    if (global.current == PalEffect{}) return color;
    return Transform(Rgb565ToBytes(color), global.current);
}

std::optional<PalColors> PalReadActFile(std::string_view path) {
    auto stream = StreamOpenFile(path);
    return stream ? PalReadActStream(*stream) : std::nullopt;
}

std::optional<PalColors> PalReadActStream(Stream& stream) {
    PalColors colors;
    for (int i = kPaletteSize - 1; i >= 0; --i) {
        uint8_t triple[3];
        if (StreamRead(stream, triple, sizeof triple) < sizeof triple) return std::nullopt;
        colors[i] = {triple[0], triple[1], triple[2]};
    }
    return colors;
}
