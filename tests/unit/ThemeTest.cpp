/*
 * Writes small theme files with their pictures into a temporary folder, loads them and checks the
 * drawn pixels, the state after a refusal and the messages shown. Each slot's picture has a colour
 * of its own, so a drawn pixel tells which element covered it, and ExpectedFramePixel works out
 * the same answer separately from the drawing order. A klMessageCatcher created before Load
 * collects the messages, which lets a test tell a quiet failure from a reported one. The last
 * tests load the installed themes and try the limit on how much picture data one theme may hold.
 */
#include "settings/Theme.h"

#include "CraftedPictures.h"

#include "platform/MessageBox.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <functional>

namespace {

// A fresh folder for one test's theme files.
class ThemeFolder
{
public:
    ThemeFolder()
    {
        // CreateTempFileName finds a free name by creating a file there. The file has to go before
        // Mkdir can make a folder of the same name; 0700 keeps the folder to its owner.
        m_dir = wxFileName::CreateTempFileName("theme");
        wxRemoveFile(m_dir);
        wxFileName::Mkdir(m_dir, 0700);
    }
    ~ThemeFolder() { wxFileName::Rmdir(m_dir, wxPATH_RMDIR_RECURSIVE); }

    wxString Path(const wxString& name) const { return m_dir + "/" + name; }

    wxString WriteText(const wxString& name, const std::string& text) const
    {
        // Binary mode writes the bytes exactly as given, which the damaged files need. The file
        // closes when the function returns, so a theme loaded from the returned path finds the
        // whole text.
        wxFFile file(Path(name), "wb");
        file.Write(text.data(), text.size());
        return Path(name);
    }

    // A picture whose every pixel is colour; pixels for which transparent says so get alpha 0.
    void WritePicture(const wxString& name, int w, int h, klPixel colour,
                      std::function<bool(int, int)> transparent = nullptr) const
    {
        wxImage image(w, h);
        image.SetRGB(wxRect(0, 0, w, h), klRed(colour), klGreen(colour), klBlue(colour));
        // An alpha channel is added just for pictures with holes; the others are saved without
        // one, so both sorts of picture pass through the theme's loader.
        if (transparent) {
            image.InitAlpha();
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    image.SetAlpha(x, y, transparent(x, y) ? 0 : 255);
        }
        // The type is given explicitly and not taken from the name, so even a file with an unknown
        // extension holds a proper PNG.
        ASSERT_TRUE(image.SaveFile(Path(name), wxBITMAP_TYPE_PNG));
    }

private:
    wxString m_dir;
};

// All nine colours differ, so a wrong pixel in a failed comparison shows which element was drawn
// there.
const klPixel kBack = klRgb(10, 10, 10), kLeft = klRgb(20, 0, 0), kTop = klRgb(0, 30, 0),
              kRight = klRgb(0, 0, 40), kBottom = klRgb(50, 50, 0), kTL = klRgb(60, 0, 60),
              kTR = klRgb(0, 70, 70), kBR = klRgb(80, 80, 80), kBL = klRgb(90, 0, 0);

// Every slot filled: edges 2 px thick, corners 3 x 3 whose pixel at the frame's outer corner is
// transparent, so that the edges' order shows through.
wxString WriteFullTheme(const ThemeFolder& folder)
{
    auto hole = [](int hx, int hy) { return [hx, hy](int x, int y) { return x == hx && y == hy; }; };
    folder.WritePicture("back.png", 4, 3, kBack);
    folder.WritePicture("left.png", 2, 3, kLeft);
    folder.WritePicture("top.png", 3, 2, kTop);
    folder.WritePicture("right.png", 2, 3, kRight);
    folder.WritePicture("bottom.png", 3, 2, kBottom);
    folder.WritePicture("tl.png", 3, 3, kTL, hole(0, 0));
    folder.WritePicture("tr.png", 3, 3, kTR, hole(2, 0));
    folder.WritePicture("br.png", 3, 3, kBR, hole(2, 2));
    folder.WritePicture("bl.png", 3, 3, kBL, hole(0, 2));
    return folder.WriteText("full.thi", "[Theme]\nname=Full\n[Bitmaps]\nBackground=back.png\n"
                                        "LeftEdge=left.png\nTopEdge=top.png\nRightEdge=right.png\n"
                                        "BottomEdge=bottom.png\nTopLeftCorner=tl.png\nTopRightCorner=tr.png\n"
                                        "BottomRightCorner=br.png\nBottomLeftCorner=bl.png\n");
}

// What the frame rule says a pixel of a w x h area shows: the last element in drawing order
// (background, left, right, top, bottom, corners TL, TR, BR, BL) that covers it.
klPixel ExpectedFramePixel(int x, int y, int w, int h)
{
    // Later assignments win, as later elements paint over earlier ones. In an 11 x 7 area pixel
    // (0, 0) turns from background to left to top and, being the hole of the top left corner,
    // stays kTop. Pixel (1, 1) goes the same way, but there the corner is solid and gives kTL.
    klPixel p = kBack;
    if (x < 2)
        p = kLeft;
    if (x >= w - 2)
        p = kRight;
    if (y < 2)
        p = kTop;
    if (y >= h - 2)
        p = kBottom;
    struct Corner {
        int x0, y0, holeX, holeY;
        klPixel colour;
    };
    // The corners stand in drawing order, which matters once they overlap. In a 5 x 4 area pixel
    // (2, 1) lies in all four, away from their holes, so it ends as kBL, the last one drawn.
    for (const Corner& c : {Corner{0, 0, 0, 0, kTL}, Corner{w - 3, 0, 2, 0, kTR},
                            Corner{w - 3, h - 3, 2, 2, kBR}, Corner{0, h - 3, 0, 2, kBL}}) {
        const bool inside = x >= c.x0 && x < c.x0 + 3 && y >= c.y0 && y < c.y0 + 3;
        if (inside && !(x == c.x0 + c.holeX && y == c.y0 + c.holeY))
            p = c.colour;
    }
    return p;
}

} // namespace

