/*
 * Checks how a single piece decides that it fits a neighbour, where its rectangles lie, and what
 * survives copying or a trip through a stored record. The geometry tests use a hand-wired pair of
 * pieces, while tests that follow connections from piece to piece cut a real puzzle of nine. Links
 * and connections are kept on both pieces involved, so the helpers set both ends and the tests
 * look at both. Operations that take a recorder must change only the copies it holds, leaving the
 * live pieces as they were.
 */
#include <gtest/gtest.h>

#include "formats/BinaryReader.h"
#include "formats/BinaryWriter.h"
#include "formats/PieceRecord.h"
#include "PuzzleFixture.h"

#include <wx/mstream.h>

namespace {

// Trays are only compared by address here; nothing ever touches them.
int g_trays[2];
// Takes 1 or 2 and gives the address of the matching array element, so the two trays are distinct
// and the same number gives the same pointer each time.
klPuzzleCanvas* Tray(int n) { return reinterpret_cast<klPuzzleCanvas*>(&g_trays[n - 1]); }

/// Two horizontal neighbours with cells of 50: left (id 0) and right (id 1).
struct Pair
{
    klPuzzlePiece left, right;

    // Wires the pieces as a cutter would: -1 marks a side without a neighbour, then side 1 of the
    // left piece and side 3 of the right one name each other. The homes lie 50 apart, so with the
    // left piece at (300, 200) the right one belongs exactly at (350, 200).
    Pair()
    {
        left.SetId(0);
        right.SetId(1);
        for (klPuzzlePiece* p : {&left, &right}) {
            p->SetNeighbourCount(4);
            for (int side = 0; side < 4; ++side)
                p->SetNeighbourId(side, -1);
            p->SetCellSize(wxSize(50, 50));
            p->SetTray(Tray(1));
        }
        left.SetNeighbourId(1, 1);
        right.SetNeighbourId(3, 0);
        right.SetHomePosition(wxPoint(50, 0));
        left.SetPosition(wxPoint(300, 200));
    }
    /// Puts the right piece off its exact place by (dx, dy).
    void Offset(int dx, int dy) { right.SetPosition(wxPoint(350 + dx, 200 + dy)); }
};

// A picture of 60 x 60 with cells of 20 gives three columns and three rows. The folder is declared
// before the edge set written into it, and the generator before the puzzle that is constructed
// from it.
struct Grid3x3 : ::testing::Test
{
    fixture::TempFolder temp;
    std::unique_ptr<klEdgeSet> edges = fixture::MakeEdgeSet(temp, 20);
    klRandom random{7};
    klPuzzleGrid puzzle{random};

    void SetUp() override { ASSERT_TRUE(fixture::Cut(puzzle, fixture::WritePicture(temp, 60, 60), edges.get())); }
    // Ids run row by row, so At(2, 1) is piece 5.
    klPuzzlePiece& At(int column, int row) { return *puzzle.GetPiece(column + 3 * row); }
    // Sets the flag on both ends, looking up which side of b faces a. The two must be neighbours,
    // and side must be the one of a that faces b.
    void Connect(klPuzzlePiece& a, int side, klPuzzlePiece& b)
    {
        a.SetConnected(side, true);
        b.SetConnected(b.IndexOfNeighbour(a), true);
    }
};

} // namespace

TEST(PuzzlePiece, SnapsOnlyWithinTenPixelsOnEachAxis)
{
    // The limit applies to each axis by itself and excludes 10: (9, 9) snaps although it is more
    // than 12 pixels away in a straight line, while (10, 0) does not.
    const struct {
        int dx, dy;
        bool snaps;
    } cases[] = {{0, 0, true}, {9, 9, true}, {-9, -9, true}, {9, -9, true}, {10, 0, false},
                 {0, 10, false}, {-10, 0, false}, {0, -10, false}, {9, 10, false}, {40, 3, false}};
    for (const auto& c : cases) {
        Pair pair;
        pair.Offset(c.dx, c.dy);
        // Starts at -2, which is no side, so the checks for 1 and 3 pass only if the call has
        // filled both in. They come before the reverse call, which takes the same variables.
        int mine = -2, theirs = -2;
        EXPECT_EQ(pair.left.CanSnap(pair.right, mine, theirs), c.snaps) << c.dx << "," << c.dy;
        if (c.snaps) {
            EXPECT_EQ(mine, 1);
            EXPECT_EQ(theirs, 3);
        }
        EXPECT_EQ(pair.right.CanSnap(pair.left, mine, theirs), c.snaps) << "the other way round";
    }
}

