// The file browser as a player uses it: files picked in the folder tree, previews drawn by the
// plugin that takes them and kept in the cache, the dialog's OK refusing a folder.
#include <algorithm>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/dc.h>
#include <wx/dirctrl.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/settings.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include "../unit/CraftedPictures.h"
#include "../unit/TempDir.h"
#include "browser/FileBrowserCache.h"
#include "browser/FileBrowserDialog.h"
#include "browser/FileBrowserPluginDefault.h"
#include "browser/FileBrowserPluginImage.h"
#include "browser/FileBrowserPluginPuzzleImage.h"
#include "browser/FileBrowserPreviewWindow.h"
#include "browser/FileBrowserWindow.h"
#include "browser/FileBrowserWindowFactory.h"
#include "formats/BinaryWriter.h"
#include "platform/MessageBox.h"

namespace {

// Pairs of description and pattern, chosen by a zero-based index: 0 for JPEG, 1 for PNG, 2 for all
// files. The pattern *.jp* takes jpg and jpeg alike.
const char* const kFilter = "JPEG files (*.jpg)|*.jp*|PNG files (*.png)|*.png|All files|*";

void Pump()
{
    // Handling an event or an idle call can queue further events, so one round may not be enough
    // for the tree and the preview to settle.
    for (int i = 0; i < 3; ++i) {
        wxYield();
        wxTheApp->ProcessIdle();
    }
}

// Takes files of one extension and writes down what the browser tells it.
class RecordingPlugin : public wxFileBrowserPlugin
{
public:
    RecordingPlugin(const wxString& extension, std::vector<std::string>& log) : m_extension(extension), m_log(log) {}

    bool CanHandle(wxFileBrowserWindow*, const wxString& path) override
    {
        // The comparison is exact, so a plugin made for "png" does not take "PNG".
        return wxFileName(path).GetExt() == m_extension;
    }
    // Leaves the cache item argument unused, so the plugin stores no preview there and just logs
    // the call.
    bool DrawPreview(wxFileBrowserWindow*, const wxString& path, wxDC& dc, const wxRect& rect,
                     wxFileBrowserCacheItem**) override
    {
        Note("draw", path);
        dc.SetBrush(*wxBLUE_BRUSH);
        dc.DrawRectangle(rect);
        return true;
    }
    bool OnSelect(wxFileBrowserWindow*, const wxString& path) override { return Note("select", path); }
    bool OnDeselect(wxFileBrowserWindow*, const wxString& path) override { return Note("deselect", path); }

private:
    // Writes entries such as "draw b.txt". The folder is left out because the temporary one is not
    // known when a test is written. The result is true so that callers can log and agree in one
    // step.
    bool Note(const char* what, const wxString& path)
    {
        m_log.push_back(std::string(what) + " " + wxFileName(path).GetFullName().ToStdString());
        return true;
    }

