#include "lib/gfx/sprite.h"

namespace {

template <class T>
int Append(Array<T>& array, T element, GroupItem key) {
    if (!ArrayHasRoom(array)) ArrayGrow(array, array.Capacity() * 5 / 4 + 1);
    return ArrayAdd(array, std::move(element), key.group, key.item);
}

}  // namespace

int SprSetAddSprite(SpriteSet& set, Sprite sprite, GroupItem key) {
    return Append(*set.sprites, std::move(sprite), key);
}

int SprSetAddPal(SpriteSet& set, const Palette& palette, GroupItem key) {
    return Append(set.palettes, palette, key);
}

int SprFindIndex(const SpriteSet& set, GroupItem key) {
    return ArrayFind(*set.sprites, key.group, key.item);
}

int SprPalFindIndex(const SpriteSet& set, GroupItem key) {
    return ArrayFind(set.palettes, key.group, key.item);
}

const Sprite* SprGetByKey(const SpriteSet& set, GroupItem key) {
    return ArrayGet(*set.sprites, key.group, key.item);
}

const Sprite& SprGet(const SpriteSet& set, int index) {
    ZARVO_ASSERT(ArraySlotUsed(*set.sprites, index));
    return ArraySlotAt(*set.sprites, index);
}

const Palette& SprPalGet(const SpriteSet& set, int index) {
    ZARVO_ASSERT(ArraySlotUsed(set.palettes, index));
    return ArraySlotAt(set.palettes, index);
}

Palette& SprPalGet(SpriteSet& set, int index) {
    return const_cast<Palette&>(SprPalGet(std::as_const(set), index));
}

const ColorTable& SprPalGetRefreshed(const SpriteSet& set, int index) {
    return PalRefresh(SprPalGet(set, index));
}
