// The pixel half of a blitter. A painter takes a row of palette indices to a row of the page; where
// those indices come from is the business of the geometry.
#pragma once

#include <algorithm>
#include <bit>
#include <cstring>

#include "lib/gfx/blend.h"
#include "lib/gfx/pixel_mix.h"

constexpr int kLanes = 8;

struct PaletteInk {
    const Rgb565* colors;

    int One(uint8_t index) const { return colors[index]; }
    EightPixels Eight(const uint8_t* indices) const {
        const auto lane = [&](int i) { return static_cast<int16_t>(colors[indices[i]]); };
        return EightPixels{lane(0), lane(1), lane(2), lane(3), lane(4), lane(5), lane(6), lane(7)};
    }
};

struct FlatInk {
    Rgb565 color;

    int One(uint8_t /*index*/) const { return color; }
    EightPixels Eight(const uint8_t* /*indices*/) const {
        return EightPixels{} + static_cast<int16_t>(color);
    }
};

struct OpaquePainter {
    PaletteInk ink;

    void operator()(Rgb565* out, const uint8_t* indices, ptrdiff_t count) const {
        const PaletteInk local = ink;
        ptrdiff_t i = 0;
        for (; i + kLanes <= count; i += kLanes) {
            const EightPixels colors = local.Eight(indices + i);
            std::memcpy(out + i, &colors, sizeof colors);
        }
        for (; i < count; ++i) out[i] = static_cast<Rgb565>(local.One(indices[i]));
    }
};

// Leaves the page alone under index 0.
template <class Ink, class Mix>
struct MaskedPainter {
    Ink ink;
    Mix mix;

    void operator()(Rgb565* out, const uint8_t* indices, ptrdiff_t count) const {
        ptrdiff_t i = 0;
        for (; i + kLanes <= count; i += kLanes) PaintEight(out + i, indices + i);
        for (; i < count; ++i) {
            if (indices[i]) out[i] = static_cast<Rgb565>(mix(int{out[i]}, ink.One(indices[i])));
        }
    }

    void PaintEight(Rgb565* out, const uint8_t* indices) const {
        using EightIndices = uint8_t __attribute__((vector_size(kLanes)));
        EightIndices group;
        std::memcpy(&group, indices, sizeof group);
        if (std::bit_cast<uint64_t>(group) == 0) return;

        EightPixels page;
        std::memcpy(&page, out, sizeof page);
        const EightPixels transparent = __builtin_convertvector(group, EightPixels) == 0;
        const EightPixels result = transparent ? page : mix(page, ink.Eight(indices));
        std::memcpy(out, &result, sizeof result);
    }
};

// Calls `blit` with the painter of that blend, unless the blend changes nothing.
template <class Blit>
void WithPainter(const Blend& blend, const ColorTable& colors, Blit blit) {
    const PaletteInk palette{colors.data()};
    const FlatInk flat{blend.color};
    const auto masked = [&]<class Ink, class Mix>(Ink ink, Mix mix) {
        blit(MaskedPainter<Ink, Mix>{ink, mix});
    };
    switch (blend.kind) {
        case Blend::Kind::Opaque: return blit(OpaquePainter{palette});
        case Blend::Kind::Masked: return masked(palette, ReplaceMix{});
        case Blend::Kind::Add: return masked(palette, AddMix{});
        case Blend::Kind::Sub: return masked(palette, SubMix{});
        case Blend::Kind::Shadow: return masked(flat, SubMix{});
        case Blend::Kind::Silhouette: return masked(flat, ReplaceMix{});
        case Blend::Kind::AddAlpha: break;
    }
    const AlphaMix alpha{static_cast<int16_t>(std::clamp(blend.alphaSrc, 0, kAlphaFull)),
                         static_cast<int16_t>(std::clamp(blend.alphaDst, 0, kAlphaFull))};
    if (alpha.source != 0 || alpha.destination != kAlphaFull) masked(palette, alpha);
}
