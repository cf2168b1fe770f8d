#pragma once
// Transfers through a bit mask at another scale: each destination pixel takes the source pixel
// and the mask pixel that its column's and its row's lookups name. The caller fills the lookups
// once per block (a piece drawn zoomed out or in), so the loop per pixel is two loads and a test.

#include "raster/BitMask.h"
#include "raster/RasterImage.h"
#include "raster/RasterOp.h"
#include "raster/Rect.h"

/// Where the columns (or rows) of a block come from: source and mask pixel of each, both inside
/// their planes.
struct klScaleLookup
{
    const int* source;
    const int* mask;
};

/// For every pixel (i, j) of block in dst whose mask pixel (columns.mask[i], rows.mask[j]) is set,
/// combines source pixel (columns.source[i], rows.source[j]) into it by op. The block lies inside dst.
void klScaledMaskedCopy(klRasterImage& dst, const klRect& block, const klRasterImage& src, const klBitMask& mask,
                        const klScaleLookup& columns, const klScaleLookup& rows, klRasterOp op);
