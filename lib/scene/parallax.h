// Draws a floor or ceiling in perspective, one page row at a time.
#pragma once

#include "lib/scene/bg_elem.h"

void BGDrawParallax(const BGElem& elem, const SpriteSet& sprites);
