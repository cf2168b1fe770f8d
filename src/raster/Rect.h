#pragma once
// An integer rectangle of pixels: x, y is the top-left pixel and the rectangle covers
// x .. x + width - 1 and y .. y + height - 1. Every raster operation clips with these.

#include <algorithm>

struct klRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr klRect() = default;
    constexpr klRect(int x_, int y_, int width_, int height_) : x(x_), y(y_), width(width_), height(height_) {}

    /// One past the last column and row.
    constexpr int GetRight() const { return x + width; }
    constexpr int GetBottom() const { return y + height; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(int px, int py) const
    {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    constexpr klRect Offset(int dx, int dy) const { return klRect(x + dx, y + dy, width, height); }

    /// The pixels both rectangles cover; empty (zero size) when they do not meet.
    klRect Intersect(const klRect& o) const
    {
        const int left = std::max(x, o.x), top = std::max(y, o.y);
        const int right = std::min(GetRight(), o.GetRight()), bottom = std::min(GetBottom(), o.GetBottom());
        if (right <= left || bottom <= top)
            return klRect(left, top, 0, 0);
        return klRect(left, top, right - left, bottom - top);
    }

    /// The smallest rectangle holding both; an empty rectangle adds nothing.
    klRect Union(const klRect& o) const
    {
        if (o.IsEmpty())
            return *this;
        if (IsEmpty())
            return o;
        const int left = std::min(x, o.x), top = std::min(y, o.y);
        return klRect(left, top, std::max(GetRight(), o.GetRight()) - left,
                      std::max(GetBottom(), o.GetBottom()) - top);
    }

    constexpr bool operator==(const klRect& o) const
    {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
    constexpr bool operator!=(const klRect& o) const { return !(*this == o); }
};
