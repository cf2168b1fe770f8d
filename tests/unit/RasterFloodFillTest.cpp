/*
 * Checks klFloodFill on masks and images: which pixels change, how many the result counts and
 * which rectangle it reports around them. Small cases are drawn as rows of characters, filled in
 * place and compared as rows, so a failure prints the picture. Two randomized tests then judge the
 * fill by independent means, one against the queue-based ReferenceFill and one against a closed
 * formula for the inside of a diamond. Their generators start from fixed seeds, so a round number
 * in a failure message names the same masks on the next run.
 */
#include "raster/FloodFill.h"

#include "RasterFixtures.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

using Rows = std::vector<std::string>;

namespace
{
/// The plain breadth-first 4-connected fill the scan-line fill must agree with.
klRasterMask ReferenceFill(klRasterMask mask, int x, int y, bool on, const klRect& bounds)
{
    // Cutting the bounds to the mask first means one Contains test below covers both limits, and
    // Get is not asked about a pixel outside the mask.
    const klRect area = bounds.Intersect(mask.GetBounds());
    if (!area.Contains(x, y) || mask.Get(x, y) == on)
        return mask;
    // A pixel is set when it enters the queue, not when it leaves. Otherwise up to four neighbours
    // could queue the same pixel before its turn came, and the queue would grow far beyond the
    // region.
    std::deque<std::pair<int, int>> queue{{x, y}};
    mask.Set(x, y, on);
    while (!queue.empty())
    {
        const auto [px, py] = queue.front();
        queue.pop_front();
        const int step[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& s : step)
        {
            const int nx = px + s[0], ny = py + s[1];
            if (area.Contains(nx, ny) && mask.Get(nx, ny) != on)
            {
                mask.Set(nx, ny, on);
                queue.emplace_back(nx, ny);
            }
        }
    }
    return mask;
}

// The difference between two such counts is the number of pixels a fill changed, as a fill only
// ever turns pixels one way.
std::size_t CountSet(const klRasterMask& mask)
{
    std::size_t n = 0;
    for (int y = 0; y < mask.GetHeight(); ++y)
        for (int x = 0; x < mask.GetWidth(); ++x)
            n += mask.Get(x, y);
    return n;
}

/// A closed one-pixel stroke that is only 8-connected: a diamond around (cx, cy).
void DrawDiamond(klRasterMask& mask, int cx, int cy, int r)
{
    // Each i draws one pixel on each of the four sides, starting at the left and right tips. With
    // r = 2 around (3, 3), i = 0 sets (1, 3) and (5, 3), i = 1 the four diagonal pixels, and i = 2
    // sets (3, 1) and (3, 5), each twice. Nothing is clipped here, so the centre must lie at least
    // r pixels from every edge.
    for (int i = 0; i <= r; ++i)
    {
        mask.Set(cx - r + i, cy - i, true);
        mask.Set(cx + r - i, cy - i, true);
        mask.Set(cx - r + i, cy + i, true);
        mask.Set(cx + r - i, cy + i, true);
    }
}
} // namespace

// The stroke's pixels touch only at their corners, which must be enough to hold the fill. From (2,
// 2) it takes 1 + 3 + 3 + 1 pixels in rows 1 to 4, hence the count of 8 and the 4 x 4 extent at
// (1, 1). The extent covers the filled pixels, not the stroke.
TEST(RasterFloodFill, FillsTheFourConnectedRegionAroundStrokes)
{
    klRasterMask mask = MaskFromRows({
        "..#....",
        ".#.#...",
        "#...#..",
        ".#...#.",
        "..#.#..",
        "...#...",
    });
    const klFillResult r = klFloodFill(mask, 2, 2, true, mask.GetBounds());
    EXPECT_EQ(RowsFromMask(mask), (Rows{
                                      "..#....",
                                      ".###...",
                                      "#####..",
                                      ".#####.",
                                      "..###..",
                                      "...#...",
                                  }));
    EXPECT_EQ(r.pixels, 8u);
    EXPECT_EQ(r.extent, klRect(1, 1, 4, 4));
}

TEST(RasterFloodFill, StaysInsideTheBoundsRectangle)
{
    klRasterMask mask(6, 4);
    const klFillResult r = klFloodFill(mask, 2, 1, true, {1, 1, 3, 2});
    EXPECT_EQ(RowsFromMask(mask), (Rows{"......", ".###..", ".###..", "......"}));
    EXPECT_EQ(r.pixels, 6u);
    EXPECT_EQ(r.extent, klRect(1, 1, 3, 2));
}

TEST(RasterFloodFill, SeedThatCannotFillChangesNothing)
{
    const Rows start{"#..", "...", "..."};
    struct Case
    {
        int x, y;
        klRect bounds;
    };
    const Case cases[] = {
        {0, 0, {0, 0, 3, 3}},    // seed already set
        {3, 0, {0, 0, 9, 9}},    // seed right of the mask
        {1, -1, {0, 0, 3, 3}},   // above it
        {2, 2, {0, 0, 2, 2}},    // outside the bounds
        {1, 1, {1, 1, 0, 5}},    // empty bounds
    };
    for (const Case& c : cases)
    {
        klRasterMask mask = MaskFromRows(start);
        EXPECT_EQ(klFloodFill(mask, c.x, c.y, true, c.bounds).pixels, 0u) << c.x << "," << c.y;
        EXPECT_EQ(RowsFromMask(mask), start);
    }
}

