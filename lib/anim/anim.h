// An Anim plays one action of a set with the sprites of a sprite set. It is a plain value that owns
// nothing. Without a set it has no actions, and ticks and draws harmlessly.
#pragma once

#include <optional>

#include "lib/anim/anim_set.h"
#include "lib/anim/draw_list.h"

struct Anim {
    // The owner may exchange either at any time, as a fighter thrown by another does.
    const AnimSet* set = nullptr;
    SpriteSet* sprites = nullptr;

    int actionSlot = 0;              // one that the set does not hold stands for slot 0
    const AnimElem* elem = nullptr;  // null in an action without elements
    int elemIndex = 0;
    int elapsed = 0;  // ticks since the action was set, loops included
    int time = 0;     // ticks into the action: after a tick, one past the moment on show

    // Anything but Default replaces each element's blend, and brings in the two factors.
    TransKind transOverride = TransKind::Default;
    int alphaSrc = kAlphaFull;
    int alphaDst = kAlphaFull;

    int spriteIndex = kNoSlot;     // as of the last tick
    DrawList* drawList = nullptr;  // when set, drawing posts to it on `layer`
    int layer = 0;
};

// True on the tick that looped.
bool AnimTick(Anim& anim);
void AnimRestart(Anim& anim);

// False, with nothing changed, when the set lacks the action. AnimSetAction lets an action that is
// already current play on; AnimStartAction restarts it.
bool AnimSetAction(Anim& anim, int number);
bool AnimStartAction(Anim& anim, int number);

// Starts the action and winds forward, so that the next tick shows the element (counted from 0).
// False when the action is missing, or the element is, or is never shown; in the last two cases
// the action has been switched to all the same.
bool AnimSetActionElem(Anim& anim, int number, int elemIndex);

const AnimAction& AnimGetAction(const Anim& anim);
inline int AnimGetActionNo(const Anim& anim) { return AnimGetAction(anim).number; }
inline int AnimGetLength(const Anim& anim) { return AnimGetAction(anim).length; }

// Counts from 0; -1 when the action has no such element.
int AnimGetElemStart(const Anim& anim, int elemIndex);

// The element, counted from 1, that shows `offset` ticks from now; -1 before the action's start.
int AnimGetElemAtOffset(const Anim& anim, int offset);

// An index that `sprites` holds, or kNoSlot.
int AnimGetSprite(const Anim& anim);

// The attack and body boxes of the current element; empty when there are none.
inline ClsnBoxes AnimGetClsn1(const Anim& anim) {
    return anim.elem && anim.elem->clsn1 ? ClsnBoxes(*anim.elem->clsn1) : ClsnBoxes();
}
inline ClsnBoxes AnimGetClsn2(const Anim& anim) {
    return anim.elem && anim.elem->clsn2 ? ClsnBoxes(*anim.elem->clsn2) : ClsnBoxes();
}

// What AnimDrawScaled would draw at 0,0.
std::optional<DrawRecord> AnimMakeRecord(const Anim& anim, Vec2f scale, FlipFlags flip);

// Each draws nothing before the action's first tick. The angle is in degrees.
void AnimDraw(const Anim& anim, Vec2i position, FlipFlags flip = FlipFlags::None);
void AnimDrawScaled(const Anim& anim, Vec2i position, Vec2f scale,
                    FlipFlags flip = FlipFlags::None);
void AnimDrawRotated(const Anim& anim, Vec2i position, float angle, Vec2f scale, FlipFlags flip);
