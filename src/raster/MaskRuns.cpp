#include "raster/MaskRuns.h"

#include "raster/MaskBytes.h"

#include <algorithm>

klMaskRuns::klMaskRuns(const klRasterMask& mask) : klMaskRuns(mask, mask.GetBounds()) {}

klMaskRuns::klMaskRuns(const klRasterMask& mask, const klRect& area)
    : m_width(std::max(0, area.width)), m_height(std::max(0, area.height))
{
    // Only the columns and rows of area that lie on the mask hold runs.
    const klRect inside = area.Intersect(mask.GetBounds());
    m_rowStart.reserve(std::size_t(m_height) + 1);
    for (int y = area.y; y < area.y + m_height; ++y)
    {
        m_rowStart.push_back(std::uint32_t(m_runs.size()));
        if (inside.IsEmpty() || y < inside.y || y >= inside.GetBottom())
            continue;
        const std::uint8_t* m = mask.Row(y);
        const int last = inside.GetRight();
        for (int x = klMaskBytes::SkipUnset(m, inside.x, last); x < last; x = klMaskBytes::SkipUnset(m, x, last))
        {
            const int begin = x;
            x = klMaskBytes::SkipSet(m, x, last);
            m_runs.push_back({begin - area.x, x - area.x});
        }
    }
    m_rowStart.push_back(std::uint32_t(m_runs.size()));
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
