/*
 * Checks rectangle copies, copies through a mask, and painting a stencil in one colour. Small
 * images written as rows of letters make the expected pixels readable, and each copy is judged by
 * the whole destination, so stray writes show up as well. Painting through a mask is first fixed
 * by hand-made results and then serves as the reference for painting through runs and through
 * pixel lists. Masked copying is finally compared with single-pixel copies on random data.
 */
#include "raster/Copy.h"
#include "raster/MaskPixels.h"
#include "raster/MaskedCopy.h"

#include "RasterFixtures.h"

#include <gtest/gtest.h>

#include <random>

using Rows = std::vector<std::string>;

TEST(RasterCopy, CopyIsClippedToBothImages)
{
    const klRasterImage src = ImageFromRows({"rgb", "byK"});
    struct Case
    {
        int dstX, dstY;
        klRect srcRect;
        Rows expected;
    };
    // Clipping must move the other side along. With the source rectangle at (-1, -1), the first
    // real source pixel lands at (1, 1), not at (0, 0). In the fifth case only the source pixel at
    // (2, 1) exists, so a single K arrives at (1, 0).
    const Case cases[] = {
        {0, 0, {0, 0, 3, 2}, {"rgb.", "byK.", "...."}},
        {2, 1, {0, 0, 3, 2}, {"....", "..rg", "..by"}},    // cut by the destination's right and bottom
        {-1, -1, {0, 0, 3, 2}, {"yK..", "....", "...."}},  // cut by its left and top
        {0, 0, {-1, -1, 3, 3}, {"....", ".rg.", ".by."}},  // source rectangle reaching outside the source
        {1, 0, {2, 1, 5, 5}, {".K..", "....", "...."}},
        {0, 0, {3, 0, 2, 2}, {"....", "....", "...."}},    // nothing of the source inside
    };
    for (const Case& c : cases)
    {
        klRasterImage dst = ImageFromRows({"....", "....", "...."});
        klCopyRect(dst, c.dstX, c.dstY, src, c.srcRect);
        EXPECT_EQ(RowsFromImage(dst), c.expected) << c.dstX << "," << c.dstY;
    }
}

TEST(RasterCopy, OperationsCombineSourceWithDestination)
{
    const klPixel s = klRgb(0xF0, 0x0F, 0x33), d = klRgb(0x3C, 0xFF, 0x00);
    struct Case
    {
        klRasterOp op;
        klPixel expected;
    };
    // Worked per channel: for red, F0 and 3C give 30, F0 or 3C gives FC, and inverting F0 gives 0F
    // whatever the destination holds.
    const Case cases[] = {
        {klRasterOp::Copy, s},
        {klRasterOp::InvertSource, klRgb(0x0F, 0xF0, 0xCC)},
        {klRasterOp::And, klRgb(0x30, 0x0F, 0x00)},
        {klRasterOp::Or, klRgb(0xFC, 0xFF, 0x33)},
    };
    for (const Case& c : cases)
    {
        klRasterImage dst(1, 1, d);
        klCopyRect(dst, 0, 0, klRasterImage(1, 1, s), {0, 0, 1, 1}, c.op);
        EXPECT_EQ(dst.GetPixel(0, 0), c.expected) << int(c.op);
    }
}

TEST(RasterCopy, InvertingTwiceRestoresAndKeepsAlpha)
{
    // Inverting flips the lower 24 bits, 123456 to EDCBA9, and leaves the alpha byte 80 alone.
    const klPixel translucent = 0x80123456u;
    klRasterImage once(1, 1), twice(1, 1);
    klCopyRect(once, 0, 0, klRasterImage(1, 1, translucent), {0, 0, 1, 1}, klRasterOp::InvertSource);
    EXPECT_EQ(once.GetPixel(0, 0), 0x80EDCBA9u);
    klCopyRect(twice, 0, 0, once, {0, 0, 1, 1}, klRasterOp::InvertSource);
    EXPECT_EQ(twice.GetPixel(0, 0), translucent);
}

TEST(RasterCopy, OverlappingMoveInsideOneImage)
{
    klRasterImage image = ImageFromRows({"rgby", "bK..", "...."});
    // Moving down needs the lower row copied first. Going from the top, row 1 would be overwritten
    // before it is read, and the last row would come out as ".rgb" instead of ".bK.".
    klCopyRect(image, 1, 1, image, {0, 0, 3, 2});
    EXPECT_EQ(RowsFromImage(image), (Rows{"rgby", "brgb", ".bK."}));
    // The move back up needs the opposite order, for the same reason.
    klCopyRect(image, 0, 0, image, {1, 1, 3, 2});
    EXPECT_EQ(RowsFromImage(image), (Rows{"rgby", "bK.b", ".bK."}));
}

