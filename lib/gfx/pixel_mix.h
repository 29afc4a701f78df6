// The ways in which a colour meets a page pixel. Each works on one pixel, held in an int, and
// equally on eight at once, held in the lanes of a vector.
#pragma once

#include <cstdint>

using EightPixels = int16_t __attribute__((vector_size(16)));

// Calls `mix` with the page's and the colour's value of each channel, and the channel's maximum.
template <class Pixels, class Mix>
inline Pixels MixChannels(Pixels page, Pixels color, Mix mix) {
    const auto channel = [&](int shift, int16_t most) {
        return mix(page >> shift & most, color >> shift & most, Pixels{} + most) << shift;
    };
    return channel(11, 31) | channel(5, 63) | channel(0, 31);
}

template <class Pixels>
inline Pixels Lesser(Pixels a, Pixels b) {
    return a < b ? a : b;
}

struct ReplaceMix {
    auto operator()(auto /*page*/, auto color) const { return color; }
};

struct InvertMix {
    auto operator()(auto page, auto /*color*/) const { return ~page; }
};

struct AddMix {
    auto operator()(auto page, auto color) const {
        return MixChannels(page, color, [](auto under, auto over, auto most) {
            return Lesser(under + over, most);
        });
    }
};

struct SubMix {
    auto operator()(auto page, auto color) const {
        return MixChannels(page, color, [](auto under, auto over, auto /*most*/) {
            return under - Lesser(under, over);
        });
    }
};

// Both factors are in 0..256, and each product drops its remainder.
struct AlphaMix {
    int16_t source;
    int16_t destination;

    auto operator()(auto page, auto color) const {
        return MixChannels(page, color, [*this](auto under, auto over, auto most) {
            return Lesser((under * destination >> 8) + (over * source >> 8), most);
        });
    }
};
