/*
 * Checks how large a table a puzzle gets and where its pieces land on it. PieceGrid builds a
 * puzzle of square cells from a few numbers; LayOut then chooses the table and places the pieces,
 * and the tests read the cells back to check margins, gaps and use of the space. Other tests ask
 * the sizing functions directly, for a fresh layout or for pieces with saved positions, or compare
 * a puzzle that fits its window with the plain arrangement.
 */
#include "model/TableSize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "PuzzleFixture.h"

namespace {

// A grid of pieces as a puzzle file brings them, with no picture: enough to lay them out.
struct PieceGrid
{
    // Members are initialised in the order they are declared, so random has to stand before
    // puzzle, whose initialiser uses it.
    fixture::TempFolder temp;
    klRandom random;
    klPuzzleGrid puzzle{random};

    PieceGrid(int columns, int rows, int t, unsigned seed = 7) : random(seed)
    {
        puzzle.AdoptEdgeSet(fixture::MakeEdgeSet(temp, t, 1));
        std::vector<std::unique_ptr<klPuzzlePiece>> pieces;
        for (int id = 0; id < columns * rows; ++id) {
            auto piece = std::make_unique<klPuzzlePiece>();
            // Ids run row by row from the top left. With 40 columns and t = 48, id 41 is column 1
            // of row 1, so its home is (48, 48).
            const wxPoint home(id % columns * t, id / columns * t);
            piece->SetId(id);
            piece->SetHomePosition(home);
            piece->SetCellSize(wxSize(t, t));
            // The bitmap is twice the cell's size and starts half a cell up and left. With t = 50
            // it reaches from 25 before the cell's origin to 75 past it, and the saved-position
            // cases count on that 75.
            piece->SetBitmapHome(home - wxPoint(t / 2, t / 2));
            piece->SetBitmapSize(wxSize(2 * t, 2 * t));
            pieces.push_back(std::move(piece));
        }
        EXPECT_TRUE(puzzle.AdoptPieces(columns, rows, std::move(pieces)));
    }

    std::vector<klPuzzlePiece*> Pieces() const
    {
        std::vector<klPuzzlePiece*> list;
        for (const auto& piece : puzzle.GetPieces())
            list.push_back(piece.get());
        return list;
    }
};

/// The first pair of pieces whose cells come closer than gap, as "a,b", or empty.
std::string FirstCrowdedPair(std::vector<klPuzzlePiece*> pieces, int gap)
{
    // With the pieces sorted by x the inner loop can stop at the first one that starts far enough
    // right. A cell at x = 100 and 40 wide has GetRight() 139, so with a gap of 10 the search ends
    // at x = 150. The list is a copy, so the caller's order stays.
    std::sort(pieces.begin(), pieces.end(),
              [](const klPuzzlePiece* a, const klPuzzlePiece* b) { return a->GetPosition().x < b->GetPosition().x; });
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const wxRect a = pieces[i]->GetRect(true);
        for (std::size_t j = i + 1; j < pieces.size() && pieces[j]->GetPosition().x < a.GetRight() + 1 + gap; ++j) {
            const wxRect b = pieces[j]->GetRect(true);
            // The sort says nothing about y, so either piece may be the upper one and both
            // directions are tested. Cells exactly gap apart are not crowded.
            if (b.y < a.GetBottom() + 1 + gap && a.y < b.GetBottom() + 1 + gap)
                return std::to_string(pieces[i]->GetId()) + "," + std::to_string(pieces[j]->GetId());
        }
    }
    return "";
}

} // namespace

