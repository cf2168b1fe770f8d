#include "model/ScaledPieceDrawing.h"

#include "TrayFixture.h"
#include "model/PieceDrawing.h"

#include <gtest/gtest.h>

namespace {

constexpr int kWindowWidth = 120, kWindowHeight = 80;

klRasterImage DrawScaled(const klPuzzle& puzzle, const klPieceList& pieces, const klViewScale& scale,
                         const klRect* clip = nullptr)
{
    klRasterImage image(kWindowWidth, kWindowHeight, kTrayColour);
    puzzle.DrawPiecesScaled(pieces, image, scale, clip);
    return image;
}

klRasterImage DrawPlain(const klPuzzle& puzzle, const klPieceList& pieces, const wxPoint& offset, int width = kWindowWidth,
                        int height = kWindowHeight)
{
    klRasterImage image(width, height, kTrayColour);
    puzzle.DrawPieces(pieces, image, offset);
    return image;
}

const int kEffects[] = {klEDGE_NONE, klEDGE_SHADOW, klEDGE_OUTLINE, klEDGE_SMART_OUTLINE};

} // namespace

TEST(ScaledPieceDrawing, AtOneToOneEveryPixelIsThePlainWindowsOwn)
{
    // A whole-pixel origin draws as the plain window does; half a pixel off, through the zoomed
    // path, every window pixel shows the table pixel under its centre: the plain pixels one over.
    SmallTray tray;
    for (const int effect : kEffects) {
        tray.puzzle.SetEdgeEffect(effect);
        const klRasterImage shifted = DrawScaled(tray.puzzle, tray.pieces, klViewScale{1.0, 3, -2});
        EXPECT_TRUE(fixture::SamePixels(shifted, DrawPlain(tray.puzzle, tray.pieces, wxPoint(-3, 2)))) << effect;
        const klRasterImage zoomedPath = DrawScaled(tray.puzzle, tray.pieces, klViewScale{1.0, 2.5, -2.5});
        EXPECT_TRUE(fixture::SamePixels(zoomedPath, DrawPlain(tray.puzzle, tray.pieces, wxPoint(-3, 2)))) << effect;
    }
}

TEST(ScaledPieceDrawing, ZoomedInEveryTablePixelFillsABlock)
{
    // Pieces, strokes and border lines alike: the window shows the 1:1 picture magnified.
    SmallTray tray;
    const struct {
        double zoom;
        wxPoint origin;
    } cases[] = {{2.0, {0, 0}}, {3.0, {10, 8}}, {4.0, {40, 30}}};
    for (const int effect : kEffects) {
        tray.puzzle.SetEdgeEffect(effect);
        const klRasterImage plain = DrawPlain(tray.puzzle, tray.pieces, wxPoint(0, 0));
        for (const auto& c : cases) {
            const klViewScale scale{c.zoom, double(c.origin.x), double(c.origin.y)};
            const klRasterImage zoomed = DrawScaled(tray.puzzle, tray.pieces, scale);
            for (int y = 0; y < kWindowHeight; ++y)
                for (int x = 0; x < kWindowWidth; ++x)
                    ASSERT_EQ(zoomed.GetPixel(x, y), plain.GetPixel(scale.TableX(x), scale.TableY(y)))
                        << "effect " << effect << " zoom " << c.zoom << " at " << x << "," << y;
        }
    }
}

