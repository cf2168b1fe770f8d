/*
 * Expands mask runs into a flat list of points, row by row, so that painting needs no run or mask
 * lookups.
 */
#include "raster/MaskPixels.h"

klMaskPixels::klMaskPixels(const klMaskRuns& runs) : m_bounds(runs.GetBounds())
{
    for (int y = 0; y < runs.GetHeight(); ++y)
        for (const klMaskRuns::Run* run = runs.RowBegin(y); run != runs.RowEnd(y); ++run)
            for (int x = run->begin; x < run->end; ++x)
                m_points.push_back({x, y});
}

// Nothing is clipped: every point, shifted by (x, y), must fall inside dst.
void klPaintPixels(klRasterImage& dst, int x, int y, const klMaskPixels& pixels, klPixel colour)
{
    klPixel* origin = dst.Row(y) + x;
    const std::ptrdiff_t stride = dst.GetWidth();
    for (const klMaskPixels::Point& p : pixels.GetPoints())
        origin[p.y * stride + p.x] = colour;
}
