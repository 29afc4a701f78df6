// Reads the four groups of a character's constants file.
#pragma once

#include "game/world/char_data.h"
#include "lib/base/txt.h"

// Fills the constants and the volume. Failure sets the error text.
bool CharReadConsts(CharData& character, TxtDef file);
