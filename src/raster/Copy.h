#pragma once
// Plain rectangle transfers between images.

#include "raster/RasterImage.h"
#include "raster/RasterOp.h"
#include "raster/Rect.h"

/// Combines the pixels of src inside srcRect into dst with their top-left at (dstX, dstY).
/// Whatever falls outside either image is skipped.
void klCopyRect(klRasterImage& dst, int dstX, int dstY, const klRasterImage& src, const klRect& srcRect,
                klRasterOp op = klRasterOp::Copy);
