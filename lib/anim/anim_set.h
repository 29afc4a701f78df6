// The numbered actions of an animation file, and their reader. A set never changes once read, and
// must outlive every Anim that plays it. Reading is safe on any thread.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "lib/anim/clsn.h"
#include "lib/base/array.h"
#include "lib/base/numeric.h"
#include "lib/gfx/blend.h"

// As an element's time or an action's length.
constexpr int kAnimForever = -1;

// One picture of an action.
struct AnimElem {
    int start = 0;  // ticks from the start of the action
    int time = 0;
    GroupItem sprite;
    Vec2i offset;
    FlipFlags flip = FlipFlags::None;
    TransKind trans = TransKind::None;
    int alphaSrc = kAlphaFull;
    int alphaDst = 0;
    std::shared_ptr<const ClsnList> clsn1;  // attack boxes; null when there are none
    std::shared_ptr<const ClsnList> clsn2;  // body boxes
};

struct AnimAction {
    int number = 0;
    std::vector<AnimElem> elements;  // may be empty
    int length = 0;
    int loopStartTime = 0;
};

struct AnimSet {
    Array<AnimAction> actions;  // keyed by number, in file order
};

bool AnimFileHasActions(const TxtDef& def);

// Reads every "[Begin Action n]" group, multiplying the collision boxes by `clsnScale`. Failure
// sets the library error text.
std::unique_ptr<AnimSet> AnimReadSet(const TxtDef& def, Vec2f clsnScale = {1, 1});
std::unique_ptr<AnimSet> AnimLoadSetFile(std::string_view path, Vec2f clsnScale = {1, 1});

// The slot of the first action with that number, or kNoSlot.
inline int AnimFindAction(const AnimSet& set, int number) { return ArrayFind(set.actions, number); }
inline bool AnimHasAction(const AnimSet& set, int number) {
    return AnimFindAction(set, number) != kNoSlot;
}
