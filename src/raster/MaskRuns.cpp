#include "raster/MaskRuns.h"

#include "raster/MaskBytes.h"

#include <algorithm>

klMaskRuns::klMaskRuns(const klRasterMask& mask) : m_width(mask.GetWidth()), m_height(mask.GetHeight())
{
    m_rowStart.reserve(std::size_t(std::max(0, m_height)) + 1);
    for (int y = 0; y < m_height; ++y)
    {
        m_rowStart.push_back(std::uint32_t(m_runs.size()));
        const std::uint8_t* m = mask.Row(y);
        for (int x = klMaskBytes::SkipUnset(m, 0, m_width); x < m_width; x = klMaskBytes::SkipUnset(m, x, m_width))
        {
            const int begin = x;
            x = klMaskBytes::SkipSet(m, x, m_width);
            m_runs.push_back({begin, x});
        }
    }
    m_rowStart.push_back(std::uint32_t(m_runs.size()));
}

const klMaskRuns::Run* klMaskRuns::FirstEndingAfter(int y, int x) const
{
    return std::upper_bound(RowBegin(y), RowEnd(y), x, [](int v, const Run& run) { return v < run.end; });
}

bool klMaskRuns::Get(int x, int y) const
{
    if (!GetBounds().Contains(x, y))
        return false;
    const Run* run = FirstEndingAfter(y, x);
    return run != RowEnd(y) && run->begin <= x;
}
