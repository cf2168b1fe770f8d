/*
 * Checks the halving of pictures and bit masks, and the pyramid of ever smaller levels built from
 * it. The halving tests recompute every result pixel the slow way, from the block of up to 2 x 2
 * source pixels it covers. The pyramid test then compares each picture level with klHalveImage
 * applied to the level before, so it leans on the first test for the arithmetic.
 */
#include "raster/Halving.h"
#include "raster/Pyramid.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The order in which the three draws reach the colour channels is left to the compiler, so
// expected values must be computed from the image and not written down as constants.
klRasterImage Noise(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    klRasterImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y, klRgb(random() & 0xFF, random() & 0xFF, random() & 0xFF));
    return image;
}

// One pixel in five is set, so a full 2 x 2 block is empty with a chance of 0.8 to the fourth,
// about 41 percent. Both answers of the halved mask thus turn up often.
klBitMask Speckles(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    klBitMask mask(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (random() % 5 == 0)
                mask.Set(x, y);
    return mask;
}

} // namespace

TEST(RasterHalving, HalvedPixelIsTheRoundedAverageOfThePixelsItCovers)
{
    // Odd sides halve their last column and row with the pixels they have.
    const std::pair<int, int> sizes[] = {{1, 1}, {2, 2}, {3, 3}, {5, 2}, {2, 7}, {64, 33}};
    for (const auto& [width, height] : sizes) {
        const klRasterImage image = Noise(width, height, unsigned(width * 100 + height));
        const klRasterImage half = klHalveImage(image);
        ASSERT_EQ(half.GetWidth(), (width + 1) / 2);
        ASSERT_EQ(half.GetHeight(), (height + 1) / 2);
        for (int y = 0; y < half.GetHeight(); ++y) {
            for (int x = 0; x < half.GetWidth(); ++x) {
                // n counts the pixels really covered: 4 inside, 2 along an odd edge, 1 in an odd
                // corner. It cannot stay 0, because 2 * x is below the width for every column of
                // the half image.
                unsigned sums[3] = {0, 0, 0}, n = 0;
                for (int j = 2 * y; j < std::min(2 * y + 2, height); ++j)
                    for (int i = 2 * x; i < std::min(2 * x + 2, width); ++i, ++n) {
                        sums[0] += klRed(image.GetPixel(i, j));
                        sums[1] += klGreen(image.GetPixel(i, j));
                        sums[2] += klBlue(image.GetPixel(i, j));
                    }
                // Adding n / 2 before dividing rounds halves up: a sum of 6 over 4 pixels gives (6
                // + 2) / 4 = 2.
                const klPixel expected = klRgb((sums[0] + n / 2) / n, (sums[1] + n / 2) / n, (sums[2] + n / 2) / n);
                ASSERT_EQ(half.GetPixel(x, y), expected) << width << "x" << height << " at " << x << "," << y;
            }
        }
    }
}

TEST(RasterHalving, HalvedMaskIsSetWhereAnyPixelItCoversIsSet)
{
    // Widths on both sides of the 64-pixel words the rows are kept in.
    const std::pair<int, int> sizes[] = {{1, 1}, {3, 2}, {63, 3}, {64, 4}, {65, 5}, {128, 2}, {129, 3}, {300, 7}};
    for (const auto& [width, height] : sizes) {
        const klBitMask mask = Speckles(width, height, unsigned(width + height));
        const klBitMask half = klHalveMask(mask);
        ASSERT_EQ(half.GetWidth(), (width + 1) / 2);
        ASSERT_EQ(half.GetHeight(), (height + 1) / 2);
        for (int y = 0; y < half.GetHeight(); ++y) {
            // Bits past the width stay clear, as every mask keeps them.
            for (int x = 0; x < half.GetStride() * 64; ++x) {
                // For x past the half width no source column is left, so any stays false and the
                // check demands a clear padding bit. A mask 65 wide halves to 33, and x = 33 would
                // start at source column 66. Pixel x is bit x % 64 of word x / 64, lowest bit
                // first.
                bool any = false;
                for (int j = 2 * y; j < std::min(2 * y + 2, height); ++j)
                    for (int i = 2 * x; i < std::min(2 * x + 2, width); ++i)
                        any |= mask.Get(i, j);
                ASSERT_EQ(bool((half.Row(y)[x / 64] >> (x % 64)) & 1u), any)
                    << width << "x" << height << " at " << x << "," << y;
            }
        }
    }
}

// The mask has twice the picture's resolution and is halved in step with it. The height falls
// below 32 at level 2 already (25), yet levels go on until the width does too, at 19.
TEST(RasterHalving, PyramidHalvesDownToTheSmallestSideAndPicksTheLevelAboveTheZoom)
{
    const klRasterImage picture = Noise(300, 100, 1);
    const klBitMask mask = Speckles(600, 200, 2);
    klPyramid pyramid;
    pyramid.Build(picture, mask, 32);
    // 150, 75, 38, 19 pixels wide.
    ASSERT_EQ(pyramid.GetLevelCount(), 4);
    for (int level = 1; level <= 4; ++level) {
        const klRasterImage& previous = level == 1 ? picture : pyramid.GetPicture(level - 1);
        EXPECT_TRUE(std::equal(pyramid.GetPicture(level).Data(),
                               pyramid.GetPicture(level).Data() + pyramid.GetPicture(level).GetWidth()
                                   * pyramid.GetPicture(level).GetHeight(),
                               klHalveImage(previous).Data()))
            << "level " << level;
        EXPECT_EQ(pyramid.GetMask(level).GetWidth(), (level == 1 ? 600 : pyramid.GetMask(level - 1).GetWidth() + 1) / 2);
    }
    // Level n has a scale of 1 / 2^n, and the smallest level that need not be enlarged is wanted:
    // 0.3 lies between 0.5 and 0.25, so level 1 serves. Level 0 stands for the full picture, and
    // 0.01 stops at the last level, 4.
    const struct {
        double zoom;
        int level;
    } cases[] = {{4, 0}, {1, 0}, {0.99, 0}, {0.5, 1}, {0.3, 1}, {0.25, 2}, {0.2, 2}, {0.125, 3}, {0.07, 3}, {0.01, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(pyramid.LevelFor(c.zoom), c.level) << c.zoom;
    // The four pictures hold 7500 + 1875 + 494 + 133 = 10002 pixels, or 40008 bytes. The limits
    // are the first level alone, 30000, and half the full picture, 60000, so a stored copy of the
    // original would show.
    EXPECT_GT(pyramid.GetByteCount(), std::size_t(150 * 50 * 4));
    EXPECT_LT(pyramid.GetByteCount(), std::size_t(300 * 100 * 4) / 2);
}