    wxString m_extension;
    std::vector<std::string>& m_log;
};

wxString WriteFilled(const klTestTempDir& temp, const wxString& name, wxSize size, const wxColour& colour)
{
    wxImage image(size);
    image.SetRGB(wxRect(size), colour.Red(), colour.Green(), colour.Blue());
    const wxString path = temp / name;
    // The format is fixed to PNG whatever the name says. PNG loses nothing, so the tests can look
    // for the exact colour in the preview.
    EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
    return path;
}

// A file's modification time to the nanosecond, as the cache compares it.
timespec ModificationTime(const wxString& path)
{
    // The word struct is needed because a function called stat exists as well.
    struct stat status {};
    EXPECT_EQ(stat(path.fn_str(), &status), 0);
    return status.st_mtim;
}

void SetModificationTime(const wxString& path, timespec when)
{
    // One value serves as both access and modification time. Nanoseconds are kept, so a stamp read
    // by ModificationTime can be restored exactly.
    const timespec times[2] = {when, when};
    EXPECT_EQ(utimensat(AT_FDCWD, path.fn_str(), times, 0), 0);
}

timespec SecondsLater(timespec when, int seconds)
{
    // when is a copy, so the caller's stamp stays as it was and can be used again.
    when.tv_sec += seconds;
    return when;
}

// A grid puzzle template holding a PNG picture of one colour.
wxString WriteTemplate(const klTestTempDir& temp, const wxString& name, const wxColour& colour)
{
    // The picture goes through a file of its own to get its encoded bytes. That file is removed
    // again so that it does not appear in the folder being browsed.
    const wxString picture = WriteFilled(temp, "template-picture.png", {60, 40}, colour);
    wxFile file(picture);
    std::vector<std::uint8_t> bytes(std::size_t(file.Length()));
    file.Read(bytes.data(), bytes.size());
    file.Close();
    wxRemoveFile(picture);

    const wxString path = temp / name;
    // The stream closes when the function returns, so the template is complete on disk before a
    // test selects it.
    wxFileOutputStream out(path);
    klBinaryWriter writer(out);
    writer.WriteString("PUZZLE TEMPLATE");
    writer.WriteDouble(7.5);
    writer.WriteInt32(1);   // a grid puzzle
    writer.WriteInt32(15);  // PNG
    // The length comes before the bytes, so a reader can tell how many belong to the picture.
    writer.WriteInt32(std::int32_t(bytes.size()));
    writer.WriteBytes(bytes);
    return path;
}

// Where the pixels of a colour lie in an image (empty when none).
wxRect BoundsOf(const wxImage& image, const wxColour& colour)
{
    // A new wxRect has no size and counts as empty, which is how the first matching pixel is
    // recognised.
    wxRect bounds;
    // Each match widens the rectangle to include it: pixels at (2, 26) and (197, 172) give 196 x
    // 147 at (2, 26). It is a bounding box, so gaps inside it do not show.
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) == colour.Red() && image.GetGreen(x, y) == colour.Green() &&
                image.GetBlue(x, y) == colour.Blue())
                bounds = bounds.IsEmpty() ? wxRect(x, y, 1, 1) : bounds.Union(wxRect(x, y, 1, 1));
    return bounds;
}

// Gives each test its own frame and its own temporary folder. The folder is a member, so it
// outlasts TearDown and the files are still there while the browser is being closed.
class FileBrowserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "browser", wxDefaultPosition, wxSize(700, 450));
        m_frame->Show();
    }
    void TearDown() override
    {
        // Destroy on a frame just schedules its deletion; pumping afterwards lets it happen before
        // the next test opens a new frame.
        m_frame->Destroy();
        Pump();
    }

    wxFileBrowserWindow* MakeBrowser(long browserStyle = wxFILEBROWSER_SHOW_FILES | wxFILEBROWSER_SHOW_FILTERS,
                                     int filterIndex = 2)
    {
        // Created in two steps; once Create has run, the frame is the parent and deletes the
        // browser along with itself.
        auto* browser = new wxFileBrowserWindow;
        EXPECT_TRUE(browser->Create(m_frame, 6000, wxDefaultPosition, wxSize(650, 400), wxSP_3D, browserStyle,
                                    kFilter, filterIndex, nullptr, nullptr, "fileBrowserWindow"));
        // The frame's one child fills it: the preview pane is 210 x 245 beside the sash at 200,
        // room for the smallest preview picture, 200 x 200, with its caption.
        const int border = browser->GetBorderSize();
        // The width adds up the tree up to the sash at 200, the sash, 210 for the preview and the
        // border. The preview's size follows from this sum, and tests that expect a 200 x 200
        // picture rely on it.
        m_frame->SetClientSize(200 + browser->GetSashSize() + 210 + border, 245 + 2 * border);
        m_frame->SendSizeEvent();
        Pump();
        return browser;
    }

    /// Lets the preview catch up with a change of size, as it does a moment after one.
    static void WaitForPreview(wxFileBrowserWindow* browser)
    {
        // Polls every 10 ms for up to 2 seconds until the bitmap has the size the browser wants.
        // On a timeout it returns quietly and leaves it to the caller's checks to fail.
        for (int waited = 0; waited < 2000 && browser->GetPreviewWindow()->GetPreviewBitmap().GetSize() !=
                                                  browser->GetPreviewSize();
             waited += 10) {
            wxMilliSleep(10);
            Pump();
        }
    }

    /// Selects a file or folder in the tree as a click on it would.
    static void Select(wxFileBrowserWindow* browser, const wxString& path)
    {
        wxGenericDirCtrl* tree = browser->GetDirCtrl();
        // Opening the folders first makes the item exist in the tree. It can also select another
        // file on the way, so plugins may hear of more than the one file asked for.
        tree->ExpandPath(path);
        tree->SelectPath(path);
        Pump();
    }

    /// The names listed under a folder, in the tree's order; with expandable, those of the
    /// subfolders the tree offers to open.
    static std::vector<std::string> Listed(wxFileBrowserWindow* browser, const wxString& folder,
                                           bool expandable = false)
    {
        wxGenericDirCtrl* dirCtrl = browser->GetDirCtrl();
        dirCtrl->ExpandPath(folder);
        wxTreeCtrl* tree = dirCtrl->GetTreeCtrl();
        // ExpandPath leaves the selection on the folder or on a file in it. In the second case the
        // parent of that file is the folder wanted.
        wxTreeItemId parent = tree->GetSelection();
        if (!static_cast<wxDirItemData*>(tree->GetItemData(parent))->m_isDir)
            parent = tree->GetItemParent(parent);
        std::vector<std::string> names;
        // The cookie holds the tree's place between GetFirstChild and GetNextChild, so the same
        // one must be passed to both.
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(parent, cookie); child.IsOk();
             child = tree->GetNextChild(parent, cookie))
            if (!expandable || tree->ItemHasChildren(child))
                names.push_back(tree->GetItemText(child).ToStdString());
        return names;
    }

    static wxImage Preview(wxFileBrowserWindow* browser)
    {
        // Single pixels can be read from a wxImage but not from a wxBitmap, hence the conversion.
        return browser->GetPreviewWindow()->GetPreviewBitmap().ConvertToImage();
    }

    wxFrame* m_frame = nullptr;
    klTestTempDir m_temp;
};

