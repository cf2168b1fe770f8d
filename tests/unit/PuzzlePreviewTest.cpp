// The preview of the puzzle properties dialog: its piece count against the real cutter, the
// picture decoded once at the size the preview needs, and where it draws background, picture and
// grid.
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/ffile.h>

#include "PuzzleFixture.h"
#include "dialogs/PuzzlePreview.h"
#include "platform/MessageBox.h"
#include "play/TrayBackground.h"

namespace {

// One colour for each layer, so a probed pixel tells what was drawn last there: grey is the
// backdrop, blue the tray background, red the picture, black the grid lines, and the panel colour
// means nothing was drawn.
const klPixel kGrey = klRgb(128, 128, 128);
const klPixel kBlue = klRgb(0, 0, 200);
const klPixel kRed = klRgb(200, 0, 0);
const klPixel kBlack = klRgb(0, 0, 0);
const klPixel kPanel = klRgb(10, 20, 30);

// Writes a picture of one colour and returns its path. The type decides the format, so the name
// should carry the matching extension. The save is checked with EXPECT because ASSERT returns
// without a value and cannot be used in a function that returns one.
wxString WriteSolid(const fixture::TempFolder& temp, const wxString& name, wxSize size, klPixel colour,
                    wxBitmapType type = wxBITMAP_TYPE_PNG)
{
    wxImage image(size);
    image.SetRGB(wxRect(size), klRed(colour), klGreen(colour), klBlue(colour));
    const wxString path = temp.File(name);
    EXPECT_TRUE(image.SaveFile(path, type));
    return path;
}

klTrayBackground BlueBackground()
{
    klTrayBackground background;
    background.SetColour(kBlue);
    return background;
}

struct Probe {
    int x, y;
    klPixel expected;
    const char* what;
};

void ExpectPixels(const klRasterImage& image, std::initializer_list<Probe> probes)
{
    for (const Probe& p : probes)
        EXPECT_EQ(klRgbPart(image.GetPixel(p.x, p.y)), klRgbPart(p.expected)) << p.what << " at " << p.x << "," << p.y;
}

/// The temporary folder's names that start like the game's temporary pictures.
wxArrayString TemporaryPictures()
{
    wxArrayString names;
    // The folder is shared with other programs, so callers compare a listing from before with one
    // from after instead of expecting it empty. Without wxDIR_DIRS the search does not go into
    // subfolders.
    wxDir::GetAllFiles(wxFileName::GetTempDir(), &names, "puzzle*", wxDIR_FILES);
    return names;
}

struct PreviewTest : ::testing::Test
{
    fixture::TempFolder temp;
    klMessageCatcher messages;
};

} // namespace

