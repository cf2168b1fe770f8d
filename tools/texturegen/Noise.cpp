/*
 * Builds tiling noise from a hash of lattice coordinates. Lattice indices are wrapped before
 * hashing, so the cells past one border repeat those at the opposite one. Value noise blends four
 * hashed corners and is summed over octaves, while the cell distances come from one hashed point
 * per cell. No state is kept: equal arguments give equal results.
 */
#include "Noise.h"

#include <cmath>

namespace texgen
{
namespace
{
int Wrap(int i, int n)
{
    // The remainder keeps the sign of i: with n = 4, -1 stays -1 and becomes 3.
    int r = i % n;
    return r < 0 ? r + n : r;
}

double Smooth(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

double PeriodicValue(double u, double v, int cells, std::uint32_t seed)
{
    const double x = u * cells;
    const double y = v * cells;
    const int ix = int(std::floor(x));
    const int iy = int(std::floor(y));
    const double fx = Smooth(x - ix);
    const double fy = Smooth(y - iy);
    auto at = [&](int dx, int dy) { return Hash01(Wrap(ix + dx, cells), Wrap(iy + dy, cells), seed); };
    const double top = at(0, 0) + (at(1, 0) - at(0, 0)) * fx;
    const double bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * fx;
    return top + (bottom - top) * fy;
}
} // namespace

double Hash01(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9E3779B1u;
    h ^= std::uint32_t(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= std::uint32_t(y) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // Keeping the top 24 bits makes the largest result just under 1.
    return (h >> 8) / double(1u << 24);
}

double PeriodicFractal(double u, double v, int cells, int octaves, std::uint32_t seed)
{
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (int o = 0; o < octaves; ++o)
    {
        // Doubling keeps the cell count whole, so every octave still wraps; the changed seed gives
        // each its own lattice.
        sum += weight * PeriodicValue(u, v, cells << o, seed + 101u * std::uint32_t(o));
        total += weight;
        weight *= 0.5;
    }
    // Dividing by the weights (1.75 for three octaves) keeps the range; octaves must be at least
    // 1.
    return sum / total;
}

CellDistances PeriodicCells(double u, double v, int cells, std::uint32_t seed)
{
    const double x = u * cells;
    const double y = v * cells;
    const int ix = int(std::floor(x));
    const int iy = int(std::floor(y));
    CellDistances d{1e9, 1e9};
    // Points outside this 5 x 5 block are at least 2.1 cells away, too far to be nearest or
    // second.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
        {
            const int cx = Wrap(ix + dx, cells);
            const int cy = Wrap(iy + dy, cells);
            // The point of a wrapped cell is placed relative to the unwrapped cell, so distances
            // measured across the picture's border are the same as inside it.
            const double px = ix + dx + 0.1 + 0.8 * Hash01(cx, cy, seed);
            const double py = iy + dy + 0.1 + 0.8 * Hash01(cx, cy, seed ^ 0x5bd1e995u);
            const double dist = std::hypot(px - x, py - y);
            if (dist < d.nearest)
            {
                d.second = d.nearest;
                d.nearest = dist;
            }
            else if (dist < d.second)
                d.second = dist;
        }
    return d;
}

} // namespace texgen
