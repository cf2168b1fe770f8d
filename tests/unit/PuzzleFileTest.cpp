/*
 * Checks the binary puzzle file from both ends: what the writer puts at which byte, and what the
 * reader accepts or refuses. Most tests turn the sample puzzle into bytes, change some of them at
 * offsets worked out by the helpers below, and read the result into a fresh object. The later
 * tests save to a temporary folder and check that a failed save leaves the old file and no
 * leftovers, and how links, read-only files and remains of killed saves are treated. The fixed
 * offsets hold only while the sample keeps its three texts empty and four sides on each piece.
 */
#include "FullDiskStream.h"
#include "SamplePuzzleFile.h"
#include "TempDir.h"

#include "formats/FileBytes.h"
#include "formats/SafeFileOutputStream.h"

#include <algorithm>
#include <functional>
#include <random>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/dir.h>
#include <wx/ffile.h>

namespace {

// Where things lie in the sample file (see the layout in PuzzleFile.h).
constexpr std::size_t KindAt = 23;
constexpr std::size_t RowsAt = 51;
// Eleven header numbers of 4 bytes start at 39, after the three empty texts, so the picture begins
// at 39 + 44 = 83.
constexpr std::size_t PictureAt = 83;
// 54 bytes are the two headers of a BMP file, 14 + 40, with no pixel rows after them.
constexpr std::size_t EdgeRecordBytes = 12 + 54;
// With four sides a record has 17 single values, four neighbours and four connected flags, which
// makes 25 values or 100 bytes.
constexpr std::size_t PieceRecordBytes = 17 * 4 + 2 * 4 * 4;

struct Layout
{
    std::size_t edgesAt, firstBmpAt, piecesAt;
};

Layout LayoutOf(const klPuzzleFile& file)
{
    Layout layout;
    // The 8 bytes are the picture's type and length, which stand before its data.
    layout.edgesAt = PictureAt + 8 + file.picture.bytes.size();
    // Each of the two texts has a 4-byte length before it. Then come the 4-byte edge count and the
    // 12 bytes that open the first edge record, so the count lies 16 bytes before the first BMP.
    layout.firstBmpAt = layout.edgesAt + 4 + file.edges.size.size() + 4 + file.edges.name.size() + 4 + 12;
    layout.piecesAt = layout.firstBmpAt - 12 + file.edges.edges.size() * EdgeRecordBytes;
    return layout;
}

std::int32_t Int32At(const std::vector<std::uint8_t>& b, std::size_t at)
{
    // The top byte is made unsigned before the shift, because a value of 0x80 or more moved up by
    // 24 bits does not fit a signed int. Four bytes of FF give -1.
    return std::int32_t(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24);
}

void PutInt32(std::vector<std::uint8_t>& b, std::size_t at, std::int32_t v)
{
    // The lowest byte goes first, and the unsigned cast gives negative values their two's
    // complement bytes.
    for (int i = 0; i < 4; ++i)
        b[at + i] = std::uint8_t(std::uint32_t(v) >> (8 * i));
}

// Both record and field count from 0. Field 15 of record 0, the first neighbour, lies 60 bytes
// after piecesAt, and record 1 starts 100 bytes after it. Fields past 15 can be found this way
// only with four sides, since the lists have no fixed length.
std::size_t PieceField(const Layout& layout, int record, int field)
{
    return layout.piecesAt + std::size_t(record) * PieceRecordBytes + std::size_t(field) * 4;
}

std::vector<std::uint8_t> FileContents(const wxString& path)
{
    std::vector<std::uint8_t> bytes;
    // The limit of 1 MiB is far above the sample's size. A failed read is reported here, and the
    // caller still gets a vector to compare.
    EXPECT_EQ(klReadFileBytes(path, 1 << 20, bytes), klFileBytesResult::Ok) << path;
    return bytes;
}

/// Every name in a folder, hidden ones included.
std::vector<wxString> FilesIn(const wxString& path)
{
    std::vector<wxString> names;
    wxDir dir(path);
    wxString name;
    // Temporary files start with a dot, so a listing without hidden names would miss the very
    // files the save tests look for.
    for (bool more = dir.GetFirst(&name, wxString(), wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
        names.push_back(name);
    return names;
}

} // namespace

TEST(PuzzleFile, WrittenFileReadsBackUnchanged)
{
    const std::vector<std::uint8_t> bytes = sample::Bytes(sample::File());

    klPuzzleFile read;
    ASSERT_EQ(read.Read(bytes), klPuzzleFileError::None);
    // Comparing the rewritten bytes covers every stored field at once, without an equality
    // operator for each record type.
    EXPECT_EQ(sample::Bytes(read), bytes) << "every stored value survives";

    EXPECT_EQ(read.header.edgeEffect, 3);
    EXPECT_EQ(read.header.timerMode, 2);
    EXPECT_EQ(read.header.elapsed, 180000);
    EXPECT_EQ(read.picture.bytes, sample::File().picture.bytes);
    EXPECT_EQ(read.GetCellSize(), sample::Cell);
    ASSERT_EQ(read.pieces.size(), 6u);
    std::vector<int> order, trays;
    for (const klPieceRecord& piece : read.pieces) {
        order.push_back(piece.id);
        trays.push_back(piece.tray);
    }
    EXPECT_EQ(order, std::vector<int>(std::begin(sample::FileOrder), std::end(sample::FileOrder)));
    EXPECT_EQ(trays, (std::vector<int>{1, 1, 1, 1, 2, 2}));
    // The second record is piece 0, with neighbours 1 on the right and 3 below. Its right side is
    // connected, and the next record has the matching left side set.
    EXPECT_EQ(read.pieces[1].connected, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(read.pieces[2].connected, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(read.pieces[1].neighbours, (std::vector<std::int32_t>{-1, 1, 3, -1}));
}

TEST(PuzzleFile, BytesFollowTheLayout)
{
    const klPuzzleFile file = sample::File();
    const std::vector<std::uint8_t> bytes = sample::Bytes(file);
    const Layout layout = LayoutOf(file);

    EXPECT_EQ(Int32At(bytes, 0), 9);
    EXPECT_EQ(std::string(bytes.begin() + 4, bytes.begin() + 13), "KLOMPADOR");
    // The sign and exponent bytes 3F FF come first, so the version is stored from the high byte
    // down, unlike the integers around it.
    const std::vector<std::uint8_t> version = {0x3F, 0xFF, 0x83, 0xD7, 0x0A, 0x3D, 0x70, 0xA3, 0xD8, 0x00};
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 13, bytes.begin() + 23), version) << "1.03, extended";
    EXPECT_EQ(Int32At(bytes, KindAt), 1);
    // The three lengths joined by OR are zero only if each of them is zero.
    EXPECT_EQ(Int32At(bytes, 27) | Int32At(bytes, 31) | Int32At(bytes, 35), 0) << "three empty texts";
    const std::int32_t header[] = {3, 70, 45, 2, 3, 0, 2, 2, 600000, 180000, 0};
    for (std::size_t i = 0; i < std::size(header); ++i)
        EXPECT_EQ(Int32At(bytes, 39 + 4 * i), header[i]) << "header field " << i + 7;
    EXPECT_EQ(Int32At(bytes, PictureAt), 15);
    EXPECT_EQ(Int32At(bytes, PictureAt + 4), std::int32_t(file.picture.bytes.size()));
    EXPECT_EQ(bytes[PictureAt + 8], 0x89) << "the PNG file follows";
    EXPECT_EQ(bytes[layout.firstBmpAt], 'B');

    // The first record is piece 4 (row 1, column 1) on Tray 1.
    const std::int32_t record[] = {4, 40, 40, 248, 136, 20, 20, 20, 20, 10, 10, 40, 40, 1, 4,
                                   1, 5, -1, 3, 0, 0, 0, 0, 0, -1};
    for (int i = 0; i < int(std::size(record)); ++i)
        EXPECT_EQ(Int32At(bytes, PieceField(layout, 0, i)), record[i]) << "record value " << i + 1;
    EXPECT_EQ(bytes.size(), layout.piecesAt + 6 * PieceRecordBytes) << "nothing after the last record";
}

TEST(PuzzleFile, ForeignFilesAreNotPuzzleFiles)
{
    std::vector<std::uint8_t> otherMagic = sample::Bytes(sample::File());
    // Byte 12 is the last letter of the magic text, so the whole word has to be compared.
    otherMagic[12] = 'S';
    const std::vector<std::uint8_t> cases[] = {sample::Png(30, 20), {}, {9, 0, 0}, otherMagic};
    for (const std::vector<std::uint8_t>& bytes : cases) {
        klPuzzleFile file;
        EXPECT_EQ(file.Read(bytes), klPuzzleFileError::NotPuzzleFile) << bytes.size();
        // The odd starting value shows that ReadKind sets the kind to 0 on failure and does not
        // leave the caller's old number there.
        std::int32_t kind = -5;
        EXPECT_EQ(klPuzzleFile::ReadKind(bytes, kind), klPuzzleFileError::NotPuzzleFile);
        EXPECT_EQ(kind, 0);
    }
    EXPECT_EQ(klPuzzleFileErrorMessage(klPuzzleFileError::NotPuzzleFile), "Sorry, this is not a valid puzzle file.");
}

TEST(PuzzleFile, KindTwoCannotBeCreated)
{
    std::vector<std::uint8_t> bytes = sample::Bytes(sample::File());
    PutInt32(bytes, KindAt, 2);
    klPuzzleFile file;
    EXPECT_EQ(file.Read(bytes), klPuzzleFileError::UnknownKind);
    // ReadKind reports the error and still hands over the number it found, so a caller can tell
    // which kind was refused.
    std::int32_t kind = 0;
    EXPECT_EQ(klPuzzleFile::ReadKind(bytes, kind), klPuzzleFileError::UnknownKind);
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(klPuzzleFileErrorMessage(klPuzzleFileError::UnknownKind), "Sorry, could not create the puzzle.");
}

TEST(PuzzleFile, EveryTruncationIsRejected)
{
    const std::vector<std::uint8_t> bytes = sample::Bytes(sample::File());
    // The first 13 bytes hold the length and text of the magic. A shorter cut would count as a
    // foreign file, not a damaged one.
    for (std::size_t length = 13; length < bytes.size(); ++length) {
        klPuzzleFile file;
        ASSERT_EQ(file.Read(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + length)),
                  klPuzzleFileError::Damaged)
            << "cut at " << length;
        // A failed read must leave nothing half loaded, even if the cut comes after the picture
        // and several pieces.
        EXPECT_TRUE(file.pieces.empty() && file.picture.bytes.empty());
    }
}

TEST(PuzzleFile, DamagedFilesAreRejected)
{
    const klPuzzleFile good = sample::File();
    // The offsets come from the undamaged sample. Each case changes a fresh copy of the same
    // bytes, so they stay right for all of them.
    const Layout at = LayoutOf(good);
    using Bytes = std::vector<std::uint8_t>;
    struct Case {
        const char* name;
        std::function<void(Bytes&)> damage;
    };
    // Several cases keep the rest of the file consistent, so that an easier check does not catch
    // them first. With 20-pixel cells, 4999 gives 249 whole cells, so that header agrees with
    // itself but promises 249 x 249 = 62001 pieces where six are stored. Offset 18 of a BMP holds
    // the image width. Record 5 is the last one, so a side count of 3 leaves bytes over at the
    // end, which alone would be no error; the shifted values have to give it away.
    const Case cases[] = {
        {"huge text length", [](Bytes& b) { PutInt32(b, 27, 0x7FFFFFFF); }},
        {"rows disagree with the height", [](Bytes& b) { PutInt32(b, RowsAt, 3); }},
        {"grid larger than the records",
         [](Bytes& b) { PutInt32(b, 43, 4999); PutInt32(b, 47, 4999); PutInt32(b, 51, 249); PutInt32(b, 55, 249); }},
        {"huge unscaled grid", [](Bytes& b) { PutInt32(b, 43, 90000); PutInt32(b, 55, 4500); }},
        {"no rows", [](Bytes& b) { PutInt32(b, 47, 15); PutInt32(b, RowsAt, 0); }},
        {"negative width", [](Bytes& b) { PutInt32(b, 43, -70); }},
        {"unknown picture type", [](Bytes& b) { PutInt32(b, PictureAt, 99); }},
        {"huge picture length", [](Bytes& b) { PutInt32(b, PictureAt + 4, 0x7FFFFFF0); }},
        {"empty picture", [](Bytes& b) { PutInt32(b, PictureAt + 4, 0); }},
        {"huge edge count", [&](Bytes& b) { PutInt32(b, at.firstBmpAt - 16, 1 << 30); }},
        {"edge image of width 0", [&](Bytes& b) { PutInt32(b, at.firstBmpAt + 18, 0); }},
        {"cell size that breaks the grid", [&](Bytes& b) { PutInt32(b, at.firstBmpAt + 18, 21); }},
        {"repeated record",
         [&](Bytes& b) { std::copy_n(&b[PieceField(at, 0, 0)], PieceRecordBytes, &b[PieceField(at, 1, 0)]); }},
        {"id below the grid, shaped to fit there",
         [&](Bytes& b) { PutInt32(b, PieceField(at, 1, 0), 6); PutInt32(b, PieceField(at, 1, 6), 40);
                         // Id 6 in a grid of three columns would be row 2, column 0. Its home is
                         // then y = 40 and its bitmap home 40 - 10 = 30, so the record's geometry
                         // fits and the id itself must be refused.
                         PutInt32(b, PieceField(at, 1, 10), 30); }},
        {"negative id", [&](Bytes& b) { PutInt32(b, PieceField(at, 1, 0), -1); }},
        {"neighbour outside the grid", [&](Bytes& b) { PutInt32(b, PieceField(at, 0, 15), 6); }},
        {"21 sides", [&](Bytes& b) { PutInt32(b, PieceField(at, 5, 14), 21); }},
        {"negative side count", [&](Bytes& b) { PutInt32(b, PieceField(at, 5, 14), -1); }},
        {"fewer sides than stored", [&](Bytes& b) { PutInt32(b, PieceField(at, 5, 14), 3); }},
        {"home position off its cell", [&](Bytes& b) { PutInt32(b, PieceField(at, 0, 5), 21); }},
        {"bitmap home off", [&](Bytes& b) { PutInt32(b, PieceField(at, 0, 10), 0); }},
        {"cell of another size", [&](Bytes& b) { PutInt32(b, PieceField(at, 0, 7), 40); }},
        {"position far away", [&](Bytes& b) { PutInt32(b, PieceField(at, 0, 3), 2000000000); }},
        {"right edge not in the edge set", [&](Bytes& b) { PutInt32(b, PieceField(at, 0, 23), 2); }},
        {"inner side with no edge", [&](Bytes& b) { PutInt32(b, PieceField(at, 1, 23), -1); }},
        {"edge on the border", [&](Bytes& b) { PutInt32(b, PieceField(at, 0, 24), 0); }},
        {"zeros in place of the last record",
         [&](Bytes& b) { std::fill(b.begin() + std::ptrdiff_t(PieceField(at, 5, 0)), b.end(), 0); }},
    };
    for (const Case& c : cases) {
        Bytes bytes = sample::Bytes(good);
        c.damage(bytes);
        klPuzzleFile file;
        EXPECT_EQ(file.Read(bytes), klPuzzleFileError::Damaged) << c.name;
        EXPECT_TRUE(file.pieces.empty()) << c.name;
    }
    EXPECT_EQ(klPuzzleFileErrorMessage(klPuzzleFileError::Damaged), "Sorry, there was a problem opening the file.");
}

TEST(PuzzleFile, BytesAfterTheLastRecordAreIgnored)
{
    const std::vector<std::uint8_t> good = sample::Bytes(sample::File());
    const Layout at = LayoutOf(sample::File());
    // This copies a full valid record, so the reader must stop because the grid is complete and
    // not because the next bytes make no sense.
    const std::vector<std::uint8_t> lastRecord(good.begin() + std::ptrdiff_t(PieceField(at, 5, 0)), good.end());
    const struct {
        const char* name;
        std::vector<std::uint8_t> tail;
    } cases[] = {
        {"one byte", {0}},
        {"a count that promises more", {0xFF, 0xFF, 0xFF, 0x7F}},
        {"the last record again", lastRecord},
        {"a block of text", std::vector<std::uint8_t>(3000, 'x')},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> bytes = good;
        bytes.insert(bytes.end(), c.tail.begin(), c.tail.end());
        klPuzzleFile file;
        ASSERT_EQ(file.Read(bytes), klPuzzleFileError::None) << c.name;
        // Writing the puzzle again gives the bytes without the tail, so the extra data is not
        // carried into the next save.
        EXPECT_EQ(sample::Bytes(file), good) << c.name << ": the same puzzle as without the tail";
    }
}

TEST(PuzzleFile, RandomDamageIsReadSafely)
{
    const std::vector<std::uint8_t> good = sample::Bytes(sample::File());
    // A fixed seed gives the same damage on every run, so a failing round can be repeated by its
    // number.
    std::mt19937 random(5);
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::uint8_t> bytes = good;
        // One to three bytes are overwritten in each round. Some changes land in places such as
        // picture data, so a successful read is allowed.
        for (int flips = 1 + round % 3; flips > 0; --flips)
            bytes[random() % bytes.size()] = std::uint8_t(random());
        klPuzzleFile file;
        if (file.Read(bytes) != klPuzzleFileError::None)
            continue;
        // Whatever the damage, a file that opens must have one record for each cell of its grid.
        EXPECT_EQ(file.pieces.size(), std::size_t(file.header.rows * file.header.columns)) << round;
        klPuzzleFile again;
        EXPECT_EQ(again.Read(sample::Bytes(file)), klPuzzleFileError::None) << "what opens saves and opens again";
    }
}