TEST_F(FileBrowserTest, LaterPluginWinsAndTheDefaultTakesTheRest)
{
    std::vector<std::string> log;
    const wxString notes = m_temp.Write("notes.txt", "text");
    const wxString photo = WriteFilled(m_temp, "photo.png", {40, 30}, *wxRED);
    wxFileBrowserWindow* browser = MakeBrowser(wxFILEBROWSER_SHOW_FILES, 2);
    auto* first = new RecordingPlugin("png", log);
    auto* second = new RecordingPlugin("png", log);
    // Both plugins claim png files, so the order of adding is the one thing that decides between
    // them.
    browser->AddPlugin(first);
    browser->AddPlugin(second);
    EXPECT_EQ(browser->FindPlugin(photo), second);
    EXPECT_TRUE(wxDynamicCast(browser->FindPlugin(notes), wxFileBrowserPluginDefault));

    // A file only the default plugin takes shows a box crossed from corner to corner.
    Select(browser, notes);
    EXPECT_EQ(browser->GetFilePath(), notes);
    const wxImage crossed = Preview(browser);
    ASSERT_EQ(crossed.GetSize(), wxSize(200, 200));
    // The four corners and the centre of a 200 x 200 picture; between them they lie on both
    // diagonals.
    const wxPoint corners[] = {{0, 0}, {100, 100}, {199, 199}, {0, 199}, {199, 0}};
    for (const wxPoint& onCross : corners)
        EXPECT_LT(crossed.GetRed(onCross.x, onCross.y), 64) << onCross.x << "," << onCross.y;
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    // At height 40 the diagonals pass near x = 40 and x = 159, so x = 100 is well clear of both
    // and must show the plain background.
    EXPECT_EQ(crossed.GetRed(100, 40), face.Red());
    EXPECT_EQ(browser->GetPreviewWindow()->GetFileName(), "notes.txt");
}

