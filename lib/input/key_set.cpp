/*
 * Fills, clears and searches the assigned codes from kBtnUp onward; BtnMenuMask goes player by
 * player, so a code that two players share counts for the earlier set.
 */
#include "lib/input/key_set.h"

#include <algorithm>

void KeySetFillUnset(KeySet& keys, int code) {
    std::replace(keys.begin() + kBtnUp, keys.end(), 0, code);
}

void KeySetClearCode(KeySet& keys, int code) {
    std::replace(keys.begin() + kBtnUp, keys.end(), code, 0);
}

int KeySetFindButton(const KeySet& keys, int code) {
    // 0 marks an unassigned button, so without this test it would match one.
    if (code == 0) return kBtnNone;
    for (int button = kBtnUp; button <= kBtnSpare; ++button) {
        if (keys[button] == code) return button;
    }
    return kBtnNone;
}

MenuPress BtnMenuMask(int inputEvent, std::span<const KeySet> sets) {
    for (int player = 0; player < std::ssize(sets); ++player) {
        if (const int button = KeySetFindButton(sets[player], inputEvent)) {
            return {BtnMenuBit(button), player};
        }
    }
    return {};
}
