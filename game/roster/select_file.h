// The select file: the characters in the cells of the select screen, the stages, and how many
// opponents an arcade run meets.
#pragma once

#include <optional>
#include <string_view>

#include "game/world/select_data.h"
#include "lib/base/txt.h"

// Failure sets the error text, in both.
std::optional<TxtDef> SelectOpen(std::string_view name);

// Fills the character list, the stage list and the game's select cells, of which the layout of the
// select screen must have made one per place in the grid.
bool SelectRead(TxtDef file);

// The display name and the default palettes, from the character's definition. Failure sets the
// error text.
bool CharEntryReadInfo(CharEntry& entry, TxtDef def);

// The intro and ending of an arcade run, from `[Arcade]`.
void CharEntryReadStoryboards(CharEntry& entry, TxtDef def);
