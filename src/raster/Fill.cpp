#include "raster/Fill.h"

#include <algorithm>
#include <cstring>

void klFillRect(klRasterImage& image, const klRect& rect, klPixel colour)
{
    const klRect r = rect.Intersect(image.GetBounds());
    if (r.IsEmpty())
        return;
    // Only the first row is filled pixel by pixel; the others copy it, which the library's copy
    // does in the widest stores the processor has.
    const klPixel* first = image.Row(r.y) + r.x;
    std::fill_n(image.Row(r.y) + r.x, r.width, colour);
    for (int y = r.y + 1; y < r.GetBottom(); ++y)
        std::memcpy(image.Row(y) + r.x, first, std::size_t(r.width) * sizeof(klPixel));
}

void klFillRect(klRasterMask& mask, const klRect& rect, bool on)
{
    const klRect r = rect.Intersect(mask.GetBounds());
    for (int y = r.y; y < r.GetBottom(); ++y)
        std::memset(mask.Row(y) + r.x, on ? 1 : 0, std::size_t(r.width));
}