TEST(PuzzleFile, LargeUnscaledPuzzleKeepsItsGrid)
{
    // Sizes of 5000 and more leave the picture unscaled, so the grid cannot follow from them;
    // the reader then leaves the check against the decoded picture to its caller.
    klPuzzleFile file = sample::File();
    // Only the stated size changes, while rows and columns stay at 2 and 3. Below 5000 such a
    // mismatch would be refused by Read.
    file.header.width = 6000;
    file.header.height = 4500;
    klPuzzleFile read;
    ASSERT_EQ(read.Read(sample::Bytes(file)), klPuzzleFileError::None);
    // A decoded picture of 60 x 40 holds 3 x 2 cells of 20 pixels, as the file says. One of 6000 x
    // 4500 would need 300 x 225.
    EXPECT_TRUE(read.GridMatchesPicture(60, 40));
    EXPECT_FALSE(read.GridMatchesPicture(6000, 4500));
}

TEST(PuzzleFile, SavedFileLoadsBackAndLeavesNoTemporaryFile)
{
    klTestTempDir folder;
    const wxString path = folder / "puzzle.mko";
    ASSERT_TRUE(sample::File().Save(path));
    ASSERT_TRUE(sample::File().Save(path)) << "replacing an existing file";
    klPuzzleFile read;
    EXPECT_EQ(read.Load(path), klPuzzleFileError::None);
    // The exact list of names also proves that neither save left a hidden file behind.
    EXPECT_EQ(FilesIn(folder.Path()), std::vector<wxString>{"puzzle.mko"});

    EXPECT_EQ(read.Load(folder / "missing.mko"), klPuzzleFileError::CannotOpen);
    EXPECT_EQ(klPuzzleFileErrorMessage(klPuzzleFileError::CannotOpen), "Sorry, cannot open this puzzle file.");
}

