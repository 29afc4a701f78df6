// Decodes run-length encoded PCX pictures of 8 or 24 bits.
#pragma once

#include <optional>

#include "lib/base/stream.h"
#include "lib/gfx/sprite.h"

struct PcxPicture {
    Sprite sprite;  // without axis or palette
    std::optional<PalColors> colors;
    int64_t bytesRead = 0;  // up to the palette, if there is one
};

// Leaves the stream where it was. An 8-bit picture has colours when they are wanted: those after
// its rows, or failing that the sixteen in its header.
std::optional<PcxPicture> PcxDecode(Stream& stream, bool wantColors);
