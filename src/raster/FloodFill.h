#pragma once
// Scan-line flood fill: the region of pixels that share the seed pixel's value and are reachable
// from it through their four side neighbours (never diagonally), so a one-pixel stroke that is
// only 8-connected still closes a region. The cutter fills each piece's outline with it.

#include "raster/BitMask.h"
#include "raster/RasterImage.h"
#include "raster/RasterMask.h"
#include "raster/Rect.h"

#include <cstddef>

struct klFillResult
{
    std::size_t pixels = 0;  ///< pixels changed; 0 when the seed was outside or already had the value
    klRect extent;           ///< bounding rectangle of the changed pixels
};

/// Fills the region of mask pixels whose state (set or unset) equals the seed's, staying inside
/// bounds, with on. Nothing changes when the seed lies outside bounds or the mask, or is already on.
klFillResult klFloodFill(klRasterMask& mask, int x, int y, bool on, const klRect& bounds);

/// Sets the region of unset pixels around the seed, staying inside bounds: the same pixels the
/// mask form sets with on. Nothing changes when the seed lies outside bounds or is set.
klFillResult klFloodFill(klBitMask& mask, int x, int y, const klRect& bounds);

/// Fills the region of pixels equal to the seed pixel, staying inside bounds, with colour.
/// Nothing changes when the seed lies outside bounds or the image, or already has that colour.
klFillResult klFloodFill(klRasterImage& image, int x, int y, klPixel colour, const klRect& bounds);