TEST(Theme, DrawsFrameInOrderWithTransparentCorners)
{
    ThemeFolder folder;
    klTheme theme;
    ASSERT_TRUE(theme.Load(WriteFullTheme(folder)));
    EXPECT_EQ(theme.GetName(), "Full");
    EXPECT_TRUE(theme.IsUsable());

    // The area sits inside a larger image; nothing outside it may change.
    const klPixel outside = klRgb(1, 2, 3);
    // In 11 x 7 the corners are apart and background shows between the edges. 5 x 4 is smaller
    // than two corners side by side, so they overlap and their order decides the result.
    for (klRect size : {klRect(0, 0, 11, 7), klRect(0, 0, 5, 4)}) {
        // Four extra pixels each way leave a border of 2 around the area, where drawing too far
        // would show.
        klRasterImage image(size.width + 4, size.height + 4, outside);
        const klRect area(2, 2, size.width, size.height);
        theme.Draw(image, area, area);
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x) {
                const klPixel want = area.Contains(x, y) ? ExpectedFramePixel(x - 2, y - 2, size.width, size.height) : outside;
                ASSERT_EQ(image.GetPixel(x, y), want) << size.width << "x" << size.height << " at " << x << "," << y;
            }
    }
}

TEST(Theme, ClipLimitsTheChangedPixelsButNotTheLayout)
{
    ThemeFolder folder;
    klTheme theme;
    ASSERT_TRUE(theme.Load(WriteFullTheme(folder)));
    const klRect area(0, 0, 13, 9);
    klRasterImage full(13, 9), clipped(13, 9, klRgb(7, 7, 7));
    theme.Draw(full, area, area);
    // The clip covers columns 5 to 11 and rows 4 to 8, so it cuts through the right edge (columns
    // 11 and 12) and the bottom right corner. Elements placed from the clip's origin instead of
    // the area's would differ from the full drawing.
    const klRect clip(5, 4, 7, 5);
    theme.Draw(clipped, area, clip);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 13; ++x)
            ASSERT_EQ(clipped.GetPixel(x, y), clip.Contains(x, y) ? full.GetPixel(x, y) : klRgb(7, 7, 7))
                << x << "," << y;
}

