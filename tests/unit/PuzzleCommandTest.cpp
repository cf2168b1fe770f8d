/*
 * Runs puzzle commands through a real wxCommandProcessor and checks the pieces, trays, sounds and
 * redraws they leave behind. A test changes copies of pieces, hands them to a command together
 * with other records such as sounds, and submits it; the live pieces take on the new state at that
 * point. Undo and Redo then switch between the two states. The fixture's host notes each sound,
 * redraw and restart, so a test can compare what was asked for with what it expects. Commands are
 * created with new and belong to the processor once submitted.
 */
#include <gtest/gtest.h>

#include "CommandHostFixture.h"
#include "play/PieceChange.h"
#include "play/PieceCopies.h"
#include "play/PuzzleCommand.h"
#include "play/Tray.h"

using fixture::GameState;
using fixture::kCell;
using fixture::SmallGame;

namespace {

// Piece 1 dropped exactly right of piece 0 and connected to it, as a drop that snaps records it.
klPuzzleCommand* ConnectingDrop(SmallGame& game)
{
    // Only the copies are changed here, and the live pieces stay as they are until the command is
    // submitted. A connection is stored on both pieces, so both need a copy: side 3 is the left of
    // piece 1 and side 1 is the right of piece 0.
    klPieceCopies copies;
    klPuzzlePiece* copy1 = copies.GetCopy(game.Piece(1));
    copy1->SetPosition(game.Piece(0)->GetPosition() + wxPoint(kCell, 0));
    copy1->SetConnected(3, true);
    copies.GetCopy(game.Piece(0))->SetConnected(1, true);
    auto* command = new klPuzzleCommand("Move Piece", &game.host);
    command->AddCopies(copies, klCHANGE_PIECE);
    command->Add(klPieceChange::Sounds("Connect Piece", "Disconnect Piece"));
    return command;
}

} // namespace

TEST(PuzzleCommand, UndoAndRedoOfAConnectingDropRestoreEachStateExactly)
{
    SmallGame game;
    wxCommandProcessor processor(klPuzzleCommand::kHistoryLimit);
    // Snapshots of the whole game are compared, so a change to a piece that the command should not
    // touch would show up too.
    const GameState before(game);

    ASSERT_TRUE(processor.Submit(ConnectingDrop(game)));
    const GameState after(game);
    EXPECT_EQ(game.Piece(1)->GetPosition(), wxPoint(100 + kCell, 100));
    EXPECT_TRUE(game.Piece(1)->IsConnected(3));
    EXPECT_TRUE(game.Piece(0)->IsConnected(1));
    EXPECT_EQ(game.host.sounds, std::vector<wxString>{"Connect Piece"});
    EXPECT_EQ(processor.GetUndoMenuLabel(), "&Undo Move Piece\tCtrl+Z");

    // Without this the sound of the first run would still be in the list when the sound of Undo is
    // checked.
    game.host.ClearRecords();
    ASSERT_TRUE(processor.Undo());
    EXPECT_TRUE(GameState(game) == before);
    EXPECT_EQ(game.host.sounds, std::vector<wxString>{"Disconnect Piece"});
    EXPECT_EQ(processor.GetRedoMenuLabel(), "&Redo Move Piece\tCtrl+Y");

    ASSERT_TRUE(processor.Redo());
    EXPECT_TRUE(GameState(game) == after);
}

TEST(PuzzleCommand, MovedPiecesAreRedrawnOverTheirOldAndNewPlaces)
{
    SmallGame game;
    wxCommandProcessor processor;
    ASSERT_TRUE(processor.Submit(ConnectingDrop(game)));

    // Piece 0 only changes a flag: the area is piece 1's old rectangle and its new one.
    const klRect expected = klTray::BoundingRect({game.Piece(1)}).Union(
        klRect(160 - kCell / 2, 100 - kCell / 2, 2 * kCell, 2 * kCell));
    // A list with one rectangle is expected: the old and new places are joined into a single
    // redraw. The bounding rectangle is taken after Submit, so it gives the new place, while the
    // old one is written out from the starting position (160, 100).
    EXPECT_EQ(game.host.trays[0].redraws, std::vector<klRect>{expected});
    EXPECT_TRUE(game.host.trays[1].redraws.empty());
}

TEST(PuzzleCommand, ChangesWithoutMovementRedrawNothing)
{
    SmallGame game;
    klPieceCopies copies;
    // The lock is recorded in the copies, which the command then applies. Since no piece changes
    // place, neither tray is asked to redraw.
    game.Piece(2)->SetLockedRecorded(game.puzzle, true, copies);
    wxCommandProcessor processor;
    auto* command = new klPuzzleCommand("Lock to Window", &game.host);
    command->AddCopies(copies, klCHANGE_LOCK);
    ASSERT_TRUE(processor.Submit(command));
    EXPECT_TRUE(game.Piece(2)->IsLocked());
    EXPECT_TRUE(game.host.trays[0].redraws.empty());
    ASSERT_TRUE(processor.Undo());
    EXPECT_FALSE(game.Piece(2)->IsLocked());
}

