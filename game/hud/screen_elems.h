// Reading screen elements, and showing them as system explods. Positions are those of the 320x240
// screen. An element whose action, sprite or font is missing does not appear.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "game/world/screen_elem.h"
#include "lib/base/numeric.h"

struct AnimSet;
struct Font;
struct SpriteSet;
struct TxtDef;

// Reads the keys "<prefix>.spr", "<prefix>.offset" and so on from the selected group. What the
// group does not give keeps the value it has.
void ScreenElemRead(TxtDef& def, ScreenElem& elem, std::string_view prefix);

// What the numbers in an element refer to.
struct ScreenElemSets {
    SpriteSet* sprites = nullptr;
    const AnimSet* anims = nullptr;
    std::span<const std::shared_ptr<Font>> fonts;
};

// Null for an empty slot, and for a number that is no slot.
const Font* FontInSlot(std::span<const std::shared_ptr<Font>> fonts, int slot);

// The element lives on for its display time, and is drawn with the rest of the pool. The system's
// files must be loaded for the System forms.
void ScreenElemSpawnFight(const ScreenElem& elem, Vec2i position);
void ScreenElemSpawnSystem(const ScreenElem& elem, Vec2i position);

constexpr int kAnyElemLayer = -1;

// Draws the element now if it is on that layer. To be called in every frame, skipped ones included:
// an animation plays on from one call to the next.
void ScreenElemShowIn(const ScreenElem& elem, const ScreenElemSets& sets, Vec2i position,
                      int layer);
void ScreenElemShowFight(const ScreenElem& elem, Vec2i position, int layer);
void ScreenElemShowSystem(const ScreenElem& elem, Vec2i position, int layer);

// For the elements that show a value: a text element prints `text` in place of its own.
void ScreenElemSpawnFightText(const ScreenElem& elem, std::string_view text, Vec2i position);
void ScreenElemShowFightText(const ScreenElem& elem, std::string_view text, Vec2i position,
                             int layer);
