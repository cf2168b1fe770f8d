// Small hostile files that declare gigabytes of pixels, pieces or bytes: each is refused quickly,
// with the game's own words, before the memory is spent.
#include "ChildProcess.h"
#include "CraftedPictures.h"
#include "PeakMemory.h"
#include "PuzzleFixture.h"
#include "SamplePuzzleFile.h"
#include "TempDir.h"

#include "formats/PuzzleFile.h"
#include "library/PuzzleSet.h"
#include "library/PuzzleSets.h"
#include "library/PuzzleTemplateDocument.h"
#include "model/NewPuzzle.h"
#include "model/PuzzleIO.h"
#include "platform/MessageBox.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/ffile.h>
#include <wx/file.h>

namespace {

// One 4096 by 4096 picture at three bytes a pixel takes 48 MB, so decoding even one of the large
// pictures below breaks this limit.
constexpr std::size_t kFewMegabytes = 16 * 1024 * 1024;

// The file is closed when the function returns, so its bytes are on hand for whoever opens the
// path next.
void WriteAll(const wxString& path, const std::vector<std::uint8_t>& bytes)
{
    wxFFile file(path, "wb");
    file.Write(bytes.data(), bytes.size());
}

/// Opens the puzzle file as the game does; returns the messages the player saw.
std::vector<wxString> OpenPuzzle(const wxString& path, std::size_t& growth)
{
    // The catcher has to exist before the file is opened, since it collects the message texts that
    // are returned at the end.
    klMessageCatcher messages;
    klRandom random;
    klTrayOrders orders;
    // Created last, so that setting up the objects above does not count towards the growth.
    const klPeakMemory peak;
    // Without a working measurement the growth would prove nothing, so that fails the test as
    // well.
    EXPECT_TRUE(peak.IsAvailable());
    // Refusal is checked here, so this helper suits only files that must fail to open.
    EXPECT_FALSE(klOpenPuzzleFile(path, random, nullptr, nullptr, fixture::Options(nullptr), orders));
    growth = peak.GetGrowth();
    return messages.GetTexts();
}

} // namespace

// The eight large edges come to about 134 million pixels, some 400 MB at three bytes each, against
// a limit of 16 MB. The refusal has to come from the size the image declares, because the
// compressed data itself is tiny.
TEST(HostileFiles, PuzzleWithEdgeImagesLargerThanItsCellIsRefusedUndecoded)
{
    klTestTempDir folder;
    klPuzzleFile file = sample::File();
    file.edges.edges.clear();
    // Two edges as long as a cell and 12 pixels deep come first, so the file does not consist of
    // oversized images alone.
    for (int i = 0; i < 2; ++i)
        file.edges.edges.push_back({0, true, crafted::RleBmp(sample::Cell, 12)});
    // Each a few dozen bytes that decode to sixteen megapixels.
    for (int i = 0; i < 8; ++i)
        file.edges.edges.push_back({0, false, crafted::RleBmp(4096, 4096)});
    ASSERT_TRUE(file.Save(folder / "bomb.mko"));

    std::size_t growth = 0;
    EXPECT_EQ(OpenPuzzle(folder / "bomb.mko", growth),
              std::vector<wxString>{"Sorry, there was a problem opening the file.\n\n" + (folder / "bomb.mko")});
    EXPECT_LT(growth, kFewMegabytes);
}

// The count must be judged from the header. 600 columns by 500 rows make 300,000 pieces, and
// storage for that many would show in the measured growth.
TEST(HostileFiles, PuzzleWithMorePiecesThanTheCutterMakesIsRefusedBeforeItsRecords)
{
    klPuzzleFile file = sample::File();
    file.edges.edges = {{0, true, sample::Bmp(1, 1, 0)}, {0, false, sample::Bmp(1, 1, 0)}};
    // Width equals columns and height equals rows, so a cell is one pixel square, which the 1 by 1
    // edge images above match.
    file.header.width = file.header.columns = 600;
    file.header.height = file.header.rows = 500;
    file.pieces.clear();
    // The file is turned into bytes without any piece records; the resize below then appends zeros
    // where 300,000 of them would stand.
    std::vector<std::uint8_t> bytes = sample::Bytes(file);
    // Room for every record, so that only the count can be refused.
    bytes.resize(bytes.size() + 600 * 500 * klPieceRecord::MinBytes);

    // Measured from here, so the padded buffer made by the test is not charged to the reader.
    const klPeakMemory peak;
    klPuzzleFile read;
    EXPECT_EQ(read.Read(bytes), klPuzzleFileError::Damaged);
    EXPECT_LT(peak.GetGrowth(), kFewMegabytes);
}