TEST(PuzzlePiece, DifferentTraysNeverSnapNorCountAsPlaced)
{
    Pair pair;
    pair.Offset(0, 0);
    pair.right.SetTray(Tray(2));
    int mine, theirs;
    EXPECT_FALSE(pair.left.CanSnap(pair.right, mine, theirs));
    klRandom random;
    // This grid is never cut and holds no pieces, so the neighbour has to come from the third
    // argument.
    klPuzzleGrid empty(random);
    EXPECT_FALSE(pair.left.IsExactlyPlaced(empty, 1, &pair.right));
    pair.right.SetTray(Tray(1));
    EXPECT_TRUE(pair.left.IsExactlyPlaced(empty, 1, &pair.right));
    // One pixel off is well within snapping distance but no longer exact.
    pair.Offset(1, 0);
    EXPECT_FALSE(pair.left.IsExactlyPlaced(empty, 1, &pair.right));
}

TEST(PuzzlePiece, NoSnapBetweenStrangersOrOnAConnectedSide)
{
    Pair pair;
    pair.Offset(0, 0);
    int mine, theirs;
    // Only the right piece's flag is set, yet it is enough to stop a snap that is asked for from
    // the left.
    pair.right.SetConnected(3, true);
    EXPECT_FALSE(pair.left.CanSnap(pair.right, mine, theirs));
    pair.right.SetConnected(3, false);
    // The right piece still names the left one as its neighbour, so a link in one direction does
    // not make them fit.
    pair.right.SetId(5); // no neighbour of the left piece
    EXPECT_FALSE(pair.left.CanSnap(pair.right, mine, theirs));
}

TEST(PuzzlePiece, RectanglesOverlapWithInclusiveEdges)
{
    klPuzzlePiece piece;
    piece.SetCellSize(wxSize(50, 50));
    piece.SetBitmapSize(wxSize(100, 100));
    piece.SetHomePosition(wxPoint(100, 50));
    piece.SetBitmapHome(wxPoint(75, 25));
    piece.SetPosition(wxPoint(10, 20));
    EXPECT_EQ(piece.GetRect(true), wxRect(10, 20, 50, 50));
    // The bitmap is placed by the difference between the two homes: 10 + 75 - 100 = -15 and 20 +
    // 25 - 50 = -5.
    EXPECT_EQ(piece.GetRect(false), wxRect(-15, -5, 100, 100));
    EXPECT_EQ(piece.BitmapToCellPos(piece.GetBitmapPos()), piece.GetPosition());

    // The cell covers x 10 to 59 and y 20 to 69, the bitmap x -15 to 84 and y -5 to 94. Each
    // boundary is tried on its last shared pixel and one beyond: a rectangle starting at 59
    // touches the cell, one starting at 60 does not.
    const struct {
        wxRect rect;
        bool cell, overlaps;
    } cases[] = {{{59, 69, 5, 5}, true, true},  {{60, 20, 5, 5}, true, false}, {{0, 0, 11, 21}, true, true},
                 {{0, 0, 10, 30}, true, false}, {{84, 94, 1, 1}, false, true}, {{85, 0, 9, 9}, false, false}};
    for (const auto& c : cases)
        EXPECT_EQ(piece.Intersects(c.rect, c.cell), c.overlaps) << c.rect.x << "," << c.rect.y;
}

