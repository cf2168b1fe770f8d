#pragma once
// How a window shows a table larger or smaller than itself: the zoom (window pixels per table
// pixel) and the table point at the window's top-left corner. Every window pixel shows the table
// pixel under its centre, so a window pixel never shows two table pixels and, zoomed in, a table
// pixel fills a block of window pixels. At zoom 1 with a whole-pixel origin the window is the
// table shifted by the origin, pixel for pixel.

#include "raster/Rect.h"

#include <cmath>

struct klViewScale
{
    /// Table distances this small count as none, so that rounding in the arithmetic never moves
    /// a window pixel's centre across a table pixel's edge one way and not the other.
    static constexpr double kEpsilon = 1e-7;

    double zoom = 1.0;
    double originX = 0.0;  ///< table coordinates of the window's top-left corner
    double originY = 0.0;

    /// Zoom 1 and a whole-pixel origin: drawing is a plain shifted copy.
    bool IsPlainShift() const
    {
        return zoom == 1.0 && originX == std::floor(originX) && originY == std::floor(originY);
    }

    /// The table coordinate under the centre of window column x (row y).
    double TablePointX(int x) const { return originX + (x + 0.5) / zoom; }
    double TablePointY(int y) const { return originY + (y + 0.5) / zoom; }
    /// The table pixel window column x (row y) shows.
    int TableX(int x) const { return int(std::floor(TablePointX(x) + kEpsilon)); }
    int TableY(int y) const { return int(std::floor(TablePointY(y) + kEpsilon)); }
    /// The first window column (row) that shows table column x (row y) or one after it.
    int WindowX(int x) const { return int(std::ceil((x - originX - kEpsilon) * zoom - 0.5)); }
    int WindowY(int y) const { return int(std::ceil((y - originY - kEpsilon) * zoom - 0.5)); }

    /// The window pixels that show a pixel of the table rectangle r; empty when zoomed out so
    /// far that no window pixel's centre falls in it.
    klRect ToWindow(const klRect& r) const
    {
        const int left = WindowX(r.x), top = WindowY(r.y);
        return klRect(left, top, WindowX(r.GetRight()) - left, WindowY(r.GetBottom()) - top);
    }
    /// The table pixels the window rectangle r shows.
    klRect ToTable(const klRect& r) const
    {
        if (r.IsEmpty())
            return klRect(TableX(r.x), TableY(r.y), 0, 0);
        const int left = TableX(r.x), top = TableY(r.y);
        return klRect(left, top, TableX(r.GetRight() - 1) + 1 - left, TableY(r.GetBottom() - 1) + 1 - top);
    }
    /// Where a line or stroke of the table is drawn: on the window pixels that show it when
    /// zoomed in, and zoomed out from the window pixel its first table pixel falls in, at least
    /// one pixel each way, so that a one-pixel line never vanishes.
    klRect StrokeToWindow(const klRect& r) const
    {
        if (zoom >= 1.0)
            return ToWindow(r);
        const int left = int(std::floor((r.x - originX) * zoom)), top = int(std::floor((r.y - originY) * zoom));
        const int right = int(std::floor((r.GetRight() - originX) * zoom));
        const int bottom = int(std::floor((r.GetBottom() - originY) * zoom));
        return klRect(left, top, std::max(right - left, 1), std::max(bottom - top, 1));
    }
};
