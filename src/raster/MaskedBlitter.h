#pragma once
// The one object the trays, the drag image and the cutter draw pieces with: a rectangle of a
// picture copied through a mask whose origin is independent of the picture's, so one large mask
// serves every piece. Two paths give the same pixels: the direct one, and a three-pass one that
// combines whole planes (copy, AND the mask, OR) for when "AcceleratedDrawing" is off. Which one
// runs is the caller's choice.

#include "raster/MaskRuns.h"
#include "raster/RasterImage.h"
#include "raster/RasterMask.h"
#include "raster/RasterOp.h"
#include "raster/Rect.h"

#include <cstddef>

/// How masked blits are done; both give the same pixels.
enum class klBlitPath
{
    Native,     ///< straight through the mask
    ThreePass,  ///< copy, AND the mask plane, OR
};

class klMaskedBlitter
{
public:
    explicit klMaskedBlitter(klBlitPath path = klBlitPath::Native) : m_path(path) {}

    /// Draws the source pixels starting at (srcX, srcY) into dstRect of dst, combined by op, only
    /// where the mask is set. The mask pixel of the first source pixel is (maskX, maskY), or
    /// (srcX, srcY) when both are -1. Without a mask (null or empty) every pixel is drawn.
    void Blit(klRasterImage& dst, const klRect& dstRect, const klRasterImage& src, int srcX, int srcY, klRasterOp op,
              const klRasterMask* mask, int maskX = -1, int maskY = -1);
    /// The same through the runs of a mask (the fast form for drawing pieces).
    void Blit(klRasterImage& dst, const klRect& dstRect, const klRasterImage& src, int srcX, int srcY, klRasterOp op,
              const klMaskRuns* mask, int maskX = -1, int maskY = -1);
    /// Without a mask.
    void Blit(klRasterImage& dst, const klRect& dstRect, const klRasterImage& src, int srcX, int srcY, klRasterOp op,
              std::nullptr_t)
    {
        Blit(dst, dstRect, src, srcX, srcY, op, static_cast<const klRasterMask*>(nullptr));
    }

    /// The path of every blit from now on.
    void SetPath(klBlitPath path) { m_path = path; }
    /// Whether masked blits take the direct path.
    bool IsNative() const { return m_path == klBlitPath::Native; }

    /// Ends a drawing pass: lets the mask plane, which only the pass needed, go.
    void ReleaseMaskPlane();
    /// At exit: lets every scratch image go.
    void ReleaseScratchImages();

private:
    template <class Mask>
    void BlitMasked(klRasterImage& dst, const klRect& dstRect, const klRasterImage& src, int srcX, int srcY,
                    klRasterOp op, const Mask* mask, int maskX, int maskY);
    template <class Mask>
    void BlitThreePass(klRasterImage& dst, const klRect& dstRect, const klRasterImage& src, int srcX, int srcY,
                       klRasterOp op, const Mask& mask, int maskX, int maskY);

    klBlitPath m_path;
    klRasterImage m_scratch;    ///< the destination block while it is combined; grows, never shrinks
    klRasterImage m_maskPlane;  ///< the mask as all-ones / all-zeros pixels for the AND passes
};
