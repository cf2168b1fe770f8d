/*
 * Compares what klPieceDrawing paints with a second, slower statement of the drawing rules.
 * SmallTray supplies a cut puzzle, its edge set and a list of pieces; Draw paints them on a fresh
 * image, and ExpectedPixel works out each pixel from mask, picture and strokes. Once the edge
 * effects are checked that way, the tests for clipping and the three-pass blitter only compare one
 * drawing with another. A test sets the edge effect and connections before it draws, since each
 * image is a snapshot of the tray at that moment.
 */
#include "model/PieceDrawing.h"

#include "TrayFixture.h"
#include "library/Edge.h"
#include "raster/MaskedBlitter.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The rule, pixel by pixel: the topmost visible piece whose mask covers the pixel gives the
// picture's colour (inverted when selected), unless one of its strokes lies there; outlines of a
// piece cover its own picture and the pieces below it.
klPixel ExpectedPixel(const klPuzzleGrid& puzzle, const klEdgeSet& edges, const klPieceList& pieces, int x, int y)
{
    const int columns = puzzle.GetColumns(), rows = puzzle.GetRows(), effect = puzzle.GetEdgeEffect();
    klPixel colour = kTrayColour;
    // The list runs from bottom to top and later pieces overwrite the colour, so the last one to
    // write is the topmost.
    for (const klPuzzlePiece* piece : pieces) {
        if (!piece->IsVisible())
            continue;
        const int column = piece->GetId() % columns, row = piece->GetId() / columns;
        // b is the corner of the piece's square of 2 * kT pixels, c the corner of its cell, and m
        // the corner of that square in the shared mask.
        const wxPoint b = piece->GetBitmapPos(), c = piece->GetPosition(), m = piece->GetMaskOrigin();
        const int lx = x - b.x, ly = y - b.y;
        // The square starts half a cell before the cell. For column 1, lx = 0 gives picture column
        // kT / 2; for column 0 it gives a negative one, which Contains refuses below.
        const int px = column * kT - kT / 2 + lx, py = row * kT - kT / 2 + ly;
        if (lx >= 0 && ly >= 0 && lx < 2 * kT && ly < 2 * kT && puzzle.GetMask().Get(m.x + lx, m.y + ly)
            && puzzle.GetBitmap().Contains(px, py)) {
            const klPixel p = puzzle.GetBitmap().GetPixel(px, py);
            // Flips the three colour channels and leaves the top byte alone.
            colour = piece->IsSelected() ? (p ^ 0x00FFFFFFu) : p;
        }
        if (effect == klEDGE_NONE)
            continue;
        // Both ends count, so a border line is kT + 1 pixels long, and the right and bottom lines
        // lie just past the cell's last pixel.
        const bool alongX = x >= c.x && x <= c.x + kT, alongY = y >= c.y && y <= c.y + kT;
        if ((column == 0 && x == c.x && alongY) || (column == columns - 1 && x == c.x + kT && alongY)
            || (row == 0 && y == c.y && alongX) || (row == rows - 1 && y == c.y + kT && alongX))
            colour = kOutline;
        // The other effects, klEDGE_UNKNOWN among them, end here with border lines and no strokes.
        if (effect != klEDGE_OUTLINE && effect != klEDGE_SMART_OUTLINE)
            continue;
        struct Side {
            int side;
            const klEdge* edge;
            bool horizontal;
        };
        // A piece stores only its right and bottom edges, so the top and left ones come from the
        // neighbour above or to the left. On the puzzle's border the edge is null, and the test
        // for it also keeps GetPiece from being asked for a neighbour that does not exist.
        const Side sides[] = {
            {0, row > 0 ? edges.GetHorizontalEdge(puzzle.GetPiece(piece->GetId() - columns)->GetBottomEdge()) : nullptr, true},
            {1, column < columns - 1 ? edges.GetVerticalEdge(piece->GetRightEdge()) : nullptr, false},
            {2, row < rows - 1 ? edges.GetHorizontalEdge(piece->GetBottomEdge()) : nullptr, true},
            {3, column > 0 ? edges.GetVerticalEdge(puzzle.GetPiece(piece->GetId() - 1)->GetRightEdge()) : nullptr, false},
        };
        for (const Side& s : sides) {
            if (!s.edge || (effect == klEDGE_SMART_OUTLINE && piece->IsConnected(s.side)))
                continue;
            const int w = s.edge->GetWidth(), h = s.edge->GetHeight();
            // An edge is centred across the cell boundary and starts at the cell's corner along
            // it. One 10 pixels wide on the right side begins at c.x + kT - 5.
            const int ex = s.side == 1 ? c.x + kT - w / 2 : s.side == 3 ? c.x - w / 2 : c.x;
            const int ey = s.side == 0 ? c.y - h / 2 : s.side == 2 ? c.y + kT - h / 2 : c.y;
            if (s.edge->GetStrokes().Contains(x - ex, y - ey) && s.edge->GetStrokes().Get(x - ex, y - ey))
                colour = kOutline;
        }
    }
    return colour;
}

