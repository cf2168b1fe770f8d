// A tray whose table is larger than its window, zoomed and scrolled as the player does it: drops
// snap within the same screen distance at every zoom below 1:1, the rubber band selects through
// the zoom, the wheel zooms about the pointer or scrolls, the middle button drags the table. In
// the whole game: the zoom keys, the status bar, and big puzzles opening zoomed to fit.
#include <cmath>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>

#include "PuzzleGameTest.h"
#include "TestTrayHost.h"
#include "play/CommandIds.h"

namespace {

// A command from a tray's pop-up menu.
void Choose(klPuzzleCanvas* tray, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(tray);
    tray->ProcessWindowEventLocally(event);
}

void Wheel(klPuzzleCanvas* tray, const wxPoint& point, int notches, bool ctrl, bool shift)
{
    wxMouseEvent event(wxEVT_MOUSEWHEEL);
    event.SetPosition(point);
    event.SetEventObject(tray);
    event.m_wheelDelta = 120;
    event.m_wheelRotation = 120 * notches;
    event.m_controlDown = ctrl;
    event.m_shiftDown = shift;
    tray->GetEventHandler()->ProcessEvent(event);
}

// 40 x 30 pieces of 40 pixels: a table more than twice the window's size each way. Pieces 0, 1
// and 2 stay on the tray, the others wait on tray 2.
class ZoomedTray : public klTrayTest
{
protected:
    void SetUp() override
    {
        StartTrays(40, 30);
        ASSERT_TRUE(tray->HasLargeTable());
        klPieceList rest;
        for (klPuzzlePiece* piece : tray->GetPieces())
            if (piece->GetId() > 2) {
                piece->SetTray(other);
                rest.push_back(piece);
            }
        tray->SetZOrder({Piece(0), Piece(1), Piece(2)});
        other->SetZOrder(rest);
    }
    klTableView& View() { return tray->GetView(); }
    /// Zooms as the pop-up menu does: 1:1, then out step by step to zoom.
    void ZoomTo(double zoom)
    {
        Choose(tray, klID_ACTUAL_SIZE);
        for (int i = 0; i < 20 && View().GetZoom() > zoom + 1e-9; ++i)
            Choose(tray, klID_ZOOM_OUT);
        ASSERT_NEAR(View().GetZoom(), zoom, 1e-9);
    }
    /// Puts piece at the table point the window point shows.
    void PlaceUnder(klPuzzlePiece* piece, const wxPoint& window) { piece->SetPosition(tray->ToTable(window)); }
    /// Where piece 1 lies beside piece 0 as in the picture.
    wxPoint PlaceBesideFirst()
    {
        return Piece(0)->GetPosition() + Piece(1)->GetHomePosition() - Piece(0)->GetHomePosition();
    }
};

TEST_F(ZoomedTray, DropsSnapWithinTenScreenPixelsBelowOneToOneAndTenTablePixelsAbove)
{
    const struct {
        double zoom;
        int off;  // window pixels from the place, right and half as much up
        bool snaps;
    } cases[] = {{1.0, 9, true}, {1.0, 10, false}, {2.0, 12, true}, {2.0, 24, false},
                 {0.5, 8, true}, {0.5, 12, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoom << " " << c.off);
        for (int id : {0, 1})
            Piece(id)->SetConnected(Piece(id)->IndexOfNeighbour(*Piece(1 - id)), false);
        ZoomTo(std::min(c.zoom, 1.0));
        // Four steps up double the zoom.
        for (int step = 0; step < 4 && c.zoom > 1.0; ++step)
            Choose(tray, klID_ZOOM_IN);
        ASSERT_NEAR(View().GetZoom(), c.zoom, 1e-9);
        PlaceUnder(Piece(0), wxPoint(150, 150));
        PlaceUnder(Piece(1), wxPoint(600, 450));
        tray->RedrawArea();

        const wxPoint start = Piece(1)->GetPosition();
        const wxPoint press = View().ToWindow(CellCentre(Piece(1)));
        const wxPoint release = press + View().ToWindow(PlaceBesideFirst()) - View().ToWindow(start) +
                                wxPoint(c.off, -c.off / 2);
        SendMouse(tray, wxEVT_LEFT_DOWN, press, true);
        SendMouse(tray, wxEVT_MOTION, (press + release) / 2, true);
        SendMouse(tray, wxEVT_MOTION, release, true);
        SendMouse(tray, wxEVT_LEFT_UP, release);

        EXPECT_NE(Piece(1)->GetPosition(), start) << "the piece moved";
        EXPECT_EQ(Piece(1)->GetPosition() == PlaceBesideFirst(), c.snaps);
        EXPECT_EQ(Piece(1)->IsConnected(), c.snaps);
        EXPECT_EQ(Piece(0)->IsConnected(), c.snaps);
    }
}

TEST_F(ZoomedTray, PiecesShowWhereTheViewPutsThemAtEveryZoom)
{
    for (const double zoom : {1.0, 0.5, 2.0}) {
        SCOPED_TRACE(zoom);
        ZoomTo(std::min(zoom, 1.0));
        for (int step = 0; step < 4 && zoom > 1.0; ++step)
            Choose(tray, klID_ZOOM_IN);
        ASSERT_GT(View().GetScale().originX, 0.0) << "the view is scrolled into the table";
        PlaceUnder(Piece(0), wxPoint(300, 260));
        const klRect bounds = klTray::BoundingRect({Piece(0)});
        tray->RedrawArea(&bounds);
        const wxPoint centre = View().ToWindow(CellCentre(Piece(0)));
        EXPECT_NE(klRgbPart(tray->GetTray().GetBacking().GetPixel(centre.x, centre.y)), klRgbPart(kGround));
        EXPECT_EQ(tray->PieceAt(tray->ToTable(centre)), Piece(0));
    }
}

TEST_F(ZoomedTray, RubberBandAtAQuarterSelectsTheCellsItEncloses)
{
    // A piece far beyond the table: zoom to fit shows it too, which lets the view go below 25 %.
    Piece(2)->SetPosition(wxPoint(View().GetTableSize().x * 2, 100));
    Choose(tray, klID_ZOOM_TO_FIT);
    ASSERT_LT(View().GetZoom(), 0.25);
    ZoomTo(0.25);
    PlaceUnder(Piece(0), wxPoint(100, 100));
    PlaceUnder(Piece(1), wxPoint(140, 100));
    tray->RedrawArea();
    const int cell = kCell / 4;  // window pixels
    const struct {
        wxPoint from, to;
        klPieceList selected;
    } bands[] = {
        {{90, 90}, {140 + cell + 8, 100 + cell + 8}, {Piece(0), Piece(1)}},
        {{90, 90}, {140 + cell / 2, 100 + cell + 8}, {Piece(0)}},  // half across piece 1
        {{95, 95}, {100 + cell / 2, 100 + cell / 2}, {}},
    };
    for (const auto& band : bands) {
        SendMouse(tray, wxEVT_LEFT_DOWN, band.from, true);
        SendMouse(tray, wxEVT_MOTION, band.from + wxPoint(4, 4), true);
        ASSERT_EQ(tray->GetDragState(), 4);
        SendMouse(tray, wxEVT_MOTION, band.to, true);
        SendMouse(tray, wxEVT_LEFT_UP, band.to);
        EXPECT_EQ(tray->GetSelection(), band.selected) << band.to.x;
    }
}

TEST_F(ZoomedTray, TheWheelZoomsAboutThePointerWithCtrlAndScrollsWithout)
{
    const struct {
        wxPoint at;
        int notches;
        bool ctrl, shift;
    } turns[] = {
        {{450, 350}, 2, true, false}, {{200, 500}, 3, true, false}, {{700, 150}, -1, true, false},
        {{450, 350}, -1, false, false}, {{450, 350}, -1, false, true}, {{450, 350}, 1, false, false},
    };
    for (const auto& turn : turns) {
        SCOPED_TRACE(testing::Message() << turn.notches << (turn.ctrl ? " ctrl" : "") << (turn.shift ? " shift" : ""));
        const double zoom = View().GetZoom();
        const wxPoint before = tray->ToTable(turn.at);
        Wheel(tray, turn.at, turn.notches, turn.ctrl, turn.shift);
        const wxPoint after = tray->ToTable(turn.at);
        if (turn.ctrl) {
            EXPECT_EQ(View().GetZoom() > zoom, turn.notches > 0);
            EXPECT_LE(std::abs(after.x - before.x), 1);
            EXPECT_LE(std::abs(after.y - before.y), 1);
        } else {
            // One notch moves the view 60 window pixels, down for a wheel turned towards the player.
            EXPECT_EQ(View().GetZoom(), zoom);
            const int moved = int(std::lround(-turn.notches * 60 / zoom));
            const wxPoint expected = turn.shift ? wxPoint(before.x + moved, before.y) : wxPoint(before.x, before.y + moved);
            EXPECT_LE(std::abs(after.x - expected.x), 1) << after.x << " " << expected.x;
            EXPECT_LE(std::abs(after.y - expected.y), 1) << after.y << " " << expected.y;
        }
    }
}

TEST_F(ZoomedTray, TheMiddleButtonDragsTheTableAlong)
{
    ZoomTo(0.5);
    const wxPoint from(400, 300), to(330, 240);
    const wxPoint grabbed = tray->ToTable(from);
    SendMouse(tray, wxEVT_MIDDLE_DOWN, from, false, false, true);
    SendMouse(tray, wxEVT_MOTION, (from + to) / 2, false, false, true);
    SendMouse(tray, wxEVT_MOTION, to, false, false, true);
    SendMouse(tray, wxEVT_MIDDLE_UP, to);
    EXPECT_LE(std::abs(tray->ToTable(to).x - grabbed.x), 1);
    EXPECT_LE(std::abs(tray->ToTable(to).y - grabbed.y), 1);
    EXPECT_FALSE(tray->IsDragging());
    EXPECT_TRUE(tray->GetSelection().empty()) << "no rubber band";
}

// The same trays in the running game.
class ZoomInGame : public klPuzzleGameTest
{
protected:
    wxString Status() { return Frame().GetStatusBar()->GetStatusText(); }
    void Type(int key, int modifiers)
    {
        Frame().Raise();
        tray->SetFocus();
        PumpFor(50);
        wxUIActionSimulator keyboard;
        keyboard.Char(key, modifiers);
        PumpFor(100);
    }
    /// Every piece of the tray shows inside the window.
    bool AllInView()
    {
        const klRect client = tray->GetClientArea();
        for (klPuzzlePiece* piece : tray->GetPieces()) {
            const klRect shown = tray->GetView().ToWindow(klTray::BoundingRect({piece}));
            if (shown.Intersect(client) != shown)
                return false;
        }
        return true;
    }
};

TEST_F(ZoomInGame, CtrlZeroBringsPiecesStoredBeyondTheWindowIntoView)
{
    const wxSize client = tray->GetClientSize();
    Piece(0)->SetPosition(wxPoint(client.x + 300, 40));
    Piece(1)->SetPosition(wxPoint(60, client.y + 200));
    const wxString saved = m_folder + "/beyond.mko";
    ASSERT_EQ(SaveFromMenu(saved), 1);
    ASSERT_TRUE(StopGame());
    ASSERT_TRUE(StartGame({saved}));
    document = Document();
    tray = Frame().GetTray1();
    Frame().SetSize(900, 700);
    PumpFor(100);
    Type('0', wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_EQ(Status(), "Zoom 100 %");
    EXPECT_FALSE(AllInView());

    Type('0', wxMOD_CONTROL);
    EXPECT_TRUE(AllInView());
    const int percent = int(std::lround(tray->GetView().GetZoom() * 100));
    EXPECT_LT(percent, 100);
    EXPECT_EQ(Status(), wxString::Format("Zoom %d %%", percent));

    // The keys of the View menu, and Ctrl+= beside Ctrl+Plus.
    const struct {
        int key, modifiers;
        const char* shown;
    } keys[] = {{'0', wxMOD_CONTROL | wxMOD_SHIFT, "Zoom 100 %"}, {'+', wxMOD_CONTROL, "Zoom 119 %"},
                {'=', wxMOD_CONTROL, "Zoom 141 %"},           {'-', wxMOD_CONTROL, "Zoom 119 %"},
                {'-', wxMOD_CONTROL, "Zoom 100 %"}};
    for (const auto& k : keys) {
        Type(k.key, k.modifiers);
        EXPECT_EQ(Status(), k.shown) << char(k.key);
    }
}

TEST_F(ZoomInGame, ABigNewPuzzleOpensZoomedToFitAndClosingClearsTheZoom)
{
    document->Modify(false);
    ASSERT_TRUE(StopGame());
    wxImage picture(2400, 1600);
    for (int y = 0; y < 1600; ++y)
        for (int x = 0; x < 2400; ++x)
            picture.SetRGB(x, y, x * 255 / 2400, y * 255 / 1600, (x ^ y) & 0xFF);
    const wxString path = m_folder + "/Big.png";
    ASSERT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_PNG));
    // The picture's own size: larger than the window.
    wxFileName::Mkdir(wxFileName(GetSettingsFile()).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFFile settings(GetSettingsFile(), "w");
    ASSERT_TRUE(settings.Write("[Puzzle]\nPuzzleSize=-1\n"));
    settings.Close();
    ASSERT_TRUE(StartGame({path}));
    document = Document();
    ASSERT_TRUE(document && document->GetPuzzle());
    tray = Frame().GetTray1();
    PumpFor(100);

    EXPECT_TRUE(tray->HasLargeTable());
    EXPECT_LT(tray->GetView().GetZoom(), 1.0);
    EXPECT_TRUE(AllInView());
    EXPECT_EQ(Status(), wxString::Format("Zoom %d %%", int(std::lround(tray->GetView().GetZoom() * 100))));

    document->Modify(false);
    SendCommand(wxID_CLOSE);
    EXPECT_EQ(Status(), "");
    EXPECT_EQ(tray->GetView().GetZoom(), 1.0);
    document = nullptr;
}

} // namespace
