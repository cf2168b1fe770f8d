/*
 * Clips the rectangle to the image or mask and fills it row by row; a mask pixel is one byte, 1
 * for on and 0 for off.
 */
#include "raster/Fill.h"

#include <algorithm>
#include <cstring>

void klFillRect(klRasterImage& image, const klRect& rect, klPixel colour)
{
    const klRect r = rect.Intersect(image.GetBounds());
    for (int y = r.y; y < r.GetBottom(); ++y)
        std::fill_n(image.Row(y) + r.x, r.width, colour);
}

void klFillRect(klRasterMask& mask, const klRect& rect, bool on)
{
    const klRect r = rect.Intersect(mask.GetBounds());
    for (int y = r.y; y < r.GetBottom(); ++y)
        std::memset(mask.Row(y) + r.x, on ? 1 : 0, std::size_t(r.width));
}