// A reader that loads a whole file before looking at it would grow by 1 GB for the puzzle or 200
// MB for the template.
TEST(HostileFiles, LargeFilesOfZerosAreRefusedOnTheirFirstBytes)
{
    klTestTempDir folder;
    const struct {
        wxString name;
        wxFileOffset size;
    } files[] = {{"zeros.mko", wxFileOffset(1) << 30}, {"zeros.klt", wxFileOffset(200) << 20}};
    for (const auto& f : files) {
        wxFile sparse(folder / f.name, wxFile::write);
        // Writing one byte at the last offset gives the file its full length without writing the
        // rest, which file systems with sparse files need not store.
        ASSERT_TRUE(sparse.Seek(f.size - 1) != wxInvalidOffset && sparse.Write("", 1) == 1) << f.name;
    }

    std::size_t growth = 0;
    EXPECT_EQ(OpenPuzzle(folder / "zeros.mko", growth),
              std::vector<wxString>{"Sorry, this is not a valid puzzle file.\n\n" + (folder / "zeros.mko")});
    EXPECT_LT(growth, kFewMegabytes);

    // The template is loaded directly and not through OpenPuzzle, so it needs a catcher and a
    // measurement of its own.
    klMessageCatcher messages;
    const klPeakMemory peak;
    klPuzzleTemplateDocument document;
    EXPECT_FALSE(document.LoadTemplate(folder / "zeros.klt", "Mosaiko"));
    EXPECT_LT(peak.GetGrowth(), kFewMegabytes);
    EXPECT_TRUE(messages.GetTexts().empty()) << "the caller reports a file that is no template";
}

// The drawing runs in a child process, so its peak memory is measured apart from what this test
// has already used.
TEST(HostileFiles, CompanionDrawsATrayWithAFarAwayPieceWithinBoundedMemory)
{
    fixture::TempFolder temp;
    klRandom random;
    klPuzzleGrid puzzle(random);
    const std::unique_ptr<klEdgeSet> edgeSet = fixture::MakeEdgeSet(temp, 20);
    ASSERT_TRUE(fixture::Cut(puzzle, fixture::WritePicture(temp, 60, 40), edgeSet.get()));
    // The pieces are all listed in the first tray, so the one moved far away below is drawn as
    // part of that tray.
    klTrayOrders trays;
    for (const auto& piece : puzzle.GetPieces())
        trays.tray1.push_back(piece.get());
    const wxString path = temp.File("far.mko");
    klPuzzleFile file;
    ASSERT_TRUE(klPuzzleToFile(puzzle, trays, file));
    // As far out as the reader lets a piece lie.
    file.pieces[0].x = file.pieces[0].y = klPuzzleFile::MaxPosition;
    ASSERT_TRUE(file.Save(path));

    std::size_t maxResident = 0;
    const std::string cli = MOSAIKO_BIN_DIR "/mosaiko-cli";
    // The file is valid, however odd, so the command must succeed and draw it; a refusal would
    // fail here.
    EXPECT_EQ(RunMeasured({cli, "render", path.ToStdString(), "-o", temp.File("far.png").ToStdString()}, maxResident),
              0);
    // This is the peak of the whole process, libraries included, and not a growth, hence a wider
    // limit than kFewMegabytes.
    EXPECT_LT(maxResident, std::size_t(512) << 20);
    wxImage drawn(temp.File("far.png"));
    ASSERT_TRUE(drawn.IsOk());
    // The picture has to be scaled or cropped to fit: 4096 by 4096 pixels at four bytes come to 64
    // MB, well inside the limit above.
    EXPECT_LE(drawn.GetWidth(), 4096);
    EXPECT_LE(drawn.GetHeight(), 4096);
}

