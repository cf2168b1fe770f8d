/*
 * Blends, reads and writes single pixels of wxImage pictures, and loads and saves whole ones.
 * Colours stay in floating point while they are mixed or scaled and are rounded to bytes only when
 * stored. Composite and Tile go through the same per-pixel read and write, so the target's own
 * alpha channel is left alone.
 */
#include "Canvas.h"

#include <algorithm>
#include <cstdio>

namespace texgen
{
namespace
{
// Rounds, then clamps, so overbright or negative results saturate instead of wrapping: 254.6 gives
// 255, 300 gives 255, -3 gives 0.
unsigned char Byte(double v) { return (unsigned char)std::clamp(int(v + 0.5), 0, 255); }
} // namespace

Rgb Mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scale(Rgb c, double k) { return {c.r * k, c.g * k, c.b * k}; }

void Put(wxImage& image, int x, int y, Rgb c) { image.SetRGB(x, y, Byte(c.r), Byte(c.g), Byte(c.b)); }

Rgb Get(const wxImage& image, int x, int y)
{
    return {double(image.GetRed(x, y)), double(image.GetGreen(x, y)), double(image.GetBlue(x, y))};
}

void Composite(wxImage& target, const wxImage& overlay, int x, int y)
{
    for (int oy = 0; oy < overlay.GetHeight(); ++oy)
        for (int ox = 0; ox < overlay.GetWidth(); ++ox)
        {
            const int tx = x + ox;
            const int ty = y + oy;
            // Parts of the overlay hanging over any side are skipped.
            if (tx < 0 || ty < 0 || tx >= target.GetWidth() || ty >= target.GetHeight())
                continue;
            const double a = overlay.HasAlpha() ? overlay.GetAlpha(ox, oy) / 255.0 : 1.0;
            Put(target, tx, ty, Mix(Get(target, tx, ty), Get(overlay, ox, oy), a));
        }
}

void Tile(wxImage& target, const wxImage& tile, int x, int y, int w, int h)
{
    // Only the right and bottom sides are clipped, so x and y must not be negative.
    for (int ty = 0; ty < h; ++ty)
        for (int tx = 0; tx < w; ++tx)
            if (target.GetWidth() > x + tx && target.GetHeight() > y + ty)
                Put(target, x + tx, y + ty, Get(tile, tx % tile.GetWidth(), ty % tile.GetHeight()));
}

bool Save(const wxImage& image, const wxString& path, int jpegQuality)
{
    // wxImage shares its data until changed; the JPEG option and alpha removal below therefore
    // leave the caller's image untouched.
    wxImage copy = image;
    const wxString ext = path.AfterLast('.').Lower();
    wxBitmapType type = wxBITMAP_TYPE_PNG;
    if (ext == "jpg" || ext == "jpeg")
    {
        type = wxBITMAP_TYPE_JPEG;
        copy.SetOption(wxIMAGE_OPTION_QUALITY, jpegQuality);
        if (copy.HasAlpha())
            copy.ClearAlpha();
    }
    if (!copy.SaveFile(path, type))
    {
        std::fprintf(stderr, "cannot write %s\n", (const char*)path.utf8_str());
        return false;
    }
    return true;
}

bool Load(wxImage& image, const wxString& path)
{
    if (!image.LoadFile(path))
    {
        std::fprintf(stderr, "cannot read %s\n", (const char*)path.utf8_str());
        return false;
    }
    return true;
}

} // namespace texgen
