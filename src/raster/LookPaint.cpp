#include "raster/LookPaint.h"

#include <algorithm>

namespace {

// The glow at its strongest, out of 255.
constexpr unsigned kGlowStrength = 210;

klPixel Light(klPixel p, int light)
{
    return light > 0 ? klMixPixel(p, klRgb(255, 255, 255), unsigned(2 * light))
                     : klMixPixel(p, klRgb(0, 0, 0), unsigned(-2 * light));
}

klPixel PicturePixel(const klLookPaint& paint, int x, int y)
{
    const klRasterImage& picture = *paint.picture;
    const int px = std::clamp(paint.pictureX + x, 0, picture.GetWidth() - 1);
    const int py = std::clamp(paint.pictureY + y, 0, picture.GetHeight() - 1);
    return picture.GetPixel(px, py);
}

template <class Paint>
void ForEachPixel(const klSideLook::Pixels& pixels, const klLookPaint& paint, Paint paintPixel)
{
    const klRect& limit = paint.limit;
    for (const klLookPixel& e : pixels) {
        const int x = paint.cellX + e.x, y = paint.cellY + e.y;
        if (limit.Contains(x, y))
            paintPixel(e, x, y);
    }
}

} // namespace

void klPaintLookOutside(klRasterImage& dest, const klSideLook::Pixels& pixels, const klLookPaint& paint, bool stroke)
{
    if (paint.picture->IsEmpty())
        return;
    ForEachPixel(pixels, paint, [&](const klLookPixel& e, int x, int y) {
        klPixel d = dest.GetPixel(x, y);
        const unsigned shadow = paint.lifted ? e.lifted : e.shadow;
        if (shadow)
            d = klMixPixel(d, klRgb(0, 0, 0), shadow);
        if (paint.selected && e.glow)
            d = klMixPixel(d, paint.glowColour, e.glow * kGlowStrength / 255u);
        if (e.alpha)
            d = klMixPixel(d, PicturePixel(paint, e.x, e.y), e.alpha);
        if (stroke && e.line)
            d = klMixPixel(d, paint.lineColour, e.line);
        dest.SetPixel(x, y, d);
    });
}

void klKeepLookUnder(const klRasterImage& dest, const klSideLook::Pixels& pixels, const klLookPaint& paint,
                     std::vector<klPixel>& kept)
{
    ForEachPixel(pixels, paint, [&](const klLookPixel& e, int x, int y) {
        if (e.alpha < 255)
            kept.push_back(dest.GetPixel(x, y));
    });
}

void klPaintLookInside(klRasterImage& dest, const klSideLook::Pixels& pixels, const klLookPaint& paint, bool stroke,
                       const std::vector<klPixel>& kept, std::size_t& next)
{
    ForEachPixel(pixels, paint, [&](const klLookPixel& e, int x, int y) {
        klPixel d = dest.GetPixel(x, y);
        if (e.alpha < 255 && next < kept.size())
            d = klMixPixel(kept[next++], d, e.alpha);
        if (e.light)
            d = Light(d, e.light);
        if (paint.selected && e.glow)
            d = klMixPixel(d, paint.glowColour, e.glow * kGlowStrength / 255u);
        if (stroke && e.line)
            d = klMixPixel(d, paint.lineColour, e.line);
        dest.SetPixel(x, y, d);
    });
}

void klPaintLookStroke(klRasterImage& dest, const klSideLook::Pixels& pixels, const klLookPaint& paint)
{
    ForEachPixel(pixels, paint, [&](const klLookPixel& e, int x, int y) {
        if (e.line)
            dest.SetPixel(x, y, klMixPixel(dest.GetPixel(x, y), paint.lineColour, e.line));
    });
}