TEST(Theme, BackgroundAloneTilesFromTheAreaOrigin)
{
    ThemeFolder folder;
    // Four different colours make a shift by a single pixel in either direction visible.
    wxImage tile(2, 2);
    tile.SetRGB(0, 0, 255, 0, 0);
    tile.SetRGB(1, 0, 0, 255, 0);
    tile.SetRGB(0, 1, 0, 0, 255);
    tile.SetRGB(1, 1, 255, 255, 255);
    ASSERT_TRUE(tile.SaveFile(folder.Path("t.png"), wxBITMAP_TYPE_PNG));
    klTheme theme;
    ASSERT_TRUE(theme.Load(folder.WriteText("t.thi", "[Theme]\nname=T\n[Bitmaps]\nBackground=t.png\nLeftEdge=none\n")));
    EXPECT_TRUE(theme.GetBitmap(klTheme::LeftEdge).IsEmpty());
    klRasterImage image(6, 5);
    // The clip is larger than the area here, so row 0 and column 0 may be painted by the clip's
    // measure but must stay as they were.
    theme.Draw(image, klRect(1, 1, 5, 4), klRect(0, 0, 6, 5));
    // Each pixel must equal the one at the same place in the first tile: (4, 3) is compared with
    // (2, 1). Tiling from the image's origin would keep this pattern too, but would put white at
    // (1, 1), so the fixed colours below settle the origin.
    for (int y = 1; y < 5; ++y)
        for (int x = 1; x < 6; ++x)
            ASSERT_EQ(image.GetPixel(x, y), image.GetPixel(1 + (x - 1) % 2, 1 + (y - 1) % 2));
    EXPECT_EQ(image.GetPixel(1, 1), klRgb(255, 0, 0));
    EXPECT_EQ(image.GetPixel(2, 2), klRgb(255, 255, 255));
    EXPECT_EQ(image.GetPixel(0, 0), klRgb(0, 0, 0));
}

TEST(Theme, DamagedFilesAreRefused)
{
    struct Case {
        const char* what;
        std::string text;
        bool message; // a slot picture failed: the player is told which one
        const char* shownName;
    };
    // The second text is built with an explicit length because it starts with a zero byte, where a
    // plain C string would end.
    const Case cases[] = {
        {"no name", "[Theme]\n[Bitmaps]\nBackground=ok.png\n", false, ""},
        {"not a configuration at all", std::string("\x00\xff\x01[[[=\n\x89PNG", 10), false, ""},
        {"missing picture", "[Theme]\nname=X\n[Bitmaps]\nTopEdge=gone.png\n", true, "gone.png"},
        {"picture with garbage bytes", "[Theme]\nname=X\n[Bitmaps]\nBackground=junk.png\n", true, "junk.png"},
        {"unknown picture type", "[Theme]\nname=X\n[Bitmaps]\nBackground=ok.xyz\n", true, "ok.xyz"},
        {"name leaving the folder", "[Theme]\nname=X\n[Bitmaps]\nBackground=../ok.png\n", true, "../ok.png"},
        {"absolute name", "[Theme]\nname=X\n[Bitmaps]\nBackground=/etc/passwd.png\n", true, "/etc/passwd.png"},
    };
    ThemeFolder folder;
    folder.WritePicture("ok.png", 2, 2, kBack);
    // The contents are a sound PNG, so a refusal can only come from the extension.
    folder.WritePicture("ok.xyz", 2, 2, kBack);
    // The text follows a correct PNG signature, so a check of the first bytes alone would let this
    // file through.
    folder.WriteText("junk.png", "\x89PNG\r\n\x1a\nthis is not the rest of a picture");
    for (const Case& c : cases) {
        klMessageCatcher catcher;
        klTheme theme;
        EXPECT_FALSE(theme.Load(folder.WriteText("bad.thi", c.text))) << c.what;
        EXPECT_FALSE(theme.IsUsable()) << c.what;
        // Loading is all or nothing: a failed slot must not leave other pictures behind in the
        // theme.
        for (int slot = 0; slot < klTheme::SlotCount; ++slot)
            EXPECT_TRUE(theme.GetBitmap(slot).IsEmpty()) << c.what;
        if (!c.message) {
            EXPECT_TRUE(catcher.GetMessages().empty()) << c.what;
            continue;
        }
        ASSERT_EQ(catcher.GetMessages().size(), 1u) << c.what;
        const auto& m = catcher.GetMessages()[0];
        // A plain name is reported with the theme's folder in front. Names that start with a dot
        // or a slash are expected in the message just as the theme file wrote them.
        const wxString name = c.shownName[0] == '.' || c.shownName[0] == '/' ? wxString(c.shownName)
                                                                              : folder.Path(c.shownName);
        EXPECT_EQ(m.text, "Sorry, could not load theme bitmap " + name) << c.what;
        EXPECT_EQ(m.caption, "Theme load problem");
        EXPECT_EQ(m.style, wxOK | wxICON_EXCLAMATION);
        // The file did give a name, X, but a theme that failed to load must not carry it.
        EXPECT_TRUE(theme.GetName().empty()) << c.what;
    }
}

