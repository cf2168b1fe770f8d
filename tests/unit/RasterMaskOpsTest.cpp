/*
 * Checks the operations that make, invert, stamp and fill masks, and the hit test that decides
 * whether a point lies on a piece's visible pixels. Results are compared as rows of characters.
 * The hit test is asked the same questions of a byte mask, a run list and a bit mask, which must
 * agree.
 */
#include "raster/Fill.h"
#include "raster/HitTest.h"
#include "raster/MaskOps.h"

#include "RasterFixtures.h"

#include <gtest/gtest.h>

using Rows = std::vector<std::string>;

// The top left pixel is white with an alpha of 0 and must still count as the transparent colour.
TEST(RasterMaskOps, MaskFromImageUnsetsTheTransparentColourIgnoringAlpha)
{
    klRasterImage strokes = ImageFromRows({"WKW", "WWr"});
    strokes.SetPixel(0, 0, 0x00FFFFFFu);
    EXPECT_EQ(RowsFromMask(klMaskFromImage(strokes, klRgb(255, 255, 255))), (Rows{".#.", "..#"}));
}

// Set bytes need not be 1, so inversion cannot simply flip bits: 7 would become 248 and still read
// as set. A pixel that was clear must come out as exactly 1.
TEST(RasterMaskOps, InvertSwapsEveryPixel)
{
    klRasterMask mask = MaskFromRows({"#..", ".##"});
    mask.Row(0)[1] = 7;  // any non-zero byte is set
    klInvertMask(mask);
    EXPECT_EQ(RowsFromMask(mask), (Rows{"..#", "#.."}));
    EXPECT_EQ(mask.Row(1)[0], 1);
}

TEST(RasterMaskOps, StampAddsStrokesAndKeepsWhatWasSet)
{
    const klRasterMask strokes = MaskFromRows({"#.", ".#"});
    struct Case
    {
        int x, y;
        Rows expected;
    };
    // Only the part of the stamp that lands on the canvas counts: at (3, 2) its second pixel would
    // fall on (4, 3) and is dropped, at (-1, -1) only that second pixel remains, on (0, 0).
    const Case cases[] = {
        {0, 0, {"#..#", ".#..", "...."}},
        {2, 1, {"...#", "..#.", "...#"}},
        {3, 2, {"...#", "....", "...#"}},   // cut at the right and bottom
        {-1, -1, {"#..#", "....", "...."}},  // cut at the left and top
    };
    for (const Case& c : cases)
    {
        klRasterMask canvas = MaskFromRows({"...#", "....", "...."});
        klStampMask(canvas, c.x, c.y, strokes);
        EXPECT_EQ(RowsFromMask(canvas), c.expected) << c.x << "," << c.y;
    }
}

// Rectangles are x, y, width, height. The first spans columns -1 to 1 and rows 1 to 5, of which
// columns 0 and 1 of rows 1 and 2 exist; the red one spans rows -3 to 0 and reaches a single
// pixel.
TEST(RasterMaskOps, FillRectIsClipped)
{
    klRasterMask mask(4, 3);
    klFillRect(mask, {-1, 1, 3, 5}, true);
    EXPECT_EQ(RowsFromMask(mask), (Rows{"....", "##..", "##.."}));
    klFillRect(mask, {1, 2, 9, 1}, false);
    EXPECT_EQ(RowsFromMask(mask), (Rows{"....", "##..", "#..."}));

    klRasterImage image = ImageFromRows({"...", "..."});
    klFillRect(image, {2, -3, 1, 4}, PixelOf('r'));
    klFillRect(image, {0, 1, 0, 1}, PixelOf('g'));  // empty: nothing
    EXPECT_EQ(RowsFromImage(image), (Rows{"..r", "..."}));
}

TEST(RasterHitTest, PointHitsOnlyInsideTheRectangleWhereTheMaskIsSet)
{
    // The piece's bitmap rectangle is 3 x 2 at (10, 20); its slot in the mask starts at (1, 1).
    const klRasterMask mask = MaskFromRows({
        ".#...",
        ".#.##",
        "#.###",
        "#####",
    });
    // A point maps to the mask by subtracting the rectangle's corner and adding the slot's: (12,
    // 21) becomes (12 - 10 + 1, 21 - 20 + 1) = (3, 2), which is set. The misses around the
    // rectangle map to set pixels as well, so only the rectangle test can turn them down.
    const klRect rect(10, 20, 3, 2);
    struct Case
    {
        int x, y;
        bool hit;
    };
    const Case cases[] = {
        {10, 20, true},  {11, 20, false}, {12, 20, true},   // first row
        {10, 21, false}, {12, 21, true},                    // last row
        {13, 20, false}, {13, 21, false},                   // just right of it: the mask is set there
        {10, 22, false}, {12, 22, false},                   // just below it: also set there
        {9, 21, false},  {10, 19, false},                   // left of it and above it: set there
    };
    const klMaskRuns runs(mask);
    const klBitMask bits(mask);
    for (const Case& c : cases)
    {
        EXPECT_EQ(klHitTestMask(mask, 1, 1, rect, c.x, c.y), c.hit) << c.x << "," << c.y;
        EXPECT_EQ(klHitTestMask(runs, 1, 1, rect, c.x, c.y), c.hit) << "runs " << c.x << "," << c.y;
        EXPECT_EQ(klHitTestMask(bits, 1, 1, rect, c.x, c.y), c.hit) << "bits " << c.x << "," << c.y;
    }
}

// Here the rectangle is larger than the mask, so points pass the rectangle test and yet map
// outside the mask, on the right or, with a slot at -1, on the left. An empty mask has no pixel to
// hit.
TEST(RasterHitTest, MaskPixelsOutsideTheMaskNeverHit)
{
    const klRasterMask mask(2, 2, 1);
    const klRect rect(0, 0, 4, 4);
    EXPECT_TRUE(klHitTestMask(mask, 0, 0, rect, 1, 1));
    EXPECT_FALSE(klHitTestMask(mask, 0, 0, rect, 2, 1));
    EXPECT_FALSE(klHitTestMask(mask, -1, 0, rect, 0, 0));
    EXPECT_FALSE(klHitTestMask(klRasterMask(), 0, 0, rect, 0, 0));
    EXPECT_FALSE(klHitTestMask(klMaskRuns(mask), -1, 0, rect, 0, 0));
    EXPECT_FALSE(klHitTestMask(klMaskRuns(), 0, 0, rect, 0, 0));
    EXPECT_TRUE(klHitTestMask(klBitMask(mask), 0, 0, rect, 1, 1));
    EXPECT_FALSE(klHitTestMask(klBitMask(mask), 0, 0, rect, 2, 1));
    EXPECT_FALSE(klHitTestMask(klBitMask(mask), -1, 0, rect, 0, 0));
    EXPECT_FALSE(klHitTestMask(klBitMask(), 0, 0, rect, 0, 0));
}
