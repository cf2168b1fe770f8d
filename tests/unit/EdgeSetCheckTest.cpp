#include "formats/EdgeSetBlock.h"
#include "library/Edge.h"
#include "library/EdgeSet.h"
#include "library/EdgeSetCheck.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Art = std::vector<const char*>;

klRasterMask MaskFromArt(const Art& art)
{
    klRasterMask mask(int(std::strlen(art[0])), int(art.size()));
    for (int y = 0; y < mask.GetHeight(); ++y)
        for (int x = 0; x < mask.GetWidth(); ++x)
            mask.Set(x, y, art[std::size_t(y)][x] == '#');
    return mask;
}

// The vertical edge that mirrors a horizontal one: its tab points left where the horizontal
// edge's points down, and sits near the first corner where that one sits near the last.
klRasterMask MirrorToVertical(const klRasterMask& h)
{
    klRasterMask v(h.GetHeight(), h.GetWidth());
    for (int y = 0; y < h.GetHeight(); ++y)
        for (int x = 0; x < h.GetWidth(); ++x)
            if (h.Get(x, y))
                v.Set(h.GetHeight() - y, h.GetWidth() - 1 - x, true);
    return v;
}

std::unique_ptr<klEdgeSet> SetOf(const std::vector<klRasterMask>& horizontal, const std::vector<klRasterMask>& vertical)
{
    klEdgeSetBlock block;
    for (const auto* list : {&horizontal, &vertical})
        for (const klRasterMask& strokes : *list) {
            block.edges.emplace_back();
            EXPECT_TRUE(klEdge("", strokes, klEdge::kPlain, list == &horizontal).ToRecord(block.edges.back()));
        }
    auto set = std::make_unique<klEdgeSet>();
    EXPECT_TRUE(set->FromBlock(block));
    return set;
}

// Cells of 12 pixels: the boundary is row 6 of a horizontal edge image.
const Art kStraight = {
    "............", "............", "............", "............", "............", "............",
    "############", "............", "............", "............", "............", "............",
};
// A tab reaching down into the next cell near its right-hand corner, as deep as the margin allows.
const Art kTabNearCorner = {
    "............", "............", "............", "............", "............", "............",
    "#######....#", ".......#..#.", ".......#..#.", ".......#..#.", "........##..", "............",
};

} // namespace

TEST(EdgeSetCheck, FindsFaultyStrokes)
{
    struct Case {
        const char* name;
        Art art;
        const char* problem; // empty: sound
    };
    const Case cases[] = {
        {"straight", kStraight, ""},
        {"tab", kTabNearCorner, ""},
        {"gap", {"............", "............", "............", "............", "............", "............",
                 "#####.######", "............", "............", "............", "............", "............"},
         "not a one-pixel line"},
        {"thick", {"............", "............", "............", "............", "............", ".....#......",
                   "############", "............", "............", "............", "............", "............"},
         "not a one-pixel line"},
        {"misses a corner", {"............", "............", "............", "............", "............", "#...........",
                             ".###########", "............", "............", "............", "............", "............"},
         "does not meet both cell corners"},
        {"tab too tall", {"...##.......", "..#..#......", "..#..#......", "..#..#......", "..#..#......", "..#..#......",
                          "##....######", "............", "............", "............", "............", "............"},
         "leaves the half-cell margin"},
    };
    for (const Case& c : cases) {
        const std::vector<wxString> problems = klCheckEdgeStroke(klEdge("", MaskFromArt(c.art), 0, true), 12);
        if (*c.problem == 0) {
            EXPECT_TRUE(problems.empty()) << c.name << ": " << (problems.empty() ? "" : problems[0]);
        } else {
            ASSERT_FALSE(problems.empty()) << c.name;
            EXPECT_TRUE(problems[0].Contains(c.problem)) << c.name << ": " << problems[0];
        }
    }
    EXPECT_FALSE(klCheckEdgeStroke(klEdge("", MaskFromArt(kStraight), 0, true), 13).empty()) << "wrong length";
}

TEST(EdgeSetCheck, SoundSetsCutClosedPiecesThatTile)
{
    const klRasterMask straight = MaskFromArt(kStraight), tab = MaskFromArt(kTabNearCorner);
    const auto owned = SetOf({straight, tab}, {MirrorToVertical(straight)});
    const klEdgeSet& set = *owned;
    EXPECT_TRUE(klCheckEdgeSet(set).empty());

    // A piece with the tab at its bottom owns the tab; the one below loses that part of its cell.
    klRasterMask upper, lower;
    klPieceSides upperSides, lowerSides;
    upperSides.bottom = lowerSides.top = 1;
    ASSERT_TRUE(klCutPieceShape(set, 12, upperSides, upper));
    ASSERT_TRUE(klCutPieceShape(set, 12, lowerSides, lower));
    // Slot (6 + 8, 6 + 12 + 2) is inside the tab: the upper piece's, and outside the lower one's.
    EXPECT_EQ(upper.Row(20)[14], kShapeInside);
    EXPECT_EQ(lower.Row(8)[14], kShapeOutside);
    EXPECT_EQ(lower.Row(8)[12], kShapeInside);
}

TEST(EdgeSetCheck, FindsCutsThatLeakOrCollide)
{
    const klRasterMask straight = MaskFromArt(kStraight), tab = MaskFromArt(kTabNearCorner);

    // Each edge is sound alone, but the two tabs reach into the same corner of one cell.
    const auto colliding = SetOf({tab}, {MirrorToVertical(tab)});
    EXPECT_TRUE(klCheckEdgeStroke(*colliding->GetHorizontalEdge(0), 12).empty());
    EXPECT_TRUE(klCheckEdgeStroke(*colliding->GetVerticalEdge(0), 12).empty());
    EXPECT_FALSE(klCheckEdgeSet(*colliding).empty());

    klRasterMask broken = straight;
    broken.Set(5, 6, false);
    const auto leaking = SetOf({broken}, {MirrorToVertical(straight)});
    klRasterMask shape;
    klPieceSides sides;
    sides.bottom = 0;
    EXPECT_FALSE(klCutPieceShape(*leaking, 12, sides, shape));
    sides.bottom = 1;
    EXPECT_FALSE(klCutPieceShape(*leaking, 12, sides, shape)) << "no such edge";
    sides.bottom = -1;
    EXPECT_TRUE(klCutPieceShape(*leaking, 12, sides, shape));
    EXPECT_FALSE(klCheckEdgeSet(*leaking).empty());
}