TEST_F(FileBrowserTest, SelectionChangesTellThePluginsInOrder)
{
    std::vector<std::string> log;
    const wxString a = m_temp.Write("a.txt", "a");
    const wxString b = m_temp.Write("b.txt", "b");
    // An empty folder, so that opening it cannot select a file inside and add entries to the log.
    const wxString empty = m_temp / "empty";
    ASSERT_TRUE(wxFileName::Mkdir(empty));
    wxFileBrowserWindow* browser = MakeBrowser(wxFILEBROWSER_SHOW_FILES, 2);
    browser->AddPlugin(new RecordingPlugin("txt", log));

    Select(browser, a);
    log.clear();  // opening the folder selected its first file on the way
    // The first file stays current while the folder is selected. It is deselected once now and
    // again when the second file is picked, which is why its entry appears twice in the expected
    // log.
    Select(browser, empty);
    EXPECT_TRUE(browser->GetPreviewWindow()->GetFileName().empty()) << "a folder clears the preview";
    Select(browser, b);
    Select(browser, empty);
    // The folder does not replace the current file: the next file does.
    EXPECT_EQ(log, (std::vector<std::string>{"deselect a.txt", "deselect a.txt", "select b.txt", "draw b.txt",
                                             "deselect b.txt"}));
}

TEST_F(FileBrowserTest, PicturesAreScaledByTheLargerSideAndCentred)
{
    // The preview is 200 x 200 with 2 pixels free on each side, which leaves 196. A width of 392
    // is halved to 196 and a height of 294 to 147, placed at 2 + (196 - 147) / 2 = 26. The 100 x
    // 80 picture keeps its size at (200 - 100) / 2 = 50 and (200 - 80) / 2 = 60.
    const struct {
        wxSize picture;
        wxRect drawn;
    } cases[] = {
        {{100, 80}, {50, 60, 100, 80}},  // never enlarged
        {{392, 294}, {2, 26, 196, 147}},
        {{294, 392}, {26, 2, 147, 196}},
        {{392, 392}, {2, 2, 196, 196}},
    };
    // The pictures are all written before the browser is made, so its tree finds them when the
    // folder is opened.
    std::vector<wxString> paths;
    for (const auto& each : cases)
        paths.push_back(WriteFilled(m_temp, wxString::Format("red%dx%d.png", each.picture.x, each.picture.y),
                                    each.picture, *wxRED));
    wxFileBrowserWindow* browser = MakeBrowser();
    browser->AddPlugin(new wxFileBrowserPluginImage);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const auto& each = cases[i];
        const wxString& path = paths[i];
        const wxString name = wxFileName(path).GetFullName();
        Select(browser, path);
        ASSERT_EQ(browser->GetFilePath(), path);
        EXPECT_EQ(BoundsOf(Preview(browser), *wxRED), each.drawn) << name;
    }
}

TEST_F(FileBrowserTest, ReplacedPictureReloadsIntoTheSameCacheItem)
{
    const wxString path = WriteFilled(m_temp, "photo.png", {50, 40}, *wxRED);
    const wxString other = WriteFilled(m_temp, "other.png", {50, 40}, *wxGREEN);
    wxFileBrowserWindow* browser = MakeBrowser();
    browser->AddPlugin(new wxFileBrowserPluginImage);
    Select(browser, path);
    // The address is kept to check at the end that the reload filled this item and did not make
    // another.
    wxFileBrowserCacheItem* item = browser->GetCache()->Find(path);
    ASSERT_NE(item, nullptr);
    const timespec stamp = ModificationTime(path);

    // New pixels under the old time stamp: the cached preview is shown, the file is not read.
    Select(browser, other);
    WriteFilled(m_temp, "photo.png", {50, 40}, *wxBLUE);
    // Writing the file gave it a new time, so the old one is put back. The preview must then still
    // be red although the file is now blue.
    SetModificationTime(path, stamp);
    Select(browser, path);
    EXPECT_FALSE(BoundsOf(Preview(browser), *wxRED).IsEmpty());

    // A new time stamp: read again, into the same item.
    Select(browser, other);
    // Ten seconds later is a clear difference, even on a file system that stores times coarsely.
    SetModificationTime(path, SecondsLater(stamp, 10));
    Select(browser, path);
    // Drawn at its own size and centred: (200 - 50) / 2 = 75 and (200 - 40) / 2 = 80.
    EXPECT_EQ(BoundsOf(Preview(browser), *wxBLUE), wxRect(75, 80, 50, 40));
    EXPECT_TRUE(BoundsOf(Preview(browser), *wxRED).IsEmpty());
    EXPECT_EQ(browser->GetCache()->Find(path), item);
}

