// Cutting the intro, the win poses and the screens after a match short with a button.
#pragma once

// A human pressed an attack button.
void RoundSkipAhead();

// Starts the fight once the wipe over a skipped intro has closed, and opens the wipe again.
void RoundFinishIntroSkip();

void SkipWipeDraw();
void SkipWipeAdvance();
