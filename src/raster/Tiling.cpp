/*
 * Fills the clipped area row by row with runs of tile pixels copied whole, carrying the tile's row
 * and column along so that no remainder is taken per pixel.
 */
#include "raster/Tiling.h"

#include <algorithm>
#include <cstring>

namespace
{
/// The remainder of a / b in 0 .. b - 1 also for negative a.
int FloorMod(int a, int b)
{
    const int r = a % b;
    return r < 0 ? r + b : r;
}
}

void klTileImage(klRasterImage& dst, const klRect& area, const klRasterImage& tile, int originX, int originY)
{
    if (tile.IsEmpty())
        return;
    const klRect r = area.Intersect(dst.GetBounds());
    const int tw = tile.GetWidth(), th = tile.GetHeight();
    // Counted from the clipped corner, so clipping never shifts the pattern: r.x 5, originX 8 and
    // tw 10 give FloorMod(-3, 10) = 7.
    const int firstColumn = FloorMod(r.x - originX, tw);
    int tileRow = FloorMod(r.y - originY, th);
    for (int y = r.y; y < r.GetBottom(); ++y)
    {
        const klPixel* s = tile.Row(tileRow);
        klPixel* d = dst.Row(y) + r.x;
        int column = firstColumn, left = r.width;
        while (left > 0)
        {
            const int n = std::min(left, tw - column);
            std::memcpy(d, s + column, std::size_t(n) * sizeof(klPixel));
            d += n;
            left -= n;
            column = 0;
        }
        if (++tileRow == th)
            tileRow = 0;
    }
}