TEST(ScaledPieceDrawing, ZoomedOutAnAssembledPuzzleIsItsPictureScaledDownWithoutCracks)
{
    // An 8 x 6 puzzle of 16-pixel cells lying assembled at the table's corner: every window pixel
    // over the picture shows the halved (or quartered) picture, none the background between pieces.
    fixture::TempFolder temp;
    const auto edges = fixture::MakeEdgeSet(temp, kT);
    klRandom random(5);
    klPuzzleGrid puzzle(random);
    ASSERT_TRUE(fixture::Cut(puzzle, fixture::WritePicture(temp, 8 * kT, 6 * kT), edges.get()));
    puzzle.SetEdgeEffect(klEDGE_NONE);
    klPieceList pieces;
    for (const auto& piece : puzzle.GetPieces()) {
        piece->SetPosition(piece->GetHomePosition());
        pieces.push_back(piece.get());
    }
    ASSERT_EQ(puzzle.GetPyramid().GetLevelCount(), 2);
    for (const double zoom : {0.5, 0.4, 0.25, 0.2}) {
        const klViewScale scale{zoom, 0, 0};
        const klRasterImage image = DrawScaled(puzzle, pieces, scale);
        const int level = zoom > 0.25 ? 1 : 2;
        const klRasterImage& picture = puzzle.GetPyramid().GetPicture(level);
        const double levelScale = level == 1 ? 0.5 : 0.25;
        for (int y = 0; y < kWindowHeight; ++y) {
            for (int x = 0; x < kWindowWidth; ++x) {
                const bool over = scale.TableX(x) < 8 * kT && scale.TableY(y) < 6 * kT;
                const klPixel expected =
                    over ? picture.GetPixel(int(scale.TablePointX(x) * levelScale), int(scale.TablePointY(y) * levelScale))
                         : kTrayColour;
                ASSERT_EQ(image.GetPixel(x, y), expected) << "zoom " << zoom << " at " << x << "," << y;
            }
        }
    }
}

TEST(ScaledPieceDrawing, ZoomedOutPiecesKeepTheirLooksAndTheClip)
{
    SmallTray tray;
    tray.puzzle.SetEdgeEffect(klEDGE_SMART_OUTLINE);
    const klViewScale scale{0.5, -10, -10};
    const klRasterImage full = DrawScaled(tray.puzzle, tray.pieces, scale);
    // A selected piece shows its picture inverted where an unselected one shows it plain.
    tray.pieces[2]->SetSelected(false);
    const klRasterImage unselected = DrawScaled(tray.puzzle, tray.pieces, scale);
    tray.pieces[2]->SetSelected(true);
    const klRect piece2 = scale.ToWindow(klTray::BoundingRect({tray.pieces[2]}));
    int inverted = 0;
    for (int y = piece2.y; y < piece2.GetBottom(); ++y)
        for (int x = piece2.x; x < piece2.GetRight(); ++x)
            if (unselected.GetPixel(x, y) != kTrayColour && unselected.GetPixel(x, y) != kOutline) {
                EXPECT_EQ(full.GetPixel(x, y), unselected.GetPixel(x, y) ^ 0x00FFFFFFu) << x << "," << y;
                ++inverted;
            }
    EXPECT_GT(inverted, 10);
    // Border lines stay one window pixel wide: piece 0's left side (column 0) is black all along.
    const klRect cell0 = scale.ToWindow(klRect(10, 10, kT, kT));
    for (int y = cell0.y; y < cell0.GetBottom(); ++y)
        EXPECT_EQ(full.GetPixel(int(std::floor((10 + 10) * 0.5)), y), kOutline) << y;
    // A clip keeps every pixel outside it and redraws those inside as a full drawing has them.
    const klRect clip(20, 10, 30, 25);
    klRasterImage clipped(kWindowWidth, kWindowHeight, klRgb(1, 2, 3));
    tray.puzzle.DrawPiecesScaled(tray.pieces, clipped, scale, &clip);
    for (int y = 0; y < kWindowHeight; ++y) {
        for (int x = 0; x < kWindowWidth; ++x) {
            if (!clip.Contains(x, y)) {
                ASSERT_EQ(clipped.GetPixel(x, y), klRgb(1, 2, 3)) << x << "," << y;
            } else if (full.GetPixel(x, y) != kTrayColour) {
                ASSERT_EQ(clipped.GetPixel(x, y), full.GetPixel(x, y)) << x << "," << y;
            }
        }
    }
}
