#include "raster/MaskRuns.h"

#include "raster/MaskBytes.h"

#include <algorithm>

klMaskRuns::klMaskRuns(const klRasterMask& mask) : klMaskRuns(mask, mask.GetBounds()) {}

namespace
{
/// Writes where the runs of set bytes of row[from .. to) begin and end, shifted by -origin, to
/// edge (a begin, its end, the next begin, ...) and returns the end of what it wrote: at most
/// to - from + 1 values. The row is read sixteen bytes at a time as bits; a run begins or ends
/// wherever a bit differs from the one before it.
int* RowEdges(const std::uint8_t* row, int from, int to, int origin, int* edge)
{
    auto changes = [&edge](int x, unsigned flips) {
        for (; flips; flips &= flips - 1)
            *edge++ = x + __builtin_ctz(flips);
    };
    unsigned before = 0;  // the bit of the byte before the chunk
    int x = from;
    for (; x + 16 <= to; x += 16)
    {
        const unsigned bits = klMaskBytes::SetBits16(row + x);
        changes(x - origin, (bits ^ (bits << 1 | before)) & 0xFFFFu);
        before = bits >> 15;
    }
    if (x < to && to - from >= 16)
    {
        // The last sixteen bytes of the row, of which the first were read already.
        const int seen = 16 - (to - x);
        const unsigned bits = klMaskBytes::SetBits16(row + to - 16) >> seen;
        changes(x - origin, (bits ^ (bits << 1 | before)) & (0xFFFFu >> seen));
        before = bits >> (15 - seen);
        x = to;
    }
    for (; x < to; ++x)
    {
        const unsigned bit = row[x] != 0;
        changes(x - origin, bit ^ before);
        before = bit;
    }
    if (before)
        changes(to - origin, 1);
    return edge;
}
} // namespace

klMaskRuns::klMaskRuns(const klRasterMask& mask, const klRect& area)
    : m_width(std::max(0, area.width)), m_height(std::max(0, area.height))
{
    // Only the columns and rows of area that lie on the mask hold runs. Their edges are collected
    // in a scratch list, large enough for the most the area can hold and kept between calls,
    // and then become runs, so each mask holds exactly its own runs after one allocation.
    static thread_local std::vector<int> scratch;
    const klRect inside = area.Intersect(mask.GetBounds());
    const std::size_t most = inside.IsEmpty() ? 0 : std::size_t(inside.height) * std::size_t(inside.width + 1);
    if (scratch.size() < most)
        scratch.resize(most);
    int* const first = scratch.data();
    int* end = first;
    m_rowStart.resize(std::size_t(m_height) + 1);
    for (int j = 0; j < m_height; ++j)
    {
        m_rowStart[std::size_t(j)] = std::uint32_t(end - first) / 2;
        const int y = area.y + j;
        if (!inside.IsEmpty() && y >= inside.y && y < inside.GetBottom())
            end = RowEdges(mask.Row(y), inside.x, inside.GetRight(), area.x, end);
    }
    m_rowStart[std::size_t(m_height)] = std::uint32_t(end - first) / 2;
    m_runs.resize(std::size_t(end - first) / 2);
    for (std::size_t i = 0; i < m_runs.size(); ++i)
    {
        m_runs[i].begin = first[2 * i];
        m_runs[i].end = first[2 * i + 1];
    }
}

const klMaskRuns::Run* klMaskRuns::SearchEndingAfter(const Run* first, const Run* end, int x)
{
    return std::upper_bound(first, end, x, [](int v, const Run& run) { return v < run.end; });
}

bool klMaskRuns::Get(int x, int y) const
{
    if (!GetBounds().Contains(x, y))
        return false;
    const Run* run = FirstEndingAfter(y, x);
    return run != RowEnd(y) && run->begin <= x;
}
