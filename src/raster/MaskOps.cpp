/*
 * Builds and combines masks byte by byte, reading any non-zero byte as set and writing set pixels
 * as 1 when making or inverting a mask.
 */
#include "raster/MaskOps.h"

#include <cstdint>

klRasterMask klMaskFromImage(const klRasterImage& image, klPixel transparent)
{
    klRasterMask mask(image.GetWidth(), image.GetHeight());
    const klPixel key = klRgbPart(transparent);
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        const klPixel* s = image.Row(y);
        std::uint8_t* m = mask.Row(y);
        for (int x = 0; x < image.GetWidth(); ++x)
            m[x] = klRgbPart(s[x]) != key;
    }
    return mask;
}

void klInvertMask(klRasterMask& mask)
{
    for (int y = 0; y < mask.GetHeight(); ++y)
    {
        std::uint8_t* m = mask.Row(y);
        for (int x = 0; x < mask.GetWidth(); ++x)
            m[x] = m[x] == 0;
    }
}

void klStampMask(klRasterMask& dst, int dstX, int dstY, const klRasterMask& src)
{
    // The overlap in src coordinates, which keeps both rows in range: with dstX = -2 and a src 5
    // wide, block.x is 2 and the first byte written is dst column 0.
    const klRect block = src.GetBounds().Intersect(dst.GetBounds().Offset(-dstX, -dstY));
    for (int j = block.y; j < block.GetBottom(); ++j)
    {
        const std::uint8_t* s = src.Row(j) + block.x;
        std::uint8_t* d = dst.Row(dstY + j) + dstX + block.x;
        for (int i = 0; i < block.width; ++i)
            d[i] |= std::uint8_t(s[i] != 0);
    }
}