TEST(TableSize, PuzzlesTooLargeForTheWindowLieOnATableWherePiecesHaveRoomsOfTheirOwn)
{
    struct Case {
        const char* name;
        int columns, rows, t;
        wxSize window;
    };
    const Case cases[] = {
        {"tiny", 2, 2, 50, wxSize(120, 100)},
        {"1,000", 40, 25, 48, wxSize(1920, 1080)},
        {"15,000", 150, 100, 40, wxSize(1920, 1080)},
        {"tall picture", 10, 60, 40, wxSize(1600, 900)},
    };
    for (const Case& c : cases) {
        for (const bool random : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (random ? " random" : " grid"));
            PieceGrid grid(c.columns, c.rows, c.t);
            const wxSize table = grid.puzzle.LayOut(c.window, random);
            ASSERT_NE(table, c.window);
            // The window's proportions, large enough for the assembled picture with margins.
            EXPECT_NEAR(double(table.x) / table.y, double(c.window.x) / c.window.y, 0.01);
            EXPECT_GE(table.x, c.columns * c.t + 40);
            EXPECT_GE(table.y, c.rows * c.t + 40);
            // Every cell inside the table, a margin in, and at least the grid's gap from every other.
            for (const klPuzzlePiece* piece : grid.Pieces()) {
                const wxRect cell = piece->GetRect(true);
                ASSERT_TRUE(cell.x >= 20 && cell.y >= 20 && cell.GetRight() < table.x - 20
                            && cell.GetBottom() < table.y - 20)
                    << "piece " << piece->GetId() << " at " << cell.x << "," << cell.y;
            }
            EXPECT_EQ(FirstCrowdedPair(grid.Pieces(), klLayoutGap(c.t)), "");
            // The whole table is used: the grid's rows span its width, the random layout reaches
            // its right and bottom edges.
            int right = 0, bottom = 0;
            for (const klPuzzlePiece* piece : grid.Pieces()) {
                right = std::max(right, piece->GetRect(true).GetRight() + 1);
                bottom = std::max(bottom, piece->GetRect(true).GetBottom() + 1);
            }
            const int pitch = c.t + klLayoutGap(c.t);
            // One pitch of slack, because a leftover strip narrower than a cell and its gap cannot
            // take another column.
            EXPECT_GE(right, table.x - 40 - pitch);
            if (random) {
                EXPECT_GE(bottom, table.y - 20 - pitch);
            }
        }
    }
}

TEST(TableSize, GrownTableIsTheSmallestThatHoldsEveryPiece)
{
    PieceGrid grid(150, 100, 40);
    const wxSize window(1920, 1080);
    const wxSize table = klGetTableSize(grid.puzzle, window);
    const wxSize slots = klLayoutSlots(table, wxSize(40, 40));
    EXPECT_GE(slots.x * slots.y, 15000);
    // One per cent off each side must already leave too few slots; a table larger than needed
    // would pass the check above and fail here.
    const wxSize smaller(table.x * 99 / 100, table.y * 99 / 100);
    const wxSize fewer = klLayoutSlots(smaller, wxSize(40, 40));
    EXPECT_LT(fewer.x * fewer.y, 15000);
}

TEST(TableSize, PuzzleThatFitsTheWindowIsLaidOutAsOnAPlainTray)
{
    for (const bool random : {true, false}) {
        // Equal seeds give both puzzles the same random sequence, so even the random positions can
        // be compared piece by piece.
        PieceGrid laid(20, 15, 50, 3), arranged(20, 15, 50, 3);
        EXPECT_EQ(laid.puzzle.LayOut(wxSize(1920, 1080), random), wxSize(1920, 1080));
        arranged.puzzle.ArrangePieces(wxRect(0, 0, 1920, 1080), random);
        for (int id = 0; id < 300; ++id)
            ASSERT_EQ(laid.puzzle.GetPiece(id)->GetPosition(), arranged.puzzle.GetPiece(id)->GetPosition())
                << (random ? "random" : "grid") << " piece " << id;
    }
}

TEST(TableSize, SavedPositionsGrowTheTableWithinBounds)
{
    PieceGrid grid(2, 2, 50);
    const wxSize window(800, 600);
    const std::vector<klPuzzlePiece*> pieces = grid.Pieces();
    struct Case {
        wxPoint position;  // of piece 3's cell
        wxSize table;
    };
    const Case cases[] = {
        {{100, 100}, {800, 600}},                         // inside: the window's table
        {{1000, 200}, {1000 + 75 + 20, 600}},             // the bitmap reaches t / 2 past the cell
        {{-500, 5000}, {800, 5000 + 75 + 20}},            // lost to the left: nothing to grow there
        {{INT_MAX - 10, INT_MAX - 10}, {klMAX_TABLE_SIDE, klMAX_TABLE_SIDE}},
    };
    for (const Case& c : cases) {
        // Piece 3 is moved again for each case while the others stay. At x = 1000 its bitmap ends
        // at 1075, and the margin of 20 makes 1095. At x = -500 it ends at -425, so the window's
        // 800 stands. INT_MAX - 10 plus 75 does not fit an int, yet the answer must be the largest
        // side and not a wrapped value.
        pieces[3]->SetPosition(c.position);
        EXPECT_EQ(klGetTableSizeHolding(window, pieces), c.table) << c.position.x << "," << c.position.y;
    }
}
