// Collision boxes: reading a block of them, and the one question the fight asks of them.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "lib/base/numeric.h"

struct TxtDef;

// Relative to the owner's axis, y growing downward. The edges belong to the box.
struct ClsnBox {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    friend bool operator==(const ClsnBox&, const ClsnBox&) = default;
};

using ClsnList = std::vector<ClsnBox>;
using ClsnBoxes = std::span<const ClsnBox>;

constexpr size_t kClsnKeywordLength = std::string_view("Clsn1").size();

// Reads the box lines that follow a header such as "Clsn2Default: 3"; null when any is malformed.
std::shared_ptr<const ClsnList> ClsnListParse(std::string_view header, TxtDef& def, Vec2f scale);

// `offset` is the position of b's owner less that of a's. An owner facing left is mirrored.
bool ClsnOverlap(ClsnBoxes a, ClsnBoxes b, Vec2i offset, bool mirrorA, bool mirrorB);
