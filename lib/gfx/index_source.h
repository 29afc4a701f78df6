// Walks through a sprite along a row of the page, and yields the palette indices it meets from left
// to right, one or eight at a time.
#pragma once

#include <bit>
#include <cstring>
#include <utility>

#include "lib/gfx/blit_geometry.h"

constexpr int kLanes = 8;

// Eight palette indices, twice: apart for looking up colours, together for testing all at once.
struct EightIndices {
    size_t each[kLanes];
    uint64_t packed;  // the leftmost in the lowest byte
};
static_assert(std::endian::native == std::endian::little);

template <class IndexAt>
inline EightIndices GatherEight(IndexAt indexAt) {
    EightIndices indices{};
    for (int i = 0; i < kLanes; ++i) {
        indices.each[i] = indexAt(i);
        indices.packed |= uint64_t{indices.each[i]} << 8 * i;
    }
    return indices;
}

// The direction is 1, or -1 for a mirrored sprite.
template <int direction>
struct UnscaledSource {
    const uint8_t* row;
    ptrdiff_t at;

    uint8_t TakeOne() { return row[std::exchange(at, at + direction)]; }
    EightIndices TakeEight() {
        const uint8_t* first = row + std::exchange(at, at + direction * kLanes);
        EightIndices indices = GatherEight([&](int i) { return first[direction * i]; });
        std::memcpy(&indices.packed, direction > 0 ? first : first - (kLanes - 1), kLanes);
        if (direction < 0) indices.packed = __builtin_bswap64(indices.packed);
        return indices;
    }
};

struct StretchedSource {
    const uint8_t* row;
    const uint16_t* columns;  // the sprite column of each page column

    uint8_t TakeOne() { return row[*columns++]; }
    EightIndices TakeEight() {
        return GatherEight([&](int) { return TakeOne(); });
    }
};

// Inside a sprite each coordinate fits in 32 bits, so one word holds both: y above x.
class RotatedSource {
public:
    RotatedSource(const uint8_t* pixels, int width, const RotatedSprite::Span& span)
        : pixels_(pixels),
          toOffset_(Pack({width, 1})),
          at_(Pack(span.source)),
          step_(Pack(span.step)) {}

    uint8_t TakeOne() {
        const uint64_t whole =
            std::exchange(at_, at_ + step_) >> kFixedBits & Pack({0xFFFF, 0xFFFF});
        return pixels_[whole * toOffset_ >> 32];  // the upper half is y * width + x
    }
    EightIndices TakeEight() {
        return GatherEight([&](int) { return TakeOne(); });
    }

private:
    static constexpr uint64_t Pack(Vec2<Fixed> value) { return (value.y << 32) + value.x; }

    const uint8_t* pixels_;
    uint64_t toOffset_;
    uint64_t at_;
    uint64_t step_;
};
