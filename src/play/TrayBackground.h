#pragma once
// What lies under the pieces of a tray: a plain colour, a tiled picture or a theme. The trays
// draw it into their backing images; the settings say which one is in use.

#include "raster/RasterImage.h"
#include "raster/Rect.h"

#include <wx/string.h>

class klSettings;
class klTheme;
class wxImage;

class klTrayBackground
{
public:
    enum Style { ColourStyle, BitmapStyle, ThemeStyle };

    /// The background the settings ask for: their style, colour and decoded tile, and theme.
    static klTrayBackground FromSettings(const klSettings& settings, const klTheme* theme);
    /// "Bitmap" and "Theme" name their styles; every other text means a plain colour.
    static Style StyleFromName(const wxString& name);

    void SetStyle(Style style) { m_style = style; }
    void SetColour(klPixel colour) { m_colour = colour; }
    /// The tile of the "Bitmap" style; an image that failed to load leaves no tile.
    void SetTile(const wxImage& image);
    /// The theme of the "Theme" style, owned by the settings and outliving the trays.
    void SetTheme(const klTheme* theme) { m_theme = theme; }

    Style GetStyle() const { return m_style; }
    klPixel GetColour() const { return m_colour; }

    /// The part of area where pieces can be laid without covering a theme's frame: area itself
    /// for the other styles and for a theme that is not usable.
    klRect GetPlayArea(const klRect& area) const;

    /// Draws the background over area, changing only the pixels inside clip. A tile or theme
    /// that is not usable falls back to the plain colour.
    void Draw(klRasterImage& dest, const klRect& area, const klRect& clip) const;

private:
    bool IsThemeShown() const;

    Style m_style = ColourStyle;
    klPixel m_colour = klRgb(0, 0, 0);
    klRasterImage m_tile;
    const klTheme* m_theme = nullptr;
};
