// A trail of earlier pictures of a player or a projectile.
#pragma once

#include <array>
#include <vector>

#include "lib/anim/anim.h"
#include "lib/gfx/palette.h"

constexpr int kAfterImageFrames = 60;

struct AfterImageParams {
    int time = 0;  // -1 for ever
    int length = 0;
    int timeGap = 0;
    int frameGap = 0;
    int palColor = 0;
    bool palInvertAll = false;
    RgbTerms palBright, palContrast, palPostBright, palAdd;
    std::array<float, 3> palMul{};
    TransKind trans = TransKind::None;
    int alphaSrc = 0, alphaDst = 0;
};

struct AfterImageFrame {
    int sprite = -1;     // -1 is a blank
    float x = 0, y = 0;  // on the stage
    float xscale = 0, yscale = 0;
    float angle = 0;
    FlipFlags flip = FlipFlags::None;
    int layer = 0;
    Palette palette;
};

// The first `params.length` frames are a ring, filled from `oldest` up to `writePos`.
struct AfterImage {
    std::vector<AfterImageFrame> frames = std::vector<AfterImageFrame>(kAfterImageFrames);
    const Anim* owner = nullptr;  // null while the record is free
    int oldest = 0;
    int writePos = 0;
    int ticks = 0;
    AfterImageParams params;
};
