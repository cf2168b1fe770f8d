// The mouse on a tray: real drags through the X server, and the press, click, band and
// right-button gestures driven through the tray's own mouse handler. The trays stand on their own
// with a test host; the gestures whose effect reaches beyond the trays (the main frame's menus,
// the clock, the finished puzzle) run in the whole game.
#include <wx/cmdproc.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/time.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "MouseDrag.h"
#include "PuzzleGameTest.h"
#include "TestTrayHost.h"
#include "app/App.h"
#include "play/CommandIds.h"
#include "frame/MainFrame.h"
#include "app/PuzzleDocument.h"
#include "model/PuzzlePiece.h"
#include "play/PieceChange.h"
#include "play/PuzzleCanvas.h"
#include "play/PuzzleCommand.h"
#include "play/StopWatch.h"

namespace {

// Only pieces 0, 1 (its right neighbour) and the first piece of the second row are left on tray,
// far from each other; the rest lie on other. Returns the piece of the second row.
klPuzzlePiece* KeepThree(klPuzzle& puzzle, klPuzzleCanvas* tray, klPuzzleCanvas* other)
{
    // Ids run row by row, so the id equal to the column count starts the second row: piece 4 when
    // there are 4 columns. The puzzle needs at least two rows.
    klPuzzlePiece* below = puzzle.GetPiece(puzzle.GetColumns());
    klPieceList kept, moved;
    // The loop only collects; the trays get their new lists afterwards, because changing the list
    // while walking through it would break the iteration.
    for (klPuzzlePiece* piece : tray->GetPieces()) {
        if (piece == puzzle.GetPiece(0) || piece == puzzle.GetPiece(1) || piece == below) {
            kept.push_back(piece);
        } else {
            // This changes only the piece's own record of its tray. SetZOrder() below brings the
            // two trays' lists into line with it.
            piece->SetTray(other);
            moved.push_back(piece);
        }
    }
    tray->SetZOrder(kept);
    other->SetZOrder(moved);
    puzzle.GetPiece(0)->SetPosition(wxPoint(60, 60));
    puzzle.GetPiece(1)->SetPosition(wxPoint(400, 300));
    below->SetPosition(wxPoint(60, 400));
    tray->RedrawArea();
    return below;
}

// Presses at from, moves in two steps to to and releases there, as the player would.
void SyntheticDrag(klPuzzleCanvas* tray, const wxPoint& from, const wxPoint& to)
{
    SendMouse(tray, wxEVT_LEFT_DOWN, from, true);
    // The first step has to be long enough to start a drag: the tests below show that 2 pixels
    // each way on a piece is still a click, while 5 pixels picks it up. The second step then
    // carries the piece to its target.
    SendMouse(tray, wxEVT_MOTION, (from + to) / 2, true);
    SendMouse(tray, wxEVT_MOTION, to, true);
    SendMouse(tray, wxEVT_LEFT_UP, to);
}

// The sound a command plays on Do (or Undo).
wxString SoundOf(const klPuzzleCommand* command, bool undo)
{
    // A null command, which a failed cast in LastCommand() gives, ends the loop at once and yields
    // an empty string, as does a command without a sound record. Otherwise the first such record
    // decides.
    for (std::size_t i = 0; command && i < command->GetRecordCount(); ++i)
        if (command->GetRecord(i).GetKind() == klCHANGE_SOUNDS)
            return command->GetRecord(i).GetSound(undo);
    return wxString();
}

// Runs the gestures on two bare trays with a test host in place of the main frame. Every test
// starts with the three pieces of KeepThree() on tray, so presses between them hit empty ground.
class TrayMouse : public klTrayTest
{
protected:
    void SetUp() override
    {
        StartTrays(4, 3);
        below = KeepThree(*puzzle, tray, other);
    }