TEST(RasterMaskedCopy, OnlyMaskedPixelsArriveWithTheirOwnMaskOrigin)
{
    const klRasterImage src = ImageFromRows({"rgb", "byK", "WWW"});
    // The mask slot for the block lies at (2, 1), away from the source position.
    const klRasterMask mask = MaskFromRows({".....", "..#.#", "...#.", "....."});
    klRasterImage dst = ImageFromRows({"....", "....", "...."});
    // Block pixel (x, y) is tested at mask position (2 + x, 1 + y), so the slot reads "#.#" above
    // ".#." and lets r, b and y through. Using the source or destination position for the mask
    // would pick other pixels.
    klMaskedCopy(dst, 1, 0, src, {0, 0, 3, 2}, mask, 2, 1);
    EXPECT_EQ(RowsFromImage(dst), (Rows{".r.b", "..y.", "...."}));
}

TEST(RasterMaskedCopy, PixelsOutsideTheMaskOrSourceAreNotDrawn)
{
    const klRasterImage src = ImageFromRows({"rg", "by"});
    const klRasterMask mask = MaskFromRows({"##", "##"});
    struct Case
    {
        klRect srcRect;
        int maskX, maskY;
        Rows expected;
    };
    // Positions outside the mask count as unset. With the mask origin at (1, 1), only the block's
    // first pixel still falls on it; at (-1, 0) the first column is lost. In the fourth case
    // source and mask start at -1 together, so they stay aligned and the whole picture arrives one
    // pixel in.
    const Case cases[] = {
        {{0, 0, 2, 2}, 0, 0, {"rg.", "by.", "..."}},
        {{0, 0, 2, 2}, 1, 1, {"r..", "...", "..."}},      // mask slot hangs off the mask
        {{0, 0, 2, 2}, -1, 0, {".g.", ".y.", "..."}},
        {{-1, -1, 3, 3}, -1, -1, {"...", ".rg", ".by"}},  // border piece: source reaches outside
        {{1, 1, 3, 3}, 0, 0, {"y..", "...", "..."}},
    };
    for (const Case& c : cases)
    {
        klRasterImage dst = ImageFromRows({"...", "...", "..."});
        klMaskedCopy(dst, 0, 0, src, c.srcRect, mask, c.maskX, c.maskY);
        EXPECT_EQ(RowsFromImage(dst), c.expected) << c.maskX << "," << c.maskY;
    }
}

TEST(RasterMaskedCopy, InvertedCopyInvertsOnlyUnderTheMask)
{
    const klRasterImage src = ImageFromRows({"WK", "Wr"});
    const klRasterMask mask = MaskFromRows({"#.", "##"});
    klRasterImage dst = ImageFromRows({"gg", "gg"});
    klMaskedCopy(dst, 0, 0, src, {0, 0, 2, 2}, mask, 0, 0, klRasterOp::InvertSource);
    EXPECT_EQ(dst.GetPixel(0, 0), klRgb(0, 0, 0));
    // An unmasked pixel keeps the destination's colour and is not inverted either.
    EXPECT_EQ(dst.GetPixel(1, 0), PixelOf('g'));
    EXPECT_EQ(dst.GetPixel(0, 1), klRgb(0, 0, 0));
    EXPECT_EQ(dst.GetPixel(1, 1), klRgb(255 - 200, 255 - 10, 255 - 20));
}

TEST(RasterMaskedCopy, PaintMaskDrawsTheStencilInOneColour)
{
    const klRasterMask strokes = MaskFromRows({"#...", ".#..", "..##"});
    klRasterImage dst = ImageFromRows({"WWW", "WWW", "WWW"});
    // Starting at column -1 drops the stencil's first column, so the stroke pixel in its top row
    // disappears and the others move one to the left.
    klPaintMask(dst, -1, 0, strokes, {0, 0, 4, 3}, PixelOf('K'));
    EXPECT_EQ(RowsFromImage(dst), (Rows{"WWW", "KWW", "WKK"}));
    // The rectangle picks part of the stencil, and its corner (1, 1) lands at (0, 0). Unset
    // stencil pixels leave the earlier K's in place.
    klPaintMask(dst, 0, 0, strokes, {1, 1, 3, 2}, PixelOf('r'));
    EXPECT_EQ(RowsFromImage(dst), (Rows{"rWW", "Krr", "WKK"}));
}

