#include "play/PuzzleCanvas.h"

#include "../unit/TrayFixture.h"
#include "play/CommandIds.h"
#include "play/TrayOverlay.h"
#include "raster/Fill.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/time.h>
#include <wx/utils.h>

namespace {

void Pump(int milliseconds)
{
    const wxLongLong end = wxGetLocalTimeMillis() + milliseconds;
    while (wxGetLocalTimeMillis() < end) {
        wxYield();
        wxMilliSleep(10);
    }
}

// What the window shows of the canvas's client area, read back from the window once the pending
// repaint has reached it (GTK paints on its next frame, not inside Update()).
klRasterImage Screen(klPuzzleCanvas& canvas)
{
    Pump(150);
    const wxSize size = canvas.GetClientSize();
    wxBitmap bitmap(size.x, size.y, 24);
    {
        wxMemoryDC memory(bitmap);
        wxClientDC window(&canvas);
        memory.Blit(0, 0, size.x, size.y, &window, 0, 0);
    }
    const wxImage image = bitmap.ConvertToImage();
    klRasterImage pixels(size.x, size.y);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            pixels.SetPixel(x, y, klRgb(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)));
    return pixels;
}

// Counts the client pixels where the screen differs from the backing image (alpha aside).
int Mismatches(klPuzzleCanvas& canvas, const klRasterImage& screen)
{
    int count = 0;
    const klRasterImage& backing = canvas.GetTray().GetBacking();
    for (int y = 0; y < screen.GetHeight(); ++y)
        for (int x = 0; x < screen.GetWidth(); ++x)
            count += klRgbPart(screen.GetPixel(x, y)) != klRgbPart(backing.GetPixel(x, y));
    return count;
}

class RedSquare : public klTrayOverlay
{
public:
    explicit RedSquare(klRect square) : m_square(square) {}
    void DrawOverlay(klRasterImage& target, const klRect& area) override
    {
        klFillRect(target, m_square.Offset(-area.x, -area.y), klRgb(255, 0, 0));
    }

private:
    klRect m_square;
};

struct ShownTray {
    SmallTray small;
    // The tray sits inside a margin and without a border: the rounded corners the desktop theme
    // gives windows and borders are not the tray's pixels.
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Tray", wxPoint(0, 0), wxSize(260, 200));
    wxWindow* margin = new wxWindow(frame, wxID_ANY);
    klPuzzleCanvas* canvas = new klPuzzleCanvas(margin, klID_TRAY1, wxPoint(20, 20), wxSize(200, 140),
                                                wxBORDER_NONE);

    ShownTray()
    {
        klTrayBackground background;
        background.SetColour(kTrayColour);
        canvas->SetBackground(background);
        canvas->SetPuzzle(&small.puzzle);
        canvas->SetZOrder(small.pieces);
        frame->Show();
        Pump(500);
    }
    ~ShownTray() { frame->Destroy(); Pump(50); }
};

} // namespace

TEST(PuzzleCanvas, PaintsEveryPixelFromTheBackingImage)
{
    ShownTray t;
    ASSERT_TRUE(t.canvas->GetTray().HasBacking());
    const klRasterImage screen = Screen(*t.canvas);
    EXPECT_EQ(Mismatches(*t.canvas, screen), 0);
    // The pieces are really there: the centre of piece 4 shows its picture, not the tray.
    const wxPoint centre = t.small.pieces[4]->GetPosition() + wxPoint(kT / 2, kT / 2);
    EXPECT_NE(klRgbPart(screen.GetPixel(centre.x, centre.y)), klRgbPart(kTrayColour));
}

TEST(PuzzleCanvas, SelectingShowsTheInvertedPieceAtOnce)
{
    ShownTray t;
    klPuzzlePiece* piece = t.small.pieces[4];
    const wxPoint centre = piece->GetPosition() + wxPoint(kT / 2, kT / 2);
    const klPixel before = Screen(*t.canvas).GetPixel(centre.x, centre.y);
    t.canvas->SetPieceSelected(piece, true);
    const klRasterImage screen = Screen(*t.canvas);
    EXPECT_EQ(klRgbPart(screen.GetPixel(centre.x, centre.y)), klRgbPart(before) ^ 0xFFFFFFu);
    EXPECT_EQ(Mismatches(*t.canvas, screen), 0);
    t.canvas->UnselectAll();
    EXPECT_EQ(Screen(*t.canvas).GetPixel(centre.x, centre.y), before);
}

TEST(PuzzleCanvas, OverlayIsPaintedOverTheBackingImageWithoutEnteringIt)
{
    ShownTray t;
    const klRect square(30, 20, 10, 8);
    RedSquare overlay(square);
    t.canvas->SetOverlay(&overlay);
    t.canvas->RefreshRect(wxRect(20, 10, 40, 30), false);
    t.canvas->Update();
    const klRasterImage screen = Screen(*t.canvas);
    EXPECT_EQ(Mismatches(*t.canvas, screen), square.width * square.height);
    EXPECT_EQ(klRgbPart(screen.GetPixel(35, 24)), klRgbPart(klRgb(255, 0, 0)));
    t.canvas->SetOverlay(nullptr);
    t.canvas->RefreshRect(wxRect(20, 10, 40, 30), false);
    t.canvas->Update();
    EXPECT_EQ(Mismatches(*t.canvas, Screen(*t.canvas)), 0);
}
