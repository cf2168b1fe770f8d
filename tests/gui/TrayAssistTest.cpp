// The tray's help for the player in the running game: finding lost pieces after the window
// shrank, the restart question, and autocomplete finishing a puzzle.
#include <functional>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/cmdproc.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/time.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "PuzzleGameTest.h"
#include "app/App.h"
#include "dialogs/RestartDialog.h"
#include "formats/FileBytes.h"
#include "play/CommandIds.h"
#include "frame/MainFrame.h"
#include "settings/Settings.h"
#include "app/PuzzleDocument.h"
#include "model/PuzzlePiece.h"
#include "play/PuzzleCanvas.h"
#include "play/PuzzleCommand.h"
#include "play/StopWatch.h"
#include "settings/Theme.h"

namespace {

// Any result but Ok fails the test without ending it: EXPECT_EQ goes on to the return, while
// ASSERT_EQ would not compile in a function that returns a value.
std::vector<std::uint8_t> ReadAll(const wxString& path)
{
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(klReadFileBytes(path, 1 << 24, bytes), klFileBytesResult::Ok) << path;
    return bytes;
}

class TrayAssistTest : public klPuzzleGameTest
{
protected:
    // Names the command that Undo would take back next. The result is empty when there is none, as
    // right after ClearCommands(), so comparing with "" proves that nothing was recorded.
    wxString LastCommandName() const
    {
        const wxCommand* command = document->GetCommandProcessor()->GetCurrentCommand();
        return command ? command->GetName() : wxString();
    }
    /// Lays every piece out in a row along the top edge, far from its place.
    void Scatter()
    {
        // Piece 0 goes to x = 5, piece 1 to x = 8, piece 10 to x = 35. The pieces overlap, but
        // different ids give different positions, so a later comparison of positions notices
        // swapped pieces.
        for (const auto& piece : puzzle->GetPieces())
            piece->SetPosition(wxPoint(5 + 3 * piece->GetId(), 5));
        tray->RedrawArea();
    }
    /// Types a key on the keyboard; the pointer rests over the game, where the keys go.
    void Type(int key, int modifiers = wxMOD_NONE)
    {
        wxUIActionSimulator keyboard;
        // The simulator takes screen coordinates, hence ClientToScreen(). The point lies 5 pixels
        // in from the bottom right corner, far from the row that Scatter() lays along the top.
        keyboard.MouseMove(tray->ClientToScreen(wxPoint(tray->GetClientSize().x - 5, tray->GetClientSize().y - 5)));
        // Simulated input comes back as ordinary events, so the event loop has to run: here before
        // the key is sent, and again after it, so that the key has had its effect when Type()
        // returns.
        PumpFor(30);
        keyboard.Char(key, modifiers);
        PumpFor(80);
    }
};

TEST_F(TrayAssistTest, FindLostPiecesBringsBackWhatTheShrunkWindowHides)
{
    // Every piece first goes where the small window still shows it, so that the two moved next are
    // the only lost ones.
    for (klPuzzlePiece* piece : tray->GetPieces())
        piece->SetPosition(wxPoint(30, 30));
    const klPieceList lost = {Piece(2), Piece(5)};
    Piece(2)->SetPosition(wxPoint(700, 100));
    Piece(5)->SetPosition(wxPoint(200, 560));
    Frame().SetSize(500, 400);
    PumpFor(100);
    const wxSize client = tray->GetClientSize();
    // The frame is 500 by 400 on the outside, so its client area is smaller. These checks make
    // sure that the resize took place: piece 2 must lie past the right edge and piece 5 past the
    // bottom edge.
    ASSERT_LT(client.x, 700);
    ASSERT_LT(client.y, 560);

    EXPECT_TRUE(SendCommand(klID_FIND_LOST_PIECES));
    EXPECT_EQ(LastCommandName(), "Move Piece");
    // The pieces come back in a row from the top left corner, with a gap of a third of a cell's
    // width. For a cell 90 wide, d is 30: the first piece goes to x = 30 and the second to 2 * 30
    // + 90 = 150.
    const int d = tray->GetPieces().front()->GetCellSize().x / 3;
    EXPECT_EQ(Piece(2)->GetPosition(), wxPoint(d, d));
    EXPECT_EQ(Piece(5)->GetPosition(), wxPoint(2 * d + Piece(2)->GetCellSize().x, d));

    // A single Undo has to restore both pieces, so the command must have moved them as one step.
    document->GetCommandProcessor()->Undo();
    EXPECT_EQ(Piece(2)->GetPosition(), wxPoint(700, 100));
    EXPECT_EQ(Piece(5)->GetPosition(), wxPoint(200, 560));
}

TEST_F(TrayAssistTest, AutoArrangeLaysThePiecesInsideTheThemesFrame)
{
    klSettings& settings = App().GetSettings();
    settings.m_themeFilename = App().MakeProgramPath("Themes/Walnut/Walnut.thi");
    ASSERT_TRUE(settings.m_theme.Load(settings.m_themeFilename));
    settings.m_backgroundStyle = "Theme";
    Frame().ApplyBackground();
    const klTheme& theme = settings.m_theme;
    const int left = theme.GetBitmap(klTheme::LeftEdge).GetWidth();
    const int top = theme.GetBitmap(klTheme::TopEdge).GetHeight();
    // This is the first column the right edge covers, not the last free one: with a client width
    // of 800 and an edge of 20 it is 780, and pieces may reach column 779.
    const int right = tray->GetClientSize().x - theme.GetBitmap(klTheme::RightEdge).GetWidth();
    // With edges of zero width the checks below would also pass for an arrangement that ignores
    // the frame.
    ASSERT_GT(left, 0);
    ASSERT_GT(top, 0);

    Scatter();
    Connect(Piece(0), Piece(1));  // a group is centred, the singles go in rows
    SendCommand(klID_AUTO_ARRANGE);
    ASSERT_EQ(LastCommandName(), "Auto Arrange");
    for (const auto& piece : puzzle->GetPieces()) {
        const wxRect cell = piece->GetRect(true);
        EXPECT_GE(cell.x, left) << "piece " << piece->GetId();
        EXPECT_GE(cell.y, top) << "piece " << piece->GetId();
        // wxRect::GetRight() is the last column inside the rectangle, so 1 is added before
        // comparing with the exclusive limit. A cell at x = 700 that is 80 wide gives 779 + 1 =
        // 780.
        EXPECT_LE(cell.GetRight() + 1, right) << "piece " << piece->GetId();
    }
}

TEST_F(TrayAssistTest, RestartQuestionStoresItsCheckBoxOnlyOnYes)
{
    enum Gesture { kYes, kNo, kEscape };
    // The box is unticked in every case, but only kYes may carry that into the settings. After kNo
    // and kEscape the group, the history and the setting must be as before.
    const struct {
        Gesture gesture;
        bool restarts;
        bool askAgain;
    } cases[] = {{kNo, false, true}, {kEscape, false, true}, {kYes, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.gesture));
        // Each round needs the question switched on and a joined pair for the restart to break.
        App().GetSettings().m_showRestartDialog = true;
        Connect(Piece(0), Piece(1));
        // With the history emptied, an empty LastCommandName() after the gesture means that no
        // restart was recorded.
        document->GetCommandProcessor()->ClearCommands();
        int asked = 0;
        // The hook holds references to asked and c, which live for one round only. Each round
        // therefore installs a new one, and the last is removed after the loop.
        g_DialogAnswer = [&](wxDialog* dialog) {
            // Dialogs other than the restart question get wxID_NONE. The cast to int is needed
            // because all returns of a lambda with a deduced return type must have the same type.
            if (!dynamic_cast<klRestartDialog*>(dialog))
                return int(wxID_NONE);
            ++asked;
            EXPECT_EQ(dialog->GetId(), 517);
            // The player's gesture goes through the dialog's own handlers; the button that ends
            // it is its answer.
            int pressed = wxID_NONE;
            // A handler added with Bind() runs before the dialog's earlier ones, so it can note
            // the id. Skip() then passes the click on; without it the dialog would not get to
            // handle its own button. As pressed is a local, the handler may only fire during this
            // call.
            dialog->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
                pressed = event.GetId();
                event.Skip();
            });
            // wx fills a dialog's controls when the dialog is initialised for showing. The hook
            // answers without showing it, so the transfer is made by hand before the box is read.
            dialog->TransferDataToWindow();
            auto* check = wxDynamicCast(dialog->FindWindow(10002), wxCheckBox);
            EXPECT_TRUE(check && check->GetValue());
            if (check)
                check->SetValue(false);
            if (c.gesture == kEscape) {
                // wxDialog answers Escape in this event by emulating a click on its Cancel button,
                // and the handler bound above picks up that click.
                wxKeyEvent key(wxEVT_CHAR_HOOK);
                key.m_keyCode = WXK_ESCAPE;
                key.SetEventObject(dialog);
                dialog->ProcessWindowEvent(key);
            } else {
                wxWindow* button = dialog->FindWindow(c.gesture == kYes ? wxID_OK : wxID_CANCEL);
                // Command events travel up to the parent windows, so a click sent to the button
                // also reaches the handler on the dialog. If the button is not found, pressed
                // stays wxID_NONE and the checks after the command report it.
                wxCommandEvent click(wxEVT_BUTTON, button ? button->GetId() : wxID_NONE);
                click.SetEventObject(button);
                if (button)
                    button->ProcessWindowEvent(click);
            }
            return pressed;
        };
        SendCommand(klID_RESTART);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(App().GetSettings().m_showRestartDialog, c.askAgain);
        EXPECT_EQ(LastCommandName(), c.restarts ? "Restart" : "");
        EXPECT_EQ(Piece(0)->IsConnected(), !c.restarts);
    }
    // The question was switched off: the next restart happens without it.
    g_DialogAnswer = nullptr;
    Connect(Piece(0), Piece(1));
    SendCommand(klID_RESTART);
    EXPECT_FALSE(Piece(0)->IsConnected());
}

