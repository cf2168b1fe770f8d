// The recovery copy: its note, its bytes (those of the puzzle file the game would save), and
// its writing thread, which a kill at any moment never leaves without a readable copy.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <wx/filefn.h>

#include "PuzzleFixture.h"
#include "SamplePuzzleFile.h"
#include "TempDir.h"
#include "formats/RecoveryNote.h"
#include "model/PuzzleIO.h"
#include "model/RecoverySnapshot.h"
#include "model/RecoveryWriter.h"

namespace {

// The values are chosen to break a plain key=value text: line breaks, backslashes and equals signs
// inside a value, an empty path, letters beyond ASCII and a time too large for 32 bits. Each note
// is saved over the one before, so nothing of a longer predecessor may remain.
TEST(RecoveryNote, ReadsBackWhatItWrote)
{
    const klRecoveryNote notes[] = {
        {"/home/anna/Puzzles/Sunset.mko", "Sunset", 1766034206},
        {wxString(), "Gradient", 0},
        {"/tmp/odd\\name\nwith a line break=and equals.mko", "odd\\name\n", 42},
        {wxString::FromUTF8("/home/zoë/Mosaïk/Ümlaut.mko"), wxString::FromUTF8("Ümlaut"), 1234567890123},
    };
    klTestTempDir folder;
    for (const klRecoveryNote& note : notes) {
        SCOPED_TRACE(note.puzzlePath);
        ASSERT_TRUE(note.Save(folder / "note.txt"));
        klRecoveryNote read;
        ASSERT_TRUE(read.Load(folder / "note.txt"));
        EXPECT_EQ(read.puzzlePath, note.puzzlePath);
        EXPECT_EQ(read.name, note.name);
        EXPECT_EQ(read.changed, note.changed);
    }
}

// Only a readable time of zero or more makes a text a note. The path and name may be missing and
// unknown keys are passed over, but a time that is absent, not a number, negative or too large to
// hold is refused.
TEST(RecoveryNote, TextWithoutATimeIsNoNote)
{
    const struct {
        const char* text;
        bool isNote;
    } cases[] = {
        {"Puzzle=/a.mko\nName=a\nChanged=17\n", true},
        {"Changed=17\nLater=a key of a newer game\n", true},
        {"Puzzle=/a.mko\nName=a\n", false},
        {"Puzzle=/a.mko\nName=a\nChanged=soon\n", false},
        {"Changed=-5\n", false},
        {"Changed=99999999999999999999999\n", false},
        {"", false},
        {"\x89PNG\r\n\x1a\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        klRecoveryNote note{"/kept.mko", "kept", 3};
        EXPECT_EQ(note.FromText(c.text), c.isNote);
        if (!c.isNote) {
            EXPECT_EQ(note.puzzlePath, "/kept.mko") << "a failed read leaves the note as it was";
        }
    }
    klTestTempDir folder;
    klRecoveryNote note;
    EXPECT_FALSE(note.Load(folder / "missing.txt"));
    // Ten bytes above the limit, although the first line alone is a valid time.
    folder.Write("huge.txt", "Changed=1\n" + std::string(klRecoveryNote::MaxBytes, '#'));
    EXPECT_FALSE(note.Load(folder / "huge.txt"));
}

// A cut puzzle on two trays, as the game would save it.
class RecoveryCopyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        edgeSet = fixture::MakeEdgeSet(temp, 20);
        ASSERT_TRUE(fixture::Cut(puzzle, fixture::WritePicture(temp, 100, 60), edgeSet.get()));
        // Positions depend on the id, so records in the wrong order would change the bytes: piece
        // 4 goes to (52, 164). Every piece lands in exactly one tray, ids divisible by four in the
        // second. The trays hold plain pointers, and the pieces stay owned by the puzzle.
        for (const auto& piece : puzzle.GetPieces()) {
            piece->SetPosition(wxPoint(13 * piece->GetId(), 200 - 9 * piece->GetId()));
            (piece->GetId() % 4 == 0 ? trays.tray2 : trays.tray1).push_back(piece.get());
        }
        puzzle.GetPiece(3)->SetConnected(1, true);
        puzzle.SetTimerMode(1);
        puzzle.SetElapsedTime(65000);
    }