    // What the window shows, read back once the pending repaint has reached the X server.
    wxImage Screen()
    {
        PumpFor(150);
        const wxSize size = tray->GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        {
            // The inner block ends the memory DC's life before the conversion, since a bitmap
            // should not be read while it is still selected into a DC.
            wxMemoryDC memory(bitmap);
            wxClientDC window(tray);
            memory.Blit(0, 0, size.x, size.y, &window, 0, 0);
        }
        return bitmap.ConvertToImage();
    }
    // Both this and BackingAt() reduce the pixel with klRgbPart(), so the window and the backing
    // image compare by colour alone.
    static klPixel At(const wxImage& image, const wxPoint& p)
    {
        return klRgbPart(klRgb(image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y)));
    }
    klPixel BackingAt(const wxPoint& p) { return klRgbPart(tray->GetTray().GetBacking().GetPixel(p.x, p.y)); }
    // Client pixels where the window differs from the backing image, apart from the few pixels
    // of each corner that the desktop theme rounds off.
    int Mismatches(const wxImage& screen)
    {
        // The loops skip a strip of 4 pixels along all four sides, which takes in the corners. A
        // window of 300 by 200 is compared from x = 4 to 295 and y = 4 to 195.
        const int corner = 4;
        int count = 0;
        for (int y = corner; y < screen.GetHeight() - corner; ++y)
            for (int x = corner; x < screen.GetWidth() - corner; ++x)
                count += At(screen, wxPoint(x, y)) != BackingAt(wxPoint(x, y));
        return count;
    }
    // Opens the piece or background menu with a right click at point and closes it again.
    void RightClickMenu(const wxPoint& point)
    {
        // The Escape key is queued before the click because an open menu runs its own loop and
        // holds up the right-button handler. Queued afterwards, it would come too late and the
        // test would hang.
        wxTheApp->CallAfter([] {
            wxUIActionSimulator keys;
            keys.Char(WXK_ESCAPE);
        });
        Mouse(wxEVT_RIGHT_DOWN, point);
        Mouse(wxEVT_RIGHT_UP, point);
    }
    struct UiState {
        bool enabled;
        bool checked;
    };
    // Asks the tray for a menu item's state as wx does before showing it. Only the tray's own
    // handlers are tried, not those of its parents.
    UiState QueryTray(int id)
    {
        wxUpdateUIEvent event(id);
        event.SetEventObject(tray);
        tray->ProcessWindowEventLocally(event);
        // A handler that sets nothing leaves an item as it is, so an untouched item counts as
        // enabled and unchecked.
        return {!event.GetSetEnabled() || event.GetEnabled(), event.GetSetChecked() && event.GetChecked()};
    }

    // Where piece 1 lies beside piece 0 as in the picture.
    wxPoint PlaceBesideFirst() const
    {
        const klPuzzlePiece* first = puzzle->GetPiece(0);
        const klPuzzlePiece* second = puzzle->GetPiece(1);
        // The difference of the home positions is the pieces' distance in the picture. With homes
        // (0, 0) and (100, 0) and piece 0 at (60, 60), the result is (160, 60).
        return first->GetPosition() + second->GetHomePosition() - first->GetHomePosition();
    }
    void Mouse(wxEventType type, const wxPoint& point, bool left = false, bool ctrl = false)
    {
        SendMouse(tray, type, point, left, ctrl);
    }
    // The leading :: picks the free function; without it the name would find this member, which
    // takes no tray.
    void SyntheticDrag(const wxPoint& from, const wxPoint& to) { ::SyntheticDrag(tray, from, to); }

    wxCommandProcessor& Commands() { return host->commands; }
    // Null when the history has no current command or when that command is of another class;
    // SoundOf() accepts null.
    const klPuzzleCommand* LastCommand() { return wxDynamicCast(Commands().GetCurrentCommand(), klPuzzleCommand); }

    klPuzzlePiece* below = nullptr;
};

