/*
 * Tests the two sorting actions of klSortRules on small simulated games: gathering the free border
 * pieces and spreading out overlapping ones. Each action returns a command, or null when there is
 * nothing to do. A test lays out the pieces directly, takes a States snapshot where it will check
 * Undo, submits the command and then examines trays and positions. The snapshot has to follow the
 * set-up, since Undo takes back just the submitted command.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "TrayHostFixture.h"
#include "play/PuzzleCommand.h"
#include "play/SortRules.h"

using fixture::States;
using fixture::TrayGame;

namespace {

bool IsBorder(TrayGame& game, const klPuzzlePiece* piece)
{
    // Ids run row by row from the top left: with 6 columns, id 11 is column 5 of row 1 and lies on
    // the border, while id 8 is column 2 of the same row and, with 4 rows, does not.
    const int column = piece->GetId() % game.puzzle.GetColumns(), row = piece->GetId() / game.puzzle.GetColumns();
    return column == 0 || row == 0 || column == game.puzzle.GetColumns() - 1 || row == game.puzzle.GetRows() - 1;
}

/// The first two pieces whose cell rectangles share a pixel, as "a / b", or empty.
std::string FirstOverlap(const klPieceList& pieces)
{
    // Starting j after i tests each pair once and never a piece against itself, so a list of one
    // piece or none gives an empty string.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t j = i + 1; j < pieces.size(); ++j)
            if (pieces[i]->Intersects(pieces[j]->GetRect(true), true))
                return std::to_string(pieces[i]->GetId()) + " / " + std::to_string(pieces[j]->GetId());
    return {};
}

/// Every piece of tray 0 piled up at point.
void Pile(TrayGame& game, const wxPoint& point)
{
    for (klPuzzlePiece* piece : game.Tray(0).GetPieces())
        piece->SetPosition(point);
}

} // namespace

// The parameter is the puzzle size in pieces, x columns by y rows.
class GatherEdgePieces : public ::testing::TestWithParam<wxSize>
{
};

TEST_P(GatherEdgePieces, MovesEveryFreeBorderPieceToTheOtherTrayInRowsCornersFirst)
{
    const int columns = GetParam().x, rows = GetParam().y;
    TrayGame game(columns, rows);
    Pile(game, {300, 300});
    game.Assemble({0, 1}, {40, 40}); // two joined border pieces stay where they are
    // The piece at column 1, row 1, such as id 7 in a 6 by 4 puzzle. Sizes 5 by 1 and 2 by 2
    // consist of border pieces alone and give -1.
    const int inner = columns > 2 && rows > 2 ? columns + 1 : -1;
    if (inner >= 0) {
        game.MoveToTray1(inner);
        game.Piece(inner)->SetPosition({10, 10}); // already lying where the first slot would be
    }
    const auto before = States(game);

    klSortRules rules(game.Tray(0), &game.host);
    ASSERT_TRUE(game.Submit(rules.GatherEdgePieces(game.Tray(1), {1400, 1000})));
    EXPECT_EQ(game.processor.GetCurrentCommand()->GetName(), "Gather Edge Pieces");

    for (const auto& piece : game.puzzle.GetPieces()) {
        // Ids 0 and 1 are joined and so not free; they stay on tray 0 although they are border
        // pieces.
        const bool gathered = IsBorder(game, piece.get()) && piece->GetId() > 1;
        EXPECT_EQ(piece->GetTray(), game.host.Canvas(gathered || piece->GetId() == inner ? 1 : 0))
            << "piece " << piece->GetId();
    }
    EXPECT_EQ(FirstOverlap(game.Tray(1).GetPieces()), "");

    // Corners come first in one row, each side then starts a row of its own below the last.
    const klSortRules::EdgeRows order = klSortRules(game.Tray(1), &game.host).FreeEdgePieces();
    ASSERT_FALSE(order.pieces.empty());
    std::vector<int> corners; // top-right, bottom-right, bottom-left: top-left is joined
    // A 6 by 4 puzzle gives 5, 23 and 18. With 5 by 1 the first two are both 4 and the third is
    // the joined piece 0, which leaves one corner; with 2 by 2 the first is the joined piece 1,
    // which leaves 3 and 2.
    for (int id : {columns - 1, rows * columns - 1, (rows - 1) * columns})
        if (id > 1 && std::find(corners.begin(), corners.end(), id) == corners.end())
            corners.push_back(id);
    for (std::size_t i = 0; i < corners.size(); ++i)
        EXPECT_EQ(order.pieces[i]->GetId(), corners[i]);
    for (std::size_t i = 1; i < order.pieces.size(); ++i) {
        const wxPoint a = order.pieces[i - 1]->GetPosition(), b = order.pieces[i]->GetPosition();
        const bool newRow = std::count(order.rowStarts.begin(), order.rowStarts.end(), i) > 0;
        // A piece that starts a row must lie lower than its predecessor. Any other lies to its
        // right at the same height, or lower where a long row wraps.
        EXPECT_TRUE(newRow ? b.y > a.y : (b.y == a.y && b.x > a.x) || b.y > a.y) << "piece " << order.pieces[i]->GetId();
    }

    game.processor.Undo();
    EXPECT_EQ(States(game), before);
    // The inner piece was put on tray 1 before the command, so Undo must leave it there.
    EXPECT_EQ(game.Tray(1).GetPieces().size(), inner >= 0 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GatherEdgePieces,
                         ::testing::Values(wxSize(6, 4), wxSize(40, 25), wxSize(5, 1), wxSize(2, 2)));

TEST(SortRules, GatheringOnTheSameTableKeepsClearOfThePiecesThatStay)
{
    TrayGame game(8, 6);
    // Lays the puzzle out as a grid with 16 pixels from piece to piece; id 13 goes to (90, 26).
    // The 24 inner pieces stay there as obstacles on the tray that also receives the 24 border
    // pieces.
    for (const auto& piece : game.puzzle.GetPieces())
        piece->SetPosition({10 + (piece->GetId() % 8) * 16, 10 + (piece->GetId() / 8) * 16});
    klSortRules rules(game.Tray(0), &game.host);
    ASSERT_TRUE(game.Submit(rules.GatherEdgePieces(game.Tray(0), {600, 400})));

    EXPECT_TRUE(game.Tray(1).GetPieces().empty());
    EXPECT_EQ(FirstOverlap(game.Tray(0).GetPieces()), "");
    for (const auto& piece : game.puzzle.GetPieces())
        EXPECT_TRUE(wxRect(0, 0, 600, 400).Contains(piece->GetRect(true))) << "piece " << piece->GetId();
}

TEST(SortRules, NothingToGatherRecordsNothing)
{
    TrayGame game(3, 3);
    // Id 4 is the centre and the one piece of a 3 by 3 puzzle that is not on the border, so tray 0
    // is left without border pieces.
    for (int id = 0; id < 9; ++id)
        if (id != 4)
            game.MoveToTray1(id);
    EXPECT_EQ(klSortRules(game.Tray(0), &game.host).GatherEdgePieces(game.Tray(1), {400, 400}), nullptr);
}

TEST(SortRules, SpreadOutLeavesNoPieceOverAnotherAndEachNearWhereItLay)
{
    TrayGame game(10, 10);
    const wxSize table(900, 700);
    Pile(game, {400, 300});
    // These four ids form a joined 2 by 2 block, which has to move as one; groupOffset below
    // detects a block torn apart.
    game.Assemble({44, 45, 54, 55}, {390, 290});
    game.Piece(90)->SetPosition({2000, 50}); // off the table
    game.Piece(0)->SetPosition({100, 100});
    game.Piece(0)->SetLocked(true); // a locked piece stays, and nothing is laid over it
    const wxPoint topmost = game.Tray(0).GetPieces().back()->GetPosition();
    const auto before = States(game);
    const wxPoint groupOffset = game.Piece(55)->GetPosition() - game.Piece(44)->GetPosition();

    // An empty selection stands for all pieces of the tray.
    ASSERT_TRUE(game.Submit(klSortRules(game.Tray(0), &game.host).SpreadOut({}, table)));
    EXPECT_EQ(game.processor.GetCurrentCommand()->GetName(), "Spread Out");

    EXPECT_EQ(FirstOverlap(game.Tray(0).GetPieces()), "");
    EXPECT_EQ(game.Tray(0).GetPieces().back()->GetPosition(), topmost) << "the piece on top of the pile stays";
    EXPECT_EQ(game.Piece(0)->GetPosition(), wxPoint(100, 100));
    EXPECT_EQ(game.Piece(55)->GetPosition() - game.Piece(44)->GetPosition(), groupOffset);
    for (const auto& piece : game.puzzle.GetPieces()) {
        const wxPoint p = piece->GetPosition();
        EXPECT_TRUE(wxRect(wxPoint(0, 0), table).Contains(piece->GetRect(true))) << "piece " << piece->GetId();
        // Piece 90 came from off the table and piece 0 is locked elsewhere, so nearness to the
        // pile does not apply to them.
        if (piece->GetId() != 90 && piece->GetId() != 0) {
            // The limit is 384 pixels, horizontal and vertical distance added: a piece at (600,
            // 480) is 380 away and passes, one at (600, 490) is 390 away and fails.
            EXPECT_LE(std::abs(p.x - 400) + std::abs(p.y - 300), 16 * 24) << "piece " << piece->GetId();
        }
    }

    game.processor.Undo();
    EXPECT_EQ(States(game), before);
    // Undo has restored the pile, so the spread has to be redone before asking for a second one.
    game.processor.Redo();
    EXPECT_EQ(klSortRules(game.Tray(0), &game.host).SpreadOut({}, table), nullptr) << "spread out, nothing overlaps";
}

TEST(SortRules, SpreadingASelectionMovesOnlyItsPiecesAndKeepsClearOfTheRest)
{
    TrayGame game(6, 6);
    Pile(game, {200, 200});
    const klPieceList chosen = {game.Piece(3), game.Piece(7), game.Piece(20)};
    ASSERT_TRUE(game.Submit(klSortRules(game.Tray(0), &game.host).SpreadOut(chosen, {500, 500})));

    int moved = 0;
    for (const auto& piece : game.puzzle.GetPieces()) {
        const bool isChosen = std::find(chosen.begin(), chosen.end(), piece.get()) != chosen.end();
        if (!isChosen)
            EXPECT_EQ(piece->GetPosition(), wxPoint(200, 200));
        else if (piece->GetPosition() != wxPoint(200, 200)) {
            ++moved;
            // This rectangle is the cell of the pieces left in the pile. A chosen piece that did
            // not move skips this check, but the count below catches it.
            EXPECT_FALSE(piece->Intersects(wxRect(200, 200, 16, 16), true)) << "piece " << piece->GetId();
        }
    }
    EXPECT_EQ(moved, 3) << "the pile's top piece is not chosen, so every chosen piece lay under it";
}

TEST(SortRules, SpreadOutUsesEverySlotOfATableThatJustHoldsThePieces)
{
    TrayGame game(6, 6);
    const wxSize table(186, 166); // six by six slots of 16-pixel cells, no more
    Pile(game, {50, 50});
    // For 36 pieces on so tight a table, a search that gives up early would leave some in the
    // pile, and FirstOverlap would name the first pair.
    ASSERT_TRUE(game.Submit(klSortRules(game.Tray(0), &game.host).SpreadOut({}, table)));
    EXPECT_EQ(FirstOverlap(game.Tray(0).GetPieces()), "");
}
