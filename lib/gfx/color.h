// The 16-bit colour that everything is drawn in: red in bits 15-11, green in 10-5, blue in 4-0.
#pragma once

#include <array>
#include <cstdint>

using Rgb565 = uint16_t;

constexpr Rgb565 kBlack = 0x0000;
constexpr Rgb565 kWhite = 0xFFFF;

// Red and blue in 0..31, green in 0..63.
constexpr Rgb565 Rgb565FromUnits(int red, int green, int blue) {
    return static_cast<Rgb565>(red << 11 | green << 5 | blue);
}

// Each channel in 0..255.
constexpr Rgb565 Rgb565FromBytes(int red, int green, int blue) {
    return Rgb565FromUnits(red >> 3, green >> 2, blue >> 3);
}

// A colour as files hold it.
struct PalColor {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;

    friend constexpr bool operator==(PalColor, PalColor) = default;
};

// The low bits of each channel are 0.
constexpr PalColor Rgb565ToBytes(Rgb565 color) {
    return {static_cast<uint8_t>(color >> 8 & 0xF8), static_cast<uint8_t>(color >> 3 & 0xFC),
            static_cast<uint8_t>(color << 3 & 0xF8)};
}

constexpr int kPaletteSize = 256;
using PalColors = std::array<PalColor, kPaletteSize>;
using ColorTable = std::array<Rgb565, kPaletteSize>;
