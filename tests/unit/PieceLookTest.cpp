#include "model/PieceDrawing.h"

#include "TrayFixture.h"
#include "library/Edge.h"
#include "raster/SideLook.h"

#include <gtest/gtest.h>

namespace {

// Whether the region holds, within the square of radius r about (x, y), a pixel other than the
// one at (x, y) is: the pixel lies that close to the region's outline.
bool NearOutline(const klRasterMask& region, int x, int y, int r)
{
    const bool inside = region.Get(x, y);
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (region.Contains(x + dx, y + dy) && region.Get(x + dx, y + dy) != inside)
                return true;
    return false;
}

// A picture of one grey, so that only the look changes what a piece shows.
wxString WriteGreyPicture(const fixture::TempFolder& temp, int width, int height)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 128, 128, 128);
    const wxString path = temp.File("grey.bmp");
    image.SaveFile(path, wxBITMAP_TYPE_BMP);
    return path;
}

unsigned Brightness(klPixel p)
{
    return klRed(p) + klGreen(p) + klBlue(p);
}

// A 3 x 2 puzzle of grey 16-pixel cells, each piece on its own on a 200 x 120 table, printed.
struct GreyTray {
    fixture::TempFolder temp;
    std::unique_ptr<klEdgeSet> edges = fixture::MakeEdgeSet(temp, kT);
    klRandom random{7};
    klPuzzleGrid puzzle{random};
    klPieceList pieces;

    GreyTray()
    {
        EXPECT_TRUE(fixture::Cut(puzzle, WriteGreyPicture(temp, 3 * kT, 2 * kT), edges.get()));
        puzzle.SetEdgeEffect(klEDGE_NONE);
        puzzle.SetPieceLook(klLOOK_PRINTED);
        for (int id = 0; id < 6; ++id) {
            klPuzzlePiece* piece = puzzle.GetPiece(id);
            piece->SetPosition(wxPoint(20 + 60 * (id % 3), 20 + 60 * (id / 3)));
            pieces.push_back(piece);
        }
    }

    klRasterImage Draw() const
    {
        klRasterImage image(200, 120, kTrayColour);
        klPieceDrawing(puzzle).DrawPieces(pieces, image, wxPoint(0, 0));
        return image;
    }
};

} // namespace

TEST(PieceLook, CoverageIsWholeInsideClearOutsideAndBetweenOnlyAtTheOutline)
{
    fixture::TempFolder temp;
    const auto edges = fixture::MakeEdgeSet(temp, 32, 2);
    const klLookParams params = klLookParams::ForCell(32);
    struct Case {
        const klRasterMask* strokes;  // null: a straight border side
        int side;
    };
    const klRasterMask& tab = edges->GetHorizontalEdge(0)->GetStrokes();
    const klRasterMask& slot = edges->GetVerticalEdge(1)->GetStrokes();
    const Case cases[] = {{&tab, klSIDE_BOTTOM}, {&tab, klSIDE_TOP},   {&slot, klSIDE_LEFT},
                          {&slot, klSIDE_RIGHT}, {nullptr, klSIDE_TOP}, {nullptr, klSIDE_RIGHT}};
    for (const Case& c : cases) {
        const klSideShape shape = klPuzzleLook::MakeShape(c.strokes, c.side, 32, params);
        const klSideLook look = klBuildSideLook(shape, params);
        int partial = 0;
        for (int place = 0; place < klSideLook::kPlaces; ++place) {
            const bool inside = klSideLook::IsInside(place);
            for (int ends = 0; ends < klLOOK_END_KINDS; ++ends) {
                for (const klLookPixel& p : look.Get(place, ends)) {
                    // Past the side's last end lies only the shadow of a free corner.
                    if ((shape.vertical ? p.y : p.x) >= shape.length) {
                        EXPECT_EQ(p.alpha, 0);
                        continue;
                    }
                    const int x = p.x - shape.box.x, y = p.y - shape.box.y;
                    ASSERT_EQ(shape.region.Get(x, y), inside) << "side " << c.side << " at " << p.x << "," << p.y;
                    // A piece pixel the look does not list is drawn whole, a table pixel not at all.
                    if (inside ? p.alpha == 255 : p.alpha == 0)
                        continue;
                    EXPECT_TRUE(NearOutline(shape.region, x, y, 2)) << "side " << c.side << " at " << p.x << "," << p.y;
                    EXPECT_GE(p.alpha, inside ? 128 : 0);
                    EXPECT_LE(p.alpha, inside ? 255 : 128);
                    ++partial;
                }
            }
        }
        // A straight side keeps its pixels crisp; a tab's corners are smoothed.
        EXPECT_EQ(partial > 0, c.strokes != nullptr) << "side " << c.side;
    }
}

TEST(PieceLook, BevelIsLighterTopLeftThanBottomRight)
{
    GreyTray tray;
    const klRasterImage image = tray.Draw();
    const klPixel grey = klRgb(128, 128, 128);
    // Piece 4, the middle of the bottom row: one pixel inside each side's middle stretch.
    const wxPoint c = tray.pieces[4]->GetPosition();
    const klPixel top = image.GetPixel(c.x + 2, c.y + 1), left = image.GetPixel(c.x + 1, c.y + 2);
    const klPixel bottom = image.GetPixel(c.x + 2, c.y + kT - 1), right = image.GetPixel(c.x + kT - 1, c.y + 2);
    EXPECT_GT(Brightness(top), Brightness(grey));
    EXPECT_GT(Brightness(left), Brightness(grey));
    EXPECT_LT(Brightness(bottom), Brightness(grey));
    EXPECT_LT(Brightness(right), Brightness(grey));
    // The middle of the piece is the picture itself.
    EXPECT_EQ(image.GetPixel(c.x + kT / 2, c.y + kT / 2), grey);
}

