// Images with an axis, and the sets that hold them together with their palettes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "lib/base/array.h"
#include "lib/base/lifetime.h"
#include "lib/base/numeric.h"
#include "lib/gfx/palette.h"

struct Sprite {
    int width = 0;
    int height = 0;
    int xAxis = 0;  // from the top left corner; drawing at a position puts the axis there
    int yAxis = 0;
    int bits = 8;  // 8: palette indices, 0 being transparent; 24: red, green, blue, never drawn
    int palIndex = kNoSlot;
    std::shared_ptr<const std::vector<uint8_t>> pixels;  // rows without gaps, the top one first

    const uint8_t* Row(int y) const { return pixels->data() + ptrdiff_t{y} * width * (bits / 8); }
};

// Sprites and palettes are named by their index, which is the order they were added in. Of two
// under one key, a search finds the first.
//
// A copy is a clone: it shares the sprites, keeps them alive, and has palettes of its own.
// Assigning a clone of the same source again allocates nothing and leaves the palettes at their
// addresses.
struct SpriteSet {
    std::shared_ptr<Array<Sprite>> sprites = std::make_shared<Array<Sprite>>();
    Array<Palette> palettes;
    const Palette* overridePal = nullptr;  // when set, every sprite is drawn with it
    Lifetime lifetime;
};

// Each returns the new index, and may move the records added before.
int SprSetAddSprite(SpriteSet& set, Sprite sprite, GroupItem key);
int SprSetAddPal(SpriteSet& set, const Palette& palette, GroupItem key);

inline int SprCount(const SpriteSet& set) { return set.sprites->Used(); }
inline int SprPalCount(const SpriteSet& set) { return set.palettes.Used(); }

// kNoSlot when the set lacks the key.
int SprFindIndex(const SpriteSet& set, GroupItem key);
int SprPalFindIndex(const SpriteSet& set, GroupItem key);
const Sprite* SprGetByKey(const SpriteSet& set, GroupItem key);

// An index that the set does not hold fails an assertion.
const Sprite& SprGet(const SpriteSet& set, int index);
const Palette& SprPalGet(const SpriteSet& set, int index);
Palette& SprPalGet(SpriteSet& set, int index);

// The up-to-date colours of one of the set's palettes.
const ColorTable& SprPalGetRefreshed(const SpriteSet& set, int index);
