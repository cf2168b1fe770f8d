/*
 * Checks klTileImage, which repeats a small picture over an area of a larger one, clipped to both.
 */
#include "raster/Tiling.h"

#include "RasterFixtures.h"

#include <gtest/gtest.h>

using Rows = std::vector<std::string>;

// The origin fixes the pattern and the area only limits it. With origin (-3, -1), pixel (0, 0) is
// tile pixel (3 % 2, 1 % 2) = (1, 1), the y.
TEST(RasterTiling, TilesRepeatFromTheirOriginAndStayInTheArea)
{
    const klRasterImage tile = ImageFromRows({"rg", "by"});
    struct Case
    {
        klRect area;
        int originX, originY;
        Rows expected;
    };
    const Case cases[] = {
        {{0, 0, 5, 3}, 0, 0, {"rgrgr", "bybyb", "rgrgr"}},
        {{1, 1, 3, 2}, 1, 1, {".....", ".rgr.", ".byb."}},
        {{1, 1, 3, 2}, 0, 0, {".....", ".yby.", ".grg."}},    // area not on the tile grid
        {{0, 0, 5, 2}, -3, -1, {"ybyby", "grgrg"}},           // origin left of and above the image
        {{3, 0, 9, 9}, 7, 2, {"...rg", "...by", "...rg"}},    // area past the image's edges
    };
    for (const Case& c : cases)
    {
        klRasterImage dst = ImageFromRows(Rows(c.expected.size(), "....."));
        klTileImage(dst, c.area, tile, c.originX, c.originY);
        EXPECT_EQ(RowsFromImage(dst), c.expected) << c.originX << "," << c.originY;
    }
}

// Left of the origin the remainder must wrap upwards: column 0 is at -2, which is tile column 1,
// the g, while the % operator alone would give -2.
TEST(RasterTiling, WideAreaOfNarrowTiles)
{
    const klRasterImage tile = ImageFromRows({"rgb"});
    klRasterImage dst(10, 1);
    klTileImage(dst, dst.GetBounds(), tile, 2, 0);
    EXPECT_EQ(RowsFromImage(dst), (Rows{"gbrgbrgbrg"}));
}

TEST(RasterTiling, EmptyTileDrawsNothing)
{
    klRasterImage dst = ImageFromRows({"rr"});
    klTileImage(dst, dst.GetBounds(), klRasterImage(), 0, 0);
    EXPECT_EQ(RowsFromImage(dst), (Rows{"rr"}));
}