    // The copy written from a snapshot taken now.
    std::vector<std::uint8_t> CopyNow(klEncodedBlocks& blocks)
    {
        // EXPECT is used rather than ASSERT, because an ASSERT returns without a value and does
        // not compile in a function that returns one. The caller keeps blocks between calls, so a
        // second copy can reuse what the first one encoded.
        klRecoverySnapshot snapshot;
        EXPECT_TRUE(klTakeRecoverySnapshot(puzzle, trays, blocks, snapshot));
        EXPECT_TRUE(klRecoveryWriter::Write(temp.File("Recovery"), snapshot));
        return fixture::ReadAll(klRecoveryWriter::CopyPath(temp.File("Recovery")));
    }
    std::vector<std::uint8_t> SavedNow()
    {
        EXPECT_TRUE(klSavePuzzleFile(temp.File("saved.mko"), puzzle, trays));
        return fixture::ReadAll(temp.File("saved.mko"));
    }

    fixture::TempFolder temp;
    // Declared ahead of puzzle because members are built in order of declaration and puzzle is
    // built from it.
    klRandom random{11};
    klPuzzleGrid puzzle{random};
    std::unique_ptr<klEdgeSet> edgeSet;
    klTrayOrders trays;
};

TEST_F(RecoveryCopyTest, CopyHoldsTheBytesOfThePuzzleFileAfterEveryChange)
{
    klEncodedBlocks blocks;
    EXPECT_EQ(CopyNow(blocks), SavedNow());
    const klEncodedBlocks first = blocks;

    // Moves, a connection and a transfer later, the picture and edges are shared, not encoded again.
    puzzle.GetPiece(5)->SetPosition(wxPoint(400, 17));
    puzzle.GetPiece(6)->SetConnected(3, true);
    // A swap changes the order and contents of both trays while each piece stays in exactly one of
    // them, as a snapshot requires.
    std::swap(trays.tray1.front(), trays.tray2.back());
    puzzle.SetElapsedTime(99000);
    EXPECT_EQ(CopyNow(blocks), SavedNow());
    EXPECT_EQ(blocks, first);
}

// One piece missing from the trays is enough for the snapshot to be refused.
TEST_F(RecoveryCopyTest, NoCopyOfTraysThatDoNotHoldEveryPiece)
{
    trays.tray1.pop_back();
    klEncodedBlocks blocks;
    klRecoverySnapshot snapshot;
    EXPECT_FALSE(klTakeRecoverySnapshot(puzzle, trays, blocks, snapshot));
}

TEST(RecoveryWriter, RemoveTakesTheCopyAndItsNoteAndNothingElse)
{
    klTestTempDir folder;
    klRecoverySnapshot snapshot;
    klPuzzleFile file = sample::File();
    snapshot.header = file.header;
    snapshot.blocks = std::make_shared<const std::vector<std::uint8_t>>(file.EncodeBlocks());
    snapshot.pieces = file.pieces;
    snapshot.note = {"/home/anna/a.mko", "a", 5};
    // A file beside the copy that Remove must leave alone.
    folder.Write("unreadable-20261218-050000.mko", "kept aside");
    {
        // The block ends the writer's life before the files are looked for, so the checks see what
        // is left once it is gone.
        klRecoveryWriter writer(folder.Path());
        writer.Post(snapshot);
        // The copy is read back right after this call, so the posted snapshot must be on disk by
        // the time it returns.
        writer.Finish();
        klPuzzleFile copy;
        EXPECT_EQ(copy.Load(klRecoveryWriter::CopyPath(folder.Path())), klPuzzleFileError::None);
        EXPECT_EQ(sample::Bytes(copy), sample::Bytes(file));
        klRecoveryNote note;
        ASSERT_TRUE(note.Load(klRecoveryWriter::NotePath(folder.Path())));
        EXPECT_EQ(note.puzzlePath, "/home/anna/a.mko");

        writer.Remove();
    }
    EXPECT_FALSE(wxFileExists(klRecoveryWriter::CopyPath(folder.Path())));
    EXPECT_FALSE(wxFileExists(klRecoveryWriter::NotePath(folder.Path())));
    EXPECT_TRUE(wxFileExists(folder / "unreadable-20261218-050000.mko"));
}