TEST_F(FileBrowserTest, DamagedPictureSaysItCannotBeRead)
{
    // Built from the range, the string keeps zero bytes, which would end it early if it were made
    // from a C string.
    const auto bytes = [](const std::vector<std::uint8_t>& picture) { return std::string(picture.begin(), picture.end()); };
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"damaged.png", "not a picture"},
        // A progressive JPEG that repeats its scans: the preview is refused, not decoded for minutes.
        {"scans.jpg", bytes(crafted::ProgressiveJpeg(4096, 4096, 2000))},
        {"frame.gif", bytes(crafted::GifWithFrame(1, 1, 20000, 20000))},
        {"lines.pcx", bytes(crafted::Pcx(4000, 4000, 10))},
    };
    const wxString good = WriteFilled(m_temp, "good.png", {20, 20}, *wxRED);
    for (const auto& c : cases)
        m_temp.Write(c.name, c.bytes);
    wxFileBrowserWindow* browser = MakeBrowser();
    browser->AddPlugin(new wxFileBrowserPluginImage);
    for (const auto& c : cases) {
        const wxString damaged = m_temp / c.name;
        // Returning to the good picture clears the notice and the unreadable state from the round
        // before, and puts red into the preview. Any red left after the next selection would then
        // be a stale picture.
        Select(browser, good);
        EXPECT_FALSE(browser->IsSelectedFileUnreadable());
        EXPECT_TRUE(browser->GetPreviewWindow()->GetNotice().empty());
        Select(browser, damaged);
        EXPECT_EQ(browser->GetFilePath(), damaged) << c.name;
        EXPECT_EQ(browser->GetPreviewWindow()->GetFileName(), c.name);
        EXPECT_EQ(browser->GetPreviewWindow()->GetNotice(), "This picture cannot be read.") << c.name;
        EXPECT_TRUE(browser->IsSelectedFileUnreadable()) << c.name;
        EXPECT_TRUE(BoundsOf(Preview(browser), *wxRED).IsEmpty()) << c.name;
        // A failed read leaves no entry under this path in the cache.
        EXPECT_EQ(browser->GetCache()->Find(damaged), nullptr) << c.name;
    }
}

TEST_F(FileBrowserTest, FileTypesMatchRegardlessOfCase)
{
    // The contents do not matter here: files are listed by name alone.
    m_temp.Write("IMG_0001.JPG", "x");
    m_temp.Write("x.Jpeg", "x");
    m_temp.Write("y.png", "x");
    m_temp.Write("camera/CAPS.JPG", "x");
    m_temp.Write("flat/z.PNG", "x");
    wxFileBrowserWindow* browser = MakeBrowser(wxFILEBROWSER_SHOW_FILES | wxFILEBROWSER_SHOW_FILTERS, 0);
    // Folders come first and are listed whatever they hold; among the files y.png is missing
    // because the JPEG filter is active.
    EXPECT_EQ(Listed(browser, m_temp.Path()), (std::vector<std::string>{"camera", "flat", "IMG_0001.JPG", "x.Jpeg"}));
    // A folder of camera photos alone can be opened. (Whether one without them can depends on how
    // the file system counts links, which the library reads to guess at subfolders.)
    const std::vector<std::string> openable = Listed(browser, m_temp.Path(), true);
    EXPECT_NE(std::find(openable.begin(), openable.end(), "camera"), openable.end());

    // The player picks the second file type.
    wxChoice* types = browser->GetDirCtrl()->GetFilterListCtrl();
    ASSERT_TRUE(types);
    // SetSelection changes the control without telling anyone, so the event of a real choice is
    // sent after it to make the tree filter again.
    types->SetSelection(1);
    wxCommandEvent choose(wxEVT_CHOICE, types->GetId());
    choose.SetEventObject(types);
    choose.SetInt(1);
    types->ProcessWindowEvent(choose);
    Pump();
    EXPECT_EQ(Listed(browser, m_temp.Path()), (std::vector<std::string>{"camera", "flat", "y.png"}));
}