TEST_F(TrayMouse, RealDragSnapsNinePixelsOffButNotTen)
{
    // The miss comes first because it leaves the pieces apart. The snapping round ends with Redo,
    // and its joined pair would spoil a round after it.
    for (const int off : {10, 9}) {
        SCOPED_TRACE(off);
        klPuzzlePiece* dragged = Piece(1);
        dragged->SetPosition(wxPoint(400, 300));
        tray->RedrawArea();
        const wxPoint start = dragged->GetPosition();
        const wxPoint press = CellCentre(dragged);
        // An off of 10 gives the offset (10, -5) and 9 gives (9, -4). The vertical part stays well
        // inside the snap distance, so the horizontal one decides.
        const wxPoint target = PlaceBesideFirst() + wxPoint(off, -off / 2);
        // The pointer has to travel exactly as far as the piece should, whatever point of the
        // piece was pressed.
        const wxPoint release = press + target - start;

        klDragWithMouse(*tray, press, release);

        ASSERT_FALSE(tray->IsDragging());
        const bool snaps = off < 10;
        EXPECT_EQ(dragged->GetPosition(), snaps ? PlaceBesideFirst() : target);
        EXPECT_EQ(dragged->IsConnected(), snaps);
        EXPECT_EQ(Piece(0)->IsConnected(), snaps);
        EXPECT_EQ(SoundOf(LastCommand(), false), snaps ? "Connect Piece" : "Drop Piece");
        // The label is the same for a snap and a plain drop; the two differ in the sound and the
        // connection.
        EXPECT_EQ(Commands().GetUndoMenuLabel(), "&Undo Move Piece\tCtrl+Z");

        if (snaps) {
            // The pointer is kept because after Undo() the current command is no longer this one.
            // The processor still holds the undone command for Redo(), so it stays valid.
            const klPuzzleCommand* connecting = LastCommand();
            Commands().Undo();
            EXPECT_EQ(dragged->GetPosition(), start);
            EXPECT_FALSE(dragged->IsConnected());
            EXPECT_EQ(SoundOf(connecting, true), "Disconnect Piece");
            Commands().Redo();
            EXPECT_EQ(dragged->GetPosition(), PlaceBesideFirst());
            EXPECT_TRUE(dragged->IsConnected() && Piece(0)->IsConnected());
        }
    }
}

TEST_F(TrayMouse, PlayersSnapDistanceDecidesWhetherADropConnects)
{
    // The offset must be smaller than the snap distance; an equal one does not connect. In the
    // last case the piece is dropped (29, -14) off, about 32 pixels in a straight line, and still
    // snaps at 30, so the straight-line distance is not what counts.
    const struct {
        int snapDistance;
        int off;
        bool snaps;
    } cases[] = {{10, 15, false}, {20, 15, true}, {20, 20, false}, {5, 4, true}, {5, 5, false}, {30, 29, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.snapDistance << " pixels, dropped " << c.off << " off");
        host->settings.m_snapDistance = c.snapDistance;
        klPuzzlePiece* dragged = Piece(1);
        const wxPoint press = CellCentre(dragged);
        const wxPoint target = PlaceBesideFirst() + wxPoint(c.off, -c.off / 2);
        SyntheticDrag(press, press + target - dragged->GetPosition());

        EXPECT_EQ(dragged->GetPosition(), c.snaps ? PlaceBesideFirst() : target);
        EXPECT_EQ(dragged->IsConnected() && Piece(0)->IsConnected(), c.snaps);
        EXPECT_EQ(SoundOf(LastCommand(), false), c.snaps ? "Connect Piece" : "Drop Piece");
        // Undo puts the piece back where the next round picks it up. A join left over would make
        // the next drag carry both pieces, so the test stops here in that case.
        Commands().Undo();
        ASSERT_FALSE(dragged->IsConnected());
    }
}

TEST_F(TrayMouse, ClickWithoutMovingOnlyRestacks)
{
    const wxPoint before = Piece(0)->GetPosition();
    const wxPoint press = CellCentre(Piece(0));
    Mouse(wxEVT_LEFT_DOWN, press, true);
    // A move of 2 pixels each way, with the button held, is too short to become a drag.
    Mouse(wxEVT_MOTION, press + wxPoint(2, -2), true);
    Mouse(wxEVT_LEFT_UP, press + wxPoint(2, -2));

    // The last piece in the list is the topmost. Raising a piece is not recorded, so the history
    // stays empty.
    EXPECT_EQ(tray->GetPieces().back(), Piece(0));
    EXPECT_EQ(Piece(0)->GetPosition(), before);
    EXPECT_TRUE(Piece(0)->IsVisible());
    EXPECT_TRUE(Commands().GetCommands().empty());
    EXPECT_FALSE(tray->IsDragging());
}

