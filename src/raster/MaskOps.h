#pragma once
// Whole-mask operations: making a mask from a picture's colours, inverting it, stamping strokes.

#include "raster/RasterImage.h"
#include "raster/RasterMask.h"
#include "raster/Rect.h"

/// A mask of the image's size that is unset where the pixel's colour (alpha ignored) equals
/// transparent and set everywhere else: the mask of black strokes drawn on white.
klRasterMask klMaskFromImage(const klRasterImage& image, klPixel transparent);

/// Swaps set and unset for every pixel.
void klInvertMask(klRasterMask& mask);

/// Sets the pixels of dst at (dstX, dstY) onward wherever src is set; unset pixels of src leave dst
/// as it was. This is the mask form of ANDing black strokes on white onto a white canvas.
void klStampMask(klRasterMask& dst, int dstX, int dstY, const klRasterMask& src);