TEST_F(TrayAssistTest, ReturnInTheRestartQuestionRestartsAndAsksAgainNextTime)
{
    App().GetSettings().m_showRestartDialog = true;
    Connect(Piece(0), Piece(1));
    int asked = 0;
    bool ticked = false;
    g_DialogAnswer = [&](wxDialog* dialog) {
        if (!dynamic_cast<klRestartDialog*>(dialog))
            return int(wxID_NONE);
        ++asked;
        // The player reads the question and presses Return on the keyboard.
        App().CallAfter([&, dialog] {
            // This was queued before the dialog is shown and so runs inside its modal loop;
            // pumping first gives the dialog time to appear and take the keyboard. The pointer
            // dialog is captured by value because the hook that owns the parameter has returned by
            // then.
            PumpFor(150);
            wxUIActionSimulator().Char(WXK_RETURN);
            PumpFor(150);
            // ShowModal() cannot return before this function does, so the box can still be read
            // after Return has ended the dialog.
            auto* check = wxDynamicCast(dialog->FindWindow(10002), wxCheckBox);
            ticked = check && check->GetValue();
            // Without this way out, a Return that had no effect would leave the modal loop waiting
            // and hang the test.
            if (dialog->IsModal())
                dialog->EndModal(wxID_CANCEL);  // Return did not answer: "No"
        });
        // Unlike a button id, this value has the dialog really shown, which a key from the
        // keyboard needs.
        return klSHOW_DIALOG;
    };
    SendCommand(klID_RESTART);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(ticked);
    EXPECT_EQ(LastCommandName(), "Restart");
    EXPECT_FALSE(Piece(0)->IsConnected());
    EXPECT_TRUE(App().GetSettings().m_showRestartDialog);
}

