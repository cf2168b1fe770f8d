#include "raster/FloodFill.h"

#include "raster/BitMask.h"
#include "raster/MaskBytes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
/// Row y was filled between xl and xr; row y + dy is to be explored below that run.
struct Span
{
    int y, xl, xr, dy;
};

/// Region of an image: the pixels equal to the seed's colour.
struct ColourRegion
{
    using Pixel = klPixel;
    klPixel seed;
    klPixel value;

    /// The first x from x on (up to right) that is not in the region.
    int EndRight(const klPixel* row, int x, int right) const
    {
        while (x < right && row[x] == seed)
            ++x;
        return x;
    }
    /// The last x from x down (to left - 1) that is not in the region.
    int EndLeft(const klPixel* row, int x, int left) const
    {
        while (x >= left && row[x] == seed)
            --x;
        return x;
    }
    /// The first x from x on (below end) that is in the region, or end.
    int NextIn(const klPixel* row, int x, int end) const
    {
        while (x < end && row[x] != seed)
            ++x;
        return x;
    }
    void Fill(klPixel* row, int from, int to) const { std::fill(row + from, row + to, value); }
};

/// Region of a mask: the pixels in the state opposite to the fill's. Runs are scanned eight
/// bytes at a time, since the regions the cutter fills are wide.
struct MaskRegion
{
    using Pixel = std::uint8_t;
    bool on;  ///< the state the fill sets; the region is the other state

    int EndRight(const std::uint8_t* row, int x, int right) const
    {
        return on ? klMaskBytes::SkipUnset(row, x, right) : klMaskBytes::SkipSet(row, x, right);
    }
    int EndLeft(const std::uint8_t* row, int x, int left) const
    {
        return on ? klMaskBytes::SkipUnsetBack(row, x, left) : klMaskBytes::SkipSetBack(row, x, left);
    }
    int NextIn(const std::uint8_t* row, int x, int end) const
    {
        return on ? klMaskBytes::SkipSet(row, x, end) : klMaskBytes::SkipUnset(row, x, end);
    }
    void Fill(std::uint8_t* row, int from, int to) const { std::memset(row + from, on ? 1 : 0, std::size_t(to - from)); }
};

/// Region of a bit mask: the unset pixels, which the fill sets. A row of a slot is a word or
/// two, so every step is a few word operations.
struct BitRegion
{
    using Pixel = std::uint64_t;

    int EndRight(const std::uint64_t* row, int x, int right) const { return klBitRow::NextSet(row, x, right); }
    int EndLeft(const std::uint64_t* row, int x, int left) const { return klBitRow::PreviousSet(row, x, left); }
    int NextIn(const std::uint64_t* row, int x, int end) const { return klBitRow::NextUnset(row, x, end); }
    void Fill(std::uint64_t* row, int from, int to) const { klBitRow::SetSpan(row, from, to); }
};

/// The scan-line seed fill over one plane of pixels stored row after row with the given stride.
template <class Region>
klFillResult FillPlane(typename Region::Pixel* data, int stride, const klRect& area, int seedX, int seedY,
                       const Region& region)
{
    klFillResult result;
    const int left = area.x, right = area.GetRight(), top = area.y, bottom = area.GetBottom();
    int minX = seedX, maxX = seedX, minY = seedY, maxY = seedY;
    auto filled = [&](int y, int from, int to) {
        result.pixels += std::size_t(to - from);
        minX = std::min(minX, from);
        maxX = std::max(maxX, to - 1);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    };

    // The stack of spans is kept between fills: the cutter fills a thousand slots in a row.
    static thread_local std::vector<Span> stack(64);
    std::size_t depth = 0;
    auto push = [&](int y, int xl, int xr, int dy) {
        if (y + dy < top || y + dy >= bottom)
            return;
        if (depth == stack.size())
            stack.resize(2 * depth);
        Span& s = stack[depth++];
        s.y = y;
        s.xl = xl;
        s.xr = xr;
        s.dy = dy;
    };
    push(seedY, seedX, seedX, 1);
    push(seedY + 1, seedX, seedX, -1);

    while (depth > 0)
    {
        const Span s = stack[--depth];
        const int y = s.y + s.dy, x1 = s.xl, x2 = s.xr, dy = s.dy;
        typename Region::Pixel* row = data + std::size_t(y) * stride;

        // Extend leftwards from x1; a run that passes x1 on the left may leak back the other way.
        int x = region.EndLeft(row, x1, left);
        bool inRun = x < x1;
        int runStart = x + 1;
        if (inRun)
        {
            if (runStart < x1)
                push(y, runStart, x1 - 1, -dy);
            x = x1;
        }
        do
        {
            if (inRun)
            {
                x = region.EndRight(row, x, right);
                region.Fill(row, runStart, x);
                filled(y, runStart, x);
                push(y, runStart, x - 1, dy);
                if (x > x2 + 1)
                    push(y, x2 + 1, x - 1, -dy);
            }
            // Skip to the next pixel of the region under the parent run.
            x = region.NextIn(row, x + 1, x2 + 1);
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
    return FillPlane(mask.Row(0), mask.GetWidth(), area, x, y, MaskRegion{on});
}

klFillResult klFloodFill(klBitMask& mask, int x, int y, const klRect& bounds)
{
    const klRect area = bounds.Intersect(mask.GetBounds());
    if (!area.Contains(x, y) || mask.Get(x, y))
        return {};
    return FillPlane(mask.Row(0), mask.GetStride(), area, x, y, BitRegion{});
}

klFillResult klFloodFill(klRasterImage& image, int x, int y, klPixel colour, const klRect& bounds)
{
    const klRect area = bounds.Intersect(image.GetBounds());
    if (!area.Contains(x, y) || image.GetPixel(x, y) == colour)
        return {};
    return FillPlane(image.Data(), image.GetWidth(), area, x, y, ColourRegion{image.GetPixel(x, y), colour});
}
