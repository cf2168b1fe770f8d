/*
 * Tests what a drop does to pieces: snapping, connecting, locking, completing and undoing. A test
 * arranges a SmallGame, computes a drag delta and passes it to Drop, which lets klDropRules build
 * a command and a wxCommandProcessor run it; the results are then read from the pieces, the puzzle
 * and the sounds the host recorded. The pieces form a grid of three columns and two rows, numbered
 * 0 to 5 row by row, and sides count 0 top, 1 right, 2 bottom, 3 left. The last test asks only
 * which pieces a drag takes along.
 */
#include <gtest/gtest.h>

#include "CommandHostFixture.h"
#include "play/DropRules.h"
#include "play/PuzzleCommand.h"

using fixture::GameState;
using fixture::kCell;
using fixture::SmallGame;

namespace {

// Drops the pieces as the tray does after a drag by delta and returns whether it completed.
bool Drop(SmallGame& game, wxCommandProcessor& processor, const klPieceList& dragList, wxPoint delta,
          bool wholeTray = false)
{
    // BuildDrop sets this through its last argument while it builds the command. Submit then runs
    // the command and keeps it, which is what lets a test call Undo and Redo on the same
    // processor.
    bool completing = false;
    klDropRules rules(game.puzzle);
    EXPECT_TRUE(processor.Submit(rules.BuildDrop(&game.host, dragList, delta, wholeTray, completing)));
    return completing;
}

// Moves the piece so that it lies off its place right of (or below) `anchor` by offset.
wxPoint DeltaToNear(klPuzzlePiece* piece, klPuzzlePiece* anchor, wxPoint offset)
{
    // The difference of the home positions is how far apart the two lie when joined; added to the
    // anchor's position it gives the exact place. Taking off the piece's present position turns
    // the target into a drag distance.
    const wxPoint exact = anchor->GetPosition() + piece->GetHomePosition() - anchor->GetHomePosition();
    return exact + offset - piece->GetPosition();
}

} // namespace

TEST(DropRules, LessThanTenPixelsOffSnapsExactlyAndTenDoesNot)
{
    // The limit holds for each axis on its own, not for the distance: (9, 9) is about 12.7 pixels
    // off and snaps, while (-10, 3) is about 10.4 off and does not.
    struct Case {
        wxPoint offset;
        bool snaps;
    } cases[] = {{{9, 0}, true},   {{0, 9}, true},    {{9, 9}, true},   {{-9, -9}, true}, {{0, 0}, true},
                 {{10, 0}, false}, {{0, 10}, false},  {{-10, 3}, false}, {{9, -10}, false}};
    for (const Case& c : cases) {
        SmallGame game;
        wxCommandProcessor processor;
        klPuzzlePiece* piece = game.Piece(1);
        klPuzzlePiece* anchor = game.Piece(0);
        const wxPoint exact = anchor->GetPosition() + wxPoint(kCell, 0);
        Drop(game, processor, {piece}, DeltaToNear(piece, anchor, c.offset));

        EXPECT_EQ(piece->GetPosition(), c.snaps ? exact : exact + c.offset) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(piece->IsConnected(3), c.snaps);
        EXPECT_EQ(anchor->IsConnected(1), c.snaps);
        EXPECT_EQ(game.host.sounds.back(), c.snaps ? "Connect Piece" : "Drop Piece");
    }
}

TEST(DropRules, UndoSeparatesAndRedoConnectsAgain)
{
    SmallGame game;
    wxCommandProcessor processor;
    const GameState before(game);
    Drop(game, processor, {game.Piece(1)}, DeltaToNear(game.Piece(1), game.Piece(0), {4, -3}));
    const GameState after(game);

    ASSERT_TRUE(processor.Undo());
    EXPECT_TRUE(GameState(game) == before);
    EXPECT_EQ(game.host.sounds.back(), "Disconnect Piece");
    ASSERT_TRUE(processor.Redo());
    EXPECT_TRUE(GameState(game) == after);
    EXPECT_EQ(game.host.sounds.back(), "Connect Piece");
}

TEST(DropRules, WhenTwoNeighboursQualifyTheFirstDraggedPieceWins)
{
    // Pieces 1 and 4 are dragged together: 1 lands 3 pixels off piece 0, 4 lands 3 pixels off
    // piece 5. Only the winner moves onto its exact place.
    for (bool oneFirst : {true, false}) {
        SmallGame game;
        klPuzzlePiece* p1 = game.Piece(1);
        klPuzzlePiece* p4 = game.Piece(4);
        game.Piece(5)->SetPosition(wxPoint(400, 100));
        // The delta must be known before piece 4 is placed, because piece 4 starts that much short
        // of its target. After the drag it lies at x = 400 - kCell + 3, three pixels right of its
        // place beside piece 5.
        const wxPoint delta = DeltaToNear(p1, game.Piece(0), {3, 0});
        p4->SetPosition(game.Piece(5)->GetPosition() - wxPoint(kCell - 3, 0) - delta);
        wxCommandProcessor processor;
        Drop(game, processor, oneFirst ? klPieceList{p1, p4} : klPieceList{p4, p1}, delta);

        EXPECT_EQ(p1->IsConnected(3), oneFirst);
        EXPECT_EQ(p4->IsConnected(1), !oneFirst);
        EXPECT_EQ(p1->GetPosition(), game.Piece(0)->GetPosition() + wxPoint(kCell + (oneFirst ? 0 : 3), 0));
    }
}