// The tests compare 120 * 80 pixels of raw data, so this image size and those counts have to
// change together.
klRasterImage Draw(const SmallTray& tray, klMaskedBlitter* blitter = nullptr, const klRect* clip = nullptr)
{
    klRasterImage image(120, 80, kTrayColour);
    klPieceDrawing(tray.puzzle, blitter).DrawPieces(tray.pieces, image, wxPoint(0, 0), clip);
    return image;
}

} // namespace

TEST(PieceDrawing, EveryEdgeEffectDrawsWhatItsRuleSays)
{
    SmallTray tray;
    for (int effect : {klEDGE_NONE, klEDGE_SHADOW, klEDGE_OUTLINE, klEDGE_SMART_OUTLINE, klEDGE_UNKNOWN}) {
        tray.puzzle.SetEdgeEffect(effect);
        const klRasterImage image = Draw(tray);
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                ASSERT_EQ(image.GetPixel(x, y), ExpectedPixel(tray.puzzle, *tray.edges, tray.pieces, x, y))
                    << "effect " << effect << " at " << x << "," << y;
    }
}

TEST(PieceDrawing, EffectsDifferWhereTheirRulesDo)
{
    // The fixture has to show every difference between the effects for the test above to mean
    // anything: border lines, strokes on connected and on free sides.
    SmallTray tray;
    std::map<int, klRasterImage> images;
    for (int effect : {klEDGE_NONE, klEDGE_SHADOW, klEDGE_OUTLINE, klEDGE_SMART_OUTLINE}) {
        tray.puzzle.SetEdgeEffect(effect);
        images[effect] = Draw(tray);
    }
    // Looks the images up at each call, so a redrawn one is used later on. Both effects must have
    // been drawn, because images[] would otherwise create an empty image.
    auto differ = [&](int a, int b) {
        return !std::equal(images[a].Data(), images[a].Data() + 120 * 80, images[b].Data());
    };
    EXPECT_TRUE(differ(klEDGE_NONE, klEDGE_SHADOW));
    EXPECT_TRUE(differ(klEDGE_SHADOW, klEDGE_SMART_OUTLINE));
    EXPECT_TRUE(differ(klEDGE_SMART_OUTLINE, klEDGE_OUTLINE));

    // Disconnecting the pair brings the shared stroke back: Smart Outline becomes Outline.
    tray.pieces[0]->SetConnected(1, false);
    // Each piece keeps its own flag for the shared side, so both are cleared.
    tray.pieces[1]->SetConnected(3, false);
    tray.puzzle.SetEdgeEffect(klEDGE_SMART_OUTLINE);
    images[klEDGE_SMART_OUTLINE] = Draw(tray);
    EXPECT_FALSE(differ(klEDGE_SMART_OUTLINE, klEDGE_OUTLINE));
}

TEST(PieceDrawing, ClipKeepsEveryPixelOutsideIt)
{
    SmallTray tray;
    tray.puzzle.SetEdgeEffect(klEDGE_OUTLINE);
    const klRasterImage full = Draw(tray);
    // A clip inside the image, a single pixel, and one that starts outside and covers rows 0 to 6
    // across the full width.
    for (const klRect clip : {klRect(20, 14, 30, 25), klRect(60, 50, 1, 1), klRect(-5, -5, 200, 12)}) {
        const klRasterImage clipped = Draw(tray, nullptr, &clip);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 120; ++x)
                ASSERT_EQ(clipped.GetPixel(x, y), clip.Contains(x, y) ? full.GetPixel(x, y) : kTrayColour)
                    << x << "," << y;
    }
}

