/*
 * Checks that the native and the three-pass way of drawing through a mask give the same pixels. A
 * randomised test compares the two paths with each other, for a plain mask and for its run form,
 * and small hand-drawn images then pin down what the right result is. Both kinds are needed, since
 * a mistake shared by the two paths would pass the comparison.
 */
#include "raster/MaskedBlitter.h"

#include "RasterFixtures.h"

#include <gtest/gtest.h>

#include <random>

using Rows = std::vector<std::string>;

namespace
{
klRasterImage RandomImage(std::mt19937& random, int w, int h)
{
    klRasterImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.SetPixel(x, y, klPixel(random()));  // alpha included: both paths must keep it
    return image;
}
} // namespace

TEST(MaskedBlitter, PathIsTheOneGiven)
{
    EXPECT_TRUE(klMaskedBlitter().IsNative());
    klMaskedBlitter blitter(klBlitPath::ThreePass);
    EXPECT_FALSE(blitter.IsNative());
    blitter.SetPath(klBlitPath::Native);
    EXPECT_TRUE(blitter.IsNative());
}

TEST(MaskedBlitter, BothPathsGiveIdenticalPixels)
{
    // The fixed seed makes a failure repeatable, so the round number in its message leads back to
    // the same input.
    std::mt19937 random(42);
    klMaskedBlitter native(klBlitPath::Native);
    klMaskedBlitter threePass(klBlitPath::ThreePass);
    ASSERT_TRUE(native.IsNative());
    ASSERT_FALSE(threePass.IsNative());
    const klRasterOp ops[] = {klRasterOp::Copy, klRasterOp::InvertSource, klRasterOp::And, klRasterOp::Or};
    for (int round = 0; round < 400; ++round)
    {
        const klRasterImage src = RandomImage(random, 1 + int(random() % 30), 1 + int(random() % 30));
        const klRasterImage start = RandomImage(random, 1 + int(random() % 30), 1 + int(random() % 30));
        klRasterMask mask(1 + int(random() % 40), 1 + int(random() % 40));
        for (int y = 0; y < mask.GetHeight(); ++y)
            for (int x = 0; x < mask.GetWidth(); ++x)
                mask.Set(x, y, random() % 2);
        // Gives -10 to 29 while images are at most 30 pixels wide and high, so rectangles and
        // start points often hang over an edge or miss the image altogether. Widths and heights of
        // 0 to 34 add empty rectangles.
        auto coordinate = [&] { return int(random() % 40) - 10; };
        const klRect dstRect(coordinate(), coordinate(), int(random() % 35), int(random() % 35));
        const int sx = coordinate(), sy = coordinate(), mx = coordinate(), my = coordinate();
        const klRasterOp op = ops[random() % 4];

        const klMaskRuns runs(mask);
        // Each blit needs its own copy of the same start image, because pixels left undrawn must
        // match too. Copy a is the reference for the other three.
        klRasterImage a = start, b = start, c = start, d = start;
        native.Blit(a, dstRect, src, sx, sy, op, &mask, mx, my);
        threePass.Blit(b, dstRect, src, sx, sy, op, &mask, mx, my);
        native.Blit(c, dstRect, src, sx, sy, op, &runs, mx, my);
        threePass.Blit(d, dstRect, src, sx, sy, op, &runs, mx, my);
        const std::size_t n = std::size_t(a.GetWidth()) * a.GetHeight();
        ASSERT_TRUE(std::equal(a.Data(), a.Data() + n, b.Data())) << "round " << round;
        ASSERT_TRUE(std::equal(a.Data(), a.Data() + n, c.Data())) << "runs, round " << round;
        ASSERT_TRUE(std::equal(a.Data(), a.Data() + n, d.Data())) << "runs three-pass, round " << round;
        if (round % 50 == 0)
            threePass.ReleaseScratchImages();  // the scratch images must come back at any size
    }
    // Drawing must not make a blitter change its path, or the rounds above would have compared one
    // path with itself.
    EXPECT_TRUE(native.IsNative());
    EXPECT_FALSE(threePass.IsNative());
}

TEST(MaskedBlitter, MaskPointDefaultsToTheSourcePoint)
{
    const klRasterImage src = ImageFromRows({"rgb", "byK"});
    const klRasterMask mask = MaskFromRows({"#.#", ".#."});
    for (klBlitPath path : {klBlitPath::Native, klBlitPath::ThreePass})
    {
        klMaskedBlitter blitter(path);
        klRasterImage dst = ImageFromRows({"...", "..."});
        // No mask point is given, so the mask is read from (1, 0) like the source. Its part there
        // is ".#" over "#.", which lets through b at the top right and y at the bottom left.
        blitter.Blit(dst, {0, 0, 2, 2}, src, 1, 0, klRasterOp::Copy, &mask);
        EXPECT_EQ(RowsFromImage(dst), (Rows{".b.", "y.."})) << int(path);
        // With the mask read from (0, 0) its part is "#." over ".#", so g and K are drawn instead.
        // The b of the first blit is overwritten by g, while y lies outside the rectangle and
        // stays.
        blitter.Blit(dst, {1, 0, 2, 2}, src, 1, 0, klRasterOp::Copy, &mask, 0, 0);
        EXPECT_EQ(RowsFromImage(dst), (Rows{".g.", "y.K"})) << int(path);
    }
}

TEST(MaskedBlitter, WithoutAMaskEveryPixelIsDrawn)
{
    const klRasterImage src = ImageFromRows({"rg", "by"});
    // A mask without a size has to count as no mask, just like the null pointer, and not as one
    // that hides everything.
    const klRasterMask none;
    for (klBlitPath path : {klBlitPath::Native, klBlitPath::ThreePass})
    {
        klMaskedBlitter blitter(path);
        klRasterImage dst = ImageFromRows({"...", "..."});
        blitter.Blit(dst, {1, 0, 2, 2}, src, 0, 0, klRasterOp::Copy, nullptr);
        EXPECT_EQ(RowsFromImage(dst), (Rows{".rg", ".by"}));
        blitter.Blit(dst, {0, 0, 1, 2}, src, 1, 0, klRasterOp::Copy, &none);
        EXPECT_EQ(RowsFromImage(dst), (Rows{"grg", "yby"}));
    }
}
