// The pictures and pages the build installs beside the game: present under the names the game
// looks up, decodable, of the sizes the toolbar and cursors need, and tiling without seams.
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cstdlib>

namespace
{
// MOSAIKO_DATA_DIR has to be a string literal, because it is joined to the slash while compiling.
wxString DataPath(const wxString& relative) { return MOSAIKO_DATA_DIR "/" + relative; }

// Mean difference of the colours of two columns of a picture.
double ColumnDifference(const wxImage& image, int a, int b)
{
    long sum = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        sum += std::abs(image.GetRed(a, y) - image.GetRed(b, y)) + std::abs(image.GetGreen(a, y) - image.GetGreen(b, y)) +
               std::abs(image.GetBlue(a, y) - image.GetBlue(b, y));
    // The sum is divided by the rows but not by the three channels, so the result runs from 0 to
    // 765. Columns that differ by 2 in each channel give 6.
    return double(sum) / image.GetHeight();
}

// A picture tiles across its width without a visible seam when its last column continues into
// its first about as smoothly as neighbouring columns inside it do.
void ExpectSeamlessAcross(const wxImage& image, const wxString& what)
{
    // The picture needs at least two columns: a width of 4 has the three neighbouring pairs 0-1,
    // 1-2 and 2-3, and the mean is taken over w - 1 of them.
    const int w = image.GetWidth();
    double inside = 0;
    for (int x = 0; x + 1 < w; ++x)
        inside += ColumnDifference(image, x, x + 1);
    inside /= w - 1;
    // With a mean of 4 inside, the seam may differ by up to 11. The added 3 leaves a little room
    // in a flat picture, where the mean is 0.
    EXPECT_LE(ColumnDifference(image, w - 1, 0), 2.0 * inside + 3.0) << what;
}

// The two directions are chosen separately because a frame strip repeats along its length alone.
void ExpectSeamless(const wxImage& image, const wxString& what, bool across, bool down)
{
    if (across)
        ExpectSeamlessAcross(image, what + " across");
    // A quarter turn makes rows into columns, so the same column check compares the bottom row
    // with the top one.
    if (down)
        ExpectSeamlessAcross(image.Rotate90(), what + " down");
}

// A missing or undecodable file is recorded as a failure, but the image is still returned, so
// callers that need a valid one must check it.
wxImage Load(const wxString& relative)
{
    wxImage image;
    EXPECT_TRUE(wxFileExists(DataPath(relative)) && image.LoadFile(DataPath(relative))) << relative;
    return image;
}

TEST(InstalledData, PicturesTheGameLoadsByNameDecodeAtTheirSizes)
{
    struct Case
    {
        const char* name;
        int width, height; // 0: any size
    };
    // Names are spelled as they are looked up. Backgrounds and backgrounds are two different
    // folders where the file system heeds case, so both must be there.
    const Case cases[] = {
        {"Backgrounds/CrackedMarble.jpg", 0, 0},
        {"backgrounds/default.jpg", 0, 0},
        {"splash256.jpg", 0, 0},
        {"preview.png", 380, 285}, // the properties dialog's preview panel
        {"icons/klompador_icn.png", 32, 32},
        {"icons/klompador_icn_16.png", 16, 16},
        {"icons/klompador_icn_256.png", 256, 256},
        {"icons/window1.png", 16, 15},
        {"icons/window2.png", 16, 15},
        {"icons/window1_large.png", 40, 40},
        {"icons/window2_large.png", 40, 40},
        {"cursors/hand_move.png", 32, 32},
        {"cursors/pause.png", 32, 32},
        {"cursors/resume.png", 32, 32},
    };
    for (const Case& c : cases)
    {
        const wxImage image = Load(c.name);
        ASSERT_TRUE(image.IsOk()) << c.name;
        // The width alone decides whether the size is checked, so a case must give both numbers or
        // neither.
        if (c.width > 0)
        {
            EXPECT_EQ(wxSize(c.width, c.height), image.GetSize()) << c.name;
        }
    }
    // Cursors and tray buttons are drawn over other things, so they need transparent parts.
    for (const char* name : {"cursors/hand_move.png", "cursors/pause.png", "icons/window1.png"})
        EXPECT_TRUE(Load(name).HasAlpha()) << name;
}

TEST(InstalledData, PagesTheHelpMenuOpensArePresent)
{
    for (const char* page : {"Tips/shortcuts.htm", "techfaq.htm", "puzzle.htb"})
        EXPECT_GT(wxFileName::GetSize(DataPath(page)), 1000) << page;
}

TEST(InstalledData, SamplesArePhotosOfAtMost2048Pixels)
{
    wxDir dir(DataPath("Samples"));
    ASSERT_TRUE(dir.IsOpened());
    int count = 0;
    wxString name;
    for (bool more = dir.GetFirst(&name, "*", wxDIR_FILES); more; more = dir.GetNext(&name))
    {
        ++count;
        EXPECT_TRUE(name.Lower().EndsWith(".jpg")) << name;
        wxImage image;
        // Naming the type makes a picture of another format fail here even if its name ends in
        // .jpg.
        ASSERT_TRUE(image.LoadFile(DataPath("Samples/" + name), wxBITMAP_TYPE_JPEG)) << name;
        // The longer side is held to 2048 and the shorter to at least 600, so 2048 by 1365 passes
        // and 2048 by 500 does not.
        EXPECT_LE(std::max(image.GetWidth(), image.GetHeight()), 2048) << name;
        EXPECT_GE(std::min(image.GetWidth(), image.GetHeight()), 600) << name;
    }
    // Without this count an empty folder would pass, since the loop would have nothing to check.
    EXPECT_GE(count, 6);
}

TEST(InstalledData, BackgroundTilesRepeatWithoutSeams)
{
    for (const char* name : {"Backgrounds/CrackedMarble.jpg", "backgrounds/default.jpg"})
        ExpectSeamless(Load(name), name, true, true);
}

TEST(InstalledData, ThemesNameTheirPicturesAndTheFrameFitsTogether)
{
    // The order matters, as the checks below go by index: 0 is the background, 1 to 4 the edges
    // from left round to bottom, and 5 to 8 the corners.
    const char* const slots[] = {"Background",    "LeftEdge",       "TopEdge",           "RightEdge",
                                 "BottomEdge",    "TopLeftCorner",  "TopRightCorner",    "BottomRightCorner",
                                 "BottomLeftCorner"};
    for (const char* theme : {"Walnut", "Slate", "Gilded"})
    {
        const wxString folder = DataPath(wxString("Themes/") + theme + "/");
        wxFileInputStream stream(folder + theme + ".thi");
        ASSERT_TRUE(stream.IsOk()) << theme;
        wxFileConfig config(stream);
        // The name inside the file must equal the name of its folder and of the .thi file.
        EXPECT_EQ(theme, config.Read("Theme/name", ""));
        wxImage pictures[9];
        for (int i = 0; i < 9; ++i)
        {
            const wxString file = config.Read(wxString("Bitmaps/") + slots[i], "");
            // A missing entry reads as empty and fails here. A separator is refused too, so the
            // picture must lie in the theme's own folder.
            ASSERT_FALSE(file.empty() || file.Contains("/") || file.Contains("\\")) << theme << " " << slots[i];
            ASSERT_TRUE(pictures[i].LoadFile(folder + file)) << folder + file;
        }
        const wxString what = theme;
        ExpectSeamless(pictures[0], what + " background", true, true);
        // Side edges repeat downwards, and the top and bottom edges across.
        ExpectSeamless(pictures[1], what + " left edge", false, true);
        ExpectSeamless(pictures[3], what + " right edge", false, true);
        ExpectSeamless(pictures[2], what + " top edge", true, false);
        ExpectSeamless(pictures[4], what + " bottom edge", true, false);
        // The corners cover the ends of the edge strips exactly.
        const int frame = pictures[1].GetWidth();
        // The left edge's width sets the frame's thickness. If it is 24, the right edge must be 24
        // wide, the top and bottom edges 24 high, and the corners 24 by 24.
        EXPECT_EQ(frame, pictures[3].GetWidth()) << theme;
        EXPECT_EQ(frame, pictures[2].GetHeight()) << theme;
        EXPECT_EQ(frame, pictures[4].GetHeight()) << theme;
        for (int corner = 5; corner < 9; ++corner)
            EXPECT_EQ(wxSize(frame, frame), pictures[corner].GetSize()) << theme << " " << slots[corner];
    }
}
} // namespace
