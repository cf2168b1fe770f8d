// Puzzles written to their file and opened again: what the player left on each tray comes back,
// and files that are not puzzles are refused with the game's words.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <wx/ffile.h>
#include <wx/filefn.h>

#include "PuzzleFixture.h"
#include "RasterFixtures.h"
#include "formats/PuzzleFile.h"
#include "model/PuzzleIO.h"
#include "platform/MessageBox.h"

namespace {

// Stand-ins for the two trays: only their addresses matter to the pieces.
klPuzzleCanvas* const kTray1 = reinterpret_cast<klPuzzleCanvas*>(0x1000);
klPuzzleCanvas* const kTray2 = reinterpret_cast<klPuzzleCanvas*>(0x2000);

using fixture::ReadAll;
using fixture::SamePixels;
using fixture::WriteAll;

// Turns a drawing order into ids. Pieces of a reopened puzzle are new objects, so their pointers
// differ from the saved ones and only the id sequence can be compared.
std::vector<int> Ids(const std::vector<klPuzzlePiece*>& pieces)
{
    std::vector<int> ids;
    for (const klPuzzlePiece* piece : pieces)
        ids.push_back(piece->GetId());
    return ids;
}

// Builds a cut puzzle of 15 pieces spread over two trays before each test. Member order matters:
// the generator exists before the puzzle constructed from it, and the tray lists hold plain
// pointers to pieces the puzzle owns, so they are declared after it and go first. The temporary
// folder goes last.
class PuzzleIOTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        edgeSet = fixture::MakeEdgeSet(temp, 20);
        picture = fixture::WritePicture(temp, 100, 60);  // 5 columns, 3 rows
        // A fatal check, since the loop below and the calls to GetPiece need the pieces that the
        // cut makes.
        ASSERT_TRUE(fixture::Cut(puzzle, picture, edgeSet.get()));
        // Some pieces on each tray, in an order that is not the id order; two pieces connected.
        for (const auto& piece : puzzle.GetPieces()) {
            // The formula gives each piece its own place and covers negative coordinates: piece 0
            // gets (-30, 300), piece 4 gets (-2, 256) and piece 14 gets (68, 146).
            piece->SetPosition(wxPoint(7 * piece->GetId() - 30, 300 - 11 * piece->GetId()));
            // Ids divisible by 3 go to tray 2, which gives it five pieces and tray 1 ten.
            std::vector<klPuzzlePiece*>& tray = piece->GetId() % 3 == 0 ? trays.tray2 : trays.tray1;
            // Odd ids go to the front and even ones to the back. Taken in id order, 1, 2, 4, 5
            // become 5, 1, 2, 4, and piece 14 ends up last on tray 1, which the failed save test
            // relies on.
            tray.insert(piece->GetId() % 2 ? tray.begin() : tray.end(), piece.get());
        }
        std::reverse(trays.tray2.begin(), trays.tray2.end());
        // A connection is two flags, one on each piece. Side 1 of piece 1 faces side 3 of piece 2,
        // and both pieces lie on tray 1.
        puzzle.GetPiece(1)->SetConnected(1, true);
        puzzle.GetPiece(2)->SetConnected(3, true);
        puzzle.SetTimerMode(2);
        puzzle.SetInitialTimerMode(2);
        puzzle.SetCountdown(600000);
        puzzle.SetElapsedTime(180000);
        puzzle.SetEdgeEffect(klEDGE_OUTLINE);
        path = temp.File("saved.mko");
    }

    std::unique_ptr<klPuzzle> Open(const wxString& file, klTrayOrders& orders)
    {
        return klOpenPuzzleFile(file, random, kTray1, kTray2, fixture::Options(nullptr), orders);
    }

    fixture::TempFolder temp;
    klRandom random{7};
    klPuzzleGrid puzzle{random};
    std::unique_ptr<klEdgeSet> edgeSet;
    wxString picture;
    wxString path;
    klTrayOrders trays;
};

