// How a sprite is mirrored, and how its pixels meet those of the page.
#pragma once

#include <string_view>

#include "lib/gfx/color.h"

enum class FlipFlags { None = 0, H = 1, V = 2, HV = 3 };

constexpr FlipFlags SprMakeFlip(bool horizontal, bool vertical) {
    return static_cast<FlipFlags>((horizontal ? 1 : 0) | (vertical ? 2 : 0));
}
constexpr FlipFlags SprCombineFlip(FlipFlags a, FlipFlags b) {
    return static_cast<FlipFlags>(static_cast<int>(a) ^ static_cast<int>(b));
}
constexpr int SprFlipSignX(FlipFlags flip) { return static_cast<int>(flip) & 1 ? -1 : 1; }
constexpr int SprFlipSignY(FlipFlags flip) { return static_cast<int>(flip) & 2 ? -1 : 1; }

// The transparency that content asks for.
enum class TransKind { Invalid = -2, Default = -1, None = 0, Add = 1, Sub = 2, AddAlpha = 3 };

// Alpha factors count in 256ths.
constexpr int kAlphaFull = 256;

// Only "add1" changes the two factors.
TransKind GfxParseTrans(std::string_view name, int& alphaSrc, int& alphaDst);

// All kinds but Opaque leave the page alone where the sprite has index 0.
struct Blend {
    enum class Kind { Masked, Opaque, Add, Sub, AddAlpha, Shadow, Silhouette };

    Kind kind = Kind::Masked;
    int alphaSrc = kAlphaFull;  // both are clamped to 0..256 when drawing
    int alphaDst = 0;
    Rgb565 color = kBlack;  // used as it is, without the global palette effect

    static constexpr Blend Masked() { return {}; }
    static constexpr Blend Opaque() { return {Kind::Opaque}; }
    static constexpr Blend Add() { return {Kind::Add}; }
    static constexpr Blend Sub() { return {Kind::Sub}; }
    static constexpr Blend AddAlpha(int source, int destination) {
        return {Kind::AddAlpha, source, destination};
    }

    // The sprite is only a shape, under which the colour is subtracted or written.
    static constexpr Blend Shadow(Rgb565 shade) { return {.kind = Kind::Shadow, .color = shade}; }
    static constexpr Blend Silhouette(Rgb565 ink) {
        return {.kind = Kind::Silhouette, .color = ink};
    }

    // A value that is no transparency gives a blend that draws nothing.
    static constexpr Blend FromTrans(TransKind trans, int source, int destination) {
        switch (trans) {
            case TransKind::Default:
            case TransKind::None: return Masked();
            case TransKind::Add: return Add();
            case TransKind::Sub: return Sub();
            case TransKind::AddAlpha: return AddAlpha(source, destination);
            default: return AddAlpha(0, kAlphaFull);
        }
    }
};
