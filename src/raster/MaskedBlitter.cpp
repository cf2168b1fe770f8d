/*
 * Draws a block of an image through a mask, along one of two paths. Both Blit overloads meet in
 * BlitMasked, which falls back to a plain copy without a mask and otherwise picks klMaskedCopy or
 * BlitThreePass. The three-pass path expands the mask into whole pixels, combines the block in
 * m_scratch, cuts a hole in the destination and ORs the result in. Both scratch images outlive a
 * call to save allocations, but nothing in them carries over from one blit to the next.
 */
#include "raster/MaskedBlitter.h"

#include "raster/Copy.h"
#include "raster/MaskedCopy.h"

#include <algorithm>
#include <cstdint>

namespace
{
constexpr klPixel kSet = 0xFFFFFFFFu;

/// Row y of the mask from column x on, w pixels, as all-ones (set) or all-zero pixels.
void MaskPlaneRow(const klRasterMask& mask, int x, int y, int w, klPixel* out)
{
    const std::uint8_t* m = mask.Row(y) + x;
    for (int i = 0; i < w; ++i)
        out[i] = m[i] ? kSet : 0u;
}

void MaskPlaneRow(const klMaskRuns& mask, int x, int y, int w, klPixel* out)
{
    // Runs name only the set pixels, and the plane row still holds an earlier blit's inverted
    // mask, so it is cleared first.
    std::fill(out, out + w, 0u);
    const klMaskRuns::Run* end = mask.RowEnd(y);
    // Runs are clipped to the window: with x = 10 and w = 8, a run 6 .. 13 fills out[0] to out[2].
    for (const klMaskRuns::Run* run = mask.FirstEndingAfter(y, x); run != end && run->begin < x + w; ++run)
        std::fill(out + std::max(run->begin, x) - x, out + std::min(run->end, x + w) - x, kSet);
}
} // namespace

void klMaskedBlitter::Blit(klRasterImage& dst, const klRect& dstRect, const klRasterImage& src, int srcX, int srcY,
                           klRasterOp op, const klRasterMask* mask, int maskX, int maskY)
{
    BlitMasked(dst, dstRect, src, srcX, srcY, op, mask, maskX, maskY);
}

void klMaskedBlitter::Blit(klRasterImage& dst, const klRect& dstRect, const klRasterImage& src, int srcX, int srcY,
                           klRasterOp op, const klMaskRuns* mask, int maskX, int maskY)
{
    BlitMasked(dst, dstRect, src, srcX, srcY, op, mask, maskX, maskY);
}

template <class Mask>
void klMaskedBlitter::BlitMasked(klRasterImage& dst, const klRect& dstRect, const klRasterImage& src, int srcX,
                                 int srcY, klRasterOp op, const Mask* mask, int maskX, int maskY)
{
    const klRect srcRect(srcX, srcY, dstRect.width, dstRect.height);
    // Empty means zero-sized here; a mask that has a size but no set pixel draws nothing.
    if (!mask || mask->IsEmpty())
    {
        klCopyRect(dst, dstRect.x, dstRect.y, src, srcRect, op);
        return;
    }
    // Only the pair means "same as the source"; a single -1 is a real coordinate.
    if (maskX == -1 && maskY == -1)
    {
        maskX = srcX;
        maskY = srcY;
    }
    if (IsNative())
        klMaskedCopy(dst, dstRect.x, dstRect.y, src, srcRect, *mask, maskX, maskY, op);
    else
        BlitThreePass(dst, dstRect, src, srcX, srcY, op, *mask, maskX, maskY);
}

template <class Mask>
void klMaskedBlitter::BlitThreePass(klRasterImage& dst, const klRect& dstRect, const klRasterImage& src, int srcX,
                                    int srcY, klRasterOp op, const Mask& mask, int maskX, int maskY)
{
    // Only the part where destination, source and mask all have pixels is drawn, as on the
    // direct path. Block coordinates: (0, 0) is dstRect's first pixel.
    const klRect block = klRect(0, 0, dstRect.width, dstRect.height)
                             .Intersect(dst.GetBounds().Offset(-dstRect.x, -dstRect.y))
                             .Intersect(src.GetBounds().Offset(-srcX, -srcY))
                             .Intersect(mask.GetBounds().Offset(-maskX, -maskY));
    if (block.IsEmpty())
        return;
    const int w = block.width, h = block.height;
    // Each side grows on its own: 100 x 20 followed by 30 x 50 leaves 100 x 50, which then holds
    // either block.
    if (m_scratch.GetWidth() < w || m_scratch.GetHeight() < h)
        m_scratch.Resize(std::max(w, m_scratch.GetWidth()), std::max(h, m_scratch.GetHeight()));
    if (m_maskPlane.GetWidth() < w || m_maskPlane.GetHeight() < h)
        m_maskPlane.Resize(std::max(w, m_maskPlane.GetWidth()), std::max(h, m_maskPlane.GetHeight()));

    const int dx = dstRect.x + block.x, dy = dstRect.y + block.y;
    const klRect area(0, 0, w, h);
    for (int j = 0; j < h; ++j)
        MaskPlaneRow(mask, maskX + block.x, maskY + block.y + j, w, m_maskPlane.Row(j));
    // Scratch = op(source, destination), kept only under the mask.
    klCopyRect(m_scratch, 0, 0, dst, klRect(dx, dy, w, h));
    // The destination must already be in the scratch, as op reads it as its second operand.
    klCopyRect(m_scratch, 0, 0, src, klRect(srcX + block.x, srcY + block.y, w, h), op);
    klCopyRect(m_scratch, 0, 0, m_maskPlane, area, klRasterOp::And);
    // Destination cleared under the mask, then the scratch laid into the hole.
    for (int j = 0; j < h; ++j)
    {
        // Inverted only now, because the scratch had to be masked with the plane the right way
        // round.
        klPixel* p = m_maskPlane.Row(j);
        for (int i = 0; i < w; ++i)
            p[i] = ~p[i];
    }
    klCopyRect(dst, dx, dy, m_maskPlane, area, klRasterOp::And);
    // At every pixel one side is zero, so OR merely picks the other.
    klCopyRect(dst, dx, dy, m_scratch, area, klRasterOp::Or);
}

void klMaskedBlitter::ReleaseMaskPlane()
{
    m_maskPlane = klRasterImage();
}

void klMaskedBlitter::ReleaseScratchImages()
{
    ReleaseMaskPlane();
    m_scratch = klRasterImage();
}
