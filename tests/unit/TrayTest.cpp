/*
 * Checks klTray's backing image, hit testing, selection list and filling from a puzzle. Most tests
 * start from DrawnTray, which links a tray to the small puzzle, sets its piece order and
 * background, and draws it once. Pixel results are compared as whole images, either with one
 * painted directly by klPieceDrawing or with one a second tray draws from scratch. Piece positions
 * live in the pieces themselves, so a test that moves a piece must hand the tray the changed order
 * and area before it compares.
 */
#include "play/Tray.h"

#include "TrayFixture.h"
#include "model/PieceDrawing.h"

#include <gtest/gtest.h>

namespace {

klTrayBackground Plain(klPixel colour)
{
    klTrayBackground background;
    background.SetColour(colour);
    return background;
}

// The sizes are compared first: std::equal takes its length from a alone and would read past the
// end of a smaller b.
bool SameImages(const klRasterImage& a, const klRasterImage& b)
{
    return a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight()
           && std::equal(a.Data(), a.Data() + std::size_t(a.GetWidth()) * a.GetHeight(), b.Data());
}

// A tray holding the small puzzle's pieces, drawn once in full.
struct DrawnTray : SmallTray {
    // The base SmallTray is built before this member and destroyed after it, so the puzzle the
    // tray points to outlives the tray.
    klTray tray;
    const klRect area{0, 0, kWidth, kHeight};

    DrawnTray()
    {
        tray.SetPuzzle(&puzzle);
        tray.SetZOrder(pieces);
        tray.SetBackground(Plain(kTrayColour));
        // Not forced: a tray without an image draws one anyway. EXPECT is used because gtest's
        // ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(tray.UpdateBacking(area, false));
    }

    // What a full redraw of the current state gives.
    klRasterImage Fresh()
    {
        // A new tray has no old pixels to keep, so nothing left over from a partial redraw can
        // reach this image. It takes the current order from the tested tray and sees moved pieces
        // through the shared puzzle.
        klTray other;
        other.SetPuzzle(&puzzle);
        other.SetZOrder(tray.GetPieces());
        other.SetBackground(Plain(kTrayColour));
        other.UpdateBacking(area, false);
        return other.GetBacking();
    }
};

} // namespace

TEST(Tray, BackingGrowsToTheWindowAndIsNeverMadeSmaller)
{
    struct Step {
        int width, height;        // the client area
        int backWidth, backHeight; // the backing image afterwards
        bool redrawn;             // without force, only a new image is drawn
    };
    // An image is kept while the window fits into it both ways; otherwise a new one of exactly the
    // window's size replaces it. So 50x25 after 40x30 gives height 25, not 30, and 45x35 after
    // 50x25 gives width 45.
    const Step steps[] = {
        {40, 30, 40, 30, true}, {30, 20, 40, 30, false}, {40, 30, 40, 30, false},
        {50, 25, 50, 25, true}, {45, 35, 45, 35, true},  {10, 10, 45, 35, false},
    };
    klTray tray;
    klPixel colour = klRgb(1, 0, 0);
    for (const Step& s : steps) {
        // A new colour for each step makes pixel (0, 0) tell whether this call drew: an image left
        // alone still shows an earlier step's colour.
        colour += 1;
        tray.SetBackground(Plain(colour));
        ASSERT_TRUE(tray.UpdateBacking(klRect(0, 0, s.width, s.height), false));
        EXPECT_EQ(tray.GetBacking().GetWidth(), s.backWidth) << s.width << "x" << s.height;
        EXPECT_EQ(tray.GetBacking().GetHeight(), s.backHeight) << s.width << "x" << s.height;
        EXPECT_EQ(tray.GetBacking().GetPixel(0, 0) == colour, s.redrawn) << s.width << "x" << s.height;
    }
    // Forcing redraws the same image in place.
    tray.SetBackground(Plain(klRgb(9, 9, 9)));
    // The 10x10 window fits into the 45x35 image, so only the force flag causes this drawing; the
    // probed pixel (5, 5) lies inside the window.
    ASSERT_TRUE(tray.UpdateBacking(klRect(0, 0, 10, 10), true));
    EXPECT_EQ(tray.GetBacking().GetWidth(), 45);
    EXPECT_EQ(tray.GetBacking().GetPixel(5, 5), klRgb(9, 9, 9));
}

TEST(Tray, EmptyTrayShowsOnlyItsBackground)
{
    SmallTray small;
    klTray tray;
    // Linking the puzzle does not put its pieces on the tray; without SetZOrder the piece list
    // stays empty.
    tray.SetPuzzle(&small.puzzle);
    tray.SetBackground(Plain(kTrayColour));
    ASSERT_TRUE(tray.UpdateBacking(klRect(0, 0, 30, 20), false));
    EXPECT_TRUE(SameImages(tray.GetBacking(), klRasterImage(30, 20, kTrayColour)));
}

TEST(Tray, BackingHoldsThePiecesOverTheBackground)
{
    DrawnTray t;
    klRasterImage expected(DrawnTray::kWidth, DrawnTray::kHeight, kTrayColour);
    klPieceDrawing(t.puzzle).DrawPieces(t.pieces, expected, wxPoint(0, 0));
    EXPECT_TRUE(SameImages(t.tray.GetBacking(), expected));
}

