/*
 * Checks how the arranging rules turn a tray's state into undoable commands: stacking order, lost
 * pieces, automatic layout, edge and neighbour lists, and restart. A test sets up a small game,
 * lets the rules build a command, submits it to the game's command processor and compares
 * positions, order and history, often undoing it to compare with a snapshot. Layouts that draw
 * pieces at random are predicted from a copy of the random source, so the copy must be taken
 * before the rules draw from the original. Most expected coordinates follow from 16-pixel cells
 * with a gap of 5, a pitch of 21.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CommandHostFixture.h"
#include "TrayHostFixture.h"
#include "model/RandomInsertion.h"
#include "play/ArrangeRules.h"
#include "play/PuzzleCommand.h"

using fixture::kTrayCell;
using fixture::PieceState;
using fixture::States;
using fixture::TrayGame;

namespace {

// Keeps the order of the list, so for a tray's pieces the ids read from the bottom of the stack to
// the top.
std::vector<int> Ids(const klPieceList& pieces)
{
    std::vector<int> ids;
    for (const klPuzzlePiece* piece : pieces)
        ids.push_back(piece->GetId());
    return ids;
}

/// The singles in the order the rules will draw them, from a copy of the game's random source.
klPieceList ExpectedSingles(TrayGame& game)
{
    // A copy, so drawing here leaves the game's own source where it was and the rules then draw
    // the same numbers. The prediction also depends on the tray's present stacking order, so call
    // this after the setup and before the command runs.
    klRandom same = game.random;
    klPieceList singles;
    for (klPuzzlePiece* piece : game.Tray(0).GetPieces())
        if (!piece->IsConnected() && !piece->IsLocked())
            singles.push_back(piece);
    return klShuffleByInsertion(singles, same);
}

// Cells that merely touch must not count, since joined pieces lie edge to edge: in the centred
// group below, one cell starts at x = 84 and its neighbour at 100.
bool Overlaps(const klPieceList& pieces)
{
    for (const klPuzzlePiece* a : pieces)
        for (const klPuzzlePiece* b : pieces)
            if (a != b && a->Intersects(b->GetRect(true), true))
                return true;
    return false;
}

} // namespace

TEST(ArrangeRules, ChangeZOrderPutsTheListOnTopOrBeneathAndUndoes)
{
    TrayGame game(4, 1);
    const klPieceList before = game.Tray(0).GetPieces();
    klArrangeRules rules(game.Tray(0), &game.host, {200, 100}, game.random);
    // Deliberately not in stacking order: the moved pieces keep the order of this list, with 0
    // above 2, while the untouched 1 and 3 keep their order among themselves.
    const klPieceList list = {game.Piece(2), game.Piece(0)};

    ASSERT_TRUE(game.Submit(rules.ChangeZOrder(list, true)));
    EXPECT_EQ(Ids(game.Tray(0).GetPieces()), (std::vector<int>{1, 3, 2, 0}));
    EXPECT_EQ(game.processor.GetCurrentCommand()->GetName(), "Bring to front");
    game.processor.Undo();
    EXPECT_EQ(game.Tray(0).GetPieces(), before);

    ASSERT_TRUE(game.Submit(rules.ChangeZOrder(list, false)));
    EXPECT_EQ(Ids(game.Tray(0).GetPieces()), (std::vector<int>{2, 0, 1, 3}));
    EXPECT_EQ(game.processor.GetCurrentCommand()->GetName(), "Send to back");

    EXPECT_EQ(rules.ChangeZOrder({}, true), nullptr);
    EXPECT_EQ(rules.ChangeZOrder(list, false), nullptr) << "already at the back: nothing to record";
}

TEST(ArrangeRules, SingletonsComeToTheFrontInRandomInsertionOrder)
{
    TrayGame game(4, 3);
    // Joined pieces are no singles, so 5 and 6 sink to the bottom two places while the other ten
    // are stacked above them in the drawn order.
    game.Assemble({5, 6}, {0, 0});
    const klPieceList expected = ExpectedSingles(game);
    klArrangeRules rules(game.Tray(0), &game.host, {200, 100}, game.random);
    ASSERT_TRUE(game.Submit(rules.BringSingletonsToFront()));

    const klPieceList& order = game.Tray(0).GetPieces();
    EXPECT_EQ(Ids(klPieceList(order.begin(), order.begin() + 2)), (std::vector<int>{5, 6}));
    EXPECT_EQ(klPieceList(order.begin() + 2, order.end()), expected);
}

TEST(ArrangeRules, FindLostPiecesRecordsNothingWhenNothingIsOutside)
{
    TrayGame game(4, 1);
    // Pieces that still show a pixel of their cell are not lost.
    const wxPoint positions[] = {{10, 10}, {-kTrayCell + 1, 0}, {199, 99}, {50, -kTrayCell + 1}};
    // The limits are exact: a 16-pixel cell at x = -15 covers -15 to 0 and so shows one column,
    // and one at (199, 99) shows just the last pixel of the 200 x 100 area.
    for (int id = 0; id < 4; ++id)
        game.Piece(id)->SetPosition(positions[id]);
    klArrangeRules rules(game.Tray(0), &game.host, {200, 100}, game.random);
    EXPECT_EQ(rules.FindLostPieces(), nullptr);
}

TEST(ArrangeRules, FindLostPiecesBringsSinglesBackInRowsButNeverGroups)
{
    TrayGame game(4, 3);
    // Starts with every piece inside the 60 x 80 area, the last at x = 43, so that only the pieces
    // moved out below can be lost.
    for (const auto& piece : game.puzzle.GetPieces())
        piece->SetPosition(wxPoint(10 + 3 * piece->GetId(), 40));
    // Lost: 2 (a locked single moves too), 5, 7, 9 and the group 10 + 11 (which stays).
    const int lost[] = {2, 5, 7, 9};
    for (int id : lost)
        game.Piece(id)->SetPosition(wxPoint(-100, 30 * id));
    game.Piece(2)->SetLocked(true);
    game.Assemble({10, 11}, {300, 300});
    game.Piece(3)->SetPosition(wxPoint(-10, 70)); // partly inside
    // Taken after the whole setup, because the undo at the end must return to exactly this state,
    // including the lock and the joined group.
    const auto before = States(game);

    // d = 16 / 3 = 5: x runs 5, 26, 47, then 68 is beyond the width and a new row starts.
    klArrangeRules rules(game.Tray(0), &game.host, {60, 80}, game.random);
    // The lost pieces are laid out in the order 2, 5, 7, 9, with no random draw. The third one
    // still starts inside the width at 47 although its cell reaches 63; the fourth opens the row
    // at y = 5 + 21 = 26.
    ASSERT_TRUE(game.Submit(rules.FindLostPieces()));
    const wxPoint expected[] = {{5, 5}, {26, 5}, {47, 5}, {5, 26}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(game.Piece(lost[i])->GetPosition(), expected[i]) << lost[i];
    EXPECT_EQ(game.Piece(10)->GetPosition(), wxPoint(300, 300) + game.Piece(10)->GetHomePosition());
    EXPECT_EQ(game.Piece(3)->GetPosition(), wxPoint(-10, 70));
    EXPECT_EQ(game.processor.GetCurrentCommand()->GetName(), "Move Piece");

    game.processor.Undo();
    EXPECT_EQ(States(game), before);
}

TEST(ArrangeRules, AutoArrangeLaysSinglesOutInRowsInRandomOrder)
{
    TrayGame game(4, 3);
    const klPieceList order = ExpectedSingles(game);
    klArrangeRules rules(game.Tray(0), &game.host, {200, 150}, game.random);
    const klArrangement arrangement = rules.AutoArrange();
    // Without a joined group there is nothing to centre, so the layout is a single command and a
    // single undo step.
    EXPECT_EQ(arrangement.sendToBack, nullptr);
    ASSERT_TRUE(game.Submit(arrangement.arrange));
    EXPECT_EQ(game.processor.GetCommands().size(), 1u);
    EXPECT_EQ(game.processor.GetCurrentCommand()->GetName(), "Auto Arrange");

    // s = 5; a row holds x = 5, 26, ..., 173; then x + w + s reaches the width.
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Nine pieces fill the first row and three go in the second: i = 11 gives column 2, row 1,
        // hence (47, 26).
        const int column = int(i % 9), row = int(i / 9);
        EXPECT_EQ(order[i]->GetPosition(), wxPoint(5 + 21 * column, 5 + 21 * row)) << i;
    }
}

TEST(ArrangeRules, AutoArrangeCentresTheLargestGroupAsItsOwnStepAndPlacesTheRestAroundIt)
{
    TrayGame game(4, 3);
    // Four pieces against two makes this the largest group; both groups start far outside the 200
    // x 150 area, so any place inside comes from the layout.
    game.Assemble({0, 1, 4, 5}, {500, 500});
    game.Assemble({2, 3}, {700, 700});
    game.Piece(11)->SetLocked(true);
    const auto before = States(game);
    const klPieceList orderBefore = game.Tray(0).GetPieces();

    klArrangeRules rules(game.Tray(0), &game.host, {200, 150}, game.random);
    const klArrangement arrangement = rules.AutoArrange();
    ASSERT_NE(arrangement.sendToBack, nullptr);
    // The two commands are submitted in this order, stacking first and positions second, and each
    // becomes its own history entry. That is why two undos are needed at the end.
    ASSERT_TRUE(game.Submit(arrangement.sendToBack));
    ASSERT_TRUE(game.Submit(arrangement.arrange));

    // The 32 x 32 group is centred: ((200 - 32) / 2, (150 - 32) / 2), and lies at the bottom.
    EXPECT_EQ(game.Piece(0)->GetPosition(), wxPoint(84, 59));
    EXPECT_EQ(game.Piece(5)->GetPosition(), wxPoint(100, 75));
    std::vector<int> bottom = Ids(klPieceList(game.Tray(0).GetPieces().begin(), game.Tray(0).GetPieces().begin() + 4));
    // Sorted because only membership of the bottom four matters here, not the order within the
    // group.
    std::sort(bottom.begin(), bottom.end());
    EXPECT_EQ(bottom, (std::vector<int>{0, 1, 4, 5}));
    // The other group is tried first, at the first cursor place.
    EXPECT_EQ(game.Piece(2)->GetPosition(), wxPoint(5, 5));
    EXPECT_EQ(game.Piece(3)->GetPosition(), wxPoint(21, 5));
    EXPECT_EQ(game.Piece(11)->GetPosition(), wxPoint(1000, 1000)) << "locked pieces stay";
    klPieceList arranged = game.Tray(0).GetPieces();
    // The locked piece is left out, as the layout neither moves it nor is judged by it.
    arranged.erase(std::remove(arranged.begin(), arranged.end(), game.Piece(11)), arranged.end());
    EXPECT_FALSE(Overlaps(arranged));

    game.processor.Undo();
    game.processor.Undo();
    EXPECT_EQ(States(game), before);
    EXPECT_EQ(game.Tray(0).GetPieces(), orderBefore);
}

TEST(ArrangeRules, AutoArrangeRestartsFiveRightAndDownAndOverlapsWhenTheTrayIsFull)
{
    TrayGame game(4, 3);
    const klPieceList order = ExpectedSingles(game);
    klArrangeRules rules(game.Tray(0), &game.host, {50, 40}, game.random);
    ASSERT_TRUE(game.Submit(rules.AutoArrange().arrange));

    // A round holds four places, two across and two down. Each further round repeats them shifted
    // by (5, 5), so the fifth piece lies at (10, 10), over the first one at (5, 5), and twelve
    // pieces take three rounds.
    const wxPoint expected[] = {{5, 5},   {26, 5},  {5, 26},  {26, 26}, {10, 10}, {31, 10},
                                {10, 31}, {31, 31}, {15, 15}, {36, 15}, {15, 36}, {36, 36}};
    ASSERT_EQ(order.size(), 12u);
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i]->GetPosition(), expected[i]) << i;
}

TEST(ArrangeRules, AGroupThatNeverFitsStaysWhereItIs)
{
    TrayGame game(4, 3);
    game.Assemble({0, 1, 4, 5, 8, 9}, {500, 500});
    game.Assemble({2, 3}, {700, 700});
    // Locks every piece outside the two groups, which leaves no single to place.
    for (int id : {6, 7, 10, 11})
        game.Piece(id)->SetLocked(true);
    // The centred group covers the first cursor place, and with no single left the cursor never
    // moves on, so the layout gives up.
    klArrangeRules rules(game.Tray(0), &game.host, {40, 60}, game.random);
    const klArrangement arrangement = rules.AutoArrange();
    ASSERT_TRUE(game.Submit(arrangement.sendToBack));
    ASSERT_TRUE(game.Submit(arrangement.arrange));
    // Six records are the six pieces of the centred group; the group that stayed adds none. The
    // centred group is 32 x 48, so its corner is ((40 - 32) / 2, (60 - 48) / 2) = (4, 6).
    EXPECT_EQ(static_cast<klPuzzleCommand*>(game.processor.GetCurrentCommand())->GetRecordCount(), 6u);
    EXPECT_EQ(game.Piece(0)->GetPosition(), wxPoint(4, 6));
    EXPECT_EQ(game.Piece(2)->GetPosition(), wxPoint(700, 700) + game.Piece(2)->GetHomePosition());
}

TEST(ArrangeRules, EdgeListsFollowTheBorderInFlashOrder)
{
    TrayGame game(4, 3);
    klArrangeRules rules(game.Tray(0), &game.host, {200, 150}, game.random);
    const struct {
        int kind;
        std::vector<int> ids;
    } cases[] = {{klArrangeRules::kEdgeTop, {0, 1, 2, 3}},    {klArrangeRules::kEdgeRight, {3, 7, 11}},
                 {klArrangeRules::kEdgeBottom, {8, 9, 10, 11}}, {klArrangeRules::kEdgeLeft, {0, 4, 8}},
                 {klArrangeRules::kCorners, {0, 3, 11, 8}},    {4, {}}};
    // Top and bottom run left to right, the sides run downwards and the corners go clockwise from
    // the top left. A corner piece is in both of its edges, such as 3 in top and right; a kind
    // outside the known ones gives an empty list.
    for (const auto& c : cases)
        EXPECT_EQ(Ids(rules.EdgePieces(c.kind)), c.ids) << c.kind;
}

TEST(ArrangeRules, AdjacentPiecesAreTheNeighboursOnThisTray)
{
    TrayGame game(4, 3);
    // Piece 6 is the right neighbour of 5, so it drops out of the first list. The rest come
    // clockwise from above: 1 above, 9 below, 4 to the left. Piece 0 has only a right and a lower
    // neighbour.
    game.MoveToTray1(6);
    klArrangeRules rules(game.Tray(0), &game.host, {200, 150}, game.random);
    EXPECT_EQ(Ids(rules.AdjacentPieces(*game.Piece(5))), (std::vector<int>{1, 9, 4}));
    EXPECT_EQ(Ids(rules.AdjacentPieces(*game.Piece(0))), (std::vector<int>{1, 4}));
}

TEST(ArrangeRules, RestartBringsPiecesBackDisconnectedButLockedOnesStayOnTheOtherTray)
{
    TrayGame game(4, 3);
    // The timer starts in a state that differs from the expected one, mode 0 with time up, so the
    // checks below show that restart returns to the initial mode 2 and clears the flag.
    game.puzzle.SetInitialTimerMode(2);
    game.puzzle.SetTimerMode(0);
    game.puzzle.SetTimeUp(true);
    game.Assemble({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {10, 10});
    game.puzzle.SetCompleted(true);
    // Of these four, 2 and 9 are unlocked and must come back, while 3 and 7 are locked next and
    // must stay.
    for (int id : {2, 3, 7, 9})
        game.MoveToTray1(id);
    game.Piece(3)->SetLocked(true);
    game.Piece(7)->SetLocked(true);
    const auto before = States(game);

    klArrangeRules rules(game.Tray(0), &game.host, {400, 300}, game.random);
    ASSERT_TRUE(game.Submit(rules.Restart(klEDGE_OUTLINE, true)));
    EXPECT_EQ(game.host.restarts, 0) << "the caller restarts the clock itself";
    for (const auto& piece : game.puzzle.GetPieces()) {
        EXPECT_FALSE(piece->IsConnected()) << piece->GetId();
        const bool stays = piece->GetId() == 3 || piece->GetId() == 7;
        EXPECT_EQ(piece->GetTray(), game.host.Canvas(stays ? 1 : 0)) << piece->GetId();
        // Holds for the locked pieces too: staying on the other tray does not spare them from
        // being separated and given a place within 400 x 300.
        const wxRect cell = piece->GetRect(true);
        EXPECT_TRUE(wxRect(0, 0, 400, 300).Contains(cell)) << piece->GetId();
    }
    EXPECT_EQ(game.Tray(0).GetPieces().size(), 10u);
    EXPECT_EQ(Ids(game.Tray(1).GetPieces()), (std::vector<int>{3, 7}));
    EXPECT_FALSE(game.puzzle.IsCompleted());
    EXPECT_FALSE(game.puzzle.IsTimeUp());
    EXPECT_EQ(game.puzzle.GetTimerMode(), 2);
    EXPECT_EQ(game.puzzle.GetEdgeEffect(), klEDGE_OUTLINE);

    game.processor.Undo();
    EXPECT_EQ(States(game), before);
    EXPECT_TRUE(game.puzzle.IsCompleted());
    EXPECT_EQ(game.host.restarts, 0) << "Undo never turns the clock back";
    game.processor.Redo();
    EXPECT_FALSE(game.Piece(0)->IsConnected());
    // The first run left the clock to the caller, but a redo has no such caller, so the command
    // itself asks the host to restart it.
    EXPECT_EQ(game.host.restarts, 1);
}