TEST_F(PreviewTest, PieceCountIsWhatTheCutterMakes)
{
    // A set whose "edges.cnf" claims another cell size than its edges have: the cutter goes by the
    // edges, and so must the count.
    auto misdeclared = fixture::MakeEdgeSet(temp, 40);
    // The temporary wxFFile closes at the end of this statement, so the text is on disk when the
    // set is loaded again below.
    wxFFile(misdeclared->GetDirectory() + "/edges.cnf", "w").Write("name=Test\nsize=Regular\nwidth=64\nheight=64\n");
    ASSERT_TRUE(misdeclared->Load());
    auto edges50 = fixture::MakeEdgeSet(temp, 50);
    auto edges64 = fixture::MakeEdgeSet(temp, 64);

    // Pieces are columns times rows, with partial cells dropped. Half of 1024 x 768 is 512 x 384,
    // or 8 x 6 cells of 64. The portrait takes half of 1080, so it is 540 high and 405 wide: 8 x
    // 10 cells of 50. The strip is 192 wide and about 64 high, hence 3 x 1. In the last case 400 x
    // 300 gives 10 x 7 cells of 40, where the declared 64 would give 6 x 4.
    const struct {
        const char* name;
        wxSize picture;
        // A share of the display in percent, or -1 for the picture's own size.
        int percent;
        klEdgeSet* edgeSet;
        wxSize display;
        int pieces;
    } cases[] = {
        {"half of a 1024 x 768 display", {1600, 1200}, 50, edges64.get(), {1024, 768}, 8 * 6},
        {"original size", {1600, 1200}, -1, edges64.get(), {1024, 768}, 25 * 18},
        {"portrait follows the display height", {300, 400}, 50, edges50.get(), {1920, 1080}, 8 * 10},
        {"thin strip", {1000, 333}, 10, edges50.get(), {1920, 1080}, 3 * 1},
        {"too large to rescale keeps its own size", {600, 400}, 100, edges50.get(), {6000, 3000}, 12 * 8},
        {"cells as wide as the edges", {400, 300}, -1, misdeclared.get(), {1920, 1080}, 10 * 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString picture = fixture::WritePicture(temp, c.picture.x, c.picture.y);
        klPuzzlePreview preview(c.display);
        ASSERT_TRUE(preview.LoadPicture(picture, "Mosaiko"));
        preview.SetPuzzle(c.percent, c.edgeSet);
        EXPECT_EQ(preview.GetPieceCount(), c.pieces);

        klRandom random(3);
        klPuzzleGrid cut(random);
        klCutOptions options = fixture::Options(c.edgeSet);
        // The cutter must see the same display as the preview, because the percentage is taken of
        // it.
        options.displaySize = c.display;
        ASSERT_TRUE(cut.Create(picture, -1, c.percent, wxDefaultSize, 4, klCREATE_SETTINGS_EDGE_SET, options));
        EXPECT_EQ(cut.GetPieceCount(), c.pieces);
    }
    EXPECT_TRUE(messages.GetTexts().empty());
}

TEST_F(PreviewTest, NoCountWithoutEdgeSetOrDecodablePicture)
{
    auto edges = fixture::MakeEdgeSet(temp, 50);
    const wxString good = fixture::WritePicture(temp, 400, 300);
    wxFFile(temp.File("broken.jpg"), "w").Write("not a picture at all");
    const struct {
        const char* name;
        wxString path;
        klEdgeSet* edgeSet;
    } cases[] = {
        {"piece size the set lacks", good, nullptr},
        {"undecodable picture", temp.File("broken.jpg"), edges.get()},
        {"missing picture", temp.File("gone.png"), edges.get()},
        {"no picture type", temp.File("notes.txt"), edges.get()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        klPuzzlePreview preview(wxSize(1920, 1080));
        // The result is ignored on purpose: the first case loads and lacks only the edge set,
        // while the others fail here. In each of them the count has to be -1.
        preview.LoadPicture(c.path, "Mosaiko");
        preview.SetPuzzle(40, c.edgeSet);
        EXPECT_EQ(preview.GetPieceCount(), -1);
    }
    // The cutter reports a picture it cannot load; the preview must not say it first.
    EXPECT_TRUE(messages.GetTexts().empty());
}

TEST_F(PreviewTest, DrawsBackgroundPictureAndGridWhereTheyBelong)
{
    auto edges = fixture::MakeEdgeSet(temp, 50);
    klPuzzlePreview preview(wxSize(760, 570));  // the backdrop is half the display: scale 0.5
    // A backdrop 380 wide for a display 760 wide gives the scale of 0.5, so cells of 50 become 25
    // and the picture of 400 x 300 becomes 200 x 150.
    ASSERT_TRUE(preview.LoadBackdrop(WriteSolid(temp, "preview.png", wxSize(380, 285), kGrey)));
    ASSERT_TRUE(preview.LoadPicture(WriteSolid(temp, "red.png", wxSize(400, 300), kRed), "Mosaiko"));
    preview.SetPuzzle(-1, edges.get());
    klRasterImage image(380, 285, kPanel);
    // The borders are the grid's last pixels, not one beyond: 91 + 200 - 1 = 290 and 84 + 150 - 1
    // = 233. Inner lines start a cell, so the second vertical one is at 91 + 25 = 116. The red
    // probe at (100, 95) lies between lines in both directions.
    preview.Draw(image, BlueBackground());

    // 8 x 6 cells of 25 preview pixels, 200 x 150, centred in the screen area at (91, 84).
    ExpectPixels(image, {
        {0, 0, kGrey, "window frame"},
        {2, 34, kBlue, "screen area's first pixel"},
        {377, 282, kBlue, "screen area's last pixel"},
        {378, 100, kGrey, "right of the screen area"},
        {90, 100, kBlue, "left of the picture"},
        {100, 95, kRed, "inside a cell"},
        {91, 95, kBlack, "first vertical line"},
        {116, 95, kBlack, "vertical line one cell on"},
        {100, 84, kBlack, "first horizontal line"},
        {100, 109, kBlack, "horizontal line one cell down"},
        {290, 95, kBlack, "right border"},
        {291, 95, kBlue, "right of the right border"},
        {100, 233, kBlack, "bottom border"},
        {100, 234, kBlue, "below the bottom border"},
    });
}

TEST_F(PreviewTest, PictureLargerThanTheScreenStaysInsideIt)
{
    auto edges = fixture::MakeEdgeSet(temp, 50);
    klPuzzlePreview preview(wxSize(760, 570));
    ASSERT_TRUE(preview.LoadBackdrop(WriteSolid(temp, "preview.png", wxSize(380, 285), kGrey)));
    ASSERT_TRUE(preview.LoadPicture(WriteSolid(temp, "red.png", wxSize(1000, 800), kRed), "Mosaiko"));
    preview.SetPuzzle(-1, edges.get());
    klRasterImage image(380, 285, kPanel);
    // Nothing may be drawn past the screen area, where the backdrop has to stay grey. The probe at
    // (376, 281) is red because the nearest lines fall at 2 + 15 * 25 = 377 and 34 + 9 * 25 = 259.
    preview.Draw(image, BlueBackground());

    // 500 x 400 preview pixels from the screen area's corner; lines every 25 from (2, 34).
    ExpectPixels(image, {
        {1, 100, kGrey, "left of the screen area"},
        {2, 100, kBlack, "first vertical line"},
        {3, 100, kRed, "inside the first cell"},
        {376, 281, kRed, "inside the screen area's last cell"},
        {378, 281, kGrey, "right of the screen area"},
        {376, 283, kGrey, "below the screen area"},
    });
}

TEST_F(PreviewTest, WithoutBackdropThePictureKeepsItsSizeAndOnlyWholeCellsShow)
{
    auto edges = fixture::MakeEdgeSet(temp, 50);
    klPuzzlePreview preview(wxSize(760, 570));
    // A backdrop that fails to load is reported by the return value only; the preview goes on at
    // scale 1 and leaves the panel colour around the picture.
    EXPECT_FALSE(preview.LoadBackdrop(temp.File("missing.png")));
    ASSERT_TRUE(preview.LoadPicture(WriteSolid(temp, "red.png", wxSize(100, 60), kRed), "Mosaiko"));
    preview.SetPuzzle(-1, edges.get());
    klRasterImage image(380, 285, kPanel);
    // With a height of 60 only one row of 50 fits. The right border falls at 141 + 100 - 1 = 240
    // and the bottom one at 134 + 50 - 1 = 183, so row 184 would still be red if the leftover rows
    // were drawn.
    preview.Draw(image, BlueBackground());

    // Scale 1: two cells of 50, 100 x 50 at (141, 134); the picture's last 10 rows are no piece.
    ExpectPixels(image, {
        {0, 0, kPanel, "no backdrop"},
        {140, 150, kPanel, "no background either"},
        {141, 150, kBlack, "first vertical line"},
        {150, 150, kRed, "inside a cell"},
        {191, 150, kBlack, "line between the cells"},
        {240, 150, kBlack, "right border"},
        {150, 183, kBlack, "bottom border"},
        {150, 184, kPanel, "rows below the last whole cell"},
    });

    preview.SetPuzzle(-1, nullptr);
    // A new image is needed, since the first one already carries the picture drawn above.
    klRasterImage untouched(380, 285, kPanel);
    preview.Draw(untouched, BlueBackground());
    ExpectPixels(untouched, {{150, 150, kPanel, "nothing drawn without an edge set"}});
}

TEST_F(PreviewTest, PictureIsDecodedOnceAtTheLargestSizeThePreviewShows)
{
    const wxSize display(1920, 1080);
    // The preview is 380 pixels wide, so one of its pixels stands for about five of the display.
    const double scale = 380.0 / 1920;
    // The decoded size is the larger of two: the picture's own size times the scale, and the size
    // that fills the screen. It is never more than the picture has. For 3000 x 2000 the first
    // gives 593 x 395, fractions dropped. For 300 x 200 it gives only 59 x 39, and filling the
    // screen would take a width of 380, so all 300 x 200 are kept.
    const struct {
        const char* name;
        wxSize picture;
        wxBitmapType type;
        wxSize decoded;
    } cases[] = {
        // Its own size in the preview, 791 x 593, is larger than the full screen's 380 x 285.
        {"large photo", {4000, 3000}, wxBITMAP_TYPE_JPEG, {791, 593}},
        {"large lossless picture", {3000, 2000}, wxBITMAP_TYPE_PNG, {593, 395}},
        // Filling the screen (100 %) takes more than the picture has: kept whole.
        {"small picture", {300, 200}, wxBITMAP_TYPE_PNG, {300, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString path = WriteSolid(temp, c.type == wxBITMAP_TYPE_JPEG ? "photo.jpg" : "picture.png", c.picture,
                                         kRed, c.type);
        klPuzzlePreviewPicture picture;
        ASSERT_TRUE(picture.Load(path, scale, display, "Mosaiko"));
        // The original size is still reported after a reduced decoding; a piece count at the
        // picture's own size depends on it.
        EXPECT_EQ(picture.GetSize(), c.picture);
        EXPECT_EQ(picture.GetDecodedSize(), c.decoded);
    }
}

TEST_F(PreviewTest, TemplatePictureIsReadThroughATemporaryFileThatGoes)
{
    // Taken before the first load, so files that were already there do not count as left behind.
    const wxArrayString before = TemporaryPictures();
    const wxString bmp = fixture::WritePicture(temp, 100, 60);
    const wxString path = fixture::WriteTemplate(temp, "Castle.klt", 1, fixture::ReadAll(bmp));
    klPuzzlePreviewPicture picture;
    ASSERT_TRUE(picture.Load(path, 0.5, wxSize(760, 570), "Mosaiko"));
    EXPECT_EQ(picture.GetSize(), wxSize(100, 60));
    // Compared while the picture is still in use, so the temporary file goes when loading ends and
    // not when the picture is destroyed.
    EXPECT_EQ(TemporaryPictures(), before);

    const wxString empty = fixture::WriteTemplate(temp, "empty.klt", 1, {});
    // Uses the object that has just loaded a picture: a failed load must leave it not OK instead
    // of keeping the earlier picture. The temporary file has to be gone on this path too, and no
    // message may appear.
    EXPECT_FALSE(picture.Load(empty, 0.5, wxSize(760, 570), "Mosaiko"));
    EXPECT_FALSE(picture.IsOk());
    EXPECT_EQ(TemporaryPictures(), before);
    EXPECT_TRUE(messages.GetTexts().empty());
}