TEST(Tray, RedrawingAMovedPiecesAreaMatchesAFullRedraw)
{
    DrawnTray t;
    // Move a piece from under another one to the top of the pile, partly out of the window.
    struct Move {
        int piece;
        wxPoint to;
    };
    // The moves add up: each starts from the positions and the order the one before it left
    // behind.
    for (const Move& m : {Move{4, wxPoint(60, 40)}, Move{2, wxPoint(100, 66)}, Move{5, wxPoint(-4, 30)}}) {
        klPuzzlePiece* piece = t.pieces[m.piece];
        // Must be taken before SetPosition, since it is worked out from where the piece lies now.
        const klRect before = klTray::BoundingRect({piece});
        piece->SetPosition(m.to);
        klPieceList order = t.tray.GetPieces();
        order.erase(std::find(order.begin(), order.end(), piece));
        // The end of the list is the top of the pile.
        order.push_back(piece);
        t.tray.SetZOrder(order);
        // The old place needs redrawing to show what the piece uncovered, the new place to show
        // the piece itself.
        const klRect changed = before.Union(klTray::BoundingRect({piece}));
        // The image already fits the window, so without force the call would leave it untouched.
        ASSERT_TRUE(t.tray.UpdateBacking(t.area, true, &changed));
        EXPECT_TRUE(SameImages(t.tray.GetBacking(), t.Fresh())) << "piece " << m.piece;
    }
}

TEST(Tray, PieceAtFindsTheTopmostOpaquePiece)
{
    DrawnTray t;
    klPuzzlePiece* lower = t.pieces[4];
    klPuzzlePiece* upper = t.pieces[5];
    // A small shift makes the two pieces overlap almost wholly, so a point kT / 2 inside the lower
    // one hits both.
    upper->SetPosition(lower->GetPosition() + wxPoint(2, 1));
    const wxPoint both = lower->GetPosition() + wxPoint(kT / 2, kT / 2);
    EXPECT_EQ(t.tray.PieceAt(both), upper);
    // The third piece is now topmost but does not cover the point, so the search has to go on to
    // the pieces below it.
    t.tray.SetZOrder({lower, upper, t.pieces[0]});
    EXPECT_EQ(t.tray.PieceAt(both), upper);
    t.tray.SetZOrder({upper, lower});
    EXPECT_EQ(t.tray.PieceAt(both), lower);
    // A transparent corner of the bitmap rectangle holds no piece; nor does a point past all.
    EXPECT_EQ(t.tray.PieceAt(lower->GetBitmapPos()), nullptr);
    EXPECT_EQ(t.tray.PieceAt(wxPoint(119, 79)), nullptr);
    t.tray.SetPuzzle(nullptr);
    EXPECT_EQ(t.tray.PieceAt(both), nullptr);
}

TEST(Tray, SelectionKeepsFlagsAndOrderInStep)
{
    DrawnTray t;
    klPuzzlePiece* a = t.pieces[4];
    klPuzzlePiece* b = t.pieces[0];
    t.pieces[2]->SetSelected(false);
    t.tray.SetSelected(a, true);
    t.tray.SetSelected(b, true);
    // Selecting a piece again neither lists it twice nor moves it behind b.
    t.tray.SetSelected(a, true);
    EXPECT_EQ(t.tray.GetSelection(), (klPieceList{a, b}));
    t.tray.SetSelected(a, false);
    EXPECT_FALSE(a->IsSelected());
    EXPECT_EQ(t.tray.GetSelection(), (klPieceList{b}));

    // b is still selected from above: it keeps its place at the front and is not added again, yet
    // the returned rectangle covers it too.
    const klRect all = t.tray.SelectAll();
    EXPECT_EQ(t.tray.GetSelection().size(), t.pieces.size());
    EXPECT_EQ(t.tray.GetSelection().front(), b);
    EXPECT_EQ(all, klTray::BoundingRect(t.pieces));
    for (klPuzzlePiece* piece : t.pieces)
        EXPECT_TRUE(piece->IsSelected());

    // Returns the area the selection covered; the second call below finds nothing selected and
    // returns an empty rectangle.
    EXPECT_EQ(t.tray.UnselectAll(), all);
    EXPECT_TRUE(t.tray.GetSelection().empty());
    for (klPuzzlePiece* piece : t.pieces)
        EXPECT_FALSE(piece->IsSelected());
    EXPECT_EQ(t.tray.UnselectAll(), klRect());
}

TEST(Tray, BoundingRectIsTheUnionOfBitmapRectangles)
{
    SmallTray small;
    klPuzzlePiece* a = small.pieces[0];
    klPuzzlePiece* b = small.pieces[5];
    const wxPoint pa = a->GetBitmapPos(), pb = b->GetBitmapPos();
    EXPECT_EQ(klTray::BoundingRect({}), klRect());
    EXPECT_EQ(klTray::BoundingRect({a}), klRect(pa.x, pa.y, 2 * kT, 2 * kT));
    // The pieces are passed in reverse to show that order does not matter. With a at x = 10 and b
    // at x = 50 the width would be 40 + 2 * kT.
    EXPECT_EQ(klTray::BoundingRect({b, a}), klRect(pa.x, pa.y, pb.x + 2 * kT - pa.x, pb.y + 2 * kT - pa.y));
}

TEST(Tray, FillFromPuzzleTakesEveryPieceRowByRow)
{
    SmallTray small;
    // The owner is only recorded in the pieces, never used here: any distinct address will do.
    auto* owner = reinterpret_cast<klPuzzleCanvas*>(&small);
    klTray tray(owner);
    // The piece put in beforehand has to be replaced: if filling merely appended, the tray would
    // hold seven pieces instead of six.
    tray.SetZOrder({small.pieces[3]});
    tray.FillFromPuzzle(small.puzzle);
    ASSERT_EQ(tray.GetPieces().size(), 6u);
    for (int id = 0; id < 6; ++id) {
        EXPECT_EQ(tray.GetPieces()[id]->GetId(), id);
        EXPECT_EQ(tray.GetPieces()[id]->GetTray(), owner);
    }
}