TEST(PieceDrawing, ThreePassBlitterGivesTheSamePixels)
{
    SmallTray tray;
    tray.puzzle.SetEdgeEffect(klEDGE_SMART_OUTLINE);
    const klRasterImage direct = Draw(tray);
    // Draw passes no blitter by default; here the same tray goes through the three-pass path and
    // must match exactly.
    klMaskedBlitter blitter(klBlitPath::ThreePass);
    const klRasterImage threePass = Draw(tray, &blitter);
    EXPECT_TRUE(std::equal(direct.Data(), direct.Data() + 120 * 80, threePass.Data()));
}

TEST(PieceDrawing, HiddenPieceIsDrawnOnlyWhenAskedDirectly)
{
    SmallTray tray;
    klPuzzlePiece& hidden = *tray.pieces[3];
    const klRasterImage list = Draw(tray);
    klRasterImage direct(120, 80, kTrayColour);
    // DrawPieces skips a hidden piece, while DrawPiece paints it regardless. The two calls name
    // the same place by different corners, the cell's and the bitmap's, so their images must be
    // equal.
    klPieceDrawing(tray.puzzle).DrawPiece(hidden, direct, hidden.GetPosition(), klPieceDrawing::CellPosition);
    klRasterImage atBitmap(120, 80, kTrayColour);
    klPieceDrawing(tray.puzzle).DrawPiece(hidden, atBitmap, hidden.GetBitmapPos(), klPieceDrawing::BitmapPosition);
    const wxPoint centre = hidden.GetPosition() + wxPoint(kT / 2, kT / 2);
    EXPECT_EQ(list.GetPixel(centre.x, centre.y), kTrayColour);
    // The centre of the picture cell in column 0, row 1.
    EXPECT_EQ(direct.GetPixel(centre.x, centre.y), tray.puzzle.GetBitmap().GetPixel(kT / 2, kT + kT / 2));
    EXPECT_TRUE(std::equal(direct.Data(), direct.Data() + 120 * 80, atBitmap.Data()));
}

TEST(PieceDrawing, HitTestCoversTheBitmapRectangleUpToItsLastRowAndColumn)
{
    SmallTray tray;
    klPuzzlePiece& piece = *tray.pieces[4];
    const wxPoint b = piece.GetBitmapPos(), m = piece.GetMaskOrigin();
    const int last = 2 * kT - 1;
    // The slot's last column and row are outside every shape; set them but for one pixel, and
    // the pixels just past them (the next slots), so only the rectangle can refuse a point.
    klBitMask& mask = tray.puzzle.Mask();
    // Row 3 of the last column is the one pixel left clear, and the miss expected there depends on
    // it being clear beforehand.
    ASSERT_FALSE(mask.Get(m.x + last, m.y + 3));
    mask.SetRect(klRect(m.x + last, m.y, 1, 3));
    // Starts at row 4, after rows 0 to 2 above, and runs one row past the square.
    mask.SetRect(klRect(m.x + last, m.y + 4, 1, 2 * kT - 3));
    mask.SetRect(klRect(m.x + last + 1, m.y, 1, 2 * kT + 1));
    mask.SetRect(klRect(m.x, m.y + last, 2 * kT + 1, 2));
    klPieceDrawing drawing(tray.puzzle);
    struct Case {
        wxPoint point;
        bool hits;
    };
    // Points at last + 1 have their mask pixel set and must still miss, which only the rectangle
    // can cause. The point (last, 3) is the reverse: inside the rectangle, but clear in the mask.
    const Case cases[] = {
        {b + wxPoint(last, 5), true},       {b + wxPoint(last + 1, 5), false}, {b + wxPoint(5, last), true},
        {b + wxPoint(5, last + 1), false},  {b + wxPoint(last, last), true},   {b + wxPoint(last, 3), false},
        {b + wxPoint(kT, kT), true},        {b + wxPoint(0, 0), false},        {b + wxPoint(-1, kT), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawing.HitTest(piece, c.point), c.hits) << c.point.x - b.x << "," << c.point.y - b.y;
}
