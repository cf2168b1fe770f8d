// What the trays paint over their backing image while the mouse works: the dragged pieces and
// the rubber band.
#include "TrayFixture.h"
#include "play/DragImage.h"
#include "play/RubberBand.h"

namespace {

klRasterImage Plain(int width, int height)
{
    return klRasterImage(width, height, kTrayColour);
}

TEST(RubberBand, InvertsEveryOtherOutlinePixelOnceWhicheverWayItWasStretched)
{
    const klPixel inverted = kTrayColour ^ 0x00FFFFFFu;
    // Stretched up and to the left from (9, 7): the band is (3, 2) to (9, 7), pen pixels included.
    klRubberBand band;
    band.Set(wxPoint(9, 7), wxSize(-6, -5));
    EXPECT_EQ(band.GetRect(), klRect(3, 2, 6, 5));
    klRasterImage image = Plain(12, 10);
    band.DrawOverlay(image, image.GetBounds());
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool inside = x >= 3 && x <= 9 && y >= 2 && y <= 7;
            const bool onOutline = inside && (x == 3 || x == 9 || y == 2 || y == 7);
            const bool dot = onOutline && (x - 3 + y - 2) % 2 == 0;
            EXPECT_EQ(image.GetPixel(x, y), dot ? inverted : kTrayColour) << x << "," << y;
        }
}

TEST(RubberBand, PartOfTheTrayGetsTheSamePixelsAsTheWhole)
{
    klRubberBand band;
    band.Set(wxPoint(2, 1), wxSize(8, 6));
    klRasterImage whole = Plain(12, 10);
    band.DrawOverlay(whole, whole.GetBounds());
    const klRect part(5, 3, 6, 6);
    klRasterImage piece = Plain(part.width, part.height);
    band.DrawOverlay(piece, part);
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; ++x)
            EXPECT_EQ(piece.GetPixel(x, y), whole.GetPixel(part.x + x, part.y + y)) << x << "," << y;
}

TEST(DragImage, DrawsThePiecesWhereThePointerCarriedThem)
{
    SmallTray tray;
    klPuzzlePiece* piece = tray.pieces[4];
    const klPieceList dragged{piece};
    const wxRect r = piece->GetRect(false);
    const klRect bounds(r.x, r.y, r.width, r.height);
    klDragImage image(tray.puzzle, dragged, bounds, false);
    const wxPoint press(bounds.x + 5, bounds.y + 6);
    image.BeginDrag(press - wxPoint(bounds.x, bounds.y), press);

    // A small move repaints one rectangle covering both places; a long one the two places.
    const std::vector<klRect> small = image.Move(press + wxPoint(3, 2));
    ASSERT_EQ(small.size(), 1u);
    EXPECT_EQ(small[0], bounds.Union(bounds.Offset(3, 2)));
    const std::vector<klRect> far = image.Move(press + wxPoint(40, 20));
    ASSERT_EQ(far.size(), 2u);
    EXPECT_EQ(far[1], bounds.Offset(40, 20));

    klRasterImage overlay = Plain(SmallTray::kWidth, SmallTray::kHeight);
    image.DrawOverlay(overlay, overlay.GetBounds());
    klRasterImage expected = Plain(SmallTray::kWidth, SmallTray::kHeight);
    tray.puzzle.DrawPiece(*piece, expected, piece->GetBitmapPos() + wxPoint(40, 20), 0);
    for (int y = 0; y < expected.GetHeight(); ++y)
        for (int x = 0; x < expected.GetWidth(); ++x)
            ASSERT_EQ(overlay.GetPixel(x, y), expected.GetPixel(x, y)) << x << "," << y;
}

TEST(DragImage, QuickDragLeavesOutTheOutlineAndKeepsThePuzzlesEffect)
{
    SmallTray tray;
    tray.puzzle.SetEdgeEffect(klEDGE_OUTLINE);
    klPuzzlePiece* piece = tray.pieces[4];
    const wxRect r = piece->GetRect(false);
    const klRect bounds(r.x, r.y, r.width, r.height);
    const klPieceList dragged{piece};
    klDragImage image(tray.puzzle, dragged, bounds, true);
    image.BeginDrag(wxPoint(0, 0), wxPoint(bounds.x, bounds.y));
    klRasterImage quick = Plain(SmallTray::kWidth, SmallTray::kHeight);
    image.DrawOverlay(quick, quick.GetBounds());
    EXPECT_EQ(tray.puzzle.GetEdgeEffect(), klEDGE_OUTLINE);

    klRasterImage plain = Plain(SmallTray::kWidth, SmallTray::kHeight);
    tray.puzzle.SetEdgeEffect(klEDGE_NONE);
    tray.puzzle.DrawPiece(*piece, plain, piece->GetBitmapPos(), 0);
    for (int y = 0; y < plain.GetHeight(); ++y)
        for (int x = 0; x < plain.GetWidth(); ++x)
            ASSERT_EQ(quick.GetPixel(x, y), plain.GetPixel(x, y)) << x << "," << y;
}