TEST(PuzzleFile, FailedSaveKeepsTheOldFile)
{
    klTestTempDir folder;
    const wxString path = folder / "puzzle.mko";
    // The unnamed wxFFile closes at the end of this statement, so its 23 bytes are on disk before
    // the next line reads them.
    wxFFile(path, "wb").Write("the player's old puzzle", 23);
    const std::vector<std::uint8_t> old = FileContents(path);

    klPuzzleFile changed = sample::File();
    changed.header.elapsed = 1;
    const std::size_t size = sample::Bytes(changed).size();
    // The disk fills up at once, inside the magic text, halfway, and with only the last byte
    // missing. In the last case almost all is written, and the old file must still not be
    // replaced.
    for (std::size_t room : {std::size_t(0), std::size_t(10), size / 2, size - 1}) {
        // The stream with limited room is wrapped around the one the saver supplies, so the
        // failure happens while the temporary file is being written.
        const bool saved = klSaveFileSafely(path, [&](wxOutputStream& out) {
            FullDiskStream full(out, room);
            return changed.Write(full);
        });
        EXPECT_FALSE(saved) << "disk full after " << room << " bytes";
        EXPECT_EQ(FileContents(path), old);
    }
    klPuzzleFile unwritable = changed;
    // Both lists grow to the same length, one above the limit, so the number of sides is the
    // reason for the refusal and not a difference between the lists.
    unwritable.pieces[0].neighbours.resize(klPieceRecord::MaxSides + 1, -1);
    unwritable.pieces[0].connected.resize(klPieceRecord::MaxSides + 1, false);
    EXPECT_FALSE(unwritable.Save(path)) << "a record that cannot be stored";
    EXPECT_EQ(FileContents(path), old);
    EXPECT_EQ(FilesIn(folder.Path()), std::vector<wxString>{"puzzle.mko"}) << "no temporary file left";

    EXPECT_FALSE(changed.Save(folder / "missing folder/puzzle.mko"));
    ASSERT_TRUE(wxMkdir(folder / "a folder"));
    EXPECT_FALSE(changed.Save(folder / "a folder")) << "cannot replace a folder";
    // The two names are the old puzzle and the new folder.
    EXPECT_EQ(FilesIn(folder.Path()).size(), 2u) << "still no temporary file left";
}