TEST(RasterMaskedCopy, PaintThroughRunsDrawsTheSameStencil)
{
    const klRasterMask strokes = MaskFromRows({"#..##.", ".#...#", "..###."});
    const klMaskRuns runs(strokes);
    // The rectangles cover the whole stencil, an inner part, one reaching beyond it on all sides,
    // and its right half; combined with the places, both the stencil and the image clip them.
    const klRect rects[] = {{0, 0, 6, 3}, {1, 1, 4, 2}, {-2, -1, 9, 5}, {3, 0, 3, 3}};
    const std::pair<int, int> places[] = {{0, 0}, {-1, 0}, {2, 1}, {-3, -1}};
    for (const klRect& r : rects)
        for (auto [x, y] : places)
        {
            klRasterImage viaMask = ImageFromRows({"WWWWW", "WWWWW", "WWWWW"}), viaRuns = viaMask;
            klPaintMask(viaMask, x, y, strokes, r, PixelOf('K'));
            klPaintMask(viaRuns, x, y, runs, r, PixelOf('K'));
            EXPECT_EQ(RowsFromImage(viaRuns), RowsFromImage(viaMask)) << r.x << "," << r.y << " at " << x << "," << y;
        }
}

TEST(RasterMaskedCopy, PaintThroughPixelsDrawsTheSameStencil)
{
    const klRasterMask strokes = MaskFromRows({"#..##.", ".#...#", "..###."});
    const klMaskPixels pixels{klMaskRuns(strokes)};
    EXPECT_EQ(pixels.GetBounds(), klRect(0, 0, 6, 3));
    // At each of these places the 6 x 3 stencil lies fully inside the 9 x 5 image; at (3, 1) it
    // just touches the right edge.
    for (auto [x, y] : {std::pair<int, int>{0, 0}, {1, 2}, {3, 1}})
    {
        klRasterImage viaMask(9, 5, PixelOf('W')), viaPixels = viaMask;
        klPaintMask(viaMask, x, y, strokes, strokes.GetBounds(), PixelOf('K'));
        klPaintPixels(viaPixels, x, y, pixels, PixelOf('K'));
        EXPECT_EQ(RowsFromImage(viaPixels), RowsFromImage(viaMask)) << x << "," << y;
    }
}

TEST(RasterMaskedCopy, AgreesWithAPixelByPixelCopyOnMasksOfRuns)
{
    // Masks made of runs of set and unset pixels of any length, with any non-zero byte as set,
    // at every alignment: the row loop takes eight mask bytes at a time where it can.
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round)
    {
        const int w = 1 + int(random() % 60), h = 1 + int(random() % 6);
        // The nine extra columns leave room for mask origins from 0 to 8, so the block stays
        // within the mask at each of them.
        klRasterMask mask(w + 9, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < mask.GetWidth();)
            {
                const int run = 1 + int(random() % 20);
                // Set bytes range from 1 to 255, which catches code that expects one particular
                // value for a set pixel.
                const std::uint8_t value = random() % 2 ? std::uint8_t(1 + random() % 255) : 0;
                for (int i = 0; i < run && x < mask.GetWidth(); ++i, ++x)
                    mask.Row(y)[x] = value;
            }
        klRasterImage src(w, h), dst(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                src.SetPixel(x, y, klPixel(random()));
                dst.SetPixel(x, y, klPixel(random()));
            }
        const int maskX = int(random() % 9);
        const klRasterOp op = klRasterOp(random() % 4);
        klRasterImage expected = dst;
        // The reference copies one pixel at a time with the unmasked copy, so both sides share the
        // meaning of each operation and differ only in how the mask is read.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (mask.Get(maskX + x, y))
                    klCopyRect(expected, x, y, src, {x, y, 1, 1}, op);
        klMaskedCopy(dst, 0, 0, src, src.GetBounds(), mask, maskX, 0, op);
        // Compares whole 32-bit pixels, including the random alpha bytes and the destination
        // pixels the mask leaves out.
        ASSERT_TRUE(std::equal(dst.Data(), dst.Data() + w * h, expected.Data())) << "round " << round;
    }
}
