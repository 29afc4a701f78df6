// Rectangles on the current page. Corners are inclusive and may come in any order.
// Every colour passes through the global palette effect.
#pragma once

#include "lib/gfx/color.h"

// Fills the clip rectangle.
void VBufClear(Rgb565 color);

void VBufInvertPixel(int x, int y);

// Outlines. The blended ones reach each corner twice.
void VBufRect(int x1, int y1, int x2, int y2, Rgb565 color);
void VBufRectAdd(int x1, int y1, int x2, int y2, Rgb565 color);
void VBufRectSub(int x1, int y1, int x2, int y2, Rgb565 color);

void VBufFill(int x1, int y1, int x2, int y2, Rgb565 color);
void VBufFillAdd(int x1, int y1, int x2, int y2, Rgb565 color);

// Halves what the page holds, then adds the colour.
void VBufFillAddHalf(int x1, int y1, int x2, int y2, Rgb565 color);
