/*
 * Holds the word-packed klBitMask to the results of the byte-per-pixel klRasterMask. Each test
 * builds a byte mask, converts it, runs the same operation on both and compares the outcome, so
 * the byte version serves as the reference for stamping, filling and collecting runs. Row searches
 * are compared with a simple loop over single pixels instead. The random generators have fixed
 * seeds, so a round number in a failure message identifies the same input on the next run.
 */
#include "raster/BitMask.h"
#include "raster/FloodFill.h"
#include "raster/MaskOps.h"
#include "raster/MaskRuns.h"

#include "RasterFixtures.h"

#include <gtest/gtest.h>

#include <random>

using Rows = std::vector<std::string>;

namespace
{
// Widths up to 200 put rows across two, three and four words.
klRasterMask RandomMask(std::mt19937& random, int w, int h, unsigned density)
{
    klRasterMask mask(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            mask.Set(x, y, random() % 100 < density);
    return mask;
}

// Unpacks one pixel at a time through Get, so that the comparison does not depend on the word
// operations being tested.
klRasterMask ToBytes(const klBitMask& bits)
{
    klRasterMask mask(bits.GetWidth(), bits.GetHeight());
    for (int y = 0; y < bits.GetHeight(); ++y)
        for (int x = 0; x < bits.GetWidth(); ++x)
            mask.Set(x, y, bits.Get(x, y));
    return mask;
}

} // namespace

TEST(RasterBitMask, RowSearchesFindWhatAPixelByPixelSearchFinds)
{
    std::mt19937 random(3);
    for (int round = 0; round < 300; ++round)
    {
        const int w = 1 + int(random() % 200);
        // Alternating between 90 and 10 percent gives rows with long set stretches and rows with
        // long unset ones, so each search has to cross whole words.
        const klBitMask bits(RandomMask(random, w, 1, round % 2 ? 90 : 10));
        const std::uint64_t* row = bits.Row(0);
        // The limit b can equal the width and can lie on either side of a, so empty ranges are
        // tested in both directions.
        const int a = int(random() % w), b = int(random() % (w + 1));
        int set = a, unset = a, before = a;
        while (set < b && !bits.Get(set, 0))
            ++set;
        while (unset < b && bits.Get(unset, 0))
            ++unset;
        while (before >= b && !bits.Get(before, 0))
            --before;
        // The forward searches cover a up to but not including b, and return b when nothing is
        // found or the range is empty.
        EXPECT_EQ(klBitRow::NextSet(row, a, b), a < b ? set : b) << w << " " << a << " " << b;
        EXPECT_EQ(klBitRow::NextUnset(row, a, b), a < b ? unset : b) << w << " " << a << " " << b;
        // Searches downwards from a to b inclusive, so b - 1 means not found. When a < b the loop
        // above never moves, which is why that case is spelled out.
        EXPECT_EQ(klBitRow::PreviousSet(row, a, b), a < b ? b - 1 : before) << w << " " << a << " " << b;
    }
}

TEST(RasterBitMask, StampAddsTheSourceWhereItLandsAcrossWords)
{
    std::mt19937 random(8);
    for (int round = 0; round < 200; ++round)
    {
        const klRasterMask start = RandomMask(random, 1 + int(random() % 150), 1 + int(random() % 6), 20);
        const klRasterMask strokes = RandomMask(random, 1 + int(random() % 90), 1 + int(random() % 6), 50);
        // Offsets from -60 to 139 and from -4 to 5 let the source hang over each side of the
        // target or miss it altogether.
        const int x = int(random() % 200) - 60, y = int(random() % 10) - 4;
        klRasterMask expected = start;
        klStampMask(expected, x, y, strokes);
        klBitMask bits(start);
        bits.Stamp(x, y, klBitMask(strokes));
        ASSERT_TRUE(SameMask(ToBytes(bits), expected)) << "round " << round;
    }
}

TEST(RasterBitMask, FillSetsWhatTheByteMaskFillSets)
{
    std::mt19937 random(21);
    for (int round = 0; round < 400; ++round)
    {
        const int w = 1 + int(random() % 200), h = 1 + int(random() % 30);
        const klRasterMask mask = RandomMask(random, w, h, random() % 50);
        const int sx = int(random() % w), sy = int(random() % h);
        // This rectangle may stick out of the mask and may leave out the start pixel, in which
        // case the bit fill must do just what the byte fill does.
        const klRect part(int(random() % w) - 10, int(random() % h) - 3, 20 + int(random() % 150), 12);
        const klRect bounds = round % 2 ? mask.GetBounds() : part;
        klRasterMask bytes = mask;
        const klFillResult expected = klFloodFill(bytes, sx, sy, true, bounds);
        klBitMask bits(mask);
        const klFillResult fill = klFloodFill(bits, sx, sy, bounds);
        ASSERT_TRUE(SameMask(ToBytes(bits), bytes)) << "round " << round;
        EXPECT_EQ(fill.pixels, expected.pixels) << "round " << round;
        // The extent is compared only after a fill that set something; for an empty one only the
        // count is fixed.
        if (expected.pixels) {
            EXPECT_EQ(fill.extent, expected.extent) << "round " << round;
        }
    }
}

TEST(RasterBitMask, RunsAreTheByteMasksRuns)
{
    std::mt19937 random(5);
    for (int round = 0; round < 300; ++round)
    {
        const int w = 1 + int(random() % 200), h = 1 + int(random() % 8);
        const klRasterMask mask = RandomMask(random, w, h, random() % 100);
        const klRect part(int(random() % 40) - 20, int(random() % 6) - 3, 1 + int(random() % 220), 8);
        const klRect area = round % 3 ? part : mask.GetBounds();
        const klMaskRuns runs(klBitMask(mask), area);
        EXPECT_EQ(RunsOf(runs), RunsOf(klMaskRuns(mask, area))) << "round " << round;
        // Runs are counted from the area's own corner, so their bounds start at 0, 0 even when the
        // area begins at a negative position.
        EXPECT_EQ(runs.GetBounds(), klRect(0, 0, area.width, area.height));
    }
}

TEST(RasterBitMask, RunsOfRowsOfTwoWordsEndWhereTheRowEnds)
{
    // Rows as wide as two words hold a piece's slot: runs that end at the last pixel, cross the
    // middle, or fill the row, read over the whole row and over a narrower part of it.
    for (const int w : {65, 127, 128})
    {
        // The four rows are a full run, a single first pixel, a run of the last three pixels, and
        // one from column 60 to the end, which crosses the word boundary at 64.
        const std::size_t n = std::size_t(w);
        const klRasterMask mask = MaskFromRows({std::string(n, '#'), "#" + std::string(n - 1, '.'),
                                                std::string(n - 3, '.') + "###",
                                                std::string(60, '.') + std::string(n - 60, '#')});
        // The second area stops two pixels before the row's end, and the third starts 5 pixels
        // left of the mask and ends 4 past its right side.
        for (const klRect& area : {mask.GetBounds(), klRect(0, 0, w - 2, 4), klRect(-5, 0, w + 9, 4)})
            EXPECT_EQ(RunsOf(klMaskRuns(klBitMask(mask), area)), RunsOf(klMaskRuns(mask, area)))
                << w << " wide, area " << area.x << " + " << area.width;
    }
}

TEST(RasterBitMask, FillFollowsACorridorThatTurnsBackAtEveryWall)
{
    // Walls in every other column, open alternately at the bottom and at the top: the corridor
    // turns up and down again at each wall. The widths put rows in one, two and four words and
    // give the fill fewer and more turns than it follows in one go.
    for (const int w : {20, 63, 120, 200})
    {
        const int h = 9;
        klRasterMask walls(w, h);
        // Columns 1, 5, 9 and so on leave their bottom pixel open, columns 3, 7, 11 and so on
        // their top one.
        for (int x = 1; x < w; x += 2)
            for (int y = 0; y < h; ++y)
                walls.Set(x, y, x % 4 == 1 ? y < h - 1 : y > 0);
        klRasterMask expected = walls;
        klFloodFill(expected, 0, 0, true, expected.GetBounds());
        klBitMask bits(walls);
        klFloodFill(bits, 0, 0, bits.GetBounds());
        EXPECT_TRUE(SameMask(ToBytes(bits), expected)) << w;
        // The last even column, as odd ones are walls: 18 for a width of 20, 62 for 63. Checking
        // it directly catches a fill that stops early even if both versions did so.
        const int farEnd = (w - 1) / 2 * 2;
        EXPECT_TRUE(bits.Get(farEnd, h / 2)) << w << ": the corridor's far end stays empty";
    }
}
