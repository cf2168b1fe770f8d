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

/// A row of at most 128 pixels as two words: pixels 0 .. 63 and 64 .. 127.
struct TwoWords
{
    std::uint64_t low = 0, high = 0;

    static TwoWords Span(int from, int to)
    {
        return {klBitRow::SpanBits(0, from, to), klBitRow::SpanBits(1, from, to)};
    }
    bool Any() const { return (low | high) != 0; }
    /// The lowest set pixel; the row must not be empty.
    int Lowest() const { return low ? __builtin_ctzll(low) : 64 + __builtin_ctzll(high); }
    /// The highest set pixel, or -1 when there is none.
    int Highest() const { return high ? 127 - __builtin_clzll(high) : low ? 63 - __builtin_clzll(low) : -1; }
    TwoWords operator&(const TwoWords& o) const { return {low & o.low, high & o.high}; }
    TwoWords operator|(const TwoWords& o) const { return {low | o.low, high | o.high}; }
    TwoWords operator~() const { return {~low, ~high}; }
};

/// Sweeps a fill may take before it is left to the span fill.
constexpr int kMaxSweeps = 16;

/// The sweep fill, for masks whose rows are one or two words as a piece's slot is. The region
/// grows apart from the mask: whole rows are swept downwards and upwards in turn, each row
/// taking the free runs that touch the region in the row before, until a sweep adds nothing.
/// A piece takes three or four sweeps of a few word operations a row, where the span fill
/// pops a hundred-odd spans with a hard-to-predict branch or two each. A winding outline that
/// needs more than kMaxSweeps gets no answer here and the mask is left as it was.
class SweepFill
{
public:
    SweepFill(const klBitMask& mask, const klRect& area) : m_mask(mask), m_area(area)
    {
        m_columns = TwoWords::Span(area.x, area.GetRight());
        // Kept between fills: the cutter fills a thousand slots in a row.
        static thread_local std::vector<TwoWords> region;
        region.assign(std::size_t(mask.GetHeight()), TwoWords{});
        m_region = region.data();
    }

    bool Run(int seedX, int seedY)
    {
        m_minX = m_maxX = seedX;
        m_minY = m_maxY = seedY;
        m_pixels = AddRunsAt(seedY, FreeAt(seedY), TwoWords::Span(seedX, seedX + 1));
        for (int sweep = 0; sweep < kMaxSweeps; ++sweep)
        {
            const std::size_t added = sweep % 2 == 0 ? SweepDown() : SweepUp();
            m_pixels += added;
            // A sweep that adds nothing leaves the region closed both ways: the sweep before
            // it closed it the other way.
            if (added == 0 && sweep > 0)
                return true;
        }
        return false;
    }

    klFillResult Commit(klBitMask& mask) const
    {
        const bool twoWords = mask.GetStride() > 1;
        for (int y = m_minY; y <= m_maxY; ++y)
        {
            std::uint64_t* row = mask.Row(y);
            row[0] |= m_region[y].low;
            if (twoWords)
                row[1] |= m_region[y].high;
        }
        klFillResult result;
        result.pixels = m_pixels;
        result.extent = klRect(m_minX, m_minY, m_maxX - m_minX + 1, m_maxY - m_minY + 1);
        return result;
    }

private:
    TwoWords FreeAt(int y) const
    {
        const std::uint64_t* row = m_mask.Row(y);
        return ~TwoWords{row[0], m_mask.GetStride() > 1 ? row[1] : ~std::uint64_t(0)} & m_columns;
    }

    /// Adds the free runs of row y beside the region in row from.
    std::size_t Spread(int y, int from)
    {
        const TwoWords free = FreeAt(y);
        const TwoWords seeds = m_region[from] & free & ~m_region[y];
        return seeds.Any() ? AddRunsAt(y, free, seeds) : 0;
    }

    std::size_t SweepDown()
    {
        std::size_t added = 0;
        for (int y = m_minY + 1; y < m_area.GetBottom() && y <= m_maxY + 1; ++y)
            if (const std::size_t more = Spread(y, y - 1))
            {
                added += more;
                m_maxY = std::max(m_maxY, y);
            }
        return added;
    }

    std::size_t SweepUp()
    {
        std::size_t added = 0;
        for (int y = m_maxY - 1; y >= m_area.y && y >= m_minY - 1; --y)
            if (const std::size_t more = Spread(y, y + 1))
            {
                added += more;
                m_minY = std::min(m_minY, y);
            }
        return added;
    }

    /// Adds to the region the runs of free, row y's free pixels, that hold a pixel of seeds; the
    /// number of pixels added.
    std::size_t AddRunsAt(int y, const TwoWords& free, TwoWords seeds)
    {
        const TwoWords walls = ~free;
        std::size_t added = 0;
        while (seeds.Any())
        {
            const int s = seeds.Lowest();
            const int from = (walls & TwoWords::Span(0, s)).Highest() + 1;
            const TwoWords after = walls & TwoWords::Span(s, 128);
            const int to = after.Any() ? after.Lowest() : 128;
            m_region[y] = m_region[y] | TwoWords::Span(from, to);
            added += std::size_t(to - from);
            m_minX = std::min(m_minX, from);
            m_maxX = std::max(m_maxX, to - 1);
            seeds = seeds & TwoWords::Span(to, 128);
        }
        return added;
    }

    const klBitMask& m_mask;
    const klRect m_area;
    TwoWords m_columns;
    TwoWords* m_region;  ///< a row of the region for every row of the mask
    std::size_t m_pixels = 0;
    int m_minX = 0, m_maxX = 0, m_minY = 0, m_maxY = 0;
};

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
    if (mask.GetStride() <= 2)
    {
        SweepFill sweep(mask, area);
        if (sweep.Run(x, y))
            return sweep.Commit(mask);
    }
    return FillPlane(mask.Row(0), mask.GetStride(), area, x, y, BitRegion{});
}

klFillResult klFloodFill(klRasterImage& image, int x, int y, klPixel colour, const klRect& bounds)
{
    const klRect area = bounds.Intersect(image.GetBounds());
    if (!area.Contains(x, y) || image.GetPixel(x, y) == colour)
        return {};
    return FillPlane(image.Data(), image.GetWidth(), area, x, y, ColourRegion{image.GetPixel(x, y), colour});
}
