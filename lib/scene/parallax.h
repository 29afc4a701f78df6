// Draws a floor or ceiling in perspective, one page row at a time.
#pragma once

#include "lib/scene/bg_elem.h"

// At a scale of 2 it is the same picture with every pixel doubled.
void BGDrawParallax(const BGElem& elem, const SpriteSet& sprites, int scale);