// The other set group meets the seed's only at the corner between (1, 0) and (2, 1), so it stays.
TEST(RasterFloodFill, ClearingFillsTheSetRegion)
{
    klRasterMask mask = MaskFromRows({"##.#", "#.##", "..#."});
    EXPECT_EQ(klFloodFill(mask, 0, 0, false, mask.GetBounds()).pixels, 3u);
    EXPECT_EQ(RowsFromMask(mask), (Rows{"...#", "..##", "..#."}));
}

TEST(RasterFloodFill, ImageFillReplacesOnlyTheSeedColour)
{
    // The five white pixels in the middle are closed in by black ones touching at corners. Once
    // they are black the same seed already has the fill colour, so the second call reports 0.
    klRasterImage image = ImageFromRows({"WWKWW", "WKWKW", "KWWWK", "WKWKW", "WWKWW"});
    const klFillResult r = klFloodFill(image, 2, 2, PixelOf('K'), image.GetBounds());
    EXPECT_EQ(r.pixels, 5u);
    EXPECT_EQ(RowsFromImage(image), (Rows{"WWKWW", "WKKKW", "KKKKK", "WKKKW", "WWKWW"}));
    EXPECT_EQ(klFloodFill(image, 2, 2, PixelOf('K'), image.GetBounds()).pixels, 0u);
    // A colour that differs only in alpha is another colour.
    klRasterImage translucent(2, 1, klRgb(1, 2, 3));
    translucent.SetPixel(1, 0, 0x00010203u);
    EXPECT_EQ(klFloodFill(translucent, 0, 0, klRgb(9, 9, 9), translucent.GetBounds()).pixels, 1u);
}

TEST(RasterFloodFill, AgreesWithABreadthFirstFillOnRandomMasks)
{
    std::mt19937 random(1234);
    for (int round = 0; round < 600; ++round)
    {
        const int w = 1 + int(random() % 50), h = 1 + int(random() % 40);
        // Sparse masks give long runs, dense ones short runs; filling with off works on the set pixels.
        const bool on = round % 3 != 0;
        // For filling with on, 0 to 59 percent of the pixels are set, for clearing 40 to 99, so
        // the pixels to be filled are usually common enough to form regions of some size.
        const unsigned density = on ? random() % 60 : 40 + random() % 60;
        klRasterMask mask(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                mask.Set(x, y, random() % 100 < density);
        const int sx = int(random() % w), sy = int(random() % h);
        const int bx = int(random() % w), by = int(random() % h);
        // Odd rounds allow the whole mask. Even rounds use a box 12 to 41 wide and 12 high that
        // may stick out of the mask or miss the seed, in which case both fills must change
        // nothing.
        const klRect bounds = round % 2 ? mask.GetBounds() : klRect(bx - 3, by - 3, 12 + int(random() % 30), 12);

        const klRasterMask expected = ReferenceFill(mask, sx, sy, on, bounds);
        klRasterMask filled = mask;
        const klFillResult r = klFloodFill(filled, sx, sy, on, bounds);
        ASSERT_EQ(RowsFromMask(filled), RowsFromMask(expected)) << "round " << round;
        const std::size_t before = CountSet(mask), after = CountSet(expected);
        EXPECT_EQ(r.pixels, on ? after - before : before - after);
    }
}

TEST(RasterFloodFill, NeverLeaksThroughAnEightConnectedStroke)
{
    std::mt19937 random(99);
    for (int round = 0; round < 100; ++round)
    {
        const int r = 2 + int(random() % 20);
        const int w = 2 * r + 3 + int(random() % 5), h = 2 * r + 3 + int(random() % 5);
        // The two spare terms keep at least one clear column and row around the diamond: cx runs
        // from r + 1 to w - r - 2. A leak therefore has somewhere to go and shows, and the modulus
        // is at least 1. For r = 2 the fill must take 8 - 4 + 1 = 5 pixels.
        const int cx = r + 1 + int(random() % (w - 2 * r - 2)), cy = r + 1 + int(random() % (h - 2 * r - 2));
        klRasterMask mask(w, h);
        DrawDiamond(mask, cx, cy, r);
        const klFillResult fill = klFloodFill(mask, cx, cy, true, mask.GetBounds());
        // Inside the diamond |dx| + |dy| < r: exactly that many pixels, and nothing outside.
        EXPECT_EQ(fill.pixels, std::size_t(2 * r * r - 2 * r + 1)) << "round " << round;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_FALSE(std::abs(x - cx) + std::abs(y - cy) > r && mask.Get(x, y))
                    << x << "," << y << " round " << round;
    }
}
