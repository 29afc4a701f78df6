/*
 * Advances an Anim through its action and answers questions about its timing. A tick wraps the
 * time if the action has ended, chooses the element, looks up its sprite and only then moves the
 * clocks on. Since the owner can exchange the sets between calls, slots and indexes kept in the
 * Anim are checked again before use.
 */
#include "lib/anim/anim.h"

#include <algorithm>

#include "lib/gfx/sprite.h"

namespace {

int ElemCount(const AnimAction& action) { return static_cast<int>(action.elements.size()); }

bool HasEnded(const AnimAction& action, int time) {
    return action.length != kAnimForever && time >= action.length;
}

bool HoldsSlot(const Anim& anim) { return anim.set && anim.actionSlot < anim.set->actions.Used(); }

void SetElem(Anim& anim, const AnimAction& action, int index) {
    anim.elemIndex = index;
    anim.elem = action.elements.empty() ? nullptr : &action.elements[index];
}

// Moves forward from `index` to the last element that has started by the animation's time.
void ChooseElem(Anim& anim, const AnimAction& action, int index) {
    // The index is a leftover from another action when the owner has exchanged the set.
    if (index >= ElemCount(action)) index = 0;
    while (index + 1 < ElemCount(action) && action.elements[index + 1].start <= anim.time) ++index;
    // Needed even when the index stays the same, because the old pointer may lead into a set that
    // has been exchanged.
    SetElem(anim, action, index);
}

// The earliest time at which a tick would change the element or loop.
int NextChange(const Anim& anim, const AnimAction& action) {
    const int next = anim.elemIndex + 1;
    const int start = next < ElemCount(action) ? action.elements[next].start : INT_MAX;
    return action.length == kAnimForever ? start : std::min(start, action.length);
}

}  // namespace

const AnimAction& AnimGetAction(const Anim& anim) {
    static const AnimAction kNoAction;
    if (!anim.set || anim.set->actions.Used() == 0) return kNoAction;
    return ArraySlotAt(anim.set->actions, HoldsSlot(anim) ? anim.actionSlot : 0);
}

bool AnimTick(Anim& anim) {
    const AnimAction& action = AnimGetAction(anim);
    const bool looped = HasEnded(action, anim.time);
    if (looped) anim.time = action.loopStartTime;
    // ChooseElem only moves forward, so after the jump back to the loop start the search begins at
    // the first element.
    ChooseElem(anim, action, looped ? 0 : anim.elemIndex);
    anim.spriteIndex =
        anim.elem && anim.sprites ? SprFindIndex(*anim.sprites, anim.elem->sprite) : kNoSlot;
    ++anim.elapsed;
    ++anim.time;
    return looped;
}

void AnimRestart(Anim& anim) {
    // Makes the stored slot agree with the action that AnimGetAction falls back on.
    if (!HoldsSlot(anim)) anim.actionSlot = 0;
    anim.time = anim.elapsed = 0;
    SetElem(anim, AnimGetAction(anim), 0);
}

bool AnimSetAction(Anim& anim, int number) {
    const int slot = anim.set ? AnimFindAction(*anim.set, number) : kNoSlot;
    if (slot == kNoSlot) return false;
    if (slot != anim.actionSlot) {
        anim.actionSlot = slot;
        AnimRestart(anim);
    }
    return true;
}

bool AnimStartAction(Anim& anim, int number) {
    if (!AnimSetAction(anim, number)) return false;
    AnimRestart(anim);
    return true;
}

bool AnimSetActionElem(Anim& anim, int number, int elemIndex) {
    if (!AnimStartAction(anim, number)) return false;
    const AnimAction& action = AnimGetAction(anim);
    if (elemIndex < 0 || elemIndex >= ElemCount(action)) return false;
    if (elemIndex == 0) return true;

    ChooseElem(anim, action, 0);
    while (anim.elemIndex != elemIndex) {
        // The element has been passed and an endless action never comes round again. Going on
        // would reach the last element, where NextChange gives INT_MAX.
        if (anim.elemIndex > elemIndex && action.length == kAnimForever) {
            AnimRestart(anim);
            return false;
        }
        // Jumps from change to change. With starts of 0, 5 and 12 and element 2 wanted, it ticks
        // at 5 and at 12, which leaves the time at 13; the step back below makes it 12 again.
        anim.time = anim.elapsed = std::max(anim.time, NextChange(anim, action));
        if (AnimTick(anim)) return false;
    }
    --anim.time;
    --anim.elapsed;
    return true;
}

int AnimGetElemStart(const Anim& anim, int elemIndex) {
    const AnimAction& action = AnimGetAction(anim);
    return elemIndex >= 0 && elemIndex < ElemCount(action) ? action.elements[elemIndex].start : -1;
}

int AnimGetElemAtOffset(const Anim& anim, int offset) {
    const AnimAction& action = AnimGetAction(anim);
    int time = anim.time + offset;
    if (time < 0) return -1;
    if (HasEnded(action, time)) {
        const int loopStart = action.loopStartTime;
        // Folds the time into the looping part: with a loop start of 10, a length of 30 and a time
        // of 35, the remainder of 25 by 20 is 5, which gives 15.
        time = loopStart + IntRemainder(time - loopStart, action.length - loopStart);
    }
    int started = 0;
    while (started < ElemCount(action) && action.elements[started].start <= time) ++started;
    return started;
}

int AnimGetSprite(const Anim& anim) {
    // The index may come from a sprite set that has since been exchanged for a smaller one.
    return anim.sprites && anim.spriteIndex < SprCount(*anim.sprites) ? anim.spriteIndex : kNoSlot;
}
