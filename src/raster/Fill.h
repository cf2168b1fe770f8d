#pragma once
// Solid rectangles: clearing a background, the one-pixel border lines of pieces.

#include "raster/RasterImage.h"
#include "raster/RasterMask.h"
#include "raster/Rect.h"

/// Sets every pixel of rect (clipped to the image) to colour.
void klFillRect(klRasterImage& image, const klRect& rect, klPixel colour);
/// Sets every mask pixel of rect (clipped to the mask) to on or off.
void klFillRect(klRasterMask& mask, const klRect& rect, bool on);
