/*
 * Checks how a tray background picks its style from a name and paints it into a raster image. The
 * drawing tests give Draw an area and a smaller rectangle to repaint, then compare each pixel, so
 * they catch both wrong colours and painting outside that rectangle.
 */
#include "play/TrayBackground.h"

#include "settings/Theme.h"

#include <gtest/gtest.h>
#include <wx/image.h>

TEST(TrayBackground, OnlyBitmapAndThemeNameTheirStyles)
{
    // Matching is case-sensitive, and a name that is not recognised, the empty one included, means
    // the colour style.
    const std::pair<const char*, klTrayBackground::Style> cases[] = {
        {"Color", klTrayBackground::ColourStyle}, {"Bitmap", klTrayBackground::BitmapStyle},
        {"Theme", klTrayBackground::ThemeStyle},  {"theme", klTrayBackground::ColourStyle},
        {"Colour", klTrayBackground::ColourStyle}, {"", klTrayBackground::ColourStyle},
    };
    for (const auto& c : cases)
        EXPECT_EQ(klTrayBackground::StyleFromName(c.first), c.second) << c.first;
}

TEST(TrayBackground, UnusableTileOrThemeFallsBackToTheColour)
{
    const klPixel colour = klRgb(12, 34, 56), untouched = klRgb(1, 1, 1);
    klTheme emptyTheme;
    for (auto style : {klTrayBackground::ColourStyle, klTrayBackground::BitmapStyle, klTrayBackground::ThemeStyle}) {
        klTrayBackground background;
        background.SetStyle(style);
        background.SetColour(colour);
        // A default wxImage holds no pixels, so the bitmap style has nothing to repeat.
        background.SetTile(wxImage());
        background.SetTheme(&emptyTheme);
        klRasterImage image(6, 4, untouched);
        background.Draw(image, klRect(0, 0, 6, 4), klRect(1, 1, 3, 2));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
                EXPECT_EQ(image.GetPixel(x, y), klRect(1, 1, 3, 2).Contains(x, y) ? colour : untouched)
                    << style << " at " << x << "," << y;
    }
}

TEST(TrayBackground, TileRepeatsFromTheAreaCorner)
{
    wxImage tile(2, 1);
    tile.SetRGB(0, 0, 200, 0, 0);
    tile.SetRGB(1, 0, 0, 200, 0);
    klTrayBackground background;
    background.SetStyle(klTrayBackground::BitmapStyle);
    background.SetTile(tile);
    klRasterImage image(5, 2);
    // Painting starts at column 1, but the tile is counted from the area's corner at column 0:
    // column 1 takes tile pixel 1, green, and column 2 wraps to red. Column 0 keeps the image's
    // initial black.
    background.Draw(image, klRect(0, 0, 5, 2), klRect(1, 0, 4, 2));
    const klPixel red = klRgb(200, 0, 0), green = klRgb(0, 200, 0);
    const klPixel row[] = {klRgb(0, 0, 0), green, red, green, red};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(image.GetPixel(x, y), row[x]) << x << "," << y;
}