// The image is drawn once when the drag begins and copied at every motion: overlapping pieces,
// a selected one and outline strokes that reach past the pieces' shapes must all come out as if
// each piece were drawn where it now lies, on a part of the tray that does not start at its corner.
TEST(DragImage, OverlappingSelectedAndOutlinedPiecesLookAsIfDrawnInPlace)
{
    SmallTray tray;
    tray.puzzle.SetEdgeEffect(klEDGE_OUTLINE);
    const klPieceList dragged{tray.pieces[2], tray.pieces[4], tray.pieces[5]};
    const klRect bounds = klTray::BoundingRect(dragged);
    klDragImage image(tray.puzzle, dragged, bounds, false);
    const wxPoint press(bounds.x + 3, bounds.y + 3);
    image.BeginDrag(press - wxPoint(bounds.x, bounds.y), press);
    const wxPoint moved(-9, 5);
    image.Move(press + moved);

    const klRect part(20, 30, 80, 40);
    klRasterImage overlay = Plain(part.width, part.height);
    image.DrawOverlay(overlay, part);
    klRasterImage expected = Plain(SmallTray::kWidth, SmallTray::kHeight);
    for (const klPuzzlePiece* piece : dragged)
        tray.puzzle.DrawPiece(*piece, expected, piece->GetBitmapPos() + moved, 0);
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; ++x)
            ASSERT_EQ(overlay.GetPixel(x, y), expected.GetPixel(part.x + x, part.y + y)) << x << "," << y;
}

// Printed pieces cover the tray partly along their smoothed outlines and where their shadow
// falls: carried, they look as drawn in place with the larger shadow of lifted pieces.
TEST(DragImage, PrintedPiecesCarryTheirSmoothOutlinesAndLiftedShadow)
{
    SmallTray tray;
    tray.puzzle.SetPieceLook(klLOOK_PRINTED);
    const klPieceList dragged{tray.pieces[2], tray.pieces[4], tray.pieces[5]};
    const klRect bounds = klTray::BoundingRect(dragged);
    klDragImage image(tray.puzzle, dragged, bounds, false);
    const wxPoint press(bounds.x + 3, bounds.y + 3);
    image.BeginDrag(press - wxPoint(bounds.x, bounds.y), press);
    const wxPoint moved(-9, 5);
    image.Move(press + moved);
    EXPECT_FALSE(tray.puzzle.IsLifted());

    klRasterImage overlay = Plain(SmallTray::kWidth, SmallTray::kHeight);
    image.DrawOverlay(overlay, overlay.GetBounds());
    klRasterImage expected = Plain(SmallTray::kWidth, SmallTray::kHeight);
    tray.puzzle.SetLifted(true);
    for (const klPuzzlePiece* piece : dragged)
        tray.puzzle.DrawPiece(*piece, expected, piece->GetBitmapPos() + moved, 0);
    int shaded = 0;
    for (int y = 0; y < expected.GetHeight(); ++y)
        for (int x = 0; x < expected.GetWidth(); ++x) {
            const klPixel a = overlay.GetPixel(x, y), b = expected.GetPixel(x, y);
            // Coverage is recovered from two 8-bit drawings: a step of rounding either way.
            ASSERT_NEAR(int(klRed(a)), int(klRed(b)), 2) << x << "," << y;
            ASSERT_NEAR(int(klGreen(a)), int(klGreen(b)), 2) << x << "," << y;
            ASSERT_NEAR(int(klBlue(a)), int(klBlue(b)), 2) << x << "," << y;
            shaded += b != kTrayColour && klBlue(b) < klBlue(kTrayColour) && klRed(b) == 0;
        }
    EXPECT_GT(shaded, 0) << "the shadow darkens the tray";
}

} // namespace

TEST(DragImage, ZoomedDragShowsThePiecesAsTheZoomedTrayDrawsThem)
{
    // Pressed and not yet moved, the image over a plain window is the pieces' own drawing there.
    SmallTray tray;
    const klPieceList dragged{tray.pieces[0], tray.pieces[1], tray.pieces[2]};
    for (const klViewScale scale : {klViewScale{0.5, -20, -10}, klViewScale{2.0, 5, 3}, klViewScale{1.0, 4, 2}}) {
        const klRect bounds = scale.ToWindow(klTray::BoundingRect(dragged));
        klDragImage image(tray.puzzle, dragged, bounds, false, nullptr, scale);
        const wxPoint press(bounds.x + 3, bounds.y + 4);
        image.BeginDrag(press - wxPoint(bounds.x, bounds.y), press);
        klRasterImage window = Plain(120, 80);
        image.DrawOverlay(window, window.GetBounds());
        klRasterImage expected = Plain(120, 80);
        tray.puzzle.DrawPiecesScaled(dragged, expected, scale);
        EXPECT_TRUE(fixture::SamePixels(window, expected)) << "zoom " << scale.zoom;
    }
}