TEST(DropRules, APieceDroppedIntoACornerConnectsToBothSides)
{
    SmallGame game;
    game.Piece(1)->SetPosition(game.Piece(0)->GetPosition() + wxPoint(kCell, 0));
    game.Piece(3)->SetPosition(game.Piece(0)->GetPosition() + wxPoint(0, kCell));
    game.Connect(0, 1);
    game.Connect(0, 3);
    klPuzzlePiece* corner = game.Piece(4);
    wxCommandProcessor processor;
    Drop(game, processor, {corner}, DeltaToNear(corner, game.Piece(1), {-5, 6}));

    EXPECT_EQ(corner->GetPosition(), game.Piece(0)->GetPosition() + wxPoint(kCell, kCell));
    EXPECT_TRUE(corner->IsConnected(0));
    EXPECT_TRUE(corner->IsConnected(3));
    EXPECT_TRUE(game.Piece(1)->IsConnected(2));
    EXPECT_TRUE(game.Piece(3)->IsConnected(1));
}

TEST(DropRules, AnUnlockedGroupDroppedOnALockedOneIsLockedWithIt)
{
    for (bool dragLocked : {false, true}) {
        SmallGame game;
        game.Piece(1)->SetPosition(game.Piece(0)->GetPosition() + wxPoint(kCell, 0));
        game.Connect(0, 1);
        // In both rounds the joined pair 0 and 1 is locked and piece 2 is free; only which of them
        // is dragged changes.
        klPuzzlePiece* still = dragLocked ? game.Piece(2) : game.Piece(0);
        klPuzzlePiece* dragged = dragLocked ? game.Piece(0) : game.Piece(2);
        klPieceList stillGroup, dragGroup;
        game.puzzle.CollectGroup(still, stillGroup);
        game.puzzle.CollectGroup(dragged, dragGroup);
        for (klPuzzlePiece* piece : dragLocked ? dragGroup : stillGroup)
            piece->SetLocked(true);
        wxCommandProcessor processor;
        const wxPoint delta = dragLocked ? DeltaToNear(game.Piece(1), game.Piece(2), {2, 0})
                                         : DeltaToNear(game.Piece(2), game.Piece(1), {2, 2});
        Drop(game, processor, dragGroup, delta);

        for (int id : {0, 1, 2})
            EXPECT_TRUE(game.Piece(id)->IsLocked()) << id << (dragLocked ? " locked dragged" : " locked still");
        EXPECT_TRUE(game.Piece(1)->IsConnected(1));
        ASSERT_TRUE(processor.Undo());
        // Piece 2 is the front of the free group either way, so this checks that Undo takes back
        // the lock it gained.
        EXPECT_FALSE((dragLocked ? stillGroup : dragGroup).front()->IsLocked());
    }
}

TEST(DropRules, DraggingTheWholeTrayNeverSnaps)
{
    SmallGame game;
    klPieceList all = game.host.trays[0].order;
    // Piece 1 lies 2 pixels off its place beside piece 0; moving everything keeps that.
    game.Piece(1)->SetPosition(game.Piece(0)->GetPosition() + wxPoint(kCell + 2, 0));
    wxCommandProcessor processor;
    EXPECT_FALSE(Drop(game, processor, all, {5, 5}, true));
    EXPECT_FALSE(game.Piece(1)->IsConnected());
    EXPECT_EQ(game.host.sounds.back(), "Drop Piece");
}

TEST(DropRules, TheLastConnectionCompletesThePuzzleAndUndoClearsIt)
{
    SmallGame game;
    // Everything but piece 5 assembled at (100, 100).
    for (int id = 0; id < 5; ++id)
        game.Piece(id)->SetPosition(wxPoint(100, 100) + game.Piece(id)->GetHomePosition());
    // A 3 x 2 grid has seven joints. These five leave 2-5 and 4-5, both on piece 5, so a single
    // drop can close the puzzle.
    for (auto [a, b] : std::initializer_list<std::pair<int, int>>{{0, 1}, {1, 2}, {0, 3}, {3, 4}, {1, 4}})
        game.Connect(a, b);
    klPuzzlePiece* last = game.Piece(5);
    wxCommandProcessor processor;
    EXPECT_TRUE(Drop(game, processor, {last}, DeltaToNear(last, game.Piece(4), {1, 1})));
    EXPECT_TRUE(game.puzzle.IsCompleted());
    EXPECT_TRUE(last->IsConnected(0));
    EXPECT_TRUE(last->IsConnected(3));
    EXPECT_EQ(game.host.sounds.back(), "Finish Puzzle");

    ASSERT_TRUE(processor.Undo());
    EXPECT_FALSE(game.puzzle.IsCompleted());
    EXPECT_EQ(game.host.sounds.back(), "Disconnect Piece");
}

TEST(DropRules, DragGroupFollowsTheSelectionOnlyFromASelectedPiece)
{
    SmallGame game;
    game.Connect(0, 1);
    game.Connect(4, 5);
    for (int id : {4, 2, 5})
        game.host.Select(game.Piece(id));
    klDropRules rules(game.puzzle);
    // An unselected piece brings its connected group, itself first: pressing 1 gives 1, 0. A
    // selected piece comes first, followed by the rest of the selection in its own order: pressing
    // 5 gives 5, 4, 2. With no piece pressed the selection is taken as it stands.
    struct Case {
        int pressed; // -1: no piece
        std::vector<int> expected;
    } cases[] = {{0, {0, 1}}, {1, {1, 0}}, {3, {3}}, {2, {2, 4, 5}}, {5, {5, 4, 2}}, {-1, {4, 2, 5}}};
    for (const Case& c : cases) {
        klPieceList out;
        rules.CollectDragGroup(c.pressed < 0 ? nullptr : game.Piece(c.pressed), game.host.trays[0].selection, out);
        std::vector<int> ids;
        for (klPuzzlePiece* piece : out)
            ids.push_back(piece->GetId());
        EXPECT_EQ(ids, c.expected) << c.pressed;
    }
}
