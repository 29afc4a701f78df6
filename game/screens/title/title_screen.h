// The game's main menu.
#pragma once

// Runs until an item other than Options is chosen or the demo starts, and leaves the result in the
// game's `menuChoice`, `menuChoicePlayer` and `demoMode`.
void TitleMenuRun();