TEST(PuzzlePiece, CopyTakesEveryFieldAndIsIndependent)
{
    klPuzzlePiece piece(4, 7);
    piece.SetId(12);
    piece.SetPosition(wxPoint(3, 4));
    piece.SetMaskOrigin(wxPoint(5, 6));
    piece.SetSelected(true);
    piece.SetVisible(false);
    piece.SetMark(1);
    piece.SetLocked(true);
    piece.SetTray(Tray(2));
    // More than the four sides of a grid piece, with the last slot filled, so a copy that took
    // only the first few would show.
    piece.SetNeighbourCount(20);
    piece.SetNeighbourId(19, 33);
    piece.SetConnected(19, true);

    klPuzzlePiece copy(piece);
    EXPECT_EQ(copy.ToRecord(Tray(1)).neighbours, piece.ToRecord(Tray(1)).neighbours);
    EXPECT_EQ(copy.GetNeighbourId(19), 33);
    EXPECT_TRUE(copy.IsConnected(19));
    EXPECT_TRUE(copy.IsSelected() && !copy.IsVisible() && copy.IsLocked());
    EXPECT_EQ(copy.GetMark(), 1);
    EXPECT_EQ(copy.GetTray(), Tray(2));
    EXPECT_EQ(copy.GetRightEdge(), 4);
    EXPECT_EQ(copy.GetBottomEdge(), 7);

    // Would also clear the original's flag if both pieces shared one store of neighbours.
    copy.SetConnected(19, false);
    EXPECT_TRUE(piece.IsConnected(19));
}

TEST(PuzzlePiece, RecordRoundTripKeepsStoredFieldsAndResetsFlags)
{
    klPuzzlePiece piece(2, -1);
    // The values describe one consistent piece, at column 2 and row 1 of a grid five wide and two
    // high: 2 + 5 * 1 = 7, its home is (100, 50), and the bottom side has neither edge nor
    // neighbour.
    piece.SetId(7);
    piece.SetPosition(wxPoint(-30, 400));
    piece.SetMaskOrigin(wxPoint(200, 100));
    piece.SetHomePosition(wxPoint(100, 50));
    piece.SetCellSize(wxSize(50, 50));
    piece.SetBitmapHome(wxPoint(75, 25));
    piece.SetBitmapSize(wxSize(100, 100));
    piece.SetNeighbourCount(4);
    const int ids[] = {2, 8, -1, 6};
    for (int side = 0; side < 4; ++side)
        piece.SetNeighbourId(side, ids[side]);
    piece.SetConnected(1, true);
    piece.SetTray(Tray(1));
    // These four are set to the opposite of what is expected after reading, so any of them leaking
    // into the record would be seen.
    piece.SetSelected(true);
    piece.SetLocked(true);
    piece.SetVisible(false);
    piece.SetMark(1);

    wxMemoryOutputStream out;
    klBinaryWriter writer(out);
    piece.ToRecord(Tray(1)).Write(writer);
    ASSERT_TRUE(writer.IsOk());
    // The buffer needs its full length first, because CopyTo writes into existing memory and does
    // not grow the vector.
    std::vector<std::uint8_t> bytes(out.GetLength());
    out.CopyTo(bytes.data(), bytes.size());
    klBinaryReader reader(bytes);
    klPieceRecord record;
    ASSERT_TRUE(record.Read(reader));

    klPuzzlePiece back;
    back.FromRecord(record, Tray(1), Tray(2));
    EXPECT_EQ(back.GetId(), 7);
    EXPECT_EQ(back.GetPosition(), wxPoint(-30, 400));
    EXPECT_EQ(back.GetMaskOrigin(), wxPoint(200, 100));
    EXPECT_EQ(back.GetHomePosition(), wxPoint(100, 50));
    EXPECT_EQ(back.GetBitmapHome(), wxPoint(75, 25));
    EXPECT_EQ(back.GetCellSize(), wxSize(50, 50));
    EXPECT_EQ(back.GetBitmapSize(), wxSize(100, 100));
    EXPECT_EQ(back.GetRightEdge(), 2);
    EXPECT_EQ(back.GetBottomEdge(), -1);
    EXPECT_EQ(back.GetNeighbourCount(), 4);
    for (int side = 0; side < 4; ++side) {
        EXPECT_EQ(back.GetNeighbourId(side), ids[side]);
        EXPECT_EQ(back.IsConnected(side), side == 1);
    }
    EXPECT_EQ(back.GetTray(), Tray(1));
    EXPECT_TRUE(back.IsVisible());
    EXPECT_FALSE(back.IsSelected() || back.IsLocked() || back.GetMark());

    piece.SetTray(Tray(2));
    EXPECT_EQ(piece.ToRecord(Tray(1)).tray, 2);
    // A tray number that is neither 1 nor 2 puts the piece on the second tray, so it still ends up
    // on one of them.
    record.tray = 7;
    back.FromRecord(record, Tray(1), Tray(2));
    EXPECT_EQ(back.GetTray(), Tray(2));
}

