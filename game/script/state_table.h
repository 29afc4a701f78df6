// Reading state files: each "[Statedef n]" group with the "[State ...]" controllers after it.
// Safe on any thread. The character's commands must have been read, since triggers name them.
#pragma once

#include <optional>

#include "game/world/char_data.h"
#include "lib/base/txt.h"

// Failure sets the error text, down to the key and up to the statedef.
std::optional<StateTable> StateTableNew(const TxtDef& file, const CharData& character);

// A state that the table already has keeps its first definition. A file without statedefs fails
// with no message.
bool StateTableAddFile(StateTable& table, const TxtDef& file, const CharData& character);
