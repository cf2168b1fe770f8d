// Copying the raster backing image into wx bitmaps needs a display: bitmaps live on the X server.
#include "platform/RasterConversion.h"

#include "../unit/RasterFixtures.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/image.h>

namespace
{
// Leaves the alpha out, because wxImage keeps it apart from the colours; the alpha test reads it
// separately.
klPixel ImagePixel(const wxImage& image, int x, int y)
{
    return klRgb(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

wxBitmap Filled(int w, int h, klPixel colour, int depth)
{
    wxImage image(w, h);
    image.SetRGB(wxRect(0, 0, w, h), klRed(colour), klGreen(colour), klBlue(colour));
    return wxBitmap(image, depth);
}
} // namespace

TEST(RasterBitmap, BitmapFromRasterHoldsTheRectangle)
{
    const klRasterImage raster = ImageFromRows({"rgby", "bKWr", "yyrg"});
    // The rectangle is x, y, width, height. Pixel (0, 0) of the bitmap is therefore (1, 1) of the
    // raster, the 'K'.
    const wxBitmap bitmap = klBitmapFromRaster(raster, {1, 1, 3, 2});
    ASSERT_TRUE(bitmap.IsOk());
    ASSERT_EQ(bitmap.GetWidth(), 3);
    ASSERT_EQ(bitmap.GetHeight(), 2);
    const wxImage image = bitmap.ConvertToImage();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(ImagePixel(image, x, y), raster.GetPixel(1 + x, 1 + y)) << x << "," << y;
    // A rectangle of width 0 yields an invalid bitmap, not an empty one.
    EXPECT_FALSE(klBitmapFromRaster(raster, {0, 0, 0, 2}).IsOk());
}

TEST(RasterBitmap, CopyIntoABitmapIsClippedAtBothEnds)
{
    const klRasterImage raster = ImageFromRows({"rg", "by"});
    wxBitmap bitmap = Filled(3, 3, PixelOf('W'), 24);
    ASSERT_EQ(bitmap.GetDepth(), 24);
    // The rectangle reaches past the raster's left edge and the bitmap's bottom edge.
    ASSERT_TRUE(klCopyToBitmap(raster, {-1, 0, 3, 2}, bitmap, 0, 2));
    const wxImage image = bitmap.ConvertToImage();
    std::vector<std::string> rows(3, std::string(3, ' '));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            rows[y][x] = LetterOf(ImagePixel(image, x, y));
    // Column -1 has no source pixel, so 'r' lands at x 1 and x 0 stays white. The raster's second
    // row would go to y 3, below the bitmap, and is dropped.
    EXPECT_EQ(rows, (std::vector<std::string>{"WWW", "WWW", "Wrg"}));
}

TEST(RasterBitmap, AlphaBitmapGetsTheAlphaBytes)
{
    klRasterImage raster(2, 1, klRgb(10, 20, 30));
    // The top byte is the alpha, 0x40 here, while klRgb in the line above gives an opaque 255.
    raster.SetPixel(1, 0, 0x40506070u);
    wxBitmap bitmap(2, 1, 32);
    ASSERT_TRUE(klCopyToBitmap(raster, raster.GetBounds(), bitmap));
    const wxImage image = bitmap.ConvertToImage();
    ASSERT_TRUE(image.HasAlpha());
    EXPECT_EQ(image.GetAlpha(0, 0), 255);
    EXPECT_EQ(image.GetAlpha(1, 0), 0x40);
    EXPECT_EQ(ImagePixel(image, 0, 0), klRgb(10, 20, 30));
}

TEST(RasterBitmap, InvalidBitmapIsRefused)
{
    wxBitmap none;
    // A bitmap that was never created must be answered with false, without a copy being tried.
    EXPECT_FALSE(klCopyToBitmap(klRasterImage(2, 2), {0, 0, 2, 2}, none));
}