TEST_F(TrayMouse, AltClickCyclesDownThroughThePileAndAPlainClickKeepsTheTop)
{
    // Three pieces in a pile, one of them joined to a fourth lying outside it: the group goes
    // down as a whole, and the pieces the pointer is not over keep their places.
    klPuzzlePiece* partner = grid.GetPiece(grid.GetColumns() + 1);
    // KeepThree() put this piece on other, so it is taken off there before its tray is changed and
    // then enters the list of tray.
    host->TakeOffTray(partner);
    partner->SetTray(tray);
    host->PutOnTray(partner);
    Connect(below, partner);
    const wxPoint pile(200, 200);
    for (klPuzzlePiece* piece : {Piece(0), Piece(1), below})
        piece->SetPosition(pile);
    // The partner keeps the distance it has from below in the picture, so the joined pair lies as
    // a group should, with the partner beside the pile.
    partner->SetPosition(pile + partner->GetHomePosition() - below->GetHomePosition());
    tray->SetZOrder({Piece(0), Piece(1), below, partner});
    tray->RedrawArea();
    const wxPoint centre = CellCentre(Piece(0));
    // The partner is last in the list but not under the pointer, so the piece hit is below.
    ASSERT_EQ(tray->PieceAt(centre), below);

    // A plain click raises the group of the piece hit, with that piece last. Alt+click puts the
    // group beneath the lowest piece under the pointer. In the second click below and its partner
    // go under pieces 0 and 1; in the third, piece 1 goes just beneath below, while the partner,
    // not under the pointer, stays first.
    const struct {
        bool alt;
        klPuzzlePiece* top;
        klPieceList order;
    } clicks[] = {
        {false, below, {Piece(0), Piece(1), partner, below}},
        {true, Piece(1), {partner, below, Piece(0), Piece(1)}},
        {true, Piece(0), {partner, Piece(1), below, Piece(0)}},
        {true, below, {partner, Piece(0), Piece(1), below}},
        {false, below, {Piece(0), Piece(1), partner, below}},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(testing::Message() << (c.alt ? "Alt+click, " : "click, ") << "top " << c.top->GetId());
        for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            // The events are built by hand because the fixture's Mouse() has no argument for the
            // Alt key.
            wxMouseEvent event(type);
            event.SetPosition(centre);
            event.SetEventObject(tray);
            event.m_leftDown = type == wxEVT_LEFT_DOWN;
            event.m_altDown = c.alt;
            tray->GetEventHandler()->ProcessEvent(event);
        }
        EXPECT_EQ(tray->PieceAt(centre), c.top);
        EXPECT_EQ(tray->GetPieces(), c.order);
        EXPECT_EQ(Piece(0)->GetPosition(), pile);
        EXPECT_FALSE(tray->IsDragging());
    }
    EXPECT_TRUE(Commands().GetCommands().empty());
}

TEST_F(TrayMouse, DraggedPiecesFollowThePointerAndLeaveNothingBehind)
{
    klPuzzlePiece* piece = Piece(1);
    const wxPoint press = CellCentre(piece);
    const wxPoint moved = press + wxPoint(150, 40);
    // Both colours are read before the drag, while the backing image still holds the piece. If
    // they were equal, the comparisons below would prove nothing.
    const klPixel pieceColour = BackingAt(press);
    const klPixel groundColour = BackingAt(moved);
    ASSERT_NE(pieceColour, groundColour);

    // The first move picks the pieces up where they lie; the next ones carry them along.
    Mouse(wxEVT_LEFT_DOWN, press, true);
    Mouse(wxEVT_MOTION, press + wxPoint(5, 0), true);
    ASSERT_EQ(tray->GetDragState(), 2);
    Mouse(wxEVT_MOTION, moved, true);
    const wxImage dragging = Screen();
    // While a piece is carried it is missing from the backing image, and only the window shows it,
    // under the pointer. At the old place the window must match the backing again.
    EXPECT_NE(BackingAt(press), pieceColour) << "the backing image still shows the dragged piece";
    EXPECT_EQ(At(dragging, moved), pieceColour);
    EXPECT_EQ(At(dragging, press), BackingAt(press));

    Mouse(wxEVT_LEFT_UP, moved);
    // The distance counts from the press, including the 5 pixels that started the drag: (400, 300)
    // + (150, 40) = (550, 340).
    EXPECT_EQ(piece->GetPosition(), wxPoint(400, 300) + moved - press);
    EXPECT_EQ(BackingAt(moved), pieceColour);
    // After the drop the piece is part of the backing image again, so the window and the image
    // must agree everywhere.
    EXPECT_EQ(Mismatches(Screen()), 0);
}

