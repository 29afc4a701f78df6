/*
 * Keeps the list that links sprite sets to group masks and carries effects to their palettes. Each
 * entry watches its set's lifetime, so the raw pointer is followed only while the set exists. The
 * affected flag is raised by applying and lowered by resetting, which lets the per-frame reset
 * pass over untouched sets.
 */
#include "game/world/palette_registry.h"

#include <algorithm>

#include "game/world/game_vars.h"
#include "game/world/slots.h"
#include "lib/gfx/font.h"
#include "lib/gfx/sprite.h"
#include "lib/scene/bg.h"

namespace {

using Entry = PalRegistry::Entry;

// Room for every player slot and the scene, so that a new helper allocates nothing.
constexpr size_t kReservedEntries = 128;

void Reset(Entry& entry) {
    // Cleared even for a destroyed set, so that later calls of PalRegResetAll skip the entry.
    entry.affected = false;
    if (entry.lifetime.expired()) return;
    for (Palette& palette : entry.set->palettes) PalResetEffect(palette);
}

void Apply(Entry& entry, const PalEffect& effect) {
    entry.affected = true;
    if (entry.lifetime.expired()) return;
    for (Palette& palette : entry.set->palettes) {
        PalApplyAdd(palette, effect.add);
        PalApplyMul(palette, effect.mul);
        PalApplyInvert(palette, effect.invert);
        PalApplyColor(palette, effect.color);
    }
}

bool IsRegistered(const SpriteSet* set, const PalGroupMask& mask) {
    return std::ranges::any_of(game->palGroups.entries, [&](const Entry& entry) {
        // An expired entry does not count, since a new set may occupy the same address.
        return entry.set == set && entry.mask == mask && !entry.lifetime.expired();
    });
}

}  // namespace

void PalRegAddSet(SpriteSet* set, const PalGroupMask& mask) {
    if (!set || !PalGroupAny(mask) || IsRegistered(set, mask)) return;
    // The entry starts out as affected, so the next PalRegResetAll cleans palettes that arrive
    // with an effect.
    game->palGroups.entries.push_back({set, set->lifetime.Watch(), mask});
    if (mask == kPalGroupStage) game->bgPalGroupCount += SprPalCount(*set);
}

void PalRegRemoveGroup(const PalGroupMask& mask) {
    std::erase_if(game->palGroups.entries, [&](const Entry& entry) { return entry.mask == mask; });
}

void PalRegRebuild() {
    // Must come first: the effects can be undone only while the entries still lead to their sets.
    // The count below is zeroed before the stage is added because PalRegAddSet adds to it.
    PalRegClear();
    game->palGroups.entries.reserve(kReservedEntries);
    game->bgPalGroupCount = 0;

    for (Player& player : AllPlayers()) {
        // A helper with palettes of its own registers them when it is created.
        if (!player.isHelper) PalRegAddSet(player.spriteSet, player.palGroupMask);
    }
    if (game->stageBG) PalRegAddSet(game->stageBG->sprites, kPalGroupStage);
    PalRegAddSet(game->fightSprites.get(), kPalGroupFightScreen);
    PalRegAddSet(game->fightFxSprites.get(), kPalGroupFightFx);
    for (const auto& side : game->teammateFaces) {
        for (const auto& face : side) PalRegAddSet(face.get(), kPalGroupFightScreen);
    }
    for (const auto& font : game->fightFonts) {
        if (font) PalRegAddSet(font->image.get(), kPalGroupFightFonts);
    }
}

void PalRegClear() {
    PalRegResetAll();
    game->palGroups.entries.clear();
}

// A character may bring thousands of palettes, and in most frames none has an effect.
void PalRegResetAll() {
    for (Entry& entry : game->palGroups.entries) {
        if (entry.affected) Reset(entry);
    }
}

void PalRegReset(const PalGroupMask& mask) {
    for (Entry& entry : game->palGroups.entries) {
        // One shared bit is enough. Masks 0x300 and 0x100 give 0x300 under OR but 0x200 under XOR,
        // so they meet; 0x200 and 0x100 give 0x300 under both and do not.
        if (PalGroupsMeet(entry.mask, mask)) Reset(entry);
    }
}

void PalRegApply(const PalGroupMask& mask, const PalEffect& effect) {
    for (Entry& entry : game->palGroups.entries) {
        if (PalGroupsMeet(entry.mask, mask)) Apply(entry, effect);
    }
}

void PalRegApplyMul(const PalGroupMask& mask, RgbTerms mul) { PalRegApply(mask, {.mul = mul}); }
