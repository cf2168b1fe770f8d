/*
 * Blends a side's precomputed shadow, light, glow, alpha and line values into an image, one listed
 * pixel at a time. Each painting function hands a small lambda to ForEachPixel, which alone turns
 * cell-relative offsets into destination pixels and applies the limit and the zoom.
 * klKeepLookUnder has to run before the piece is drawn and klPaintLookInside after it; the two
 * share the kept pixels purely by visiting order, so both need the same pixel lists and the same
 * paint.
 */
#include "raster/LookPaint.h"

#include <algorithm>

namespace {

// The glow at its strongest, out of 255.
constexpr unsigned kGlowStrength = 210;

// Positive light mixes towards white, negative towards black, at twice its size: 50 gives a weight
// of 100 out of 255. light must stay within -127 to 127 to keep the weight in klMixPixel's range.
klPixel Light(klPixel p, int light)
{
    return light > 0 ? klMixPixel(p, klRgb(255, 255, 255), unsigned(2 * light))
                     : klMixPixel(p, klRgb(0, 0, 0), unsigned(-2 * light));
}

// Offsets beyond the picture repeat its nearest edge pixel. The picture must not be empty, or the
// clamp would have an upper bound of -1.
klPixel PicturePixel(const klLookPaint& paint, int x, int y)
{
    const klRasterImage& picture = *paint.picture;
    const int px = std::clamp(paint.pictureX + x, 0, picture.GetWidth() - 1);
    const int py = std::clamp(paint.pictureY + y, 0, picture.GetHeight() - 1);
    return picture.GetPixel(px, py);
}

// Pixels of a side that lies wholly inside the limit, as nearly every side of a full redraw
// does, are painted without testing each one.
template <class Paint>
void ForEachPixel(klRasterImage& dest, const klSideLook::Pixels& pixels, const klLookPaint& paint, bool whole,
                  Paint paintPixel)
{
    const long width = dest.GetWidth();
    klPixel* data = dest.Data();
    if (paint.zoomed) {
        // Each table pixel paints the window pixels that show it: a block zoomed in, at most
        // one zoomed out, as the zoomed copy of the piece samples the table.
        const klRect& limit = paint.limit;
        // The vectors hold edges, one more than the columns or rows they describe: edges 0, 3, 6
        // make two columns, and i = 1 covers window x 3 to 5. Empty vectors give -1, so every
        // pixel is skipped.
        const int columns = int(paint.windowColumns.size()) - 1, rows = int(paint.windowRows.size()) - 1;
        for (const klLookPixel& e : pixels) {
            const int i = paint.cellX + e.x - paint.firstColumn, j = paint.cellY + e.y - paint.firstRow;
            if (i < 0 || j < 0 || i >= columns || j >= rows)
                continue;
            const int x0 = std::max(paint.windowColumns[std::size_t(i)], limit.x);
            const int x1 = std::min(paint.windowColumns[std::size_t(i) + 1], limit.GetRight());
            const int y0 = std::max(paint.windowRows[std::size_t(j)], limit.y);
            const int y1 = std::min(paint.windowRows[std::size_t(j) + 1], limit.GetBottom());
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    paintPixel(e, data[long(y) * width + x]);
        }
        return;
    }
    // cellX and cellY may be negative here, since only the sum with a pixel's own offset is used
    // as an index.
    const long origin = long(paint.cellY) * width + paint.cellX;
    // Nothing is checked on this path, so whole may be passed only when every pixel lies inside
    // the limit, and the limit inside dest.
    if (whole) {
        for (const klLookPixel& e : pixels)
            paintPixel(e, data[origin + long(e.y) * width + e.x]);
        return;
    }
    const klRect& limit = paint.limit;
    for (const klLookPixel& e : pixels)
        if (limit.Contains(paint.cellX + e.x, paint.cellY + e.y))
            paintPixel(e, data[origin + long(e.y) * width + e.x]);
}

} // namespace

bool klLookPaint::Holds(const klSideLook& look) const
{
    // Zoomed painting clips each block to the limit anyway and never looks at whole.
    if (zoomed)
        return false;
    const klRect bounds = look.GetBounds().Offset(cellX, cellY);
    return bounds.Intersect(limit) == bounds;
}