TEST_F(TrayMouse, LockedGroupIsNeitherDraggedNorTransferred)
{
    Connect(Piece(0), Piece(1));
    Piece(1)->SetPosition(PlaceBesideFirst());
    Piece(0)->SetLocked(true);
    Piece(1)->SetLocked(true);
    tray->RedrawArea();
    const wxPoint press = CellCentre(Piece(1));

    SyntheticDrag(press, press + wxPoint(80, 80));
    EXPECT_EQ(Piece(1)->GetPosition(), PlaceBesideFirst());
    // Ctrl with the right button is the gesture that sends a group to the other tray; the last
    // argument holds Ctrl down.
    Mouse(wxEVT_RIGHT_DOWN, press, false, true);
    Mouse(wxEVT_RIGHT_UP, press, false, true);
    EXPECT_EQ(Piece(0)->GetTray(), tray);
    EXPECT_EQ(Piece(1)->GetTray(), tray);
    EXPECT_TRUE(Commands().GetCommands().empty());
    // A refused drag must not leave the piece hidden, as if it had been picked up.
    EXPECT_TRUE(Piece(1)->IsVisible());

    // Unlocked, the same gesture moves the whole group on top of Tray 2, unselected.
    Piece(0)->SetLocked(false);
    Piece(1)->SetLocked(false);
    // One piece of the group is selected so that the checks can show that the transfer drops the
    // selection on both trays.
    tray->SetPieceSelected(Piece(0), true);
    Mouse(wxEVT_RIGHT_DOWN, press, false, true);
    Mouse(wxEVT_RIGHT_UP, press, false, true);
    for (int id : {0, 1}) {
        EXPECT_EQ(Piece(id)->GetTray(), other);
        EXPECT_FALSE(Piece(id)->IsSelected());
    }
    const klPieceList& top = other->GetPieces();
    // The negative indexes below step back from the end, which needs at least two entries. Either
    // order of the two pieces on top is accepted.
    ASSERT_GE(top.size(), 2u);
    EXPECT_TRUE((top.end()[-1] == Piece(0) || top.end()[-1] == Piece(1)) &&
                (top.end()[-2] == Piece(0) || top.end()[-2] == Piece(1)));
    EXPECT_EQ(tray->GetPieces(), klPieceList{below});
    EXPECT_TRUE(tray->GetSelection().empty());
}

TEST_F(TrayMouse, RubberBandSelectsOnlyWholeCells)
{
    const wxSize cell = Piece(0)->GetCellSize();
    // The press has to miss the piece, here by 4 pixels, since only a press on empty ground starts
    // a band.
    const wxPoint corner = Piece(0)->GetPosition() - wxPoint(4, 4);
    // The band ends half way down the piece below: it touches that piece without holding it.
    const wxPoint end = below->GetPosition() + wxPoint(cell.x + 4, cell.y / 2);
    Mouse(wxEVT_LEFT_DOWN, corner, true);
    Mouse(wxEVT_MOTION, corner + wxPoint(3, 3), true);
    EXPECT_EQ(tray->GetDragState(), 4);
    Mouse(wxEVT_MOTION, end, true);
    Mouse(wxEVT_LEFT_UP, end);

    EXPECT_EQ(tray->GetSelection(), klPieceList{Piece(0)});
    EXPECT_TRUE(Piece(0)->IsSelected());
    EXPECT_FALSE(below->IsSelected());
    EXPECT_EQ(Mismatches(Screen()), 0) << "the band was not erased";

    // A plain click on the empty tray clears the selection again.
    Mouse(wxEVT_LEFT_DOWN, corner, true);
    Mouse(wxEVT_LEFT_UP, corner);
    EXPECT_TRUE(tray->GetSelection().empty());
}

