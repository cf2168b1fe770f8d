#include "raster/MaskedCopy.h"

#include <cstdint>

void klMaskedCopy(klRasterImage& dst, int dstX, int dstY, const klRasterImage& src, const klRect& srcRect,
                  const klRasterMask& mask, int maskX, int maskY, klRasterOp op)
{
    // Block coordinates: (0, 0) is the first pixel of the block in all three planes.
    const klRect block = klRect(0, 0, srcRect.width, srcRect.height)
                             .Intersect(src.GetBounds().Offset(-srcRect.x, -srcRect.y))
                             .Intersect(dst.GetBounds().Offset(-dstX, -dstY))
                             .Intersect(mask.GetBounds().Offset(-maskX, -maskY));
    if (block.IsEmpty())
        return;
    const int w = block.width;
    klRasterOps::Dispatch(op, [&](auto o) {
        using Op = decltype(o);
        for (int j = block.y; j < block.GetBottom(); ++j)
        {
            const klPixel* s = src.Row(srcRect.y + j) + srcRect.x + block.x;
            const std::uint8_t* m = mask.Row(maskY + j) + maskX + block.x;
            klPixel* d = dst.Row(dstY + j) + dstX + block.x;
            for (int i = 0; i < w; ++i)
                if (m[i])
                    d[i] = Op::Apply(s[i], d[i]);
        }
    });
}

void klPaintMask(klRasterImage& dst, int dstX, int dstY, const klRasterMask& mask, const klRect& maskRect,
                 klPixel colour)
{
    const klRect block = klRect(0, 0, maskRect.width, maskRect.height)
                             .Intersect(mask.GetBounds().Offset(-maskRect.x, -maskRect.y))
                             .Intersect(dst.GetBounds().Offset(-dstX, -dstY));
    for (int j = block.y; j < block.GetBottom(); ++j)
    {
        const std::uint8_t* m = mask.Row(maskRect.y + j) + maskRect.x + block.x;
        klPixel* d = dst.Row(dstY + j) + dstX + block.x;
        for (int i = 0; i < block.width; ++i)
            if (m[i])
                d[i] = colour;
    }
}