// A folder the player may not read keeps its expander, greyed, and opened says why it is empty.
TEST_F(FileBrowserTest, UnreadableFolderIsGreyedAndSaysSoWhenOpened)
{
    // The files must be written before the folder is locked, since afterwards nothing can be
    // created inside.
    m_temp.Write("locked/inside.png", "x");
    m_temp.Write("open/inside.png", "x");
    const wxString locked = m_temp / "locked";
    ASSERT_EQ(chmod(locked.fn_str(), 0), 0);
    // The destructor gives the permissions back on each way out, including a failed ASSERT or the
    // skip below, which return early. Otherwise the temporary folder could not be emptied.
    struct Unlock {
        wxString path;
        ~Unlock() { chmod(path.fn_str(), 0700); }
    } unlock{locked};
    // Root may read a folder whatever its mode says. Under such a user the folder would not be
    // locked and there would be nothing to test.
    if (access(locked.fn_str(), R_OK | X_OK) == 0)
        GTEST_SKIP() << "this user reads every folder";

    wxFileBrowserWindow* browser = MakeBrowser();
    const std::vector<std::string> openable = Listed(browser, m_temp.Path(), true);
    EXPECT_EQ(openable, (std::vector<std::string>{"locked", "open"}));
    wxTreeCtrl* tree = browser->GetDirCtrl()->GetTreeCtrl();
    const wxColour grey = wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    Select(browser, locked);
    const wxTreeItemId folder = tree->GetSelection();
    EXPECT_EQ(tree->GetItemText(folder), "locked");
    EXPECT_EQ(tree->GetItemTextColour(folder), grey);
    // Selecting the folder does not by itself show what is in it; it has to be expanded for the
    // notice to appear.
    tree->Expand(folder);
    Pump();
    wxTreeItemIdValue cookie;
    const wxTreeItemId notice = tree->GetFirstChild(folder, cookie);
    ASSERT_TRUE(notice.IsOk());
    EXPECT_EQ(tree->GetItemText(notice), "This folder cannot be read.");
    // The notice must be the one entry in the folder.
    EXPECT_FALSE(tree->GetNextChild(folder, cookie).IsOk());
    // The notice is an item in the tree but no file, so selecting it must give neither a path nor
    // a preview name.
    tree->SelectItem(notice);
    Pump();
    EXPECT_EQ(browser->GetFilePath(), "");
    EXPECT_EQ(browser->GetPreviewWindow()->GetFileName(), "");
    // The next sibling is the folder "open", as the list checked above puts it right after
    // "locked".
    EXPECT_NE(tree->GetItemTextColour(tree->GetNextSibling(folder)), grey) << "a folder that opens is not greyed";
}

TEST_F(FileBrowserTest, BrowserStyleDecidesFilesAndFileTypeChoice)
{
    m_temp.Write("photo.jpg", "x");
    m_temp.Write("sub/a.jpg", "x");
    // The rows differ in one respect each from the first: the second has no file type choice, the
    // third lists folders without their files.
    const struct {
        long style;
        bool choice;
        std::vector<std::string> listed;
    } cases[] = {
        {0x4F00, true, {"sub", "photo.jpg"}},
        {0x0F00, false, {"sub", "photo.jpg"}},
        {0x4000, true, {"sub"}},
    };
    for (const auto& each : cases) {
        wxFileBrowserWindow* browser = MakeBrowser(each.style, 0);
        EXPECT_EQ(browser->GetDirCtrl()->GetFilterListCtrl() != nullptr, each.choice) << std::hex << each.style;
        EXPECT_EQ(Listed(browser, m_temp.Path()), each.listed) << std::hex << each.style;
        // The frame stretches a single child to fill it, so each browser has to go before the next
        // is made.
        browser->Destroy();
    }
}

