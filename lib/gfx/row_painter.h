// The pixel half of a blitter. A painter takes a row of palette indices to a row of the page; where
// those indices come from is the business of the geometry.
#pragma once

#include <algorithm>
#include <bit>
#include <cstring>

#include "lib/gfx/blend.h"
#include "lib/gfx/index_source.h"
#include "lib/gfx/pixel_mix.h"

// Part of a page row, and of the rows below it that show the same indices.
struct PageStrip {
    Rgb565* start;
    ptrdiff_t width;
    int height = 1;
    ptrdiff_t pitch = 0;
};

struct PaletteInk {
    const Rgb565* colors;

    int One(uint8_t index) const { return colors[index]; }
    EightPixels Eight(const EightIndices& indices) const {
        EightPixels lanes{};
        for (int i = 0; i < kLanes; ++i) lanes[i] = static_cast<int16_t>(colors[indices.each[i]]);
        return lanes;
    }
};

struct FlatInk {
    Rgb565 color;

    int One(uint8_t /*index*/) const { return color; }
    EightPixels Eight(const EightIndices& /*indices*/) const {
        return EightPixels{} + static_cast<int16_t>(color);
    }
};

inline EightPixels TransparentLanes(const EightIndices& indices) {
    using Words = uint64_t __attribute__((vector_size(16)));
    using Bytes = int8_t __attribute__((vector_size(16)));
    const Bytes zero = std::bit_cast<Bytes>(Words{indices.packed, 0}) == 0;
    return std::bit_cast<EightPixels>(
        __builtin_shufflevector(zero, zero, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7));
}

// A masked painter leaves the page alone under index 0.
template <class Ink, class Mix, bool masked = true>
struct Painter {
    Ink ink;
    Mix mix;

    // The source yields the indices from left to right, by TakeEight and TakeOne.
    template <class Source>
    [[gnu::always_inline]] void operator()(PageStrip strip, Source source) const {
        Rgb565* const end = strip.start + strip.width;
#pragma GCC unroll 4
        for (size_t groups = strip.width / kLanes; groups > 0; --groups, strip.start += kLanes) {
            const EightIndices indices = source.TakeEight();
            if (!masked || indices.packed != 0) PaintEight(strip, indices);
        }
        for (; strip.start < end; ++strip.start) {
            const uint8_t index = source.TakeOne();
            if (!masked || index != 0) PaintOne(strip, index);
        }
    }

    void PaintEight(PageStrip strip, const EightIndices& indices) const {
        const EightPixels colors = ink.Eight(indices);
        const EightPixels keep = masked ? TransparentLanes(indices) : EightPixels{};
        for (ptrdiff_t row = 0; row < strip.height; ++row) {
            EightPixels page;
            std::memcpy(&page, strip.start + row * strip.pitch, sizeof page);
            page = (page & keep) | (mix(page, colors) & ~keep);
            std::memcpy(strip.start + row * strip.pitch, &page, sizeof page);
        }
    }

    void PaintOne(PageStrip strip, uint8_t index) const {
        for (ptrdiff_t row = 0; row < strip.height; ++row) {
            Rgb565& page = strip.start[row * strip.pitch];
            page = static_cast<Rgb565>(mix(int{page}, ink.One(index)));
        }
    }
};

// Calls `blit` with the painter of that blend, unless the blend changes nothing.
template <class Blit>
void WithPainter(const Blend& blend, const ColorTable& colors, Blit blit) {
    const PaletteInk palette{colors.data()};
    const FlatInk flat{blend.color};
    const auto masked = [&]<class Ink, class Mix>(Ink ink, Mix mix) {
        blit(Painter<Ink, Mix>{ink, mix});
    };
    switch (blend.kind) {
        case Blend::Kind::Opaque: return blit(Painter<PaletteInk, ReplaceMix, false>{palette});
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
