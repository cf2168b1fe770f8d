/*
 * Chooses and paints what is drawn behind the pieces. FromSettings gathers the stored style,
 * colour, tile and theme into one object, and Draw picks its branch anew at each call, so a tile
 * or theme that cannot be shown gives way to the plain colour. IsThemeShown decides both the
 * drawing and the play area, so room is kept for a frame just when the theme is drawn.
 */
#include "play/TrayBackground.h"

#include "settings/Settings.h"
#include "platform/RasterConversion.h"
#include "settings/Theme.h"
#include "raster/Fill.h"
#include "raster/Tiling.h"

#include <wx/image.h>

klTrayBackground klTrayBackground::FromSettings(const klSettings& settings, const klTheme* theme)
{
    klTrayBackground background;
    background.SetStyle(StyleFromName(settings.m_backgroundStyle));
    const wxColour& colour = settings.m_backgroundColour;
    background.SetColour(klRgb(colour.Red(), colour.Green(), colour.Blue()));
    if (settings.m_backgroundTile.IsOk())
        background.SetTile(settings.m_backgroundTile.ConvertToImage());
    background.SetTheme(theme);
    return background;
}

klTrayBackground::Style klTrayBackground::StyleFromName(const wxString& name)
{
    if (name == "Bitmap")
        return BitmapStyle;
    if (name == "Theme")
        return ThemeStyle;
    return ColourStyle;
}

void klTrayBackground::SetTile(const wxImage& image)
{
    m_tile = image.IsOk() ? klRasterFromImage(image) : klRasterImage();
}

klRect klTrayBackground::GetPlayArea(const klRect& area) const
{
    return IsThemeShown() ? m_theme->GetInnerArea(area) : area;
}

bool klTrayBackground::IsThemeShown() const
{
    return m_style == ThemeStyle && m_theme && m_theme->IsUsable();
}

void klTrayBackground::Draw(klRasterImage& dest, const klRect& area, const klRect& clip) const
{
    const klRect target = area.Intersect(clip);
    // Tiling starts from area's corner and not from target's, so a partial redraw lines up with
    // the pattern around it.
    if (m_style == BitmapStyle && !m_tile.IsEmpty())
        klTileImage(dest, target, m_tile, area.x, area.y);
    else if (IsThemeShown())
        m_theme->Draw(dest, area, clip);
    else
        klFillRect(dest, target, m_colour);
}
