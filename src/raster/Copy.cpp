/*
 * Clips the rectangle to both images first, so the row loops need no bounds tests. A plain copy
 * then moves whole rows with memcpy, while other operations combine source and destination pixel
 * by pixel.
 */
#include "raster/Copy.h"

#include <cstring>

void klCopyRect(klRasterImage& dst, int dstX, int dstY, const klRasterImage& src, const klRect& srcRect,
                klRasterOp op)
{
    // Work in block coordinates: (0, 0) is the block's first pixel in both images.
    const klRect block = klRect(0, 0, srcRect.width, srcRect.height)
                             .Intersect(src.GetBounds().Offset(-srcRect.x, -srcRect.y))
                             .Intersect(dst.GetBounds().Offset(-dstX, -dstY));
    if (block.IsEmpty())
        return;
    if (&dst == &src)
    {
        // Overlapping moves inside one image (scrolling a backing image) go through a copy.
        klRasterImage part(block.width, block.height);
        // Both inner calls have two different images, so the recursion goes one level deep.
        klCopyRect(part, 0, 0, src, block.Offset(srcRect.x, srcRect.y));
        klCopyRect(dst, dstX + block.x, dstY + block.y, part, part.GetBounds(), op);
        return;
    }
    // block.x is what clipping took off the left: with dstX at -10 and the source inside its image
    // it is 10, so dx becomes 0 and sx starts 10 pixels into srcRect.
    const int sx = srcRect.x + block.x, dx = dstX + block.x, w = block.width;
    if (op == klRasterOp::Copy)
    {
        for (int j = block.y; j < block.GetBottom(); ++j)
            std::memcpy(dst.Row(dstY + j) + dx, src.Row(srcRect.y + j) + sx, std::size_t(w) * sizeof(klPixel));
        return;
    }
    klRasterOps::Dispatch(op, [&](auto o) {
        using Op = decltype(o);
        for (int j = block.y; j < block.GetBottom(); ++j)
        {
            const klPixel* s = src.Row(srcRect.y + j) + sx;
            klPixel* d = dst.Row(dstY + j) + dx;
            for (int i = 0; i < w; ++i)
                d[i] = Op::Apply(s[i], d[i]);
        }
    });
}