TEST(PuzzleFile, SaveRemovesOnlyTheTemporariesOfKilledSavesInItsFolder)
{
    klTestTempDir folder;
    const pid_t child = fork();
    // _exit ends the child at once, without running the exit handlers or flushing the buffers it
    // shares in copy with the test program.
    if (child == 0)
        _exit(0);
    ASSERT_GT(child, 0);
    // Until it is waited for, an ended child keeps its process id in the system's table and could
    // pass for a running one.
    waitpid(child, nullptr, 0);  // a saver that was killed: its process is gone
    const wxString dead = wxString::Format("%d", int(child)), alive = wxString::Format("%d", int(getpid()));
    // Each name misses the pattern in one way: the process still runs, the part after the dash is
    // no number, the leading dot is missing, or there is no file name between the dots. Such files
    // might belong to someone else and must stay.
    const std::vector<wxString> kept = {".puzzle.mko." + alive + "-7.tmp", ".puzzle.mko." + dead + "-x.tmp",
                                        "puzzle.mko." + dead + "-0.tmp", ".." + dead + "-0.tmp"};
    for (const wxString& name : kept)
        folder.Write(name, "kept");
    // Whatever file the killed save was writing: the next save into the folder tidies it.
    for (const wxString& name : {".puzzle.mko." + dead + "-0.tmp", ".puzzle.mko." + dead + "-12.tmp",
                                 ".other.mko." + dead + "-0.tmp", ".settings.conf." + dead + "-3.tmp"})
        folder.Write(name, "left by a killed save");

    ASSERT_TRUE(sample::File().Save(folder / "puzzle.mko"));
    std::vector<wxString> expected = kept;
    expected.push_back("puzzle.mko");
    std::vector<wxString> left = FilesIn(folder.Path());
    // A folder is listed in no particular order, so both lists are sorted before they are
    // compared.
    std::sort(expected.begin(), expected.end());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, expected);
}

