#include "play/RubberBand.h"

#include <cstdlib>

#include "raster/RasterImage.h"

void klRubberBand::Set(const wxPoint& origin, const wxSize& size)
{
    m_origin = origin;
    m_size = size;
}

klRect klRubberBand::GetRect() const
{
    const int x = m_size.x < 0 ? m_origin.x + m_size.x : m_origin.x;
    const int y = m_size.y < 0 ? m_origin.y + m_size.y : m_origin.y;
    return klRect(x, y, std::abs(m_size.x), std::abs(m_size.y));
}

std::vector<klRect> klRubberBand::GetOutline() const
{
    // A rectangle drawn with a pen covers its last column and row too. The strips do not
    // overlap, so no pixel is inverted twice.
    const klRect r = GetRect();
    const int w = r.width + 1, h = r.height + 1;
    std::vector<klRect> strips{klRect(r.x, r.y, w, 1)};
    if (h > 1)
        strips.emplace_back(r.x, r.y + h - 1, w, 1);
    if (h > 2) {
        strips.emplace_back(r.x, r.y + 1, 1, h - 2);
        if (w > 1)
            strips.emplace_back(r.x + w - 1, r.y + 1, 1, h - 2);
    }
    return strips;
}

void klRubberBand::DrawOverlay(klRasterImage& target, const klRect& area)
{
    const klRect band = GetRect();
    for (const klRect& strip : GetOutline()) {
        const klRect part = strip.Intersect(area);
        for (int y = part.y; y < part.GetBottom(); ++y)
            for (int x = part.x; x < part.GetRight(); ++x)
                // Dots lie on the band's own grid, so they stay put while the band grows.
                if ((x - band.x + y - band.y) % 2 == 0) {
                    const klPixel p = target.GetPixel(x - area.x, y - area.y);
                    target.SetPixel(x - area.x, y - area.y, p ^ 0x00FFFFFFu);
                }
    }
}