TEST(PieceLook, FreePiecesCastAShadowToTheBottomRightThatGrowsWhenLifted)
{
    GreyTray tray;
    const klRasterImage lying = tray.Draw();
    tray.puzzle.SetLifted(true);
    const klRasterImage lifted = tray.Draw();
    // On the puzzle's straight border sides: just past the bottom and the right side shade,
    // past the top and the left none.
    const wxPoint topLeft = tray.pieces[0]->GetPosition(), topRight = tray.pieces[2]->GetPosition();
    const wxPoint bottomLeft = tray.pieces[3]->GetPosition();
    EXPECT_LT(Brightness(lying.GetPixel(bottomLeft.x + 4, bottomLeft.y + kT + 2)), Brightness(kTrayColour));
    EXPECT_LT(Brightness(lying.GetPixel(topRight.x + kT + 2, topRight.y + 4)), Brightness(kTrayColour));
    EXPECT_EQ(lying.GetPixel(topLeft.x + 4, topLeft.y - 2), kTrayColour);
    EXPECT_EQ(lying.GetPixel(topLeft.x - 2, topLeft.y + 4), kTrayColour);
    // Lifted, the shadow reaches further.
    const wxPoint past(bottomLeft.x + 6, bottomLeft.y + kT + 5);
    EXPECT_EQ(lying.GetPixel(past.x, past.y), kTrayColour);
    EXPECT_LT(Brightness(lifted.GetPixel(past.x, past.y)), Brightness(kTrayColour));
}

TEST(PieceLook, JoinedSideHasNoSmoothingBevelOrShadow)
{
    // Pieces 0 and 1 side by side where they belong, once loose and once joined: joined, every
    // pixel along their shared side away from the corners is the picture's own.
    struct Case {
        bool joined;
        bool plain;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        GreyTray tray;
        tray.pieces[1]->SetPosition(tray.pieces[0]->GetPosition() + wxPoint(kT, 0));
        tray.pieces[0]->SetConnected(klSIDE_RIGHT, c.joined);
        tray.pieces[1]->SetConnected(klSIDE_LEFT, c.joined);
        const klRasterImage image = tray.Draw();
        const wxPoint seam = tray.pieces[1]->GetPosition();
        bool plain = true;
        for (int y = seam.y + 4; y < seam.y + kT - 4; ++y)
            for (int x = seam.x - 4; x <= seam.x + 4; ++x)
                plain = plain && image.GetPixel(x, y) == klRgb(128, 128, 128);
        EXPECT_EQ(plain, c.plain) << (c.joined ? "joined" : "loose");
    }
}

TEST(PieceLook, SelectionGlowsInsteadOfInvertingColours)
{
    GreyTray tray;
    const klRasterImage before = tray.Draw();
    tray.pieces[4]->SetSelected(true);
    const klRasterImage after = tray.Draw();
    const wxPoint c = tray.pieces[4]->GetPosition();
    EXPECT_EQ(after.GetPixel(c.x + kT / 2, c.y + kT / 2), klRgb(128, 128, 128));
    // Along the outline the piece turns toward the glow's blue.
    const klPixel edge = after.GetPixel(c.x + 2, c.y + kT - 1), plainEdge = before.GetPixel(c.x + 2, c.y + kT - 1);
    EXPECT_GT(int(klBlue(edge)) - int(klRed(edge)), int(klBlue(plainEdge)) - int(klRed(plainEdge)));
}

TEST(PieceLook, ClassicLookIgnoresTheLookData)
{
    // The same small tray drawn classic before and after a printed drawing: every pixel as the
    // edge-effect rules give them (PieceDrawing's tests check those rules pixel by pixel).
    SmallTray tray;
    tray.puzzle.SetEdgeEffect(klEDGE_SMART_OUTLINE);
    klRasterImage classic(120, 80, kTrayColour), again(120, 80, kTrayColour), printed(120, 80, kTrayColour);
    klPieceDrawing(tray.puzzle).DrawPieces(tray.pieces, classic, wxPoint(0, 0));
    tray.puzzle.SetPieceLook(klLOOK_PRINTED);
    klPieceDrawing(tray.puzzle).DrawPieces(tray.pieces, printed, wxPoint(0, 0));
    tray.puzzle.SetPieceLook(klLOOK_CLASSIC);
    klPieceDrawing(tray.puzzle).DrawPieces(tray.pieces, again, wxPoint(0, 0));
    EXPECT_TRUE(fixture::SamePixels(classic, again));
    EXPECT_FALSE(fixture::SamePixels(classic, printed));
}

TEST(PieceLook, ZoomedInPrintedPiecesAreThePlainOnesMagnified)
{
    GreyTray tray;
    tray.puzzle.SetEdgeEffect(klEDGE_SMART_OUTLINE);
    tray.pieces[1]->SetSelected(true);
    const klRasterImage plain = tray.Draw();
    klViewScale scale;
    scale.zoom = 2.0;
    klRasterImage zoomed(400, 240, kTrayColour);
    tray.puzzle.DrawPiecesScaled(tray.pieces, zoomed, scale);
    for (int y = 0; y < zoomed.GetHeight(); ++y)
        for (int x = 0; x < zoomed.GetWidth(); ++x)
            ASSERT_EQ(zoomed.GetPixel(x, y), plain.GetPixel(x / 2, y / 2)) << x << "," << y;
}
