// Which palettes a colour effect is aimed at: one bit per player slot and per part of the scene.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct PalGroupMask {
    // Word 0 holds the parts of the scene, words 1 and 2 the player slots.
    std::array<uint32_t, 5> words{};

    friend constexpr bool operator==(const PalGroupMask&, const PalGroupMask&) = default;
};

constexpr PalGroupMask kPalGroupStage{{0x100}};
constexpr PalGroupMask kPalGroupFightScreen{{0x200}};
constexpr PalGroupMask kPalGroupFightFx{{0x400}};
constexpr PalGroupMask kPalGroupFightFonts{{0x800}};
constexpr PalGroupMask kPalGroupScenery{{~0U}};  // all but the players

// For slots 1 to 64.
constexpr PalGroupMask PalGroupOfSlot(int slot) {
    PalGroupMask mask;
    mask.words[1 + (slot - 1) / 32] = 1U << (slot - 1) % 32;
    return mask;
}

constexpr PalGroupMask PalGroupOr(PalGroupMask a, const PalGroupMask& b) {
    for (size_t word = 0; word < a.words.size(); ++word) a.words[word] |= b.words[word];
    return a;
}

constexpr PalGroupMask PalGroupXor(PalGroupMask a, const PalGroupMask& b) {
    for (size_t word = 0; word < a.words.size(); ++word) a.words[word] ^= b.words[word];
    return a;
}

constexpr bool PalGroupAny(const PalGroupMask& mask) { return mask != PalGroupMask{}; }

constexpr bool PalGroupsMeet(const PalGroupMask& a, const PalGroupMask& b) {
    return PalGroupOr(a, b) != PalGroupXor(a, b);
}