TEST_F(FileBrowserTest, PanesKeepTheirPlacesBesideTheSash)
{
    wxFileBrowserWindow* browser = MakeBrowser();
    // Makes the frame larger than MakeBrowser left it, so that there is room on both sides of a
    // sash at 220.
    m_frame->SetClientSize(700, 450);
    m_frame->SendSizeEvent();
    Pump();
    browser->SetSashPosition(220, true);
    browser->SizeWindows();
    const wxSize client = browser->GetClientSize();
    const int border = browser->GetBorderSize();
    const int sash = browser->GetSashSize();
    // The tree begins after the border and ends 6 pixels before the sash: with a border of 3 it
    // would be 220 - 3 - 6 = 211 wide. The preview starts right after the sash and runs to the
    // opposite border.
    EXPECT_EQ(browser->GetDirCtrl()->GetRect(), wxRect(border, border, 220 - border - 6, client.y - 2 * border));
    EXPECT_EQ(browser->GetPreviewWindow()->GetRect(),
              wxRect(220 + sash, border, client.x - border - sash - 220, client.y - 2 * border));

    // Double-clicking the sash hides nothing.
    browser->OnDoubleClickSash(220, 10);
    EXPECT_TRUE(browser->IsSplit());

    // A narrow preview window keeps its picture at its left edge, the caption 5 pixels in.
    EXPECT_EQ(wxFileBrowserPreviewWindow::GetPictureBox({150, 300}, {200, 200}), wxRect(0, 32, 200, 200));
    // The caption is the pane's 150 less 5 on each side, so 140 wide, and starts 5 below the
    // picture: 32 + 200 + 5 = 237.
    EXPECT_EQ(wxFileBrowserPreviewWindow::GetCaptionBox({150, 300}, {200, 200}), wxRect(5, 237, 140, 30));
}

// The preview takes the room the pane gives it, drawn again a moment after the pane changed size;
// dragging the sash to the edge leaves it at its smallest, never squeezed away.
TEST_F(FileBrowserTest, PreviewGrowsWithItsPaneAndTheSashKeepsItsSmallestSize)
{
    const wxString photo = WriteFilled(m_temp, "photo.png", {800, 600}, *wxRED);
    wxFileBrowserWindow* browser = MakeBrowser();
    browser->AddPlugin(new wxFileBrowserPluginImage);
    Select(browser, photo);
    // At the smallest size 800 x 600 is reduced to 196 x 147. This is the starting point that the
    // larger pane has to exceed.
    EXPECT_EQ(BoundsOf(Preview(browser), *wxRED), wxRect(2, 26, 196, 147));

    m_frame->SetClientSize(900, 600);
    m_frame->SendSizeEvent();
    WaitForPreview(browser);
    const wxSize preview = browser->GetPreviewSize();
    EXPECT_EQ(preview, wxFileBrowserPreviewWindow::FitPreviewSize(browser->GetPreviewWindow()->GetClientSize()));
    EXPECT_GT(preview.x, 600);
    // The same 2 pixels stay free on each side at the larger size.
    const wxSize area = preview - wxSize(4, 4);
    // The expected size comes from the plugin's own calculation, so the next check makes sure
    // separately that one side really fills the area.
    const wxSize drawn = wxFileBrowserPluginImage::FitPreviewSize({800, 600}, area);
    EXPECT_TRUE(drawn.x == area.x || drawn.y == area.y) << "the picture fills its room one way";
    EXPECT_EQ(BoundsOf(Preview(browser), *wxRED),
              wxRect(wxPoint(2 + (area.x - drawn.x) / 2, 2 + (area.y - drawn.y) / 2), drawn));

    // The player drags the sash as far right as it goes.
    // The X server takes the simulated mouse in on its own time.
    const auto settle = [] {
        // Ten rounds of 10 ms, about a tenth of a second, after each mouse action.
        for (int i = 0; i < 10; ++i) {
            wxMilliSleep(10);
            Pump();
        }
    };
    wxUIActionSimulator mouse;
    // The simulator works in screen coordinates, so the middle of the sash is converted from the
    // browser's own.
    const wxPoint sash = browser->ClientToScreen(wxPoint(browser->GetSashPosition() + browser->GetSashSize() / 2, 100));
    mouse.MouseMove(sash);
    settle();
    mouse.MouseDown();
    settle();
    // Moves in four equal steps from the sash to the browser's right edge, so the splitter sees a
    // drag with motion in between and not a single jump.
    for (int step = 1; step <= 4; ++step) {
        mouse.MouseMove(sash + wxSize((browser->GetClientSize().x - sash.x + browser->GetScreenPosition().x) * step / 4, 0));
        settle();
    }
    mouse.MouseUp();
    settle();
    // Shows that the simulated drag took hold; otherwise the width check after it would pass with
    // the sash still in its old place.
    EXPECT_GT(browser->GetSashPosition(), 600) << "the sash moved";
    EXPECT_GE(browser->GetPreviewWindow()->GetClientSize().x, 200);
    WaitForPreview(browser);
    // Back at the smallest preview of 200, the picture is again 200 - 4 = 196 wide.
    EXPECT_EQ(BoundsOf(Preview(browser), *wxRED).GetWidth(), 196);
}

