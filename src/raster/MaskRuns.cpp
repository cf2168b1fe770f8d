#include "raster/MaskRuns.h"

#include "raster/BitMask.h"
#include "raster/MaskBytes.h"

#include <algorithm>

klMaskRuns::klMaskRuns(const klRasterMask& mask) : klMaskRuns(mask, mask.GetBounds()) {}

namespace
{
/// Writes where the runs of a row begin and end (a begin, its end, the next begin, ...) from
/// the row's pixels read left to right as chunks of bits: a run begins or ends wherever a bit
/// differs from the one before it.
class EdgeWriter
{
public:
    explicit EdgeWriter(int* out) : m_edge(out) {}

    /// The next n pixels (1 to 64), pixel x + i as bit i of bits; higher bits are ignored.
    void Chunk(int x, std::uint64_t bits, int n)
    {
        const std::uint64_t used = n == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << n) - 1;
        bits &= used;
        for (std::uint64_t flips = (bits ^ (bits << 1 | m_before)) & used; flips; flips &= flips - 1)
            *m_edge++ = x + __builtin_ctzll(flips);
        m_before = bits >> (n - 1);
    }
    /// Whether the last pixel read was set.
    bool IsOpen() const { return m_before != 0; }
    /// Ends the row at to; returns the end of what was written.
    int* End(int to)
    {
        if (m_before)
            *m_edge++ = to;
        return m_edge;
    }

private:
    int* m_edge;
    std::uint64_t m_before = 0;  ///< the last pixel read
};

/// The edges of the runs of set bytes of row[from .. to), shifted by -origin. Read sixteen
/// bytes at a time; the last sixteen of a row overlap the ones read before them.
int* RowEdges(const std::uint8_t* row, int from, int to, int origin, int* out)
{
    EdgeWriter edges(out);
    int x = from;
    for (; x + 16 <= to; x += 16)
        edges.Chunk(x - origin, klMaskBytes::SetBits16(row + x), 16);
    if (x < to && to - from >= 16)
    {
        const int seen = 16 - (to - x);
        edges.Chunk(x - origin, klMaskBytes::SetBits16(row + to - 16) >> seen, to - x);
        x = to;
    }
    for (; x < to; ++x)
        edges.Chunk(x - origin, row[x] != 0, 1);
    return edges.End(to - origin);
}

/// The same for a row of a bit mask of the given number of words.
int* RowEdges(const std::uint64_t* row, int words, int from, int to, int origin, int* out)
{
    if (from == 0 && words == 2 && to > 64)
    {
        // A piece's slot, whose rows are two words: the edges are the flips between neighbouring
        // pixels, found without a loop over words or the chunk bookkeeping below.
        const std::uint64_t keep = to == 128 ? ~std::uint64_t(0) : (std::uint64_t(1) << (to - 64)) - 1;
        const std::uint64_t low = row[0], high = row[1] & keep;
        if (!(low | high))
            return out;
        for (std::uint64_t flips = low ^ low << 1; flips; flips &= flips - 1)
            *out++ = __builtin_ctzll(flips) - origin;
        for (std::uint64_t flips = high ^ (high << 1 | low >> 63); flips; flips &= flips - 1)
            *out++ = 64 + __builtin_ctzll(flips) - origin;
        // A run that reaches the row's end flips past the high word only when the row fills it.
        if (to == 128 && high >> 63)
            *out++ = to - origin;
        return out;
    }
    EdgeWriter edges(out);
    if (from % 64 == 0)
    {
        // Whole words: no shifting, and empty words cost one test.
        for (int x = from; x < to; x += 64)
            if (const std::uint64_t bits = row[x / 64]; bits || edges.IsOpen())
                edges.Chunk(x - origin, bits, std::min(64, to - x));
        return edges.End(to - origin);
    }
    for (int x = from; x < to; x += 64)
        edges.Chunk(x - origin, klBitRow::Bits(row, words, x), std::min(64, to - x));
    return edges.End(to - origin);
}
} // namespace

klMaskRuns::klMaskRuns(const klRasterMask& mask, const klRect& area)
{
    Build(mask.GetBounds(), area, [&mask, &area](int y, int from, int to, int* out) {
        return RowEdges(mask.Row(y), from, to, area.x, out);
    });
}

klMaskRuns::klMaskRuns(const klBitMask& mask, const klRect& area)
{
    Build(mask.GetBounds(), area, [&mask, &area](int y, int from, int to, int* out) {
        return RowEdges(mask.Row(y), mask.GetStride(), from, to, area.x, out);
    });
}

template <class RowEdges>
void klMaskRuns::Build(const klRect& bounds, const klRect& area, RowEdges rowEdges)
{
    m_width = std::max(0, area.width);
    m_height = std::max(0, area.height);
    // Only the columns and rows of area that lie on the mask hold runs. Their edges are collected
    // in a scratch list, large enough for the most the area can hold and kept between calls,
    // and then become runs, so each mask holds exactly its own runs after one allocation.
    static thread_local std::vector<int> scratch;
    const klRect inside = area.Intersect(bounds);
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
            end = rowEdges(y, inside.x, inside.GetRight(), end);
    }
    m_rowStart[std::size_t(m_height)] = std::uint32_t(end - first) / 2;
    m_runs.resize(std::size_t(end - first) / 2);
    for (std::size_t i = 0; i < m_runs.size(); ++i)
    {
        m_runs[i].begin = first[2 * i];
        m_runs[i].end = first[2 * i + 1];
    }
    m_extent = klRect();
    for (int j = 0; j < m_height; ++j)
        if (RowBegin(j) != RowEnd(j))
            m_extent = m_extent.Union(klRect(RowBegin(j)->begin, j, (RowEnd(j) - 1)->end - RowBegin(j)->begin, 1));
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
