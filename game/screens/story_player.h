// Plays storyboards: logos, intros, endings and credits.
#pragma once

#include <string_view>

// Returns at its end, or when a button or Esc cancels it. An empty name plays nothing, and a
// storyboard that is missing or unreadable is logged and skipped.
void StoryPlay(std::string_view file);

// The motif's intro, unless it has been played since the game last started over.
void StoryPlayIntro();