TEST(PuzzleCommand, UndoOfATransferPutsThePiecesBackOnTopOfTheirFirstTray)
{
    SmallGame game;
    klPuzzlePiece* moving = game.Piece(2);
    klPieceCopies copies;
    // Only the tray is changed in the copy. The position carries over, which is why both trays
    // later redraw the same rectangle: one to remove the piece and one to show it.
    copies.GetCopy(moving)->SetTray(game.host.Canvas(1));
    wxCommandProcessor processor;
    auto* command = new klPuzzleCommand("Transfer Piece", &game.host);
    command->AddCopies(copies, klCHANGE_TRANSFER);
    const wxPoint position = moving->GetPosition();

    ASSERT_TRUE(processor.Submit(command));
    EXPECT_EQ(moving->GetTray(), game.host.Canvas(1));
    EXPECT_EQ(moving->GetPosition(), position);
    EXPECT_EQ(game.host.trays[1].order, std::vector<klPuzzlePiece*>{moving});
    EXPECT_EQ(game.host.trays[0].order.size(), 5u);
    const klRect area = klTray::BoundingRect({moving});
    EXPECT_EQ(game.host.trays[0].redraws, std::vector<klRect>{area});
    EXPECT_EQ(game.host.trays[1].redraws, std::vector<klRect>{area});

    ASSERT_TRUE(processor.Undo());
    EXPECT_EQ(moving->GetTray(), game.host.Canvas(0));
    // The end of the list is the top of the stack. Undo adds the piece there and does not look for
    // the place it had before the transfer.
    EXPECT_EQ(game.host.trays[0].order.back(), moving);
    EXPECT_EQ(game.host.trays[0].order.size(), 6u);
    EXPECT_TRUE(game.host.trays[1].order.empty());
}

TEST(PuzzleCommand, AMovedPieceKeepsItsSelectionAcrossUndoAndRedo)
{
    SmallGame game;
    klPuzzlePiece* piece = game.Piece(4);
    klPieceCopies copies;
    copies.GetCopy(piece)->SetPosition(wxPoint(5, 5));
    wxCommandProcessor processor;
    auto* command = new klPuzzleCommand("Move Piece", &game.host);
    command->AddCopies(copies, klCHANGE_PIECE);
    ASSERT_TRUE(processor.Submit(command));
    game.host.Select(piece); // selected after the copies were made

    // The copies were made while the piece was not selected, so restoring them whole would clear
    // the selection. It has to be left out of what Undo and Redo put back.
    ASSERT_TRUE(processor.Undo());
    EXPECT_TRUE(piece->IsSelected());
    ASSERT_TRUE(processor.Redo());
    EXPECT_TRUE(piece->IsSelected());
    EXPECT_EQ(piece->GetPosition(), wxPoint(5, 5));
}

TEST(PuzzleCommand, UnlockDisconnectsAndUndoMendsEveryGroup)
{
    SmallGame game;
    // Piece 1 is joined to three others, on its left, right and bottom sides, so unlocking it has
    // to change four pieces.
    game.Connect(0, 1);
    game.Connect(1, 2);
    game.Connect(1, 4);
    game.puzzle.SetCompleted(true);
    const GameState before(game);

    klPieceCopies copies;
    // Called on the copy, this also records the neighbours in the same set, as each of them holds
    // its own side of the connection. It must come before AddCopies, so that the command receives
    // all four pieces.
    copies.GetCopy(game.Piece(1))->DisconnectAllRecorded(game.puzzle, copies);
    auto* command = new klPuzzleCommand("Unlock Piece", &game.host);
    command->AddCopies(copies, klCHANGE_DISCONNECT);
    command->Add(klPieceChange::Sounds("Disconnect Piece", "Connect Piece"));
    command->Add(klPieceChange::Completed(false));
    wxCommandProcessor processor;
    ASSERT_TRUE(processor.Submit(command));
    for (int id : {0, 1, 2, 4})
        EXPECT_FALSE(game.Piece(id)->IsConnected()) << id;
    EXPECT_FALSE(game.puzzle.IsCompleted());
    EXPECT_EQ(game.host.sounds, std::vector<wxString>{"Disconnect Piece"});

    ASSERT_TRUE(processor.Undo());
    EXPECT_TRUE(GameState(game) == before);
    EXPECT_EQ(game.host.sounds.back(), "Connect Piece");
}

TEST(PuzzleCommand, SoundsRecordPlaysItsTextForEachDirection)
{
    struct Case {
        wxString doText, undoText;
    } cases[] = {{"Drop Piece", "Drop Piece"}, {"Connect Piece", "Disconnect Piece"},
                 {"Finish Puzzle", "Disconnect Piece"}, {"", "Connect Piece"}};
    for (const Case& c : cases) {
        // A new game for each case starts with an empty sound list. An empty text is silent: the
        // last case plays nothing on Submit and one sound on Undo.
        SmallGame game;
        wxCommandProcessor processor;
        ASSERT_TRUE(processor.Submit(new klPuzzleCommand("Move Piece", &game.host,
                                                         klPieceChange::Sounds(c.doText, c.undoText))));
        ASSERT_TRUE(processor.Undo());
        std::vector<wxString> expected;
        for (const wxString& text : {c.doText, c.undoText})
            if (!text.empty())
                expected.push_back(text);
        EXPECT_EQ(game.host.sounds, expected) << c.doText;
    }
}