// Two paths are tried, a template's picture and an edge image in the library. Each has its own
// scope, so that its messages and its memory are measured separately.
TEST(HostileFiles, PicturesAreSizedBeforeTheyAreDecodedOnEveryPath)
{
    fixture::TempFolder temp;
    // 120 megapixels in a few kilobytes.
    const std::vector<std::uint8_t> huge = crafted::BlackPng(12000, 10000);

    {
        WriteAll(temp.File("huge.klt"), sample::TemplateBytes(huge, 15));
        klMessageCatcher messages;
        const klPeakMemory peak;
        klPuzzleTemplateDocument document;
        EXPECT_FALSE(document.LoadTemplate(temp.File("huge.klt"), "Mosaiko")) << "template";
        EXPECT_LT(peak.GetGrowth(), kFewMegabytes) << "template";
    }
    {
        const wxString edges = temp.File("PuzzleSets/Normal/regular");
        wxFileName::Mkdir(edges, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        // Two good edges stand beside the oversized one, so the set stays usable and the count of
        // 2 below shows that just the bad image was left out.
        fixture::WriteEdgeSet(edges, 20, 2);
        const wxString bomb = edges + "/hor99.png";
        // 25 megapixels would take 75 MB at three bytes each, well over the limit.
        WriteAll(bomb, crafted::BlackPng(5000, 5000));
        klMessageCatcher messages;
        const klPeakMemory peak;
        klPuzzleSets library;
        EXPECT_TRUE(library.Load(temp.File("PuzzleSets")));
        ASSERT_EQ(library.GetCount(), 1);
        // The edge images are read when the edge set is first used.
        EXPECT_EQ(library.GetPuzzleSet(0)->GetEdgeSet(0)->GetHorizontalEdgeCount(), 2);
        EXPECT_LT(peak.GetGrowth(), kFewMegabytes) << "edge image";
        EXPECT_EQ(messages.GetTexts(), std::vector<wxString>{"Sorry, could not load image " + bomb + "."});
    }
}

// A JPEG states its size in the frame header, which may follow any number of comments. A late
// header must still be found, and a file without one must be refused with a message.
TEST(HostileFiles, PictureWhoseSizeCannotBeReadIsNotCut)
{
    fixture::TempFolder temp;
    const std::unique_ptr<klEdgeSet> edgeSet = fixture::MakeEdgeSet(temp, 20);
    wxImage image(64, 48);
    wxMemoryOutputStream out;
    ASSERT_TRUE(image.SaveFile(out, wxBITMAP_TYPE_JPEG));
    const std::vector<std::uint8_t> jpeg = sample::BytesOf(out);
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool cut;
    } cases[] = {
        {"frame after 300 KB of comments", crafted::JpegWithLateFrame(jpeg, 300 * 1024), true},
        {"no frame at all", crafted::JpegWithLateFrame({0xFF, 0xD8, 0xFF, 0xD9}, 300 * 1024), false},
    };
    for (const auto& c : cases) {
        const wxString path = temp.File("picture.jpg");
        // Each case overwrites the same path, so the two differ in nothing but their bytes.
        WriteAll(path, c.bytes);
        klMessageCatcher messages;
        klRandom random;
        klPuzzleGrid puzzle(random);
        EXPECT_EQ(fixture::Cut(puzzle, path, edgeSet.get()), c.cut) << c.name;
        // Stays empty: a picture that is cut gives the player no message.
        const std::vector<wxString> expected;
        EXPECT_EQ(messages.GetTexts(),
                  c.cut ? expected
                        : std::vector<wxString>{"Sorry, could not load jigsaw image " + path +
                                                ".\nThere may be insufficient memory."})
            << c.name;
    }
}