TEST(PuzzleFile, SaveGoesThroughSymbolicLinksAndNotOverReadOnlyFiles)
{
    klTestTempDir folder;
    ASSERT_TRUE(wxMkdir(folder / "real"));
    const wxString real = folder.Write("real/puzzle.mko", "the player's old puzzle");
    // A relative link target is resolved from the folder that holds the link, so this points into
    // the temporary folder whatever the current directory is.
    ASSERT_EQ(symlink("real/puzzle.mko", (folder / "link.mko").fn_str()), 0);
    ASSERT_EQ(symlink((folder / "link.mko").fn_str(), (folder / "chain.mko").fn_str()), 0);
    // The target does not exist yet. Saving through this link has to create real/new.mko and not
    // replace the link by a file.
    ASSERT_EQ(symlink("real/new.mko", (folder / "dangling.mko").fn_str()), 0);
    const std::vector<std::uint8_t> saved = sample::Bytes(sample::File());

    for (const char* link : {"chain.mko", "dangling.mko"}) {
        ASSERT_TRUE(sample::File().Save(folder / link)) << link;
        struct stat info;
        // lstat looks at the link itself, where stat would follow it and report the file behind
        // it.
        ASSERT_EQ(lstat((folder / link).fn_str(), &info), 0) << link;
        EXPECT_TRUE(S_ISLNK(info.st_mode)) << link << " is still a link";
    }
    EXPECT_EQ(FileContents(real), saved);
    EXPECT_EQ(FileContents(folder / "real/new.mko"), saved);

    const wxString readOnly = folder.Write("read-only.mko", "the player's old puzzle");
    ASSERT_EQ(chmod(readOnly.fn_str(), 0444), 0);
    const std::vector<std::uint8_t> old = FileContents(readOnly);
    // Renaming a file over another needs write permission for the folder only, so a save by
    // replacement would succeed on a read-only file unless it checks the file's own permission
    // first.
    EXPECT_FALSE(sample::File().Save(readOnly));
    ASSERT_EQ(chmod(real.fn_str(), 0444), 0);
    EXPECT_FALSE(sample::File().Save(folder / "chain.mko")) << "a link to a read-only file";
    EXPECT_EQ(FileContents(readOnly), old);
    EXPECT_EQ(FileContents(real), saved);
    // The two names are puzzle.mko and new.mko, the targets of the links.
    EXPECT_EQ(FilesIn(folder / "real").size(), 2u) << "no temporary file left";
}