TEST_F(PuzzleIOTest, ReopenedPuzzleHasBothTraysAsTheyWere)
{
    ASSERT_TRUE(klSavePuzzleFile(path, puzzle, trays));
    // Catches messages from here on, so that a refusal can be quoted in the failure text below and
    // a successful opening can be shown to say nothing.
    klMessageCatcher messages;
    klTrayOrders orders;
    std::unique_ptr<klPuzzle> opened = Open(path, orders);
    ASSERT_TRUE(opened) << (messages.GetTexts().empty() ? wxString() : messages.GetTexts()[0]);
    EXPECT_TRUE(messages.GetTexts().empty());

    // The sequence is compared, not just the set of ids, because a tray's list is its drawing
    // order.
    EXPECT_EQ(Ids(orders.tray1), Ids(trays.tray1));
    EXPECT_EQ(Ids(orders.tray2), Ids(trays.tray2));
    for (klPuzzlePiece* piece : orders.tray1)
        EXPECT_EQ(piece->GetTray(), kTray1);
    for (klPuzzlePiece* piece : orders.tray2)
        EXPECT_EQ(piece->GetTray(), kTray2);

    ASSERT_EQ(opened->GetRows(), 3);
    ASSERT_EQ(opened->GetColumns(), 5);
    for (int id = 0; id < 15; ++id) {
        const klPuzzlePiece* before = puzzle.GetPiece(id);
        const klPuzzlePiece* after = opened->GetPiece(id);
        EXPECT_EQ(after->GetPosition(), before->GetPosition()) << id;
        EXPECT_EQ(after->GetRightEdge(), before->GetRightEdge()) << id;
        EXPECT_EQ(after->GetBottomEdge(), before->GetBottomEdge()) << id;
        // Checking all four sides catches a connection that comes back on one piece but not on its
        // partner, as well as flags set where none were.
        for (int side = 0; side < 4; ++side) {
            EXPECT_EQ(after->IsConnected(side), before->IsConnected(side)) << id << " side " << side;
            EXPECT_EQ(after->GetNeighbourId(side), before->GetNeighbourId(side)) << id << " side " << side;
        }
    }
    EXPECT_EQ(opened->GetTimerMode(), 2);
    EXPECT_EQ(opened->GetCountdown(), 600000);
    EXPECT_EQ(opened->GetElapsedTime(), 180000);
    EXPECT_EQ(opened->GetEdgeEffect(), klEDGE_OUTLINE);
    EXPECT_EQ(opened->GetSize(false), puzzle.GetSize(false));
    EXPECT_EQ(opened->GetPictureData().GetBytes(), puzzle.GetPictureData().GetBytes());
    // The picture and the mask are rebuilt exactly: the same shapes of the same pixels.
    EXPECT_TRUE(SamePixels(opened->GetBitmap(), puzzle.GetBitmap()));
    EXPECT_TRUE(SameMask(opened->GetMask(), puzzle.GetMask()));
}

TEST_F(PuzzleIOTest, ReopenedPuzzleKeepsItsEdgesWhenOnlyHorizontalEdgesAreToothed)
{
    // No vertical edge can give such a piece a toothed side, so a pass that tried again on every
    // opening would draw new edges for a saved puzzle.
    const wxString folder = temp.File("toothed");
    wxFileName::Mkdir(folder);
    fixture::WriteEdgeSet(folder, 20, 4, 1, false);
    auto toothed = std::make_unique<klEdgeSet>(folder);
    ASSERT_TRUE(toothed->Load());
    // At 200 x 100 with cells of 20 the cut has 10 columns and 5 rows, hence the 10 in the row and
    // column arithmetic below: id 37 is row 3, column 7.
    klPuzzleGrid cut(random);
    ASSERT_TRUE(fixture::Cut(cut, fixture::WritePicture(temp, 200, 100), toothed.get()));
    klTrayOrders all;
    bool someWithoutTooth = false;
    for (int id = 0; id < cut.GetPieceCount(); ++id) {
        // Saving needs each piece on a tray exactly once, so the whole puzzle goes on tray 1.
        all.tray1.push_back(cut.GetPiece(id));
        someWithoutTooth |= cut.HasNoToothedSide(*cut.GetPiece(id), id / 10, id % 10);
    }
    // Guards the test itself: without at least one piece lacking a toothed side, the situation in
    // question would not arise and the comparisons would prove nothing.
    ASSERT_TRUE(someWithoutTooth);
    ASSERT_TRUE(klSavePuzzleFile(path, cut, all));

    klTrayOrders orders;
    std::unique_ptr<klPuzzle> opened = Open(path, orders);
    ASSERT_TRUE(opened);
    for (int id = 0; id < cut.GetPieceCount(); ++id) {
        EXPECT_EQ(opened->GetPiece(id)->GetRightEdge(), cut.GetPiece(id)->GetRightEdge()) << id;
        EXPECT_EQ(opened->GetPiece(id)->GetBottomEdge(), cut.GetPiece(id)->GetBottomEdge()) << id;
    }
    EXPECT_TRUE(SameMask(opened->GetMask(), cut.GetMask()));
}

TEST_F(PuzzleIOTest, RecordsFollowTrayOneThenTrayTwoInDrawingOrder)
{
    klPuzzleFile file;
    ASSERT_TRUE(klPuzzleToFile(puzzle, trays, file));
    std::vector<int> ids, expected = Ids(trays.tray1);
    const std::vector<int> second = Ids(trays.tray2);
    expected.insert(expected.end(), second.begin(), second.end());
    for (const klPieceRecord& record : file.pieces) {
        ids.push_back(record.id);
        // The id was pushed just before, so the size is this record's position counted from 1.
        // With ten pieces on tray 1, the tenth record must say 1 and the eleventh 2.
        EXPECT_EQ(record.tray, ids.size() <= trays.tray1.size() ? 1 : 2);
    }
    EXPECT_EQ(ids, expected);
}

