#pragma once
// Transfers through a mask: only the pixels whose mask pixel is set reach the destination. The
// mask is addressed through its own origin, so one large mask can hold a slot for every piece
// of a puzzle while the pixels come from the picture.

#include "raster/RasterImage.h"
#include "raster/MaskRuns.h"
#include "raster/RasterMask.h"
#include "raster/RasterOp.h"
#include "raster/Rect.h"

/// Combines the pixels of src inside srcRect into dst at (dstX, dstY) wherever the mask is set.
/// The mask pixel of the block's first pixel is (maskX, maskY). Pixels outside src, dst or the
/// mask are skipped (a pixel outside the mask counts as unset). src and dst are different images.
void klMaskedCopy(klRasterImage& dst, int dstX, int dstY, const klRasterImage& src, const klRect& srcRect,
                  const klRasterMask& mask, int maskX, int maskY, klRasterOp op = klRasterOp::Copy);

/// The same through the runs of a mask: the same pixels, without reading the unset ones.
void klMaskedCopy(klRasterImage& dst, int dstX, int dstY, const klRasterImage& src, const klRect& srcRect,
                  const klMaskRuns& mask, int maskX, int maskY, klRasterOp op = klRasterOp::Copy);

/// Paints one colour into dst at (dstX, dstY) wherever the mask is set inside maskRect: a stroke
/// or a shape drawn as a stencil.
void klPaintMask(klRasterImage& dst, int dstX, int dstY, const klRasterMask& mask, const klRect& maskRect,
                 klPixel colour);
/// The same through the mask's runs: thin strokes cost their own pixels, not their box's.
void klPaintMask(klRasterImage& dst, int dstX, int dstY, const klMaskRuns& mask, const klRect& maskRect,
                 klPixel colour);