TEST_F(Grid3x3, DisconnectAllClearsFacingFlagsOnly)
{
    klPuzzlePiece& centre = At(1, 1);
    Connect(centre, 0, At(1, 0));
    Connect(centre, 3, At(0, 1));
    // The link between the two upper pieces does not involve the centre and has to survive.
    Connect(At(1, 0), 3, At(0, 0));
    ASSERT_EQ(centre.GetNeighbour(puzzle, 0), &At(1, 0));

    centre.DisconnectAll(puzzle);
    EXPECT_FALSE(centre.IsConnected());
    EXPECT_FALSE(At(1, 0).IsConnected(2));
    EXPECT_FALSE(At(0, 1).IsConnected(1));
    EXPECT_TRUE(At(1, 0).IsConnected(3));
    EXPECT_TRUE(At(0, 0).IsConnected(1));
}

TEST_F(Grid3x3, RecordedDisconnectChangesOnlyCopiesOfNeighbours)
{
    klPuzzlePiece& centre = At(1, 1);
    Connect(centre, 1, At(2, 1));
    Connect(At(2, 1), 2, At(2, 2));
    fixture::Recorder recorder;
    // Already counts as one recorded piece, which is why the total below is 2 and not 1.
    klPuzzlePiece* mine = recorder.GetCopy(&centre);

    mine->DisconnectAllRecorded(puzzle, recorder);
    EXPECT_FALSE(mine->IsConnected());
    EXPECT_TRUE(centre.IsConnected(1)) << "the live piece changes only when the command runs";
    EXPECT_TRUE(At(2, 1).IsConnected(3));
    ASSERT_EQ(recorder.GetCount(), 2u);
    const klPuzzlePiece* right = recorder.FindCopy(&At(2, 1));
    ASSERT_NE(right, nullptr);
    EXPECT_FALSE(right->IsConnected(3));
    // Piece (2, 1) loses only the side facing the centre; its link down to (2, 2) stays, and that
    // piece is not recorded.
    EXPECT_TRUE(right->IsConnected(2));
}

TEST_F(Grid3x3, LockingRecordsTheWholeGroupOnce)
{
    Connect(At(0, 0), 1, At(1, 0));
    Connect(At(1, 0), 2, At(1, 1));
    fixture::Recorder recorder;
    // Starts at one end of a chain of three, so the far piece is reached only through the middle
    // one. The links can be followed both ways, yet each piece must be recorded once.
    At(1, 1).SetLockedRecorded(puzzle, true, recorder);
    ASSERT_EQ(recorder.GetCount(), 3u);
    for (klPuzzlePiece* live : {&At(0, 0), &At(1, 0), &At(1, 1)}) {
        EXPECT_TRUE(recorder.FindCopy(live)->IsLocked());
        EXPECT_FALSE(live->IsLocked());
    }

    fixture::Recorder again;
    for (klPuzzlePiece* live : {&At(0, 0), &At(1, 0), &At(1, 1)})
        live->SetLocked(true);
    // Pieces that already have the wanted state are not recorded, so the recorder stays empty.
    At(0, 0).SetLockedRecorded(puzzle, true, again);
    EXPECT_EQ(again.GetCount(), 0u);
}