TEST_F(PuzzleIOTest, PiecesMissingFromTheTraysAreNotWritten)
{
    trays.tray2.pop_back();
    klPuzzleFile file;
    EXPECT_FALSE(klPuzzleToFile(puzzle, trays, file));
    // The total is 15 again, yet one piece is listed twice and another not at all, so comparing
    // counts alone would not notice.
    trays.tray2.push_back(trays.tray1.front());  // one piece on both trays
    EXPECT_FALSE(klPuzzleToFile(puzzle, trays, file));
}

TEST_F(PuzzleIOTest, FilesThatCannotBeOpenedAreRefusedWithTheGamesWords)
{
    ASSERT_TRUE(klSavePuzzleFile(path, puzzle, trays));
    const std::vector<std::uint8_t> good = ReadAll(path);

    std::vector<std::uint8_t> kindTwo = good;
    // The offset adds up to 23. Only this byte changes, so the refusal comes from the kind and not
    // from damage elsewhere.
    kindTwo[4 + 9 + 10] = 2;  // the kind follows the magic and the version
    std::vector<std::uint8_t> truncated(good.begin(), good.end() - 5);

    // The picture gets a puzzle's extension, which shows that the content decides and not the
    // name.
    const wxString renamedPicture = temp.File("picture.mko");
    wxCopyFile(picture, renamedPicture);
    WriteAll(temp.File("kind2.mko"), kindTwo);
    WriteAll(temp.File("truncated.mko"), truncated);

    const struct {
        wxString file;
        const char* message;
    } cases[] = {
        {renamedPicture, "Sorry, this is not a valid puzzle file."},
        {temp.File("kind2.mko"), "Sorry, could not create the puzzle."},
        {temp.File("truncated.mko"), "Sorry, there was a problem opening the file."},
        {temp.File("missing.mko"), "Sorry, cannot open this puzzle file."},
    };
    for (const auto& c : cases) {
        // A fresh catcher for each file makes the count of one below apply to that file alone.
        klMessageCatcher messages;
        klTrayOrders orders;
        EXPECT_FALSE(Open(c.file, orders)) << c.file;
        EXPECT_TRUE(orders.tray1.empty() && orders.tray2.empty());
        ASSERT_EQ(messages.GetMessages().size(), 1u) << c.file;
        // The refusal names the file: the player may not know which one the game tried.
        EXPECT_EQ(messages.GetTexts()[0], c.message + ("\n\n" + c.file));
        EXPECT_EQ(messages.GetMessages()[0].caption, "Mosaiko");
        EXPECT_TRUE(messages.GetMessages()[0].style & wxICON_EXCLAMATION);
    }
}

TEST_F(PuzzleIOTest, AStoredPictureThatDoesNotDecodeIsAProblemOpeningTheFile)
{
    klPuzzleFile file;
    ASSERT_TRUE(klPuzzleToFile(puzzle, trays, file));
    // The bytes are overwritten but their number stays, so the file still saves as a well-formed
    // puzzle and only decoding the picture can fail.
    std::fill(file.picture.bytes.begin(), file.picture.bytes.end(), 0x55);
    ASSERT_TRUE(file.Save(path));
    klMessageCatcher messages;
    klTrayOrders orders;
    EXPECT_FALSE(Open(path, orders));
    ASSERT_FALSE(messages.GetTexts().empty());
    // Only the last message is compared, which leaves room for others reported before it.
    EXPECT_EQ(messages.GetTexts().back(), "Sorry, there was a problem opening the file.\n\n" + path);
}

TEST_F(PuzzleIOTest, FailedSaveLeavesTheOldFileAsItWas)
{
    WriteAll(path, {'o', 'l', 'd'});
    trays.tray1.pop_back();  // the puzzle cannot be written whole
    EXPECT_FALSE(klSavePuzzleFile(path, puzzle, trays));
    EXPECT_EQ(ReadAll(path), (std::vector<std::uint8_t>{'o', 'l', 'd'}));

    // A folder that cannot take the temporary file.
    const wxString folder = temp.File("locked");
    wxFileName::Mkdir(folder);
    const wxString locked = folder + "/puzzle.mko";
    WriteAll(locked, {'o', 'l', 'd'});
    // Without write permission on the folder no new file can be created in it, although the old
    // puzzle file itself stays writable. A save that wrote straight into that file would therefore
    // succeed and be noticed.
    chmod(folder.fn_str(), 0555);
    // Puts back the piece popped above, so that the folder is the only reason left for this save
    // to fail.
    trays.tray1.push_back(puzzle.GetPiece(14));
    const bool saved = klSavePuzzleFile(locked, puzzle, trays);
    // Restored before the checks, so that the folder can be cleaned up whatever they find.
    chmod(folder.fn_str(), 0755);
    // Root is not bound by the permission bits and the save may succeed for it, so the refusal is
    // checked only for other users.
    if (geteuid() != 0) {
        EXPECT_FALSE(saved);
        EXPECT_EQ(ReadAll(locked), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    }
    const std::vector<wxString> left = {wxFindFirstFile(folder + "/*")};
    EXPECT_EQ(wxFileName(left[0]).GetFullName(), "puzzle.mko") << "no temporary file is left behind";
}

} // namespace