TEST(PuzzleCommand, AlreadyDoneCommandIsOnlyStoredAndUndoRestoresTheEarlierState)
{
    SmallGame game;
    game.puzzle.SetTimerMode(0);
    game.puzzle.SetInitialTimerMode(2);
    game.puzzle.SetTimeUp(true);
    game.puzzle.SetCompleted(true);
    klPuzzlePiece* piece = game.Piece(3);
    // The restart has already moved the piece; the record holds where it was.
    klPieceCopies copies;
    copies.GetCopy(piece);
    piece->SetPosition(wxPoint(1, 2));
    // The last argument marks the command as already carried out, so Submit must not apply its
    // records. They therefore hold the earlier state, here the old position and Completed(true),
    // whereas an ordinary command is given the new state.
    auto* command = new klPuzzleCommand("Restart", &game.host, nullptr, true);
    command->AddCopies(copies, klCHANGE_PIECE);
    command->Add(klPieceChange::Completed(true));
    command->Add(klPieceChange::RestartTimer());
    game.puzzle.SetCompleted(false);

    wxCommandProcessor processor;
    ASSERT_TRUE(processor.Submit(command));
    EXPECT_EQ(piece->GetPosition(), wxPoint(1, 2));
    EXPECT_EQ(game.host.restarts, 0);

    ASSERT_TRUE(processor.Undo());
    EXPECT_EQ(piece->GetPosition(), wxPoint(100, 160));
    EXPECT_TRUE(game.puzzle.IsCompleted());
    EXPECT_EQ(game.host.restarts, 0) << "Undo never turns the clock back";

    // Redo is the first time the command really runs. It restarts the clock, takes the timer mode
    // from the initial one (0 becomes 2) and clears the time-up flag.
    ASSERT_TRUE(processor.Redo());
    EXPECT_EQ(piece->GetPosition(), wxPoint(1, 2));
    EXPECT_FALSE(game.puzzle.IsCompleted());
    EXPECT_EQ(game.host.restarts, 1);
    EXPECT_EQ(game.puzzle.GetTimerMode(), 2);
    EXPECT_FALSE(game.puzzle.IsTimeUp());
}

TEST(PuzzleCommand, ZOrderCommandSwapsTheStackingBackAndForth)
{
    SmallGame game;
    const std::vector<klPuzzlePiece*> original = game.host.trays[0].order;
    std::vector<klPuzzlePiece*> front = original;
    std::rotate(front.begin(), front.begin() + 1, front.end()); // piece 0 to the top
    auto* command = new klPuzzleCommand(klPuzzleCommand::kZOrderType, "Bring to front", &game.host);
    command->SetStoredOrder(front);
    // The affected pieces decide the redraw area. Every piece gets another index in the list, but
    // only the rectangle of piece 0 is redrawn.
    command->SetAffectedPieces({game.Piece(0)});
    wxCommandProcessor processor;

    ASSERT_TRUE(processor.Submit(command));
    EXPECT_EQ(game.host.trays[0].order, front);
    EXPECT_EQ(game.host.trays[0].redraws, std::vector<klRect>{klTray::BoundingRect({game.Piece(0)})});
    ASSERT_TRUE(processor.Undo());
    EXPECT_EQ(game.host.trays[0].order, original);
    ASSERT_TRUE(processor.Redo());
    EXPECT_EQ(game.host.trays[0].order, front);
}

TEST(PuzzleCommand, ZOrderCommandWithoutOrderFailsAndIsNotStored)
{
    SmallGame game;
    wxCommandProcessor processor;
    // When Do fails, the processor deletes the command and stores nothing, so the test keeps no
    // pointer to it.
    EXPECT_FALSE(processor.Submit(new klPuzzleCommand(klPuzzleCommand::kZOrderType, "Send to back", &game.host)));
    EXPECT_FALSE(processor.CanUndo());
}

TEST(PuzzleCommand, TheHundredAndFirstCommandPushesTheOldestOut)
{
    SmallGame game;
    wxCommandProcessor processor(klPuzzleCommand::kHistoryLimit);
    klPuzzlePiece* piece = game.Piece(5);
    const wxPoint start = piece->GetPosition();
    // Each round copies the piece afresh and gives it a position counted from the start, so the
    // place reached tells which command ran last.
    for (int n = 1; n <= 101; ++n) {
        klPieceCopies copies;
        copies.GetCopy(piece)->SetPosition(start + wxPoint(n, 0));
        auto* command = new klPuzzleCommand("Move Piece", &game.host);
        command->AddCopies(copies, klCHANGE_PIECE);
        ASSERT_TRUE(processor.Submit(command));
    }
    int undone = 0;
    while (processor.CanUndo() && processor.Undo())
        ++undone;
    // Commands 2 to 101 can be undone. The first has left the history, so its move by one pixel
    // stays.
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(piece->GetPosition(), start + wxPoint(1, 0));
}
