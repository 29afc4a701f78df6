// Reading screen elements, and showing them as system explods.
#pragma once

#include "game/world/screen_elem.h"
#include "lib/base/numeric.h"

// With the system's sprites, animations and fonts. The element lives on for its display time.
void ScreenElemSpawnSystem(const ScreenElem& elem, Vec2i position);
