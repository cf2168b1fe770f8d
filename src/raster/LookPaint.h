#pragma once
// Painting a side's printed look (klSideLook) around a piece that is drawn from the picture. The
// table pixels around a free side are painted before the piece (shadow, the smoothed outline's
// part beyond the piece's own pixels, glow and stroke); the piece's own pixels near the side
// after it (smoothed coverage, bevel, glow and stroke). Where the smoothed outline leaves a piece
// pixel partly uncovered, the table pixel beneath is kept before the piece is drawn over it and
// blended back afterwards.

#include "raster/RasterImage.h"
#include "raster/Rect.h"
#include "raster/SideLook.h"

#include <vector>

/// Where and how one piece's sides are painted.
struct klLookPaint
{
    const klRasterImage* picture = nullptr;
    int pictureX = 0;   ///< the picture pixel at the piece cell's top-left corner
    int pictureY = 0;
    int cellX = 0;      ///< where the cell's top-left corner lies in the image painted on
    int cellY = 0;
    klRect limit;       ///< the only pixels that may change
    bool lifted = false;    ///< the larger shadow of a dragged piece
    bool selected = false;  ///< the selection glow
    klPixel lineColour = klRgb(0, 0, 0);
    klPixel glowColour = klRgb(70, 160, 255);
    /// Drawn zoomed: the image painted on is a window onto the table, and cellX, cellY are the
    /// cell's table coordinates. Table column firstColumn + i shows in window columns
    /// windowColumns[i] to windowColumns[i + 1] - 1 (none when zoomed out past it), rows alike.
    bool zoomed = false;
    int firstColumn = 0;
    int firstRow = 0;
    std::vector<int> windowColumns;
    std::vector<int> windowRows;

    /// Whether every pixel of look lies inside the limit, so none needs testing ("whole" below).
    bool Holds(const klSideLook& look) const;
};

/// t (0 to 255) of the way from a to b, channel by channel.
inline klPixel klMixPixel(klPixel a, klPixel b, unsigned t)
{
    const unsigned u = t + (t >> 7);  // 0 .. 256
    const unsigned rb = (((a & 0xFF00FFu) * (256u - u) + (b & 0xFF00FFu) * u) >> 8) & 0xFF00FFu;
    const unsigned g = (((a & 0x00FF00u) * (256u - u) + (b & 0x00FF00u) * u) >> 8) & 0x00FF00u;
    return 0xFF000000u | rb | g;
}

/// Only the shadow (and the glow of a selected piece) on the table.
void klPaintLookShadow(klRasterImage& dest, const klSideLook::Pixels& pixels, const klLookPaint& paint, bool whole);
/// Only the bevel (and the glow of a selected piece) on the piece's own pixels.
void klPaintLookBevel(klRasterImage& dest, const klSideLook::Pixels& pixels, const klLookPaint& paint, bool whole);
/// Shadow, the coverage past the piece, glow and (with stroke) the outline on the table.
void klPaintLookOutside(klRasterImage& dest, const klSideLook::Pixels& pixels, const klLookPaint& paint, bool whole,
                        bool stroke);
/// Keeps the table pixels that the piece will cover only partly.
void klKeepLookUnder(klRasterImage& dest, const klSideLook::Pixels& pixels, const klLookPaint& paint, bool whole,
                     std::vector<klPixel>& kept);
/// Coverage (blending the kept pixels back in klKeepLookUnder's order, from next on), bevel,
/// glow and (with stroke) the outline on the piece's own pixels.
void klPaintLookInside(klRasterImage& dest, const klSideLook::Pixels& pixels, const klLookPaint& paint, bool whole,
                       bool stroke, const std::vector<klPixel>& kept, std::size_t& next);
/// Only the outline on the piece's own pixels, as a joined side shows it with "Outline".
void klPaintLookStroke(klRasterImage& dest, const klSideLook::Pixels& pixels, const klLookPaint& paint, bool whole);
