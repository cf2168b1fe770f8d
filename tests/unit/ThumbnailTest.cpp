// Thumbnails for file managers: a puzzle file shows its assembled picture with the outlines the
// game draws, a template its picture; any file the game could not open gives no thumbnail and one
// line saying why, and the output file is only ever replaced by a whole thumbnail.
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include "PeakMemory.h"
#include "PuzzleFixture.h"
#include "formats/BinaryWriter.h"
#include "formats/PuzzleFile.h"
#include "model/PuzzleIO.h"
#include "model/Thumbnail.h"
#include "platform/MessageBox.h"
#include "platform/RasterConversion.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

using fixture::SamePixels;
using fixture::WriteAll;

unsigned Brightness(klPixel p)
{
    return klRed(p) + klGreen(p) + klBlue(p);
}

class ThumbnailTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        edgeSet = fixture::MakeEdgeSet(temp, 20);
        picture = fixture::WritePicture(temp, 100, 60);  // 5 columns, 3 rows
    }

    /// A puzzle of the picture with that edge effect, saved; pieces 1 and 2 connected.
    wxString SavePuzzle(int edgeEffect, const wxString& name = "puzzle.mko")
    {
        klPuzzleGrid puzzle(random);
        EXPECT_TRUE(fixture::Cut(puzzle, picture, edgeSet.get()));
        puzzle.SetEdgeEffect(edgeEffect);
        puzzle.GetPiece(1)->SetConnected(1, true);
        puzzle.GetPiece(2)->SetConnected(3, true);
        klTrayOrders trays;
        for (const auto& piece : puzzle.GetPieces())
            trays.tray1.push_back(piece.get());
        const wxString path = temp.File(name);
        EXPECT_TRUE(klSavePuzzleFile(path, puzzle, trays));
        return path;
    }

    /// What the game draws for the finished puzzle: every piece of the opened file where it belongs.
    klRasterImage Assembled(const wxString& path)
    {
        klTrayOrders trays;
        std::unique_ptr<klPuzzle> puzzle = klOpenPuzzleFile(path, random, nullptr, nullptr, fixture::Options(nullptr), trays);
        EXPECT_TRUE(puzzle);
        if (!puzzle)
            return klRasterImage();
        const wxSize size = puzzle->GetSize(false);
        klRasterImage image(size.x, size.y, klRgb(1, 2, 3));
        for (const auto& piece : puzzle->GetPieces())
            puzzle->DrawPiece(*piece, image, piece->GetHomePosition(), 1);
        return image;
    }

    fixture::TempFolder temp;
    klRandom random{11};
    std::unique_ptr<klEdgeSet> edgeSet;
    wxString picture;
};

