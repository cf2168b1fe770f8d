#pragma once
// The set pixels of a mask as one list of points, row by row. A thin stroke painted from it costs
// one store per pixel, with no work per row or per run: the outlines of a thousand pieces are
// painted this way on every full redraw.

#include "raster/MaskRuns.h"
#include "raster/RasterImage.h"
#include "raster/Rect.h"

#include <vector>

class klMaskPixels
{
public:
    struct Point
    {
        int x;
        int y;
    };

    klMaskPixels() = default;
    explicit klMaskPixels(const klMaskRuns& runs);

    /// The mask's rectangle, with its top-left pixel at (0, 0).
    klRect GetBounds() const { return m_bounds; }
    const std::vector<Point>& GetPoints() const { return m_points; }

private:
    klRect m_bounds;
    std::vector<Point> m_points;
};

/// Sets every pixel of dst at (x, y) plus a point of pixels to colour. The mask's rectangle at
/// (x, y) lies inside dst: callers clip first, or draw the clipped part another way.
void klPaintPixels(klRasterImage& dst, int x, int y, const klMaskPixels& pixels, klPixel colour);