TEST_F(FileBrowserTest, TemplateIsReadOnceUntilItIsTouched)
{
    // The extension is in capitals, so the plugin has to accept it regardless of case.
    const wxString castle = WriteTemplate(m_temp, "Castle.KLT", *wxRED);
    const wxString other = WriteFilled(m_temp, "other.png", {20, 20}, *wxGREEN);
    const wxString old = m_temp.Write("old.jpe", "x");
    wxFileBrowserWindow* browser = MakeBrowser(wxFILEBROWSER_SHOW_FILES, 2);
    browser->AddPlugin(new wxFileBrowserPluginPuzzleImage);
    EXPECT_TRUE(wxDynamicCast(browser->FindPlugin(old), wxFileBrowserPluginDefault)) << "jpe is no picture type";

    Select(browser, castle);
    // The 60 x 40 picture inside the template is shown unscaled and centred: (200 - 60) / 2 = 70
    // and (200 - 40) / 2 = 80.
    EXPECT_EQ(BoundsOf(Preview(browser), *wxRED), wxRect(70, 80, 60, 40));
    const timespec stamp = ModificationTime(castle);

    // Damaged under the old time stamp: the preview comes from the cache, the file is not read.
    Select(browser, other);
    m_temp.Write("Castle.KLT", "no longer a template");
    // With the old stamp back, the cached picture is the only source of red: the file itself no
    // longer holds any.
    SetModificationTime(castle, stamp);
    Select(browser, castle);
    EXPECT_EQ(BoundsOf(Preview(browser), *wxRED), wxRect(70, 80, 60, 40));

    // Touched: read again, and now it is no template.
    Select(browser, other);
    SetModificationTime(castle, SecondsLater(stamp, 10));
    Select(browser, castle);
    // The stale picture must disappear along with its cached copy, not stay on show beside the
    // notice.
    EXPECT_TRUE(BoundsOf(Preview(browser), *wxRED).IsEmpty());
    EXPECT_EQ(browser->GetPreviewWindow()->GetNotice(), "This picture cannot be read.");
}

TEST_F(FileBrowserTest, DialogOkWantsAFile)
{
    const wxString photo = WriteFilled(m_temp, "photo.png", {30, 30}, *wxRED);
    wxFileBrowserDialog dialog;
    // Filter index 1 lists PNG files, so the photo chosen later is in the tree.
    ASSERT_TRUE(dialog.Create(m_frame, "Pick", "Choose a picture.", wxDefaultPosition, wxDefaultSize,
                              wxDEFAULT_DIALOG_STYLE, 0x4F00, kFilter, 1, nullptr, nullptr));
    dialog.GetBrowserWindow()->AddPlugin(new wxFileBrowserPluginImage);
    // Shown without a modal loop, so the test keeps control and can press OK itself.
    dialog.Show();
    dialog.SetPath(m_temp.Path());
    // Selecting the folder gives the dialog no path: GetPath reports files, and the assertion
    // below relies on that.
    dialog.GetBrowserWindow()->GetDirCtrl()->SelectPath(m_temp.Path());
    Pump();
    ASSERT_TRUE(dialog.GetPath().empty());

    // In place before OK is pressed, so the message box is recorded and does not wait for a
    // player.
    klMessageCatcher messages;
    auto pressOk = [&] {
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(dialog.FindWindow(wxID_OK));
        // Sent to the button as a click would be; command events travel up from there to the
        // dialog's own handlers.
        dialog.FindWindow(wxID_OK)->ProcessWindowEvent(click);
        Pump();
    };
    pressOk();
    ASSERT_EQ(messages.GetMessages().size(), 1u);
    EXPECT_EQ(messages.GetMessages()[0].text, "Please select a file.");
    EXPECT_EQ(messages.GetMessages()[0].caption, "File Browser");
    EXPECT_TRUE(dialog.IsShown());

    dialog.SetPath(photo);
    Pump();
    EXPECT_EQ(dialog.GetPath(), photo);
    pressOk();
    // The count is still 1, so the second OK was accepted without another message.
    EXPECT_EQ(messages.GetMessages().size(), 1u);
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
}

} // namespace
