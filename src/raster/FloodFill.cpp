#include "raster/FloodFill.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace
{
/// Row y was filled between xl and xr; row y + dy is to be explored below that run.
struct Span
{
    int y, xl, xr, dy;
};

/// The scan-line seed fill over one plane of pixels stored row after row with the given stride.
/// inRegion tells whether a pixel belongs to the region; value must not belong to it.
template <class T, class InRegion>
klFillResult FillPlane(T* data, int stride, const klRect& area, int seedX, int seedY, T value, InRegion inRegion)
{
    klFillResult result;
    if (!area.Contains(seedX, seedY) || !inRegion(data[std::size_t(seedY) * stride + seedX]))
        return result;
    const int left = area.x, right = area.GetRight(), top = area.y, bottom = area.GetBottom();
    int minX = seedX, maxX = seedX, minY = seedY, maxY = seedY;

    std::vector<Span> stack;
    stack.reserve(64);
    auto push = [&](int y, int xl, int xr, int dy) {
        if (y + dy >= top && y + dy < bottom)
            stack.push_back({y, xl, xr, dy});
    };
    push(seedY, seedX, seedX, 1);
    push(seedY + 1, seedX, seedX, -1);

    while (!stack.empty())
    {
        const Span s = stack.back();
        stack.pop_back();
        const int y = s.y + s.dy, x1 = s.xl, x2 = s.xr, dy = s.dy;
        T* row = data + std::size_t(y) * stride;

        // Extend leftwards from x1; a run that passes x1 on the left may leak back upwards.
        int x = x1;
        while (x >= left && inRegion(row[x]))
            row[x--] = value;
        bool inRun = x < x1;
        int runStart = x + 1;
        if (inRun)
        {
            result.pixels += std::size_t(x1 - x);
            minX = std::min(minX, runStart);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            if (runStart < x1)
                push(y, runStart, x1 - 1, -dy);
            x = x1 + 1;
        }
        do
        {
            if (inRun)
            {
                const int from = x;
                while (x < right && inRegion(row[x]))
                    row[x++] = value;
                result.pixels += std::size_t(x - from);
                maxX = std::max(maxX, x - 1);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
                push(y, runStart, x - 1, dy);
                if (x > x2 + 1)
                    push(y, x2 + 1, x - 1, -dy);
            }
            // Skip to the next pixel of the region under the parent span.
            for (++x; x <= x2 && !inRegion(row[x]); ++x)
            {
            }
            runStart = x;
            inRun = true;
        } while (x <= x2);
    }
    result.extent = klRect(minX, minY, maxX - minX + 1, maxY - minY + 1);
    return result;
}
} // namespace

klFillResult klFloodFill(klRasterMask& mask, int x, int y, bool on, const klRect& bounds)
{
    const klRect area = bounds.Intersect(mask.GetBounds());
    if (!area.Contains(x, y) || mask.Get(x, y) == on)
        return {};
    std::uint8_t* data = mask.Row(0);
    return FillPlane<std::uint8_t>(data, mask.GetWidth(), area, x, y, std::uint8_t(on ? 1 : 0),
                                   [on](std::uint8_t p) { return (p != 0) != on; });
}

klFillResult klFloodFill(klRasterImage& image, int x, int y, klPixel colour, const klRect& bounds)
{
    const klRect area = bounds.Intersect(image.GetBounds());
    if (!area.Contains(x, y) || image.GetPixel(x, y) == colour)
        return {};
    const klPixel seed = image.GetPixel(x, y);
    return FillPlane<klPixel>(image.Data(), image.GetWidth(), area, x, y, colour,
                              [seed](klPixel p) { return p == seed; });
}
