#pragma once
// Whether a point lies on the opaque part of a piece.

#include "raster/BitMask.h"
#include "raster/MaskRuns.h"
#include "raster/RasterMask.h"
#include "raster/Rect.h"

/// True when (x, y) lies inside bitmapRect (its last column and row included, the pixel just past
/// them not) and the mask pixel at (maskX + x - bitmapRect.x, maskY + y - bitmapRect.y) is set.
/// A mask pixel outside the mask counts as unset. Mask is a klRasterMask or a klBitMask.
template <class Mask>
bool klHitTestMask(const Mask& mask, int maskX, int maskY, const klRect& bitmapRect, int x, int y)
{
    if (!bitmapRect.Contains(x, y))
        return false;
    const int mx = maskX + x - bitmapRect.x, my = maskY + y - bitmapRect.y;
    return mask.Contains(mx, my) && mask.Get(mx, my);
}

/// The same on the runs of a mask.
inline bool klHitTestMask(const klMaskRuns& mask, int maskX, int maskY, const klRect& bitmapRect, int x, int y)
{
    return bitmapRect.Contains(x, y) && mask.Get(maskX + x - bitmapRect.x, maskY + y - bitmapRect.y);
}
