#pragma once
// Repeating a picture over an area: tiled backgrounds and the edge strips of themes.

#include "raster/RasterImage.h"
#include "raster/Rect.h"

/// Covers area of dst (clipped to dst) with copies of tile laid edge to edge so that one copy has
/// its top-left corner at (originX, originY). Nothing happens for an empty tile.
void klTileImage(klRasterImage& dst, const klRect& area, const klRasterImage& tile, int originX, int originY);