TEST_F(TrayAssistTest, AutocompleteFinishesThePuzzleWithoutTheCompletionDialog)
{
    // Most pieces already lie at their place in the centred picture; three have to fly, one of
    // them from the other tray.
    const wxSize client = tray->GetClientSize();
    const wxSize size = puzzle->GetSize(false);
    // This centres the picture and then shifts it 15 pixels up and left, but not below 0. A client
    // of 800 by 600 and a picture of 400 by 300 give (185, 135).
    const wxPoint margin(std::max(0, (client.x - size.x) / 2 - 15), std::max(0, (client.y - size.y) / 2 - 15));
    for (klPuzzlePiece* piece : tray->GetPieces())
        piece->SetPosition(piece->GetHomePosition() + margin);
    const auto flies = [&](const klPuzzlePiece* p) { return p == Piece(0) || p == Piece(3) || p == Piece(4); };
    for (klPuzzlePiece* piece : tray->GetPieces())
        for (int side = 0; side < piece->GetNeighbourCount(); ++side)
            if (klPuzzlePiece* next = piece->GetNeighbour(*puzzle, side); next && !flies(piece) && !flies(next))
                piece->SetConnected(side, true);
    Piece(0)->SetPosition(wxPoint(5, 5));
    Piece(3)->SetPosition(wxPoint(600, 20));
    klPuzzleCanvas* other = Frame().GetTray2();
    // A piece's tray and the trays' piece lists are separate records, so both are changed. The
    // copy loses piece 4 before it becomes the tray's new order; the erase relies on the piece
    // being in the list, since erasing end() is undefined.
    klPieceList order = tray->GetPieces();
    order.erase(std::find(order.begin(), order.end(), Piece(4)));
    tray->SetZOrder(order);
    Piece(4)->SetTray(other);
    other->SetZOrder({Piece(4)});
    tray->RedrawArea();
    // Pieces the player had selected on either tray are finished like the others.
    tray->SetPieceSelected(Piece(0), true);
    // Piece 0 has to fly, piece 1 already lies in place and piece 4 is on the other tray, so each
    // kind of piece is selected once.
    tray->SetPieceSelected(Piece(1), true);
    other->SetPieceSelected(Piece(4), true);

    EXPECT_TRUE(QueryCommand(klID_AUTOCOMPLETE).enabled);
    SendCommand(klID_AUTOCOMPLETE);
    EXPECT_TRUE(Frame().IsAutocompleteRunning());
    EXPECT_FALSE(Frame().GetMenuBar()->IsEnabledTop(0)) << "menus are off while pieces fly";
    // The limit of 2000 rounds keeps a flight that never ends from hanging the test; the next
    // check then fails instead.
    for (int i = 0; i < 2000 && Frame().IsAutocompleteRunning(); ++i)
        PumpFor(10);

    EXPECT_FALSE(Frame().IsAutocompleteRunning());
    EXPECT_TRUE(Frame().GetMenuBar()->IsEnabledTop(0));
    EXPECT_TRUE(puzzle->IsComplete());
    EXPECT_TRUE(puzzle->IsCompleted());
    EXPECT_TRUE(other->GetPieces().empty());
    EXPECT_TRUE(tray->GetSelection().empty());
    for (const auto& piece : puzzle->GetPieces())
        EXPECT_FALSE(piece->IsSelected()) << "piece " << piece->GetId() << " is drawn inverted in the picture";
    EXPECT_EQ(LastCommandName(), "Autocomplete");
    EXPECT_FALSE(QueryCommand(klID_AUTOCOMPLETE).enabled) << "a completed puzzle has nothing to complete";
}

