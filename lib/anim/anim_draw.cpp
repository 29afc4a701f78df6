/*
 * Turns the state of an animation into a draw record, which is posted to the animation's draw list
 * or, without one, drawn at once. PlainRecord supplies the element on show with its blend, flip
 * and offset, and the scaled and rotated paths transform that offset. The scaled path rounds the
 * offset before adding the position, while the rotated one adds first and converts the sum.
 */
#include "lib/anim/anim.h"
#include "lib/anim/draw_list.h"

namespace {

// The element that was due one tick ago. It is not always `anim.elem`, which a change of action
// has already moved on.
const AnimElem* ShownElem(const Anim& anim) {
    if (AnimGetSprite(anim) == kNoSlot) return nullptr;
    // Right after a restart this is -1, before an element that starts at 0, so nothing shows until
    // the next tick.
    const int moment = anim.time - 1;
    for (const AnimElem& elem : AnimGetAction(anim).elements) {
        if (elem.start > moment) break;
        // An element of 0 ticks fails this test and is passed over.
        if (elem.time == kAnimForever || moment < elem.start + elem.time) return &elem;
    }
    return nullptr;
}

Blend ElemBlend(const Anim& anim, const AnimElem& elem) {
    if (anim.transOverride == TransKind::Default) {
        return Blend::FromTrans(elem.trans, elem.alphaSrc, elem.alphaDst);
    }
    // The source factors multiply, so 128 and 128 give 64. The element's destination factor moves
    // the animation's towards kAlphaFull: at 0 it leaves the animation's factor as it is.
    return Blend::FromTrans(anim.transOverride, elem.alphaSrc * anim.alphaSrc >> 8,
                            anim.alphaDst + ((kAlphaFull - anim.alphaDst) * elem.alphaDst >> 8));
}

// Unscaled, with the element's offset as its position.
std::optional<DrawRecord> PlainRecord(const Anim& anim, FlipFlags flip) {
    const AnimElem* elem = ShownElem(anim);
    if (!elem) return std::nullopt;
    return DrawRecord{
        .layer = anim.layer,
        .sprites = anim.sprites,
        .spriteIndex = anim.spriteIndex,
        .position = {SprFlipSignX(flip) * elem->offset.x, SprFlipSignY(flip) * elem->offset.y},
        .blend = ElemBlend(anim, *elem),
        .flip = SprCombineFlip(flip, elem->flip)};
}

Vec2f Scaled(Vec2i offset, Vec2f scale) {
    return {static_cast<float>(offset.x) * scale.x, static_cast<float>(offset.y) * scale.y};
}

void DrawOrPost(const Anim& anim, const DrawRecord& record) {
    if (anim.drawList) {
        DrawListAdd(*anim.drawList, record);
    } else {
        DrawListDrawRecord(record);
    }
}

}  // namespace

std::optional<DrawRecord> AnimMakeRecord(const Anim& anim, Vec2f scale, FlipFlags flip) {
    auto record = PlainRecord(anim, flip);
    // At a scale of 1 the record keeps its default mode.
    if (!record || scale == Vec2f{1, 1}) return record;
    const Vec2f offset = Scaled(record->position, scale);
    record->position = {UtilRound(offset.x), UtilRound(offset.y)};
    record->mode = DrawMode::Scaled;
    record->scale = scale;
    return record;
}

void AnimDraw(const Anim& anim, Vec2i position, FlipFlags flip) {
    AnimDrawScaled(anim, position, {1, 1}, flip);
}

void AnimDrawScaled(const Anim& anim, Vec2i position, Vec2f scale, FlipFlags flip) {
    auto record = AnimMakeRecord(anim, scale, flip);
    if (!record) return;
    record->position += position;
    DrawOrPost(anim, *record);
}

void AnimDrawRotated(const Anim& anim, Vec2i position, float angle, Vec2f scale, FlipFlags flip) {
    auto record = PlainRecord(anim, flip);
    if (!record) return;
    const Vec2f offset = Scaled(record->position, scale);
    record->position = {FloatToInt(double{offset.x} + position.x),
                        FloatToInt(double{offset.y} + position.y)};
    record->mode = DrawMode::Rotated;
    record->scale = scale;
    // Mirroring reverses the sense of a rotation. Only the caller's flip counts here, not the
    // element's own.
    record->angle = angle * static_cast<float>(SprFlipSignX(flip));
    DrawOrPost(anim, *record);
}