TEST(ThumbnailSize, KeepsTheAspectWithinTheSizeAndNeverGrowsThePicture)
{
    const struct {
        wxSize picture;
        int maxSide;
        wxSize expected;
    } cases[] = {
        {{3000, 2000}, 256, {256, 171}},   {{2000, 3000}, 128, {85, 128}},
        {{100, 60}, 256, {100, 60}},       {{100, 60}, 100, {100, 60}},
        {{5000, 20}, 128, {128, 1}},       {{16000, 16000}, 2147483647, {klMaxThumbnailSide, klMaxThumbnailSide}},
        {{0, 60}, 128, {0, 0}},            {{100, 60}, 0, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(klThumbnailSize(c.picture, c.maxSide), c.expected) << c.picture.x << "x" << c.picture.y << " in " << c.maxSide;
}

TEST_F(ThumbnailTest, AtThePuzzlesOwnSizeItIsTheAssembledPuzzleTheGameDraws)
{
    // Whatever the edge effect: plain, a border line, every outline, or the outlines of the
    // sides not yet connected.
    for (int effect : {klEDGE_NONE, klEDGE_SHADOW, klEDGE_OUTLINE, klEDGE_SMART_OUTLINE}) {
        const wxString path = SavePuzzle(effect);
        klRasterImage thumbnail;
        wxString error;
        ASSERT_TRUE(klDrawThumbnail(path, 1000, thumbnail, error)) << error;
        EXPECT_TRUE(SamePixels(thumbnail, Assembled(path))) << "edge effect " << effect;
    }
    // A puzzle of more than a megapixel has its outlines drawn in bands: no seam shows.
    picture = fixture::WritePicture(temp, 1100, 1000);
    const wxString large = SavePuzzle(klEDGE_OUTLINE, "large.mko");
    klRasterImage thumbnail;
    wxString error;
    ASSERT_TRUE(klDrawThumbnail(large, 4096, thumbnail, error)) << error;
    EXPECT_TRUE(SamePixels(thumbnail, Assembled(large)));
}

TEST_F(ThumbnailTest, SmallerThumbnailsKeepTheOutlinesVisible)
{
    // A uniform picture, so only the outlines can make a pixel darker.
    wxImage grey(100, 60);
    grey.SetRGB(wxRect(0, 0, 100, 60), 180, 180, 180);
    picture = temp.File("grey.bmp");
    ASSERT_TRUE(grey.SaveFile(picture, wxBITMAP_TYPE_BMP));
    klRasterImage plain, outlined;
    wxString error;
    ASSERT_TRUE(klDrawThumbnail(SavePuzzle(klEDGE_NONE, "plain.mko"), 50, plain, error)) << error;
    ASSERT_TRUE(klDrawThumbnail(SavePuzzle(klEDGE_OUTLINE, "outlined.mko"), 50, outlined, error)) << error;
    ASSERT_EQ(wxSize(outlined.GetWidth(), outlined.GetHeight()), wxSize(50, 30));

    // The plain puzzle is the picture; the outlined one is darker on the cell borders (every 10
    // thumbnail pixels) and as it was in the middle of a cell, away from the tabs.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 50; ++x)
            ASSERT_EQ(plain.GetPixel(x, y), klRgb(180, 180, 180)) << x << "," << y;
    EXPECT_EQ(outlined.GetPixel(15, 2), klRgb(180, 180, 180));
    for (int y : {1, 2, 15, 28})
        EXPECT_LT(Brightness(outlined.GetPixel(0, y)), Brightness(klRgb(180, 180, 180)) * 3 / 4) << "left border at " << y;
    EXPECT_LT(Brightness(outlined.GetPixel(10, 2)), Brightness(klRgb(180, 180, 180))) << "a cut between two pieces";
}

TEST_F(ThumbnailTest, TemplateShowsItsPictureScaledDown)
{
    wxImage halves(80, 40);
    halves.SetRGB(wxRect(0, 0, 40, 40), 200, 30, 30);
    halves.SetRGB(wxRect(40, 0, 40, 40), 30, 30, 200);
    wxMemoryOutputStream out;
    ASSERT_TRUE(halves.SaveFile(out, wxBITMAP_TYPE_BMP));
    Bytes bmp(out.GetSize());
    out.CopyTo(bmp.data(), bmp.size());
    const wxString path = fixture::WriteTemplate(temp, "halves.klt", 1, bmp);

    klRasterImage thumbnail;
    wxString error;
    ASSERT_TRUE(klDrawThumbnail(path, 20, thumbnail, error)) << error;
    ASSERT_EQ(wxSize(thumbnail.GetWidth(), thumbnail.GetHeight()), wxSize(20, 10));
    EXPECT_EQ(thumbnail.GetPixel(4, 5), klRgb(200, 30, 30));
    EXPECT_EQ(thumbnail.GetPixel(15, 5), klRgb(30, 30, 200));
}

TEST_F(ThumbnailTest, FilesTheGameCannotOpenGiveNoThumbnailAndOneLine)
{
    const Bytes good = fixture::ReadAll(SavePuzzle(klEDGE_OUTLINE));
    klPuzzleFile file;
    ASSERT_EQ(file.Read(good), klPuzzleFileError::None);

    // A puzzle too wide to rescale, so its grid follows its stored picture, which is not the
    // picture the grid was cut from.
    klPuzzleFile otherPicture = file;
    otherPicture.header.width = 6000;
    otherPicture.picture.bytes = fixture::ReadAll(fixture::WritePicture(temp, 60, 60));
    // A picture that declares a size far beyond what the game decodes.
    klPuzzleFile hugePicture = file;
    hugePicture.picture.bytes = fixture::ReadAll(picture);
    for (int i = 0; i < 4; ++i)
        hugePicture.picture.bytes[std::size_t(18 + i)] = hugePicture.picture.bytes[std::size_t(22 + i)] = i == 3 ? 0x7F : 0xFF;
    // A picture whose bytes are no picture at all.
    klPuzzleFile noPicture = file;
    noPicture.picture.bytes.assign(5000, 0x5A);
    const auto save = [this](const klPuzzleFile& f, const wxString& name) {
        EXPECT_TRUE(f.Save(temp.File(name)));
        return temp.File(name);
    };

    const struct {
        const char* what;
        wxString path;
    } cases[] = {
        {"missing", temp.File("missing.mko")},
        {"a picture, not a puzzle", picture},
        {"empty", (WriteAll(temp.File("empty.mko"), {}), temp.File("empty.mko"))},
        {"cut short", (WriteAll(temp.File("short.mko"), Bytes(good.begin(), good.begin() + good.size() / 2)),
                       temp.File("short.mko"))},
        {"another picture", save(otherPicture, "other.mko")},
        {"a huge picture", save(hugePicture, "huge.mko")},
        {"no picture", save(noPicture, "nopicture.mko")},
        {"a template without a picture", fixture::WriteTemplate(temp, "short.klt", 1, Bytes(10, 0x42))},
        {"a template of another kind", fixture::WriteTemplate(temp, "kind.klt", 9, fixture::ReadAll(picture))},
    };
    klMessageCatcher nothingShown;
    for (const auto& c : cases) {
        klRasterImage thumbnail;
        wxString error;
        klPeakMemory memory;
        EXPECT_FALSE(klDrawThumbnail(c.path, 256, thumbnail, error)) << c.what;
        EXPECT_TRUE(thumbnail.IsEmpty()) << c.what;
        EXPECT_TRUE(error.StartsWith("Sorry, ") && !error.Contains("\n")) << c.what << ": " << error;
        if (memory.IsAvailable()) {
            EXPECT_LT(memory.GetGrowth(), 64u * 1024 * 1024) << c.what;
        }
    }
    EXPECT_TRUE(nothingShown.GetMessages().empty());
}

TEST_F(ThumbnailTest, OutputIsReplacedOnlyByAWholeThumbnail)
{
    const wxString output = temp.File("out.png");
    WriteAll(output, Bytes{'o', 'l', 'd'});
    wxString error;
    WriteAll(temp.File("damaged.mko"), Bytes(100, 0x4B));
    EXPECT_FALSE(klSaveThumbnail(temp.File("damaged.mko"), output, 128, error));
    EXPECT_EQ(fixture::ReadAll(output), (Bytes{'o', 'l', 'd'}));

    ASSERT_TRUE(klSaveThumbnail(SavePuzzle(klEDGE_OUTLINE), output, 50, error)) << error;
    wxImage written;
    ASSERT_TRUE(written.LoadFile(output, wxBITMAP_TYPE_PNG));
    EXPECT_EQ(written.GetSize(), wxSize(50, 30));
    // Nothing but the inputs and the thumbnail is left in the folder.
    wxArrayString files;
    wxDir::GetAllFiles(temp.GetPath(), &files, "*png*", wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(files.size(), 1u);
}

} // namespace