TEST_F(TrayMouse, PieceMenuFollowsThePieceAndUnlockBreaksTheSelectedGroups)
{
    Connect(Piece(0), Piece(1));
    Connect(Piece(0), below);
    // The pieces are placed as in the picture, because a joined group is expected to lie that way.
    // Pieces 1 and below are linked only through piece 0.
    Piece(1)->SetPosition(PlaceBesideFirst());
    below->SetPosition(Piece(0)->GetPosition() + below->GetHomePosition() - Piece(0)->GetHomePosition());
    below->SetLocked(true);
    tray->RedrawArea();

    RightClickMenu(CellCentre(below));
    EXPECT_EQ(tray->GetContextPiece(), below);
    // One locked piece is enough to bar the transfer, but not to bar breaking the group apart.
    EXPECT_FALSE(QueryTray(klID_PIECE_TRANSFER).enabled);
    EXPECT_TRUE(QueryTray(klID_LOCK_TO_TRAY).checked);
    EXPECT_TRUE(QueryTray(klID_PIECE_UNLOCK).enabled);

    tray->SetPieceSelected(Piece(1), true);
    RightClickMenu(CellCentre(Piece(1)));
    ASSERT_EQ(tray->GetContextPiece(), Piece(1));
    EXPECT_TRUE(QueryTray(klID_PIECE_SELECT).checked);
    // This command breaks connections; the lock to the tray is a separate state with its own menu
    // item. Only piece 1 is selected, yet its whole group must come apart.
    wxCommandEvent unlock(wxEVT_MENU, klID_PIECE_UNLOCK);
    tray->ProcessWindowEventLocally(unlock);
    for (klPuzzlePiece* piece : {Piece(0), Piece(1), below})
        EXPECT_FALSE(piece->IsConnected()) << piece->GetId();
    EXPECT_EQ(SoundOf(LastCommand(), false), "Disconnect Piece");

    Commands().Undo();
    EXPECT_TRUE(Piece(1)->IsConnected() && below->IsConnected());
    // Checks this one side rather than any connection, as the join to piece 1 alone would also
    // make IsConnected() true.
    EXPECT_EQ(Piece(0)->IsConnected(Piece(0)->IndexOfNeighbour(*below)), true);
}

// The same trays in the running game, for what the main frame, the clock and the finished puzzle
// add to a gesture.
class TrayMouseInGame : public klPuzzleGameTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, as document, puzzle and tray are used below.
        klPuzzleGameTest::SetUp();
        other = Frame().GetTray2();
        Frame().Raise();
        // KeepThree() reads a piece of the second row. A fatal failure in SetUp() makes GoogleTest
        // skip the test body, so no test runs without that row.
        ASSERT_GT(puzzle->GetRows(), 1);
        below = KeepThree(*puzzle, tray, other);
        document->GetCommandProcessor()->ClearCommands();
    }
    void Mouse(wxEventType type, const wxPoint& point, bool left = false, bool ctrl = false)
    {
        SendMouse(tray, type, point, left, ctrl);
    }
    void SyntheticDrag(const wxPoint& from, const wxPoint& to) { ::SyntheticDrag(tray, from, to); }
    const klPuzzleCommand* LastCommand()
    {
        return wxDynamicCast(document->GetCommandProcessor()->GetCurrentCommand(), klPuzzleCommand);
    }

    klPuzzleCanvas* other = nullptr;
    klPuzzlePiece* below = nullptr;
};

TEST_F(TrayMouseInGame, EditMenuActsOnTheShownTray)
{
    EXPECT_FALSE(QueryCommand(klID_UNSELECT_ALL).enabled);
    EXPECT_TRUE(QueryCommand(klID_SELECT_ALL).enabled);
    SendCommand(klID_SELECT_ALL);
    EXPECT_EQ(tray->GetSelection().size(), 3u);
    EXPECT_TRUE(QueryCommand(klID_TRANSFER_SELECTION).enabled);

    below->SetLocked(true);
    // A single locked piece in the selection switches the transfer off for all of it.
    EXPECT_FALSE(QueryCommand(klID_TRANSFER_SELECTION).enabled);
    below->SetLocked(false);
    SendCommand(klID_TRANSFER_SELECTION);
    EXPECT_TRUE(tray->GetPieces().empty());
    EXPECT_EQ(Piece(0)->GetTray(), other);
    // The transfer emptied the shown tray, so there is nothing left to select.
    EXPECT_FALSE(QueryCommand(klID_SELECT_ALL).enabled);

    SendCommand(wxID_UNDO);
    EXPECT_EQ(tray->GetPieces().size(), 3u);
}