TEST_F(TrayAssistTest, EscapeOrAClickStopsAutocompleteAndUndoPutsThePiecesBack)
{
    // Typed keys go to the window that has the keyboard, so the game must be in front before
    // Escape is sent.
    Frame().Raise();
    for (const bool byClick : {false, true}) {
        SCOPED_TRACE(byClick);
        Scatter();
        std::vector<wxPoint> before;
        for (const auto& piece : puzzle->GetPieces())
            before.push_back(piece->GetPosition());
        // Autocomplete is then the only command in the history, and the Undo below can take back
        // nothing else.
        document->GetCommandProcessor()->ClearCommands();

        SendCommand(klID_AUTOCOMPLETE);
        ASSERT_TRUE(Frame().IsAutocompleteRunning());
        PumpFor(150);
        // The stop has to come in mid-flight. If the pieces had all landed during the pump, Escape
        // or the click would have nothing to stop.
        ASSERT_TRUE(Frame().IsAutocompleteRunning());
        if (byClick) {
            wxMouseEvent press(wxEVT_LEFT_DOWN);
            press.SetPosition(wxPoint(300, 300));
            press.SetEventObject(tray);
            tray->GetEventHandler()->ProcessEvent(press);
        } else {
            tray->SetFocus();
            Type(WXK_ESCAPE);
        }
        EXPECT_FALSE(Frame().IsAutocompleteRunning());
        EXPECT_TRUE(Frame().GetMenuBar()->IsEnabledTop(0));
        // A stopped flight is still recorded as a command, which lets one Undo bring the pieces
        // back from wherever they were.
        EXPECT_EQ(LastCommandName(), "Autocomplete");
        EXPECT_FALSE(puzzle->IsCompleted());

        document->GetCommandProcessor()->Undo();
        std::vector<wxPoint> after;
        for (const auto& piece : puzzle->GetPieces())
            after.push_back(piece->GetPosition());
        EXPECT_EQ(after, before);
    }
}

