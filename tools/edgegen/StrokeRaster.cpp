/*
 * Tests whether an edge curve fits its cell and turns it into a thin stroke of pixels.
 * klCurveFitsCell works on the curve itself, so bad shapes can be dropped before drawing.
 * klRasterizeHorizontal rounds the points to pixels, joins them with AddLine and thins the chain
 * with Touching; klTranspose swaps the axes for a vertical edge.
 */
#include "StrokeRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

struct Pixel {
    int x, y;
    bool operator==(const Pixel& o) const { return x == o.x && y == o.y; }
};

bool Touching(const Pixel& a, const Pixel& b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; }

// Bresenham's line from a to b, without a.
void AddLine(std::vector<Pixel>& chain, Pixel a, const Pixel& b)
{
    // a is a copy, so a caller may pass chain.back() although the chain grows here.
    const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    int error = dx + dy;
    while (!(a == b)) {
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            a.x += sx;
        }
        if (e2 <= dx) {
            error += dx;
            a.y += sy;
        }
        chain.push_back(a);
    }
}

} // namespace

bool klCurveFitsCell(const klEdgeCurve& curve, int cell)
{
    const double limit = cell / 2.0 - 3.0;
    for (const klEdgePoint& p : curve) {
        if (p.u < 0 || p.u > 1)
            return false;
        const double fromCorner = std::min(p.u, 1 - p.u) * cell;
        const double off = std::abs(p.v) * cell;
        // For a cell of 40, limit is 17 pixels. The point (0.1, 0.05) lies 4 pixels from the
        // corner and 2 off the baseline, more than 4 - 3, and is refused. The 0.25 lets the curve
        // start and end at the corners themselves.
        if (off > limit || (off > 0.25 && off > fromCorner - 3.0))
            return false;
    }
    return true;
}

klRasterMask klRasterizeHorizontal(const klEdgeCurve& curve, int cell)
{
    const int base = cell / 2;
    std::vector<Pixel> chain{{0, base}};
    for (const klEdgePoint& p : curve) {
        // Scaling by cell - 1 puts u = 1 in the last column; v is subtracted because rows count
        // downwards.
        const Pixel next{int(std::lround(p.u * (cell - 1))), int(std::lround(base - p.v * cell))};
        if (!(next == chain.back()))
            AddLine(chain, chain.back(), next);
    }
    if (!(chain.back() == Pixel{cell - 1, base}))
        AddLine(chain, chain.back(), Pixel{cell - 1, base});

    // Drop the corner pixel of every staircase step, so that the stroke is one pixel thin.
    std::vector<Pixel> thin;
    for (const Pixel& p : chain) {
        if (!thin.empty() && thin.back() == p)
            continue;
        // After (0, 0) and (1, 0), the pixel (1, 1) touches (0, 0) directly, so (1, 0) is dropped.
        // If the chain steps back onto an earlier pixel, the pop leaves that pixel last, and the
        // test below avoids adding it twice.
        while (thin.size() >= 2 && Touching(thin[thin.size() - 2], p))
            thin.pop_back();
        if (thin.empty() || !(thin.back() == p))
            thin.push_back(p);
    }

    klRasterMask mask(cell, cell);
    for (const Pixel& p : thin)
        if (mask.Contains(p.x, p.y))
            mask.Set(p.x, p.y, true);
    return mask;
}

klRasterMask klTranspose(const klRasterMask& mask)
{
    klRasterMask out(mask.GetHeight(), mask.GetWidth());
    for (int y = 0; y < mask.GetHeight(); ++y)
        for (int x = 0; x < mask.GetWidth(); ++x)
            out.Set(y, x, mask.Get(x, y));
    return out;
}
