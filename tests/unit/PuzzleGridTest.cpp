/*
 * Cuts generated pictures into puzzles and checks the resulting grid, piece geometry, layout,
 * progress and messages, and also tests picture data and puzzle sizes directly. Most tests share a
 * fixture that supplies a temporary folder, an edge set for cells of 50, a seeded random generator
 * and a grid drawing from it. A typical test writes a picture, cuts it, optionally arranges the
 * pieces, and compares the outcome with numbers worked out from the cell size. Cutting comes first
 * because arranging and grouping need pieces. Tests of failure also read the collected messages
 * and a progress log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <wx/ffile.h>

#include "library/Edge.h"
#include "model/ProgressObserver.h"
#include "platform/MessageBox.h"
#include "PuzzleFixture.h"

namespace {

// GoogleTest builds a new instance for each test, so the generator starts from the same seed and
// nothing carries over. Member order matters: the edge set is written into temp, and puzzle is
// constructed from random, so each must follow what it uses.
struct CutTest : ::testing::Test
{
    fixture::TempFolder temp;
    std::unique_ptr<klEdgeSet> edges50 = fixture::MakeEdgeSet(temp, 50);
    klRandom random{11};
    klPuzzleGrid puzzle{random};
    klMessageCatcher messages;

    // Null stands for the default set of cells of 50. A test that wants to cut with no edge set at
    // all therefore has to call Create itself.
    bool Cut(int width, int height, klEdgeSet* edges = nullptr)
    {
        return fixture::Cut(puzzle, fixture::WritePicture(temp, width, height), edges ? edges : edges50.get());
    }
    std::vector<wxPoint> Positions() const
    {
        std::vector<wxPoint> positions;
        for (const auto& piece : puzzle.GetPieces())
            positions.push_back(piece->GetPosition());
        return positions;
    }
};

/// Remembers every value shown and whether the display was closed.
struct ProgressLog : klProgressObserver
{
    // Starts with 0 so that GetProgress has a last element to read before the first update; that 0
    // is also the first value in the log.
    std::vector<int> values{0};
    bool hidden = false;
    int GetProgress() const override { return values.back(); }
    void UpdateProgress(int value) override { values.push_back(value); }
    void HideProgress() override { hidden = true; }
};

} // namespace

TEST_F(CutTest, GridFollowsPictureAndCellSize)
{
    // With cells of 50 both pictures give 20 x 15 pieces. The second has 20 pixels left over each
    // way, too few for another column or row, and the grid must leave them uncut.
    const struct {
        int width, height;
    } pictures[] = {{1000, 750}, {1020, 770}};
    for (const auto& p : pictures) {
        klPuzzleGrid grid(random);
        ASSERT_TRUE(fixture::Cut(grid, fixture::WritePicture(temp, p.width, p.height), edges50.get()));
        EXPECT_EQ(grid.GetColumns(), 20);
        EXPECT_EQ(grid.GetRows(), 15);
        EXPECT_EQ(grid.GetPieceCount(), 300);
        // A piece has a mask slot two cells wide and high, leaving room for tabs: 20 * 100 by 15 *
        // 100.
        EXPECT_EQ(grid.GetMask().GetWidth(), 2000);
        EXPECT_EQ(grid.GetMask().GetHeight(), 1500);
        EXPECT_EQ(grid.GetSize(false), wxSize(1000, 750));
        EXPECT_EQ(grid.GetSize(true), wxSize(1002, 752));
        EXPECT_EQ(grid.GetBitmap().GetWidth(), p.width) << "the strip stays in the picture";
        const klPuzzlePiece& last = *grid.GetPiece(299);
        EXPECT_EQ(last.GetRect(false).GetSize(), wxSize(100, 100));
        // Piece 299 is in column 19, row 14, so its cell starts at 19 * 50, 14 * 50. Its bitmap
        // starts half a cell earlier, at 950 - 25, 700 - 25, and its mask slot at 19 * 100, 14 *
        // 100.
        EXPECT_EQ(last.GetHomePosition(), wxPoint(950, 700));
        EXPECT_EQ(last.GetBitmapHome(), wxPoint(925, 675));
        EXPECT_EQ(last.GetMaskOrigin(), wxPoint(1900, 1400));
    }
}

TEST_F(CutTest, BorderSidesHaveNoEdgeAndNeighboursPointBothWays)
{
    ASSERT_TRUE(Cut(200, 150));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Ids run row by row, so with four columns piece 6 is at column 2, row 1.
            const klPuzzlePiece& piece = *puzzle.GetPiece(column + 4 * row);
            EXPECT_EQ(piece.GetRightEdge() == -1, column == 3);
            EXPECT_EQ(piece.GetBottomEdge() == -1, row == 2);
            EXPECT_EQ(piece.GetNeighbourCount(), 4);
            EXPECT_FALSE(piece.IsConnected());
            for (int side = 0; side < 4; ++side) {
                const klPuzzlePiece* other = piece.GetNeighbour(puzzle, side);
                // Sides are numbered clockwise from the top: 0 top, 1 right, 2 bottom, 3 left. The
                // opposite side is thus (side + 2) % 4, which the check on neighbour ids below
                // relies on.
                const bool inside = (side == 0 && row > 0) || (side == 1 && column < 3) || (side == 2 && row < 2)
                                    || (side == 3 && column > 0);
                ASSERT_EQ(other != nullptr, inside);
                if (other) {
                    EXPECT_EQ(other->GetNeighbourId((side + 2) % 4), piece.GetId());
                }
            }
        }
    }
    // Ids outside 0 to 11 give null rather than an error.
    EXPECT_EQ(puzzle.GetPiece(-1), nullptr);
    EXPECT_EQ(puzzle.GetPiece(12), nullptr);
}

TEST_F(CutTest, CompleteWhenEveryInnerSideIsConnected)
{
    // 60 pixels hold one cell of 50 each way, so there is no inner side left to connect.
    ASSERT_TRUE(Cut(60, 60));
    EXPECT_EQ(puzzle.GetPieceCount(), 1);
    EXPECT_TRUE(puzzle.IsComplete()) << "a single piece is complete at once";

    klPuzzleGrid pair(random);
    ASSERT_TRUE(fixture::Cut(pair, fixture::WritePicture(temp, 100, 50), edges50.get()));
    klPuzzlePiece& left = *pair.GetPiece(0);
    klPuzzlePiece& right = *pair.GetPiece(1);
    EXPECT_FALSE(pair.IsComplete());

    // A drop being prepared connects the copies; completion reads them.
    fixture::Recorder pending;
    // Only the copy of the left piece says it is connected here; the right piece has no copy yet
    // and is read live. Completion needs both ends of the shared side, right of piece 0 and left
    // of piece 1.
    pending.GetCopy(&left)->SetConnected(1, true);
    EXPECT_FALSE(pair.IsComplete(&pending));
    pending.GetCopy(&right)->SetConnected(3, true);
    EXPECT_TRUE(pair.IsComplete(&pending));
    // The live pieces were never touched, so without the recorder the puzzle still counts as
    // incomplete.
    EXPECT_FALSE(pair.IsComplete());
}

TEST_F(CutTest, GroupIsCollectedDepthFirst)
{
    ASSERT_TRUE(Cut(100, 100));
    // Sets both ends of a joint, since a connection is stored separately on the two pieces.
    auto connect = [&](int a, int side, int b) {
        puzzle.GetPiece(a)->SetConnected(side, true);
        puzzle.GetPiece(b)->SetConnected((side + 2) % 4, true);
    };
    // The four joints form a ring, 0 - 1 - 3 - 2 - 0, so the walk meets its starting piece again
    // and must not collect it twice.
    connect(0, 1, 1);
    connect(1, 2, 3);
    connect(3, 3, 2);
    connect(2, 0, 0);
    std::vector<klPuzzlePiece*> group;
    puzzle.CollectGroup(puzzle.GetPiece(0), group);
    std::vector<int> ids;
    for (const klPuzzlePiece* p : group)
        ids.push_back(p->GetId());
    // From 0 the walk goes right to 1, down to 3 and left to 2. Going breadth first would list 2
    // before 3, because 2 also touches 0.
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 3, 2}));

    std::vector<klPuzzlePiece*> single;
    puzzle.GetPiece(3)->DisconnectAll(puzzle);
    puzzle.GetPiece(3)->SetConnected(0, false);
    puzzle.CollectGroup(puzzle.GetPiece(3), single);
    EXPECT_EQ(single.size(), 1u);
}

TEST_F(CutTest, RandomLayoutStaysInsideTheTray)
{
    ASSERT_TRUE(Cut(1000, 750));
    ASSERT_TRUE(puzzle.ArrangePieces(wxRect(0, 0, 600, 400), true));
    int maxX = 0, maxY = 0;
    for (const wxPoint& p : Positions()) {
        // The upper bounds are the tray less one cell and 20 more: 600 - 50 - 20 = 530 and 400 -
        // 50 - 20 = 330.
        EXPECT_TRUE(p.x >= 20 && p.x < 530 && p.y >= 20 && p.y < 330) << p.x << "," << p.y;
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    // The bounds above would also hold if all pieces lay in one corner, so the largest coordinates
    // are checked too.
    EXPECT_GT(maxX, 400) << "pieces spread over the whole tray";
    EXPECT_GT(maxY, 250);
}

TEST_F(CutTest, GridLayoutLeavesGapsOfTwoFifthsOfACell)
{
    ASSERT_TRUE(Cut(1000, 750));
    ASSERT_TRUE(puzzle.ArrangePieces(wxRect(0, 0, 1920, 1080), false));
    const std::vector<wxPoint> positions = Positions();
    std::set<int> firstRow;
    for (const wxPoint& p : positions)
        if (p.y == 20)
            firstRow.insert(p.x);
    // W = 1920 - 50 - 40: a row holds the positions 20, 90, ... up to the first past W.
    ASSERT_EQ(firstRow.size(), 26u);
    int expected = 20;
    for (int x : firstRow) {
        EXPECT_EQ(x, expected);
        // One cell of 50 plus a gap of two fifths of it, 20.
        expected += 70;
    }
    // Pairs are used because wxPoint has no ordering for a set. Two pieces on the same place would
    // collapse into one entry and make the set smaller than the list; 300 pieces at 26 a row need
    // 12 rows.
    std::set<std::pair<int, int>> distinct;
    for (const wxPoint& p : positions)
        distinct.insert({p.x, p.y});
    EXPECT_EQ(distinct.size(), positions.size()) << "the tray has room for every piece";
    EXPECT_NE(puzzle.GetPiece(0)->GetPosition(), wxPoint(20, 20)) << "the order is shuffled";
}

TEST_F(CutTest, GridLayoutOrderIsThatOfInsertingAtRandomPlaces)
{
    ASSERT_TRUE(Cut(500, 300));
    // Cutting draws from the same generator, so it is seeded again here to make the layout's draws
    // start where the oracle's do.
    random.Seed(99);
    ASSERT_TRUE(puzzle.ArrangePieces(wxRect(0, 0, 100000, 1000), false)); // one long row
    std::vector<std::pair<int, int>> byX;
    for (const auto& piece : puzzle.GetPieces())
        byX.push_back({piece->GetPosition().x, piece->GetId()});
    // All 60 pieces lie in one row, so sorting by x gives the order in which they were placed.
    std::sort(byX.begin(), byX.end());

    klRandom oracle(99);
    std::vector<int> expected;
    // Ids are inserted in rising order, with exactly one draw each, including the first with an
    // argument of 0. An extra or skipped draw in the layout would shift all later places. As long
    // as Below stays under its argument nothing goes behind piece 0: 0, then 1 0, then 2 1 0 or 1
    // 2 0.
    for (int id = 0; id < puzzle.GetPieceCount(); ++id)
        expected.insert(expected.begin() + oracle.Below(int(expected.size())), id);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(byX[i].second, expected[i]) << "place " << i;
}

TEST_F(CutTest, TrayTooSmallStillGetsALayout)
{
    ASSERT_TRUE(Cut(200, 150));
    // This flag hides the fixture's generator of the same name inside the loop. True scatters the
    // pieces and false lays them in rows; the tray is smaller than a single cell in both runs.
    for (bool random : {true, false}) {
        ASSERT_TRUE(puzzle.ArrangePieces(wxRect(0, 0, 30, 20), random));
        for (const wxPoint& p : Positions())
            EXPECT_TRUE(p.x >= 20 && p.y >= 20 && p.x < 200 && p.y < 200) << p.x << "," << p.y;
    }
}

TEST_F(CutTest, SameSeedSamePuzzle)
{
    // Uses its own generator and grid, so a result depends on the seed alone. For 36 pieces it
    // returns 108 numbers: right edge, bottom edge and x position of each.
    auto cut = [&](unsigned seed) {
        klRandom r(seed);
        klPuzzleGrid grid(r);
        EXPECT_TRUE(fixture::Cut(grid, fixture::WritePicture(temp, 300, 300), edges50.get()));
        grid.ArrangePieces(wxRect(0, 0, 800, 600), true);
        std::vector<int> result;
        for (const auto& piece : grid.GetPieces())
            result.insert(result.end(), {piece->GetRightEdge(), piece->GetBottomEdge(), piece->GetPosition().x});
        return result;
    };
    EXPECT_EQ(cut(3), cut(3));
    EXPECT_NE(cut(3), cut(4));
}

TEST_F(CutTest, ToothedPassGivesEveryPieceAToothedSide)
{
    // Four edges each way for cells of 30, of which only the first is toothed, so a purely random
    // choice would leave many pieces without one.
    const auto toothed = fixture::MakeEdgeSet(temp, 30, 4, 1);
    ASSERT_TRUE(toothed->HasToothedEdges());
    ASSERT_TRUE(Cut(300, 240, toothed.get()));
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 10; ++column)
            if (row < 7 || column < 9) {
                EXPECT_FALSE(puzzle.HasNoToothedSide(*puzzle.GetPiece(column + 10 * row), row, column))
                    << column << "," << row;
            }
}

TEST_F(CutTest, PiecesFromAFileGetTheSameMaskAgain)
{
    const wxString picture = fixture::WritePicture(temp, 200, 150);
    ASSERT_TRUE(fixture::Cut(puzzle, picture, edges50.get()));
    // Set before the copying below, so that the copy of piece 5 carries it.
    puzzle.GetPiece(5)->SetConnected(0, true);
    std::vector<std::unique_ptr<klPuzzlePiece>> read;
    // The reversed order shows that a piece's place comes from its id and not from its index in
    // the list.
    for (int id = puzzle.GetPieceCount() - 1; id >= 0; --id) // a file holds them in stacking order
        read.push_back(std::make_unique<klPuzzlePiece>(*puzzle.GetPiece(id)));

    // A different seed makes it likely that the masks differ if the edges were drawn afresh
    // instead of taken from the pieces.
    klRandom other(99);
    klPuzzleGrid loaded(other);
    // Remembers the address, since edges50 is empty after the move and the grid owns the set.
    const klEdgeSet* edges = edges50.get();
    loaded.AdoptEdgeSet(std::move(edges50));
    ASSERT_TRUE(loaded.AdoptPieces(4, 3, std::move(read)));
    // The edge set and pieces have to be adopted first: the options hold no edge set and the flag
    // for using theirs is absent, so Create has only the adopted one.
    ASSERT_TRUE(loaded.Create(picture, -1, -1, wxSize(200, 150), 3, klCREATE_GIVEN_SIZE, fixture::Options(nullptr)));
    EXPECT_EQ(loaded.GetEdgeSet(), edges);
    EXPECT_EQ(loaded.GetEdgeEffect(), 3);
    EXPECT_TRUE(loaded.GetPiece(5)->IsConnected(0)) << "loaded pieces keep their state";
    ASSERT_EQ(loaded.GetMask().GetWidth(), puzzle.GetMask().GetWidth());
    int differing = 0;
    // Differences are counted and checked once, so a mismatch gives one failure instead of one per
    // pixel.
    for (int y = 0; y < loaded.GetMask().GetHeight(); ++y)
        for (int x = 0; x < loaded.GetMask().GetWidth(); ++x)
            differing += loaded.GetMask().Get(x, y) != puzzle.GetMask().Get(x, y);
    EXPECT_EQ(differing, 0);

    // Ids that do not name every place once are refused.
    for (std::vector<int> ids : {std::vector<int>{0, 1, 1, 3}, {0, 1, 2}, {0, 1, 2, 4}, {-1, 0, 1, 2}}) {
        std::vector<std::unique_ptr<klPuzzlePiece>> pieces;
        for (int id : ids) {
            pieces.push_back(std::make_unique<klPuzzlePiece>());
            pieces.back()->SetId(id);
        }
        EXPECT_FALSE(loaded.AdoptPieces(2, 2, std::move(pieces)));
        // A refusal also drops the pieces held before: the first list is offered while the grid
        // still has its 12.
        EXPECT_EQ(loaded.GetPieceCount(), 0);
    }
}

TEST_F(CutTest, ProgressAdvancesToTheEnd)
{
    ProgressLog log;
    klCutOptions options = fixture::Options(edges50.get());
    options.progress = &log;
    ASSERT_TRUE(puzzle.Create(fixture::WritePicture(temp, 500, 500), -1, -1, wxDefaultSize, 4,
                              klCREATE_SETTINGS_EDGE_SET | klCREATE_LAY_OUT, options));
    EXPECT_EQ(std::vector<int>(log.values.begin(), log.values.begin() + 7), (std::vector<int>{0, 5, 10, 15, 20, 25, 30}));
    // Repeated values are allowed; going back is not.
    EXPECT_TRUE(std::is_sorted(log.values.begin(), log.values.end()));
    EXPECT_EQ(log.values.back(), 95);
    EXPECT_FALSE(log.hidden) << "the caller closes the progress";
    EXPECT_NE(puzzle.GetPiece(0)->GetPosition(), wxPoint(0, 0)) << "laid out";
}

TEST_F(CutTest, PictureIsScaledOnlyWithinLimits)
{
    const wxString picture = fixture::WritePicture(temp, 200, 150);
    const struct {
        wxSize asked, picture;
    } cases[] = {{{100, 75}, {100, 75}}, {{6000, 4500}, {200, 150}}, {{0, 0}, {200, 150}}};
    for (const auto& c : cases) {
        klPuzzleGrid grid(random);
        ASSERT_TRUE(grid.Create(picture, -1, -1, c.asked, 4, klCREATE_SETTINGS_EDGE_SET | klCREATE_GIVEN_SIZE,
                                fixture::Options(edges50.get())));
        // The grid keeps the size asked for even where the picture stays as it was: 6000 is
        // reported while the bitmap is 200 wide.
        EXPECT_EQ(grid.GetWidth(), c.asked.x);
        EXPECT_EQ(wxSize(grid.GetBitmap().GetWidth(), grid.GetBitmap().GetHeight()), c.picture);
    }
}

// Landscape at 40 percent gives 1920 * 40 / 100 = 768 wide and 768 * 600 / 800 = 576 high.
// Portrait at 50 percent starts from the height, 540, and gives 405 wide. For 3 x 2 at 29 percent
// the width 556.8 is cut to 556 before the height is derived, 370.67 cut to 370; from the uncut
// width the height would be 371. A percent of -1 keeps the picture's size, and a picture without
// area must not lead to a division by zero.
TEST(PuzzleGrid, PuzzleSizeIsPercentOfTheDisplay)
{
    const struct {
        const char* name;
        wxSize image;
        int percent;
        wxSize expected;
    } cases[] = {
        {"own size", {800, 600}, -1, {800, 600}},
        {"own size larger than the display", {4000, 3000}, -1, {4000, 3000}},
        {"landscape follows the display width", {800, 600}, 40, {768, 576}},
        {"landscape at half", {400, 300}, 50, {960, 720}},
        {"portrait follows the display height", {600, 800}, 50, {405, 540}},
        {"square counts as portrait", {500, 500}, 100, {1080, 1080}},
        {"products are truncated", {3, 2}, 29, {556, 370}},
        {"thin strip keeps its ratio", {1000, 333}, 10, {192, 63}},
        {"picture without area is kept", {0, 0}, 40, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(klPuzzleGrid::GetPuzzleSize(c.image, c.percent, wxSize(1920, 1080)), c.expected) << c.name;
}

TEST_F(CutTest, RefusesWhatCannotBeCutWithAClearMessage)
{
    const wxString notSupported = "Sorry, this piece size is not supported.";
    fixture::TempFolder empty;
    fixture::WriteEdgeSet(empty.GetPath(), 50, 0);
    const auto noEdges = std::make_unique<klEdgeSet>(empty.GetPath());
    noEdges->Load();
    // Horizontal edges of a set for cells of 8 drawn for cells of 4: twice as broad as a cell.
    fixture::TempFolder broadFolder;
    fixture::WriteEdgeSet(broadFolder.GetPath(), 8, 2);
    wxRemoveFile(broadFolder.GetPath() + "/hor00.png");
    // This image is 4 wide and 8 high, and it must be in place before the set is loaded.
    fixture::HorizontalStroke(4, 8, 2, true).SaveFile(broadFolder.GetPath() + "/hor00.png", wxBITMAP_TYPE_PNG);
    klEdgeSet broad(broadFolder.GetPath());
    broad.Load();
    // Cells larger than a puzzle file's edge set may have: the puzzle could not be reopened.
    fixture::TempFolder hugeFolder;
    fixture::WriteEdgeSet(hugeFolder.GetPath(), 1030, 1);
    klEdgeSet huge(hugeFolder.GetPath());
    huge.Load();

    // Each picture is chosen so that only one thing is wrong: 1100 pixels hold a cell of 1030, so
    // the huge set is refused for its cell size, and 49 is one pixel short of a cell while 300 is
    // ample.
    const struct {
        const char* what;
        int width, height;
        klEdgeSet* edges;
        wxString message;
    } cases[] = {
        {"no edge set", 200, 200, nullptr, notSupported},
        {"no edge images", 200, 200, noEdges.get(), notSupported},
        {"edges broader than a cell", 200, 200, &broad, notSupported},
        {"cells too large to save", 1100, 1100, &huge, notSupported},
        {"picture smaller than a cell", 49, 300, edges50.get(), "smaller than one piece"},
    };
    for (const auto& c : cases) {
        // Also drops anything collected while the sets above were loaded, so the count below
        // belongs to this case.
        messages.Clear();
        ProgressLog log;
        klCutOptions options = fixture::Options(c.edges);
        options.progress = &log;
        klPuzzleGrid grid(random);
        EXPECT_FALSE(grid.Create(fixture::WritePicture(temp, c.width, c.height), -1, -1, wxDefaultSize, 4,
                                 klCREATE_SETTINGS_EDGE_SET, options))
            << c.what;
        ASSERT_EQ(messages.GetTexts().size(), 1u) << c.what;
        EXPECT_TRUE(messages.GetTexts()[0].Contains(c.message)) << c.what << ": " << messages.GetTexts()[0];
        EXPECT_EQ(messages.GetMessages()[0].caption, "Mosaiko");
        // On failure Create closes the progress itself, whereas after a successful cut that is
        // left to the caller.
        EXPECT_TRUE(log.hidden) << c.what;
        EXPECT_EQ(grid.GetPieceCount(), 0);
    }
}

TEST_F(CutTest, PicturesThatCannotBeLoaded)
{
    const wxString damaged = temp.File("damaged.png");
    // The temporary file object closes at the end of the statement, so the bytes are on disk
    // before the picture is opened.
    wxFFile(damaged, "wb").Write("this is no picture");
    // A header declaring 20000 x 20000 pixels; nothing behind it is ever decoded.
    const wxString huge = temp.File("huge.png");
    const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                    0,    0,   0x4E, 0x20, 0, 0, 0x4E, 0x20, 8, 2, 0, 0, 0};
    // The length is passed because the header contains zero bytes, which would end a plain string
    // early.
    wxFFile(huge, "wb").Write(header, sizeof header);

    const struct {
        wxString path;
        bool message;
    } cases[] = {{temp.File("missing.png"), false}, {temp.File("notes.txt"), false}, {damaged, true}, {huge, true}};
    // The table holds only the path, so the file can be written after it. It has to exist, or this
    // case would merely repeat the missing file.
    wxFFile(temp.File("notes.txt"), "w").Write("text");
    for (const auto& c : cases) {
        messages.Clear();
        klPuzzleGrid grid(random);
        EXPECT_FALSE(grid.Create(c.path, -1, -1, wxDefaultSize, 4, klCREATE_SETTINGS_EDGE_SET,
                                 fixture::Options(edges50.get())));
        // A missing file and a text file fail silently; the message is kept for files that look
        // like pictures by name but cannot be loaded.
        ASSERT_EQ(messages.GetTexts().size(), c.message ? 1u : 0u) << c.path;
        if (c.message) {
            EXPECT_EQ(messages.GetTexts()[0],
                      "Sorry, could not load jigsaw image " + c.path + ".\nThere may be insufficient memory.");
        }
    }
}

TEST_F(CutTest, OutlineWithAGapFailsTheCut)
{
    fixture::TempFolder folder;
    // With a single horizontal edge in the set, all inner horizontal sides of the 3 x 3 puzzle
    // must use the image replaced below.
    fixture::WriteEdgeSet(folder.GetPath(), 20, 1);
    wxImage leaky = fixture::HorizontalStroke(20, 10, 4, true);
    // The stroke's middle row is 10 / 2 = 5 and the tab rises 4, so its tip is row 1, from x = 6
    // to 14. Clearing x = 10 opens the outline there.
    leaky.SetRGB(10, 1, 255, 255, 255); // a hole in the tab's tip
    leaky.SaveFile(folder.GetPath() + "/hor00.png", wxBITMAP_TYPE_PNG);
    klEdgeSet edges(folder.GetPath());
    edges.Load();
    ProgressLog log;
    klCutOptions options = fixture::Options(&edges);
    options.progress = &log;
    EXPECT_FALSE(puzzle.Create(fixture::WritePicture(temp, 60, 60), -1, -1, wxDefaultSize, 4,
                               klCREATE_SETTINGS_EDGE_SET, options));
    ASSERT_EQ(messages.GetTexts().size(), 1u);
    EXPECT_TRUE(messages.GetTexts()[0].StartsWith("Sorry, there was a problem making the puzzle."));
    EXPECT_TRUE(messages.GetTexts()[0].EndsWith("emailing us at support@example.org.\n\nThank you!"));
    EXPECT_TRUE(log.hidden);
}

TEST_F(CutTest, PictureDataKeepsFileBytesOrItsJpegEncoding)
{
    wxImage image(fixture::WritePicture(temp, 120, 100));
    const wxString png = temp.File("picture.png"), jpg = temp.File("picture.jpg");
    ASSERT_TRUE(image.SaveFile(png, wxBITMAP_TYPE_PNG) && image.SaveFile(jpg, wxBITMAP_TYPE_JPEG));
    auto bytesOf = [](const wxString& path) {
        wxFFile file(path, "rb");
        std::vector<std::uint8_t> bytes(std::size_t(file.Length()));
        file.Read(bytes.data(), bytes.size());
        return bytes;
    };

    const struct {
        wxString path;
        int type;
        bool saveAsJpeg;
        int keptType;
        bool fileBytes;
    } cases[] = {{png, klImageData::kPng, false, klImageData::kPng, true},
                 {png, klImageData::kPng, true, klImageData::kJpeg, false},
                 {jpg, klImageData::kJpeg, true, klImageData::kJpeg, true}};
    for (const auto& c : cases) {
        klImageData kept;
        ASSERT_TRUE(kept.Set(c.path, c.type, image, c.saveAsJpeg)) << c.path;
        EXPECT_EQ(kept.GetType(), c.keptType) << c.path;
        // Compares in both directions: the bytes must equal the file's where the format is kept,
        // and must differ where a PNG is encoded as JPEG.
        EXPECT_EQ(kept.GetBytes() == bytesOf(c.path), c.fileBytes) << c.path;
        wxImage decoded;
        ASSERT_TRUE(kept.Load(decoded));
        // Only the size is compared, as JPEG does not keep exact pixels.
        EXPECT_EQ(decoded.GetSize(), wxSize(120, 100));
    }

    EXPECT_FALSE(klImageData().Set(png, klImageData::kNone, image, true));
    // Case is ignored and only the last extension counts; a name without a dot has no type, even
    // if it spells one.
    EXPECT_EQ(klImageData::TypeFromPath("a/b.JPEG"), klImageData::kJpeg);
    EXPECT_EQ(klImageData::TypeFromPath("x.tif"), klImageData::kTiff);
    EXPECT_EQ(klImageData::TypeFromPath("jpg"), klImageData::kNone);
    EXPECT_EQ(klImageData::TypeFromPath("x.png.txt"), klImageData::kNone);
}

TEST_F(CutTest, SavesThePictureAsBmp)
{
    ASSERT_TRUE(Cut(120, 100));
    const wxString target = temp.File("wallpaper.bmp");
    ASSERT_TRUE(puzzle.SavePictureAs(target));
    wxImage saved;
    ASSERT_TRUE(saved.LoadFile(target, wxBITMAP_TYPE_BMP));
    // The whole picture is saved, including the 20 pixels at the right that belong to no piece.
    EXPECT_EQ(saved.GetSize(), wxSize(120, 100));
    EXPECT_FALSE(puzzle.SavePictureAs(temp.File("no/such/folder/x.bmp")));
}

TEST(PuzzleKinds, OnlyGridPuzzlesAndKnownEffects)
{
    klRandom random;
    const std::unique_ptr<klPuzzle> grid = klPuzzle::CreatePuzzle(1, random);
    EXPECT_NE(dynamic_cast<klPuzzleGrid*>(grid.get()), nullptr);
    EXPECT_EQ(klPuzzle::CreatePuzzle(2, random), nullptr);
    EXPECT_EQ(klPuzzle::EdgeEffectFromName("Smart Outline"), 4);
    EXPECT_EQ(klPuzzle::EdgeEffectFromName("Shadow"), 2);
    // Effect names are matched with their case, and an unknown name gives 0.
    EXPECT_EQ(klPuzzle::EdgeEffectFromName("shadow"), 0);
}