TEST_F(TrayAssistTest, NoCommandRunsWhileAutocompleteMovesPiecesWhereverTheFocusIs)
{
    klStopWatch* clock = Frame().GetStopWatch();
    ASSERT_TRUE(clock);
    // Stands in for any window that has the keyboard focus and ignores keys, as the clock did.
    auto* bystander = new wxButton(&Frame(), wxID_ANY, "Bystander", wxPoint(0, 0));
    Frame().Raise();
    const wxString saved = m_folder + "/flying.mko";
    ASSERT_EQ(SaveFromMenu(saved), 1);
    const struct {
        const char* focus;
        bool whileFlying;  // the focus moves there after autocomplete has started
        std::function<void()> take;
    } cases[] = {
        {"a click on the clock", false, [&] {
             wxUIActionSimulator mouse;
             const wxSize face = clock->GetClientSize();
             mouse.MouseMove(clock->ClientToScreen(wxPoint(face.x / 2, face.y / 2)));
             PumpFor(30);
             mouse.MouseClick();
             PumpFor(80);
             EXPECT_NE(wxWindow::FindFocus(), clock) << "the clock keeps no keyboard focus";
         }},
        {"a window beside the trays", true, [&] {
             bystander->SetFocus();
             PumpFor(50);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus);
        Scatter();
        SendCommand(klID_AUTO_ARRANGE);
        ASSERT_EQ(LastCommandName(), "Auto Arrange") << "something for Ctrl+Z to take back";
        // The save follows the arranging, so before holds the pieces as they lie just ahead of the
        // flight, and a save with pieces elsewhere shows up as different bytes.
        ASSERT_EQ(SaveFromMenu(saved), 0);
        const std::vector<std::uint8_t> before = ReadAll(saved);

        if (!c.whileFlying)
            c.take();
        // Starting with the shortcut rather than SendCommand() also shows, in the first case, that
        // keys still reach the game after the click on the clock.
        Type('u', wxMOD_CONTROL);
        ASSERT_TRUE(Frame().IsAutocompleteRunning());
        if (c.whileFlying)
            c.take();
        // The pointer is taken once the flight has begun and is only compared by address, so any
        // step through the history caused by the keys shows up.
        const wxCommand* current = document->GetCommandProcessor()->GetCurrentCommand();
        // Each key has its check below: Ctrl+Z would change the current command, Ctrl+S the file's
        // bytes, and Ctrl+W would close the document.
        for (const int key : {'z', 's', 'w'})
            Type(key, wxMOD_CONTROL);
        EXPECT_TRUE(Frame().IsAutocompleteRunning());
        EXPECT_EQ(Document(), document) << "still open";
        EXPECT_EQ(document->GetCommandProcessor()->GetCurrentCommand(), current) << "nothing undone";
        EXPECT_EQ(ReadAll(saved), before) << "no pieces saved in mid-flight";

        // Escape must still work in both cases, wherever the focus went.
        Type(WXK_ESCAPE);
        EXPECT_FALSE(Frame().IsAutocompleteRunning());
        EXPECT_EQ(LastCommandName(), "Autocomplete");
        EXPECT_TRUE(Frame().GetMenuBar()->IsEnabledTop(0));
    }
}

TEST_F(TrayAssistTest, RestartWhileTrayTwoIsShownGathersThePiecesOnTrayOne)
{
    App().GetSettings().m_showRestartDialog = false;
    klPuzzleCanvas* other = Frame().GetTray2();
    Frame().SetCurrentTray(other);
    klPieceList order = tray->GetPieces();
    // Both pieces go to Tray 2 in the same way, but only piece 2 is locked afterwards, so the
    // restart must treat them differently.
    for (klPuzzlePiece* piece : {Piece(1), Piece(2)}) {
        order.erase(std::find(order.begin(), order.end(), piece));
        piece->SetTray(other);
        other->GetPieces().push_back(piece);
    }
    tray->SetZOrder(order);
    Piece(2)->SetLocked(true);
    EXPECT_TRUE(QueryCommand(klID_RESTART).enabled);

    SendCommand(klID_RESTART);
    EXPECT_EQ(LastCommandName(), "Restart");
    EXPECT_EQ(Piece(1)->GetTray(), tray);
    EXPECT_EQ(Piece(2)->GetTray(), other) << "a locked piece stays where it is";
    // Tray 1 must hold all pieces but the locked one. Adding 1 on the left avoids subtracting from
    // an unsigned count.
    EXPECT_EQ(tray->GetPieces().size() + 1, std::size_t(puzzle->GetPieceCount()));
}

TEST_F(TrayAssistTest, ShowEdgeRaisesTheBorderPiecesAndLeavesTheirLookAsItWas)
{
    const int columns = puzzle->GetColumns();
    tray->SetPieceSelected(Piece(1), true);
    SendCommand(klID_EDGE_TOP);

    const klPieceList& order = tray->GetPieces();
    // The index below subtracts columns from the size; with fewer pieces that unsigned subtraction
    // would wrap round.
    ASSERT_GE(order.size(), std::size_t(columns));
    // The end of the list is the top of the pile. With 12 pieces in 4 columns, the entries 8 to 11
    // must be the pieces 0 to 3, in that order.
    for (int column = 0; column < columns; ++column)
        EXPECT_EQ(order[order.size() - std::size_t(columns) + std::size_t(column)], Piece(column)) << column;
    // One border piece was selected and another was not, so a flash that leaves every piece
    // selected, or none, is noticed.
    EXPECT_TRUE(Piece(1)->IsSelected());
    EXPECT_FALSE(Piece(0)->IsSelected());
    EXPECT_EQ(LastCommandName(), "") << "flashing records nothing";
}

} // namespace
