/*
 * Checks klMaskRuns, which keeps each row of a mask as stretches of set pixels, each from begin up
 * to but not including end. Small masks have their runs written out in full. Random masks are used
 * to show that lookups and masked copies through the runs give the same results as the byte mask
 * they were built from.
 */
#include "raster/MaskRuns.h"
#include "raster/MaskedCopy.h"

#include "RasterFixtures.h"

#include <gtest/gtest.h>

#include <random>

namespace
{

// Pixels come in stretches of 1 to 12 with one value, as single coin tosses would leave runs of
// about two pixels. Neighbouring stretches may share a value and join into a longer run. The inner
// loop moves x on, and a stretch of at least 1 makes sure the outer one ends.
klRasterMask RandomMask(std::mt19937& random, int w, int h)
{
    klRasterMask mask(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w;)
        {
            const bool on = random() % 2;
            for (int run = 1 + int(random() % 12); run > 0 && x < w; --run, ++x)
                mask.Set(x, y, on);
        }
    return mask;
}
} // namespace

TEST(RasterMaskRuns, RowsBecomeRunsOfSetPixels)
{
    const klMaskRuns runs(MaskFromRows({"##..#", ".....", ".###.", "#####"}));
    using Row = std::vector<std::pair<int, int>>;
    EXPECT_EQ(RunsOf(runs), (std::vector<Row>{{{0, 2}, {4, 5}}, {}, {{1, 4}}, {{0, 5}}}));
    EXPECT_EQ(runs.GetBounds(), klRect(0, 0, 5, 4));
    EXPECT_TRUE(klMaskRuns().IsEmpty());
}

// The first area covers mask columns and rows -1 to 2. Mask row 0 has a run 0 to 2, which lands in
// area row 1 as 1 to 3; mask row 2 has 1 to 4, cut at column 3 and shifted to 2 to 4. An area
// wholly outside keeps its height and has empty rows.
TEST(RasterMaskRuns, AreaRunsAreRelativeToTheAreaAndClippedToTheMask)
{
    const klRasterMask mask = MaskFromRows({"##..#", ".....", ".###.", "#####"});
    using Row = std::vector<std::pair<int, int>>;
    // The area starts left of and above the mask and ends inside it.
    const klMaskRuns runs(mask, klRect(-1, -1, 4, 4));
    EXPECT_EQ(runs.GetBounds(), klRect(0, 0, 4, 4));
    EXPECT_EQ(RunsOf(runs), (std::vector<Row>{{}, {{1, 3}}, {}, {{2, 4}}}));
    const klMaskRuns inner(mask, klRect(1, 2, 4, 2));
    EXPECT_EQ(RunsOf(inner), (std::vector<Row>{{{0, 3}}, {{0, 4}}}));
    EXPECT_EQ(RunsOf(klMaskRuns(mask, klRect(6, 0, 2, 2))), (std::vector<Row>{{}, {}}));
}

TEST(RasterMaskRuns, AnswersLikeTheMaskEverywhere)
{
    std::mt19937 random(5);
    for (int round = 0; round < 50; ++round)
    {
        const klRasterMask mask = RandomMask(random, 1 + int(random() % 30), 1 + int(random() % 5));
        const klMaskRuns runs(mask);
        // The loops go one pixel beyond each edge, where the runs must answer false. Contains
        // comes first so that the mask itself is asked only about its own pixels.
        for (int y = -1; y <= mask.GetHeight(); ++y)
            for (int x = -1; x <= mask.GetWidth(); ++x)
                ASSERT_EQ(runs.Get(x, y), mask.Contains(x, y) && mask.Get(x, y)) << x << "," << y;
    }
}

TEST(RasterMaskRuns, CopyThroughRunsDrawsWhatTheMaskDraws)
{
    std::mt19937 random(11);
    for (int round = 0; round < 400; ++round)
    {
        const klRasterMask mask = RandomMask(random, 1 + int(random() % 40), 1 + int(random() % 12));
        const klMaskRuns runs(mask);
        klRasterImage src(1 + int(random() % 30), 1 + int(random() % 12));
        klRasterImage start(1 + int(random() % 30), 1 + int(random() % 12));
        for (klRasterImage* image : {&src, &start})
            for (int y = 0; y < image->GetHeight(); ++y)
                for (int x = 0; x < image->GetWidth(); ++x)
                    image->SetPixel(x, y, klPixel(random()));
        // Values from -8 to 21 put the source, target and mask corners both inside and outside
        // their images, so clipping on every side takes part. Rectangles may also be empty.
        auto coordinate = [&] { return int(random() % 30) - 8; };
        const klRect srcRect(coordinate(), coordinate(), int(random() % 40), int(random() % 14));
        const int dx = coordinate(), dy = coordinate(), mx = coordinate(), my = coordinate();
        const klRasterOp op = klRasterOp(random() % 4);

        // Both copies start from the same random picture, so a pixel that only one of them touches
        // shows up as a difference.
        klRasterImage byMask = start, byRuns = start;
        klMaskedCopy(byMask, dx, dy, src, srcRect, mask, mx, my, op);
        klMaskedCopy(byRuns, dx, dy, src, srcRect, runs, mx, my, op);
        ASSERT_TRUE(std::equal(byMask.Data(), byMask.Data() + byMask.GetWidth() * byMask.GetHeight(), byRuns.Data()))
            << "round " << round;
    }
}

// The extent joins all rows: runs 1 to 3 and 2 to 4 give columns 1 to 3, a width of 3. Without a
// set pixel it is the default rectangle, unlike the bounds, which follow the mask's size.
TEST(RasterMaskRuns, ExtentIsTheSmallestRectangleHoldingEverySetPixel)
{
    const struct {
        std::vector<std::string> rows;
        klRect extent;
    } cases[] = {
        {{".....", "..#..", "....."}, klRect(2, 1, 1, 1)},
        {{"....#", ".....", "#...."}, klRect(0, 0, 5, 3)},
        {{".....", ".##..", "..##."}, klRect(1, 1, 3, 2)},
        {{"...", "..."}, klRect()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(klMaskRuns(MaskFromRows(c.rows)).GetExtent(), c.extent) << c.rows[0];
}
