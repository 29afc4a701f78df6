// Keeps two players of one character in different colours, as far as its palettes go.
#pragma once

// Takes the palette asked for, counted from 0, or else the nearest free one. Palette 0 is shared
// when none is left.
int CharReservePal(int palette, int charIndex);
void CharReleasePal(int palette, int charIndex);
void CharResetPals();
