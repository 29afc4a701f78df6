// The palettes in use during a match, each sprite set under the groups it belongs to, so that an
// effect can be aimed at a player, the stage or the fight screen. The functions work on the game's
// registry.
#pragma once

#include <vector>

#include "game/world/pal_group_mask.h"
#include "lib/base/lifetime.h"
#include "lib/gfx/palette.h"

struct SpriteSet;

struct PalRegistry {
    // A set may be destroyed while it is registered; it is then passed over.
    struct Entry {
        SpriteSet* set = nullptr;
        Lifetime::Watcher lifetime;
        PalGroupMask mask;
        bool affected = true;  // its palettes may carry an effect
    };

    std::vector<Entry> entries;
};

// Accepts null. A set registered under two masks takes an effect that meets both twice.
void PalRegAddSet(SpriteSet* set, const PalGroupMask& mask);

// Removes the entries with exactly this mask. Their palettes keep the effects they have.
void PalRegRemoveGroup(const PalGroupMask& mask);

// Registers the players, the stage and the fight screen afresh.
void PalRegRebuild();

// Resets every effect and empties the registry.
void PalRegClear();

// Effects accumulate, so each frame resets them all and applies those that last again.
void PalRegResetAll();
void PalRegReset(const PalGroupMask& mask);
void PalRegApply(const PalGroupMask& mask, const PalEffect& effect);
void PalRegApplyMul(const PalGroupMask& mask, RgbTerms mul);
