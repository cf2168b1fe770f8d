/*
 * Checks the conversions between wxImage and the raster types: colours, the alpha channel, the
 * mask colour, and masks made from a colour or from transparency. One six-pixel image feeds nearly
 * all tests, with alpha or a mask colour added where needed.
 */
#include "platform/RasterConversion.h"

#include "RasterFixtures.h"

#include <gtest/gtest.h>
#include <wx/colour.h>
#include <wx/image.h>

namespace
{
// The pixels run row by row. White is at (0, 0) and black at (2, 0) for the mask-colour tests, and
// (255, 255, 254) at (1, 1) shows whether a colour match is exact.
wxImage ThreeByTwo()
{
    wxImage image(3, 2);
    const unsigned char rgb[] = {255, 255, 255, 10, 20, 30, 0, 0, 0, 200, 100, 50, 255, 255, 254, 1, 2, 3};
    std::copy(std::begin(rgb), std::end(rgb), image.GetData());
    return image;
}
} // namespace

TEST(RasterConversion, ColoursSurviveBothWays)
{
    const wxImage image = ThreeByTwo();
    const klRasterImage raster = klRasterFromImage(image);
    ASSERT_EQ(raster.GetWidth(), 3);
    ASSERT_EQ(raster.GetHeight(), 2);
    EXPECT_EQ(raster.GetPixel(1, 0), klRgb(10, 20, 30));
    EXPECT_EQ(raster.GetPixel(0, 1), klRgb(200, 100, 50));
    EXPECT_EQ(raster.GetPixel(2, 1), klRgb(1, 2, 3));

    const wxImage back = klImageFromRaster(raster);
    ASSERT_TRUE(back.IsOk());
    EXPECT_FALSE(back.HasAlpha());
    EXPECT_EQ(0, memcmp(back.GetData(), image.GetData(), 3 * 2 * 3));
}

TEST(RasterConversion, AlphaChannelBecomesAlphaByteAndBack)
{
    wxImage image = ThreeByTwo();
    image.SetAlpha();
    // Alpha runs from 0 to 250 in steps of 50, so pixel (2, 0) has index 2 and alpha 100, and (1,
    // 1) has index 4 and alpha 200.
    for (int i = 0; i < 6; ++i)
        image.GetAlpha()[i] = (unsigned char)(i * 50);
    const klRasterImage raster = klRasterFromImage(image);
    EXPECT_EQ(raster.GetPixel(2, 0) >> 24, 100u);
    EXPECT_EQ(klRgbPart(raster.GetPixel(2, 0)), 0u);
    EXPECT_EQ(raster.GetPixel(1, 1), (klPixel(200) << 24) | klRgbPart(klRgb(255, 255, 254)));

    const wxImage back = klImageFromRaster(raster, true);
    ASSERT_TRUE(back.HasAlpha());
    EXPECT_EQ(0, memcmp(back.GetAlpha(), image.GetAlpha(), 6));
    // The colour bytes must survive even for the first pixel, whose alpha is 0.
    EXPECT_EQ(0, memcmp(back.GetData(), image.GetData(), 18));
}

TEST(RasterConversion, MaskColourPixelsComeOutTransparent)
{
    wxImage image = ThreeByTwo();
    image.SetMaskColour(255, 255, 255);
    const klRasterImage raster = klRasterFromImage(image);
    // Only the alpha byte drops to 0; the white stays in the colour part.
    EXPECT_EQ(raster.GetPixel(0, 0), 0x00FFFFFFu);
    EXPECT_EQ(raster.GetPixel(1, 1), klRgb(255, 255, 254));  // one step off white stays opaque
    EXPECT_EQ(raster.GetPixel(2, 0), klRgb(0, 0, 0));
}

TEST(RasterConversion, MaskByColourUnsetsOnlyThatColour)
{
    const klRasterMask mask = klRasterMaskFromColour(ThreeByTwo(), *wxWHITE);
    EXPECT_EQ(RowsFromMask(mask), (std::vector<std::string>{".##", "###"}));
}

TEST(RasterConversion, MaskFromTransparency)
{
    wxImage alpha = ThreeByTwo();
    alpha.SetAlpha();
    // The cut lies between 127 and 128: the first row 0, 127, 128 becomes "..#", and the second
    // row 255, 1, 200 becomes "#.#".
    const unsigned char a[] = {0, 127, 128, 255, 1, 200};
    std::copy(std::begin(a), std::end(a), alpha.GetAlpha());
    EXPECT_EQ(RowsFromMask(klRasterMaskFromTransparency(alpha)), (std::vector<std::string>{"..#", "#.#"}));

    wxImage keyed = ThreeByTwo();
    keyed.SetMaskColour(0, 0, 0);
    EXPECT_EQ(RowsFromMask(klRasterMaskFromTransparency(keyed)), (std::vector<std::string>{"##.", "###"}));

    // Without an alpha channel or a mask colour, the whole image counts as set.
    EXPECT_EQ(RowsFromMask(klRasterMaskFromTransparency(ThreeByTwo())), (std::vector<std::string>{"###", "###"}));
}

TEST(RasterConversion, InvalidImagesGiveEmptyResults)
{
    EXPECT_TRUE(klRasterFromImage(wxImage()).IsEmpty());
    EXPECT_TRUE(klRasterMaskFromColour(wxImage(), *wxWHITE).IsEmpty());
    EXPECT_FALSE(klImageFromRaster(klRasterImage()).IsOk());
}