TEST(HostileFiles, PipesInTheLibraryAreSkippedNotOpened)
{
    fixture::TempFolder temp;
    const wxString root = temp.File("PuzzleSets");
    const wxString edges = root + "/Normal/regular", pipeConfig = root + "/Normal/piped";
    wxFileName::Mkdir(edges, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFileName::Mkdir(pipeConfig, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    fixture::WriteEdgeSet(edges, 20, 2);
    // One pipe takes the place of an edge image in a good set, the other that of a set's
    // configuration file.
    const std::vector<wxString> pipes = {edges + "/hor50.png", pipeConfig + "/edges.cnf"};
    for (const wxString& pipe : pipes)
        ASSERT_EQ(mkfifo(pipe.fn_str(), 0600), 0) << pipe;

    // Were a pipe opened to be read, the reader would wait for a writer: this one comes after a
    // while, so that a fault ends the test instead of hanging it.
    std::atomic<bool> loaded{false}, rescued{false};
    // Waits up to 100 times 50 ms, five seconds, for the load to end. Opening a pipe for writing
    // with O_NONBLOCK fails unless someone has it open for reading, so a valid descriptor proves
    // that a reader was there, and closing it lets that reader see the end of the data.
    std::thread writer([&] {
        for (int i = 0; i < 100 && !loaded; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        for (const wxString& pipe : pipes) {
            const int fd = loaded ? -1 : open(pipe.fn_str(), O_WRONLY | O_NONBLOCK);
            rescued = rescued || fd >= 0;
            if (fd >= 0)
                close(fd);
        }
    });
    klMessageCatcher messages;
    klPuzzleSets library;
    EXPECT_TRUE(library.Load(root));
    // Set before the join, so the thread leaves its wait within about 50 ms and does not touch the
    // pipes.
    loaded = true;
    // The join must come before any ASSERT that could return early, because destroying a thread
    // that is still joinable ends the program. It also settles the value of rescued.
    writer.join();
    EXPECT_FALSE(rescued) << "a pipe was opened";
    EXPECT_EQ(messages.GetTexts(), std::vector<wxString>{"Sorry, could not load edge set " + pipeConfig});
    ASSERT_EQ(library.GetCount(), 1);
    EXPECT_EQ(library.GetPuzzleSet(0)->GetEdgeSet(0)->GetHorizontalEdgeCount(), 2);
}

// Both halves fail after the outer file has been read, at a point where the picture inside is
// handled on its own. The text must still show the path the player chose.
TEST(HostileFiles, MessagesNameTheFileThePlayerOpenedNotItsTemporaryCopy)
{
    fixture::TempFolder temp;
    // A puzzle file with decodable edges whose picture is too large to decode.
    klPuzzleFile file = sample::File();
    for (klEdgeRecord& edge : file.edges.edges) {
        std::int32_t width = 0, height = 0;
        ASSERT_TRUE(klEdgeSetBlock::GetBmpSize(edge.bmp, width, height));
        // The new image keeps the edge's own width and height, so the edges are accepted and the
        // picture is what fails.
        edge.bmp = crafted::RleBmp(std::uint32_t(width), std::uint32_t(height));
    }
    file.picture.bytes = crafted::BlackPng(12000, 10000);
    const wxString puzzlePath = temp.File("huge picture.mko");
    ASSERT_TRUE(file.Save(puzzlePath));
    std::size_t growth = 0;
    // Two messages are expected in this order: the cause first, then the general one about opening
    // the file.
    EXPECT_EQ(OpenPuzzle(puzzlePath, growth),
              (std::vector<wxString>{"Sorry, could not load jigsaw image " + puzzlePath +
                                         ".\nThere may be insufficient memory.",
                                     "Sorry, there was a problem opening the file.\n\n" + puzzlePath}));
    EXPECT_LT(growth, kFewMegabytes);

    // A template whose picture is smaller than one piece.
    const wxString templatePath = temp.File("tiny.klt");
    // A picture of 10 by 10 pixels cannot hold one piece of the edge set made below with size 20.
    WriteAll(templatePath, sample::TemplateBytes(sample::Png(10, 10), 15));
    const std::unique_ptr<klEdgeSet> edgeSet = fixture::MakeEdgeSet(temp, 20);
    klMessageCatcher messages;
    klRandom random;
    klNewPuzzleChoice choice;
    choice.percent = -1;
    EXPECT_FALSE(klMakeNewPuzzle(templatePath, 1, choice, fixture::Options(edgeSet.get()), random));
    // Stops the test if there is no message, since the next check reads the first one.
    ASSERT_FALSE(messages.GetTexts().empty());
    EXPECT_EQ(messages.GetTexts()[0], "Sorry, the picture " + templatePath +
                                          " is smaller than one piece of this size.\n"
                                          "Please choose a smaller piece size or a larger puzzle size.");
}

TEST(HostileFiles, ConfigLineWithAnEmptyKeyIsABadLine)
{
    // An assert handler is a plain function pointer, so the lambda cannot capture and needs a
    // static list. The list outlives the test, hence the clear for repeated runs.
    static std::vector<wxString> asserts;
    asserts.clear();
    const wxAssertHandler_t previous = wxSetAssertHandler(
        [](const wxString&, int, const wxString&, const wxString& condition, const wxString&) {
            asserts.push_back(condition);
        });
    fixture::TempFolder temp;
    const wxString folder = temp.File("edges");
    wxFileName::Mkdir(folder);
    fixture::WriteEdgeSet(folder, 20, 2);
    // Adds one line with nothing before the equals sign and one with just blanks there. The
    // temporary file object closes at the end of the statement, so the lines are written before
    // the load.
    wxFFile(folder + "/edges.cnf", "a").Write("=no key\n  = spaced\n");
    klEdgeSet edgeSet;
    const bool loaded = edgeSet.Load(folder);
    // The old handler goes back before any check runs, so a failure here cannot leave this one in
    // place for other tests.
    wxSetAssertHandler(previous);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(asserts.empty()) << asserts.front();
    // The name and width from the good lines must survive the two bad ones.
    EXPECT_EQ(edgeSet.GetName(), "Test");
    EXPECT_EQ(edgeSet.GetWidth(), 20);
}