TEST(Theme, MissingOrOversizedFileFailsQuietly)
{
    ThemeFolder folder;
    klMessageCatcher catcher;
    klTheme theme;
    EXPECT_FALSE(theme.Load(folder.Path("nothing.thi")));
    // The text has a name, so this is not the nameless case again; the million or so filler
    // characters make it oversized.
    std::string huge = "[Theme]\nname=Big\n" + std::string(1 << 20, '#');
    EXPECT_FALSE(theme.Load(folder.WriteText("big.thi", huge)));
    EXPECT_TRUE(catcher.GetMessages().empty());
}

TEST(Theme, BackgroundNoneIsNotUsable)
{
    ThemeFolder folder;
    folder.WritePicture("left.png", 2, 2, kLeft);
    klTheme theme;
    // Loading and being usable are separate questions: a theme without a background loads without
    // error, and the caller has to ask IsUsable before relying on it.
    ASSERT_TRUE(theme.Load(folder.WriteText("n.thi", "[Theme]\nname=N\n[Bitmaps]\nBackground=none\nLeftEdge=left.png\n")));
    EXPECT_FALSE(theme.IsUsable());
    EXPECT_EQ(theme.GetFileName(klTheme::LeftEdge), "left.png");
    // The word none is not kept as a file name; the slot reads as empty.
    EXPECT_TRUE(theme.GetFileName(klTheme::Background).empty());
}

TEST(Theme, EveryInstalledThemeLoadsWithAFullFrame)
{
    wxArrayString files;
    wxDir::GetAllFiles(wxString(MOSAIKO_DATA_DIR) + "/Themes", &files, "*.thi");
    // Without this check a wrong data folder would give an empty list, and the loop would pass
    // without testing anything.
    ASSERT_FALSE(files.empty());
    for (const wxString& file : files) {
        klMessageCatcher catcher;
        klTheme theme;
        ASSERT_TRUE(theme.Load(file)) << file;
        EXPECT_TRUE(catcher.GetMessages().empty()) << file;
        EXPECT_TRUE(theme.IsUsable()) << file;
        EXPECT_FALSE(theme.GetName().empty()) << file;
        for (int slot = 0; slot < klTheme::SlotCount; ++slot)
            EXPECT_FALSE(theme.GetBitmap(slot).IsEmpty()) << file << " " << klTheme::GetSlotKey(slot);
    }
}

TEST(Theme, OnePictureInManySlotsCountsOncePerSlotTowardsWhatAThemeHolds)
{
    ThemeFolder folder;
    // 25 megapixels in a few kilobytes: one slot may hold it, a theme not three times over.
    const std::vector<std::uint8_t> large = crafted::BlackPng(5000, 5000);
    // The temporary wxFFile closes at the end of this statement, so the picture is completely on
    // disk before a theme reads it.
    wxFFile(folder.Path("large.png"), "wb").Write(large.data(), large.size());
    const struct {
        const char* slots;
        bool loaded;
    } cases[] = {
        {"Background=large.png\nLeftEdge=large.png\n", true},
        {"Background=large.png\nLeftEdge=large.png\nTopEdge=large.png\nTopLeftCorner=large.png\n", false},
    };
    for (const auto& c : cases) {
        klMessageCatcher catcher;
        klTheme theme;
        EXPECT_EQ(theme.Load(folder.WriteText("large.thi", std::string("[Theme]\nname=Large\n[Bitmaps]\n") + c.slots)),
                  c.loaded)
            << c.slots;
        // Two slots make 50 million pixels and load. With four slots the third already brings 75
        // million and is refused; a single message is expected although a fourth follows, so
        // loading has to stop at the first refusal.
        EXPECT_EQ(catcher.GetTexts(), c.loaded ? std::vector<wxString>()
                                               : std::vector<wxString>{"Sorry, could not load theme bitmap " +
                                                                       folder.Path("large.png")})
            << c.slots;
    }
}