TEST_F(TrayMouseInGame, APausedClockRefusesPressesOnTheTray)
{
    App().GetSettings().m_timedPlayMode = "Timed play";
    document->StartClock(true, false);
    Frame().GetStopWatch()->Pause(true);
    const wxPoint press = CellCentre(Piece(1));
    Mouse(wxEVT_LEFT_DOWN, press, true);
    Mouse(wxEVT_RIGHT_DOWN, press);
    // Each of the two presses must bring its own message. The assertion also guards the access to
    // the first one below.
    ASSERT_EQ(m_messages.GetTexts().size(), 2u);
    EXPECT_EQ(m_messages.GetTexts()[0],
              "The puzzle is currently paused.\nPlease left-click on the timer display to resume play.");
    EXPECT_FALSE(tray->IsDragging());

    // Resumed, the same press picks the piece up.
    Frame().GetStopWatch()->Pause(false);
    Mouse(wxEVT_LEFT_DOWN, press, true);
    // State 1 is a press on a piece that has not moved yet; the other tests see 2 once the piece
    // is carried and 4 for a band. The release that follows ends the state.
    EXPECT_EQ(tray->GetDragState(), 1);
    Mouse(wxEVT_LEFT_UP, press);
}

TEST_F(TrayMouseInGame, TheDropThatMakesTheLastConnectionFinishesATimedPuzzle)
{
    App().GetSettings().m_timedPlayMode = "Timed play";
    document->StartClock(true, false);
    // Every piece lies in its place on Tray 1, connected to its neighbours, except piece 1.
    klPieceList all;
    for (const auto& piece : puzzle->GetPieces()) {
        // This takes back what KeepThree() did: all pieces return to Tray 1, 20 pixels right of
        // and below their home positions.
        piece->SetTray(tray);
        piece->SetPosition(piece->GetHomePosition() + wxPoint(20, 20));
        all.push_back(piece.get());
    }
    tray->SetZOrder(all);
    for (klPuzzlePiece* piece : all)
        for (int side = 0; side < piece->GetNeighbourCount(); ++side) {
            klPuzzlePiece* neighbour = piece->GetNeighbour(*puzzle, side);
            // Joins that touch piece 1 are left out on both sides, so the one drop has to make all
            // of its connections at once.
            if (neighbour && piece != Piece(1) && neighbour != Piece(1))
                piece->SetConnected(side, true);
        }
    // Piece 1 waits to the right of the assembled picture.
    const wxPoint home = Piece(1)->GetPosition();
    // The picture starts at x = 20 and so ends 20 pixels past its own width; at width + 60 the
    // piece waits 40 pixels clear of it.
    const wxPoint away(puzzle->GetSize(false).x + 60, 60);
    Piece(1)->SetPosition(away);
    tray->RedrawArea();

    wxString message;
    g_DialogAnswer = [&message](wxDialog* dialog) {
        if (dialog->GetTitle() != "The puzzle is complete")
            return int(wxID_NONE);
        message = dialog->FindWindow(873)->GetLabel();
        return int(wxID_CANCEL);
    };
    const wxPoint press = CellCentre(Piece(1));
    // The piece is let go (4, -3) away from its place, so it can only end exactly at home by
    // snapping.
    SyntheticDrag(press, press + home - away + wxPoint(4, -3));
    // Events still waiting after the drop are handled here, before the results are checked.
    Pump();

    EXPECT_EQ(Piece(1)->GetPosition(), home);
    EXPECT_TRUE(puzzle->IsCompleted());
    EXPECT_EQ(SoundOf(LastCommand(), false), "Finish Puzzle");
    EXPECT_TRUE(message.StartsWith("You finished in ")) << message;
    EXPECT_EQ(App().GetSettings().m_highScores.GetScores().size(), 1u);
}

} // namespace