void klPaintLookShadow(klRasterImage& dest, const klSideLook::Pixels& pixels, const klLookPaint& paint, bool whole)
{
    if (paint.selected || paint.lifted) {
        ForEachPixel(dest, pixels, paint, whole, [&](const klLookPixel& e, klPixel& d) {
            d = klMixPixel(d, klRgb(0, 0, 0), paint.lifted ? e.lifted : e.shadow);
            if (paint.selected && e.glow)
                d = klMixPixel(d, paint.glowColour, e.glow * kGlowStrength / 255u);
        });
        return;
    }
    // Every redraw paints these for every piece: nothing but the shadow.
    ForEachPixel(dest, pixels, paint, whole,
                 [](const klLookPixel& e, klPixel& d) { d = klMixPixel(d, klRgb(0, 0, 0), e.shadow); });
}

void klPaintLookBevel(klRasterImage& dest, const klSideLook::Pixels& pixels, const klLookPaint& paint, bool whole)
{
    if (paint.selected) {
        ForEachPixel(dest, pixels, paint, whole, [&](const klLookPixel& e, klPixel& d) {
            d = Light(d, e.light);
            if (e.glow)
                d = klMixPixel(d, paint.glowColour, e.glow * kGlowStrength / 255u);
        });
        return;
    }
    ForEachPixel(dest, pixels, paint, whole, [](const klLookPixel& e, klPixel& d) { d = Light(d, e.light); });
}

void klPaintLookOutside(klRasterImage& dest, const klSideLook::Pixels& pixels, const klLookPaint& paint, bool whole,
                        bool stroke)
{
    if (paint.picture->IsEmpty())
        return;
    // The order matters: the picture's colour goes over shadow and glow so that they do not tint
    // the covered part, and the line goes on top of everything.
    ForEachPixel(dest, pixels, paint, whole, [&](const klLookPixel& e, klPixel& d) {
        const unsigned shadow = paint.lifted ? e.lifted : e.shadow;
        if (shadow)
            d = klMixPixel(d, klRgb(0, 0, 0), shadow);
        if (paint.selected && e.glow)
            d = klMixPixel(d, paint.glowColour, e.glow * kGlowStrength / 255u);
        if (e.alpha)
            d = klMixPixel(d, PicturePixel(paint, e.x, e.y), e.alpha);
        if (stroke && e.line)
            d = klMixPixel(d, paint.lineColour, e.line);
    });
}

void klKeepLookUnder(klRasterImage& dest, const klSideLook::Pixels& pixels, const klLookPaint& paint, bool whole,
                     std::vector<klPixel>& kept)
{
    // Appends without clearing, so several sides can share one vector if they are painted back in
    // the same order. Zoomed in, a single look pixel keeps one entry for each window pixel of its
    // block.
    ForEachPixel(dest, pixels, paint, whole, [&](const klLookPixel& e, klPixel& d) {
        if (e.alpha < 255)
            kept.push_back(d);
    });
}

void klPaintLookInside(klRasterImage& dest, const klSideLook::Pixels& pixels, const klLookPaint& paint, bool whole,
                       bool stroke, const std::vector<klPixel>& kept, std::size_t& next)
{
    ForEachPixel(dest, pixels, paint, whole, [&](const klLookPixel& e, klPixel& d) {
        // d holds the piece as drawn, and the kept pixel is the table beneath it: alpha 64 leaves
        // a quarter piece and three quarters table. The test must match the one in
        // klKeepLookUnder, or next would drift and later pixels would get the wrong background.
        // Once kept runs out, the piece's pixel stays unblended.
        if (e.alpha < 255 && next < kept.size())
            d = klMixPixel(kept[next++], d, e.alpha);
        if (e.light)
            d = Light(d, e.light);
        if (paint.selected && e.glow)
            d = klMixPixel(d, paint.glowColour, e.glow * kGlowStrength / 255u);
        if (stroke && e.line)
            d = klMixPixel(d, paint.lineColour, e.line);
    });
}

void klPaintLookStroke(klRasterImage& dest, const klSideLook::Pixels& pixels, const klLookPaint& paint, bool whole)
{
    ForEachPixel(dest, pixels, paint, whole, [&](const klLookPixel& e, klPixel& d) {
        if (e.line)
            d = klMixPixel(d, paint.lineColour, e.line);
    });
}