// Every snapshot of version v has the time played v and all its pieces at x = v mod 100,000 (a
// position the reader accepts): a copy mixed from two writes shows.
klRecoverySnapshot Version(const klRecoverySnapshot& base, int v)
{
    // Copying the snapshot copies only the pointer to the encoded blocks, so the megabytes of
    // picture are shared by all versions. Version 1,000,123 has 123 as the x of every piece.
    klRecoverySnapshot snapshot = base;
    snapshot.header.elapsed = v;
    for (klPieceRecord& piece : snapshot.pieces)
        piece.x = v % 100000;
    snapshot.note.changed = v;
    return snapshot;
}

[[noreturn]] void WriteVersionsForever(const wxString& folder, const klRecoverySnapshot& base, int first)
{
    // The writer is made here, in the child, because fork carries over only the calling thread; a
    // writing thread started by the parent would not exist on this side.
    klRecoveryWriter writer(folder);
    for (int v = first;; ++v) {
        writer.Post(Version(base, v));
        // At least 300 microseconds a version means at most some 3,300 a second, so a run of a few
        // seconds stays far below the next run's first number, a million higher.
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
}

// Twenty times a child process writes versions without pause and is killed, and the parent loads
// whatever is on disk. A separate process is needed because SIGKILL ends it on the spot, with no
// destructor or handler to tidy up. All runs share one folder, so each child also starts on what
// the last one left behind.
TEST(RecoveryWriter, AKillAtAnyMomentLeavesAReadableCopy)
{
    klTestTempDir folder;
    const wxString recovery = folder / "Recovery";
    klPuzzleFile file = sample::File();
    // A picture of a few megabytes, so that a kill often lands inside a write.
    file.picture.bytes.resize(4 * 1024 * 1024, 0x5a);
    klRecoverySnapshot base;
    base.header = file.header;
    base.blocks = std::make_shared<const std::vector<std::uint8_t>>(file.EncodeBlocks());
    base.pieces = file.pieces;
    base.note = {wxString(), "Gradient", 0};

    // Seeded afresh each time, unlike a fixed seed, so that repeated test runs try other moments
    // for the kill.
    std::mt19937 random(std::random_device{}());
    int latest = 0;
    for (int run = 0; run < 20; ++run) {
        const pid_t child = fork();
        // The call never returns, which keeps the child out of the parent's checks below.
        if (child == 0)
            WriteVersionsForever(recovery, base, (run + 1) * 1000000);
        ASSERT_GT(child, 0);
        // The first run waits for a first copy; after that there is always one on disk.
        for (int i = 0; i < 500 && run == 0 && !wxFileExists(klRecoveryWriter::NotePath(recovery)); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 120)(random)));
        kill(child, SIGKILL);
        // Waiting makes sure the child is gone before its files are read and before the next child
        // writes to the same folder. It also clears the ended process from the process table.
        waitpid(child, nullptr, 0);

        SCOPED_TRACE(run);
        klPuzzleFile copy;
        ASSERT_EQ(copy.Load(klRecoveryWriter::CopyPath(recovery)), klPuzzleFileError::None);
        const int v = copy.header.elapsed;
        // The first child starts at 1,000,000, so a smaller time could not have come from any
        // version written here.
        EXPECT_GE(v, 1000000);
        for (const klPieceRecord& piece : copy.pieces)
            ASSERT_EQ(piece.x, v % 100000) << "a copy made of two writes";
        EXPECT_TRUE(copy.picture.bytes == file.picture.bytes);
        klRecoveryNote note;
        ASSERT_TRUE(note.Load(klRecoveryWriter::NotePath(recovery)));
        // The note follows its copy: it is the copy's own or, killed between the two, an older one.
        EXPECT_LE(note.changed, v);
        latest = std::max(latest, v);
    }
    // Only the second run and later ones reach this number. It is checked once at the end, as a
    // single child may be killed before its first copy is done and leave the one from an earlier
    // run.
    EXPECT_GE(latest, 2000000) << "later runs wrote copies too";
}

} // namespace
