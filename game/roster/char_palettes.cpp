/*
 * Keeps the free palettes of each character as bits in its list entry: reserving clears a bit, and
 * releasing sets it again only if the character has that palette.
 */
#include "game/roster/char_palettes.h"

#include "game/world/game_vars.h"

namespace {

// One palette per attack button; holding Start gives the second row.
constexpr int kPalettesPerRow = 6;

bool IsPalette(int palette) { return palette >= 0 && palette < kCharPaletteCount; }

// Prefers the same column in either row. If 8 is wanted but taken, it tries 2, 3, 4, 5, 0, 1 and
// then 8, 9, 10, 11, 6, 7.
int ChoosePalette(int wanted, unsigned free) {
    const auto isFree = [free](int palette) { return (free >> palette & 1) != 0; };
    if (isFree(wanted)) return wanted;
    for (const int row : {0, kPalettesPerRow}) {
        for (int step = 0; step < kPalettesPerRow; ++step) {
            const int palette = row + (wanted + step) % kPalettesPerRow;
            if (isFree(palette)) return palette;
        }
    }
    return 0;
}

}  // namespace

int CharReservePal(int palette, int charIndex) {
    CharEntry& entry = game->charList[charIndex];
    const int taken = ChoosePalette(IsPalette(palette) ? palette : 0, entry.palsFree);
    entry.palsFree &= ~(1U << taken);
    return taken;
}

void CharReleasePal(int palette, int charIndex) {
    if (!IsPalette(palette) || charIndex < 0) return;
    CharEntry& entry = game->charList[charIndex];
    entry.palsFree |= 1U << palette & entry.palsPresent;
}

void CharResetPals() {
    for (CharEntry& entry : game->charList) entry.palsFree = entry.palsPresent;
}
