#pragma once
// The set pixels of a mask as runs along each row. A puzzle's mask is mostly empty space around
// the pieces' shapes; drawing a piece through its runs touches only the shape's pixels and never
// reads the empty bytes around it, which is what makes a full tray redraw cheap.

#include "raster/RasterMask.h"
#include "raster/Rect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class klBitMask;

class klMaskRuns
{
public:
    /// Pixels begin .. end - 1 of a row are set.
    struct Run
    {
        int begin;
        int end;
    };

    klMaskRuns() = default;
    explicit klMaskRuns(const klRasterMask& mask);
    /// The runs of area of mask, with area's top-left corner as (0, 0); the part of area outside
    /// the mask counts as unset. One piece's slot kept this way is drawn without searching the
    /// rows of every other slot beside it.
    klMaskRuns(const klRasterMask& mask, const klRect& area);
    /// The same from a bit mask.
    klMaskRuns(const klBitMask& mask, const klRect& area);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    bool IsEmpty() const { return m_width <= 0 || m_height <= 0; }
    klRect GetBounds() const { return klRect(0, 0, m_width, m_height); }
    /// The smallest rectangle holding every set pixel; empty when none is set.
    const klRect& GetExtent() const { return m_extent; }

    /// The runs of row y, left to right, never touching each other.
    const Run* RowBegin(int y) const { return m_runs.data() + m_rowStart[std::size_t(y)]; }
    const Run* RowEnd(int y) const { return m_runs.data() + m_rowStart[std::size_t(y) + 1]; }

    /// The first run of row y that ends after x (RowEnd when there is none).
    const Run* FirstEndingAfter(int y, int x) const
    {
        // Drawing mostly starts at or before a row's first run, so that case skips the search.
        const Run* first = RowBegin(y);
        const Run* end = RowEnd(y);
        return first == end || x < first->end ? first : SearchEndingAfter(first, end, x);
    }

    /// Whether (x, y) is set; false outside the mask.
    bool Get(int x, int y) const;

    /// The memory the runs hold, in bytes.
    std::size_t GetByteCount() const
    {
        return m_rowStart.capacity() * sizeof(std::uint32_t) + m_runs.capacity() * sizeof(Run);
    }

private:
    /// Takes the runs of area from a mask of the given bounds whose row y between from and to
    /// rowEdges(y, from, to, out) writes to out as the begin and end of each run.
    template <class RowEdges>
    void Build(const klRect& bounds, const klRect& area, RowEdges rowEdges);
    static const Run* SearchEndingAfter(const Run* first, const Run* end, int x);

    int m_width = 0;
    int m_height = 0;
    klRect m_extent;
    std::vector<std::uint32_t> m_rowStart;  ///< index of each row's first run; one more for the end
    std::vector<Run> m_runs;
};
