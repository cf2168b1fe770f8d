/*
 * Runs the transfer, unlock and lock commands on a small game and checks tray order, connections,
 * locks, sounds and menu labels. Each test arranges the pieces first, lets klPieceCommands build a
 * command for them, and submits it to a wxCommandProcessor, which performs it and keeps it for
 * Undo. Where a selection matters, klDropRules first widens it to the full drag group, and that
 * list is what the command receives.
 */
#include <gtest/gtest.h>

#include "CommandHostFixture.h"
#include "play/DropRules.h"
#include "play/PieceCommands.h"
#include "play/PuzzleCommand.h"

using fixture::GameState;
using fixture::SmallGame;

namespace {

// A 2 x 2 block 0 1 / 3 4, fully connected.
void ConnectBlock(SmallGame& game)
{
    // The grid is three pieces wide, so the right neighbour is id + 1 and the lower one id + 3.
    // These four pairs are all the sides inside the block.
    for (auto [a, b] : std::initializer_list<std::pair<int, int>>{{0, 1}, {0, 3}, {1, 4}, {3, 4}})
        game.Connect(a, b);
}

} // namespace

TEST(PieceCommands, TransferIsRefusedWhenAnyPieceIsLocked)
{
    SmallGame game;
    klPieceCommands commands(&game.host, game.puzzle);
    game.Piece(2)->SetLocked(true);
    // One locked piece refuses the whole request, including the free piece 1. An empty list gives
    // no command either.
    EXPECT_EQ(commands.Transfer({game.Piece(1), game.Piece(2)}, game.host.Canvas(1)), nullptr);
    EXPECT_EQ(commands.Transfer({}, game.host.Canvas(1)), nullptr);
}

TEST(PieceCommands, TransferPutsTheGroupOnTopOfTheOtherTrayAtTheSameCoordinates)
{
    SmallGame game;
    game.Connect(0, 1);
    // The tray's order and the piece's own tray are set separately and have to agree.
    game.host.trays[1].order = {game.Piece(5)};
    game.Piece(5)->SetTray(game.host.Canvas(1));
    klPieceCommands commands(&game.host, game.puzzle);
    wxCommandProcessor processor;
    ASSERT_TRUE(processor.Submit(commands.Transfer({game.Piece(0), game.Piece(1)}, game.host.Canvas(1))));
    // The end of the list is the top, so piece 5 stays below the newcomers, which keep their own
    // order.
    EXPECT_EQ(game.host.trays[1].order, (klPieceList{game.Piece(5), game.Piece(0), game.Piece(1)}));
    EXPECT_EQ(game.Piece(0)->GetPosition(), wxPoint(100, 100));
    EXPECT_TRUE(game.Piece(0)->IsConnected(1));
    EXPECT_EQ(processor.GetUndoMenuLabel(), "&Undo Transfer Piece\tCtrl+Z");
}

TEST(PieceCommands, UnlockOfOnePieceLeavesItsNeighboursConnectedToEachOther)
{
    SmallGame game;
    ConnectBlock(game);
    klPieceCommands commands(&game.host, game.puzzle);
    wxCommandProcessor processor;
    ASSERT_TRUE(processor.Submit(commands.Unlock({game.Piece(0)})));
    EXPECT_FALSE(game.Piece(0)->IsConnected());
    // Sides count 0 top, 1 right, 2 bottom, 3 left. Pieces 1 and 3 keep their sides toward piece 4
    // and lose those toward piece 0.
    EXPECT_TRUE(game.Piece(1)->IsConnected(2));
    EXPECT_TRUE(game.Piece(3)->IsConnected(1));
    EXPECT_FALSE(game.Piece(1)->IsConnected(3));
    EXPECT_FALSE(game.Piece(3)->IsConnected(0));
}

TEST(PieceCommands, UnlockOfASelectionBreaksEveryTouchedGroupAndUndoMendsThem)
{
    SmallGame game;
    ConnectBlock(game);
    game.Connect(1, 2);
    game.puzzle.SetCompleted(true);
    game.host.Select(game.Piece(0));
    game.host.Select(game.Piece(4));
    // Taken after the selection and the completed flag are set, so that Undo is measured against
    // the state just before the command.
    const GameState before(game);
    klPieceList targets;
    klDropRules(game.puzzle).CollectDragGroup(game.Piece(0), game.host.trays[0].selection, targets);
    klPieceCommands commands(&game.host, game.puzzle);
    wxCommandProcessor processor;
    ASSERT_TRUE(processor.Submit(commands.Unlock(targets)));
    for (const auto& piece : game.puzzle.GetPieces())
        EXPECT_FALSE(piece->IsConnected()) << piece->GetId();
    EXPECT_FALSE(game.puzzle.IsCompleted());
    // Five joins break, yet the sound plays once.
    EXPECT_EQ(game.host.sounds, std::vector<wxString>{"Disconnect Piece"});

    ASSERT_TRUE(processor.Undo());
    EXPECT_TRUE(GameState(game) == before);
    EXPECT_EQ(game.host.sounds.back(), "Connect Piece");
}

TEST(PieceCommands, LockingAPieceLocksItsGroupAndTheNextUseUnlocks)
{
    SmallGame game;
    ConnectBlock(game);
    klPieceCommands commands(&game.host, game.puzzle);
    wxCommandProcessor processor;
    // With an empty group the command works out the connected pieces itself, here from piece 4.
    // The second toggle starts from piece 0 to show that any member will do.
    ASSERT_TRUE(processor.Submit(commands.ToggleLock(game.Piece(4), {})));
    EXPECT_EQ(processor.GetUndoMenuLabel(), "&Undo Lock to Window\tCtrl+Z");
    for (int id : {0, 1, 3, 4})
        EXPECT_TRUE(game.Piece(id)->IsLocked()) << id;
    EXPECT_FALSE(game.Piece(2)->IsLocked());

    ASSERT_TRUE(processor.Submit(commands.ToggleLock(game.Piece(0), {})));
    EXPECT_EQ(processor.GetUndoMenuLabel(), "&Undo Unlock from Window\tCtrl+Z");
    for (int id : {0, 1, 3, 4})
        EXPECT_FALSE(game.Piece(id)->IsLocked()) << id;
}

TEST(PieceCommands, LockingASelectedPieceLocksTheWholeDragGroup)
{
    SmallGame game;
    game.Connect(0, 1);
    game.host.Select(game.Piece(0));
    // Piece 5 is joined to nothing and gets locked only through the selection, while piece 1
    // follows through its connection to piece 0.
    game.host.Select(game.Piece(5));
    klPieceList group;
    klDropRules(game.puzzle).CollectDragGroup(game.Piece(0), game.host.trays[0].selection, group);
    klPieceCommands commands(&game.host, game.puzzle);
    wxCommandProcessor processor;
    ASSERT_TRUE(processor.Submit(commands.ToggleLock(game.Piece(0), group)));
    for (int id : {0, 1, 5})
        EXPECT_TRUE(game.Piece(id)->IsLocked()) << id;
    EXPECT_FALSE(game.Piece(4)->IsLocked());
}
