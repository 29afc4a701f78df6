// Four ways to double a page. The target is twice as wide and as high as the source.
#pragma once

#include "lib/gfx/page.h"

void GfxFilterPixelDouble(const Page& source, Page& target);

// Rounds off the steps of diagonal edges.
void GfxFilterEdge(const Page& source, Page& target);

// Softens each pixel toward its neighbours.
void GfxFilterBlend(const Page& source, Page& target);

// Writes the even rows only.
void GfxFilterScanline(const Page& source, Page& target);
