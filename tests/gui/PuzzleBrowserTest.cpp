// The puzzle browser in the game: File > New opens it, the player picks a picture in the tree and
// sees it previewed, and OK cuts the puzzle; the stored file type and the "Adjust Puzzle
// Properties" box are the player's to keep.
#include <map>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/dir.h>
#include <wx/dirctrl.h>
#include <wx/display.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/settings.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include "GameTest.h"
#include "app/App.h"
#include "browser/FileBrowserPluginImage.h"
#include "formats/BinaryWriter.h"
#include "browser/FileBrowserPreviewWindow.h"
#include "browser/FileBrowserWindow.h"
#include "browser/PuzzleBrowserDialog.h"
#include "dialogs/PuzzlePropertiesDialog.h"
#include "frame/MainFrame.h"
#include "app/PuzzleDocument.h"
#include "model/Puzzle.h"
#include "play/PuzzleCanvas.h"

namespace {

// Drives the real browser dialog with real mouse and key events. A test puts a function in
// g_DialogAnswer, which receives each dialog the game would run modally, works with it and returns
// the result code the game goes on with.
class PuzzleBrowserTest : public klGameTest
{
protected:
    /// Clicks the middle of a rectangle of window's client area, as the player would.
    static void ClickAt(wxWindow* window, const wxRect& area)
    {
        // The target is position plus half the size, turned into screen coordinates: a rectangle
        // at (10, 20) of 100 x 30 is clicked at (60, 35).
        wxUIActionSimulator mouse;
        PumpFor(400);  // far enough from the last click that no double click is seen
        mouse.MouseMove(window->ClientToScreen(area.GetPosition() + area.GetSize() / 2));
        PumpFor(50);
        mouse.MouseClick();
        PumpFor(200);
    }
    static void Click(wxWindow* window) { ClickAt(window, wxRect(window->GetClientSize())); }

    /// The tree item of a file in the folder the tree has open.
    static wxTreeItemId FindItem(wxTreeCtrl* tree, const wxString& label)
    {
        // Searches the siblings of the selected item, so a file of the wanted folder has to be
        // selected already. With no match the returned id is not OK, which callers check before
        // using it.
        const wxTreeItemId parent = tree->GetItemParent(tree->GetSelection());
        // Holds the place in the list between GetFirstChild and GetNextChild, so the same variable
        // must go to both.
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(parent, cookie); child.IsOk();
             child = tree->GetNextChild(parent, cookie))
            if (tree->GetItemText(child) == label)
                return child;
        return wxTreeItemId();
    }

    // Returns null for any other dialog and records a failure; the callers then answer with
    // cancel, so the game can go on.
    static klPuzzleBrowserDialog* ShowBrowser(wxDialog* dialog)
    {
        auto* browser = dynamic_cast<klPuzzleBrowserDialog*>(dialog);
        EXPECT_TRUE(browser) << "the puzzle browser, not \"" << dialog->GetTitle() << "\"";
        if (browser) {
            // Show returns at once, unlike ShowModal, so the answer function can go on to click
            // and type in the open dialog.
            browser->Show();
            PumpFor(300);
        }
        return browser;
    }
};

// A new player's first start, from an empty home folder: the game keeps its data under the hidden
// ~/.local, which the tree does not list, yet the picker opens on the samples with the first one
// previewed, and both of the game's picture folders are named at the top of the tree. Every
// picture is listed: the file type is "All pictures".
TEST_F(PuzzleBrowserTest, FirstStartFromAnEmptyHomeOpensOnTheFirstSample)
{
    const wxString home = m_folder + "/home";
    ASSERT_TRUE(wxFileName::Mkdir(home));
    // The destructor puts HOME back however the test ends, also when an ASSERT leaves it early.
    struct RestoredHome {
        wxString value;
        ~RestoredHome() { wxSetEnv("HOME", value); }
    } restored;
    wxGetEnv("HOME", &restored.value);
    wxSetEnv("HOME", home);
    // When set, these two take precedence over the folders below HOME, and the new home would not
    // be used.
    wxUnsetEnv("XDG_CONFIG_HOME");
    wxUnsetEnv("XDG_DATA_HOME");
    const wxString packs = home + "/.local/share/mosaiko/Glimmerwall/Images";
    const wxString samples = packs + "/Mosaiko Samples";

    // Filled in by the answer and checked after the start. The notice begins as "not shown", so
    // the later check for an empty one cannot pass unless the answer ran.
    wxString chosen, previewed, place, packPlace, fileType, notice = "not shown";
    bool drawn = false;
    // Set before StartGame, because on a first start the picker opens while the game is still
    // starting.
    g_DialogAnswer = [&](wxDialog* dialog) -> int {
        klPuzzleBrowserDialog* browser = ShowBrowser(dialog);
        if (!browser)
            return wxID_CANCEL;
        wxFileBrowserWindow* window = browser->GetBrowserWindow();
        wxTreeCtrl* tree = window->GetDirCtrl()->GetTreeCtrl();
        // The name of the place at the top of the tree that holds the selection.
        const auto topPlace = [tree] {
            // Climbs from the selection until the parent is the tree's root; the item reached is a
            // place at the top level. Without a selection the result is an empty name.
            wxTreeItemId item = tree->GetSelection();
            while (item.IsOk() && tree->GetItemParent(item) != tree->GetRootItem())
                item = tree->GetItemParent(item);
            return item.IsOk() ? tree->GetItemText(item) : wxString();
        };
        chosen = browser->GetPath();
        place = topPlace();
        fileType = window->GetDirCtrl()->GetFilterListCtrl()->GetStringSelection();
        wxFileBrowserPreviewWindow* preview = window->GetPreviewWindow();
        previewed = preview->GetFileName();
        notice = preview->GetNotice();
        const wxImage shown = preview->GetPreviewBitmap().ConvertToImage();
        const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
        const wxPoint middle(shown.GetWidth() / 2, shown.GetHeight() / 2);
        // The pixel in the middle must differ from the button face colour, the background of an
        // empty preview.
        drawn = shown.IsOk() && wxColour(shown.GetRed(middle.x, middle.y), shown.GetGreen(middle.x, middle.y),
                                         shown.GetBlue(middle.x, middle.y)) != face;
        // Goes to the folder of picture packs and moves the selection, so everything about the
        // first sample is read before this click.
        Click(browser->FindWindow(530));
        packPlace = topPlace();
        return wxID_CANCEL;
    };
    ASSERT_TRUE(StartGame());

    wxArrayString names;
    // The expected first sample is worked out from the installed files, so the test holds when
    // pictures are added or renamed.
    wxDir::GetAllFiles(App().MakeProgramPath("Samples"), &names, "*.jpg", wxDIR_FILES);
    ASSERT_FALSE(names.empty());
    for (wxString& name : names)
        name = wxFileName(name).GetFullName();
    // Ignores case, as the tree's order does: "b.jpg" comes before "C.jpg", while a plain
    // comparison would put the capital first.
    names.Sort([](const wxString& a, const wxString& b) { return a.CmpNoCase(b); });
    EXPECT_EQ(App().GetSettings().m_puzzleDir, samples);
    EXPECT_EQ(chosen, samples + "/" + names[0]);
    EXPECT_EQ(place, "Mosaiko Samples");
    EXPECT_EQ(previewed, names[0]);
    EXPECT_EQ(notice, "");
    EXPECT_TRUE(drawn) << "the sample's picture is in the preview";
    EXPECT_EQ(packPlace, "Glimmerwall Images");
    EXPECT_EQ(fileType, "All pictures");
}

// The picker opens at a comfortable share of the screen, and where, as large and with the sash
// where the player left it, also after the game was closed in between.
TEST_F(PuzzleBrowserTest, PickerOpensLargeAndAsThePlayerLeftIt)
{
    ASSERT_TRUE(StartGame());
    const wxRect work = wxDisplay(&Frame()).GetClientArea();
    wxRect first, reopened, restarted;
    int firstSash = 0, reopenedSash = 0, restartedSash = 0;
    const wxRect left(work.x + 40, work.y + 30, 900, 640);
    // Opens the browser once through File > New and notes how it came up. Rectangle and sash are
    // read before anything is moved, so each round shows what the round before left behind.
    const auto open = [&](wxRect& rect, int& sash, bool move) {
        g_DialogAnswer = [&](wxDialog* dialog) -> int {
            klPuzzleBrowserDialog* browser = ShowBrowser(dialog);
            if (!browser)
                return wxID_CANCEL;
            rect = browser->GetRect();
            sash = browser->GetBrowserWindow()->GetSashPosition();
            if (move) {
                // The player moves and resizes it (the window manager's part) and drags the sash.
                browser->SetSize(left);
                PumpFor(200);
                browser->GetBrowserWindow()->SetSashPosition(333);
                PumpFor(100);
            }
            // Closes with Cancel, so place, size and sash must be kept even when no picture is
            // taken.
            Click(browser->FindWindow(wxID_CANCEL));
            return browser->GetReturnCode();
        };
        SendCommand(wxID_NEW);
    };
    open(first, firstSash, true);
    open(reopened, reopenedSash, false);
    // The restart makes the third opening depend on what was stored on closing and not on values
    // still in memory.
    ASSERT_TRUE(StopGame());
    // Any dialog that the second start brings up is cancelled, so it does not disturb the stored
    // place.
    g_DialogAnswer = [](wxDialog*) { return int(wxID_CANCEL); };
    ASSERT_TRUE(StartGame());
    open(restarted, restartedSash, false);
    g_DialogAnswer = nullptr;

    // 70 percent of the width and 75 percent of the height, with 2 pixels for rounding: a work
    // area of 1920 x 1080 gives 1344 x 810.
    EXPECT_NEAR(first.width, work.width * 0.7, 2);
    EXPECT_NEAR(first.height, work.height * 0.75, 2);
    // Centred means that the gap on the left equals the gap on the right.
    EXPECT_NEAR(first.GetLeft() - work.GetLeft(), work.GetRight() - first.GetRight(), 2) << "centred";
    // With a dialog 1344 pixels wide, the sash must stand at 428 or further right: 1344 / 3 = 448,
    // less 20 of tolerance.
    EXPECT_GE(firstSash, first.width / 3 - 20) << "the tree takes a third";
    for (const auto& [rect, sash] : {std::pair(reopened, reopenedSash), std::pair(restarted, restartedSash)}) {
        EXPECT_EQ(rect, left);
        EXPECT_EQ(sash, 333);
    }
}

TEST_F(PuzzleBrowserTest, PictureChosenInTheTreeBecomesAPuzzleOnTrayOne)
{
    ASSERT_TRUE(StartGame());
    const wxString first = WritePicture("Autumn.png");
    const wxString meadow = WritePicture("Meadow.png");
    klSettings& settings = App().GetSettings();
    settings.m_puzzleDir = m_folder;
    settings.m_adjustPuzzleSettings = true;
    settings.m_browserFilterIndex = 1;  // PNG files

    // Tells whether the browser came up at all; the checks inside the answer would otherwise be
    // skipped without notice.
    bool shown = false;
    g_DialogAnswer = [&](wxDialog* dialog) -> int {
        klPuzzleBrowserDialog* browser = ShowBrowser(dialog);
        if (!browser)
            return wxID_CANCEL;
        shown = true;
        wxFileBrowserWindow* window = browser->GetBrowserWindow();
        // Autumn.png sorts before Meadow.png, so the click below has to change the choice.
        EXPECT_EQ(browser->GetPath(), first) << "the folder opens on its first picture";

        wxTreeCtrl* tree = window->GetDirCtrl()->GetTreeCtrl();
        const wxTreeItemId item = FindItem(tree, "Meadow.png");
        wxRect bounds;
        // An item scrolled out of view has no rectangle to click, so it is brought into view
        // first.
        if (item.IsOk())
            tree->EnsureVisible(item);
        // The last argument asks for the rectangle of the label alone, so the middle of it lies on
        // the text and not on the empty part of the row.
        EXPECT_TRUE(item.IsOk() && tree->GetBoundingRect(item, bounds, true));
        ClickAt(tree, bounds);
        EXPECT_EQ(browser->GetPath(), meadow);

        // The 400 x 300 gradient fits the preview's area less its 2-pixel margin, centred.
        wxFileBrowserPreviewWindow* preview = window->GetPreviewWindow();
        EXPECT_EQ(preview->GetFileName(), "Meadow.png");
        const wxImage shownPicture = preview->GetPreviewBitmap().ConvertToImage();
        const wxSize area = shownPicture.GetSize() - wxSize(4, 4);
        const wxSize drawn = wxFileBrowserPluginImage::FitPreviewSize({400, 300}, area);
        // The space left over is halved on both axes and the margin added. If the picture is drawn
        // as 200 x 150 in an area of 200 x 200, it starts at (2, 27).
        const wxPoint origin(2 + (area.x - drawn.x) / 2, 2 + (area.y - drawn.y) / 2);
        // The first, the middle and the last pixel drawn; one pixel is taken off because origin +
        // drawn already lies outside the picture.
        for (const wxPoint& at : {origin, origin + drawn / 2, origin + drawn - wxSize(1, 1)}) {
            // Maps the preview pixel back to the picture, whose red grows with x and green with y.
            // Drawn 200 wide, the middle is x = 100 * 400 / 200 = 200, so red should be near 200 *
            // 255 / 400 = 127. The tolerance of 6 allows for the blending of scaled pixels.
            const int x = (at.x - origin.x) * 400 / drawn.x, y = (at.y - origin.y) * 300 / drawn.y;
            EXPECT_NEAR(shownPicture.GetRed(at.x, at.y), x * 255 / 400, 6) << at.x << "," << at.y;
            EXPECT_NEAR(shownPicture.GetGreen(at.x, at.y), y * 255 / 300, 6) << at.x << "," << at.y;
        }

        // Off goes the properties box, and the setting with it at once.
        auto* check = dynamic_cast<wxCheckBox*>(browser->FindWindow(761));
        EXPECT_TRUE(check && check->IsChecked());
        if (check)
            Click(check);
        EXPECT_FALSE(App().GetSettings().m_adjustPuzzleSettings);

        Click(browser->FindWindow(wxID_OK));
        EXPECT_FALSE(browser->IsShown());
        // The code set by the click on OK is handed to the game as the dialog's result, so the
        // real button decides how it goes on.
        return browser->GetReturnCode();
    };
    SendCommand(wxID_NEW);
    ASSERT_TRUE(shown);

    ASSERT_TRUE(Document() && Document()->GetPuzzle());
    // A new puzzle starts with all its pieces on tray 1, so that tray alone must hold the full
    // count.
    EXPECT_EQ(int(Frame().GetTray1()->GetPieces().size()), Document()->GetPuzzle()->GetPieceCount());
    EXPECT_GT(Document()->GetPuzzle()->GetPieceCount(), 1);
    // The chosen picture, the folder and the file type must be kept for the next time the browser
    // opens.
    EXPECT_EQ(settings.m_lastPuzzle, meadow);
    EXPECT_EQ(settings.m_puzzleDir, m_folder);
    EXPECT_EQ(settings.m_browserFilterIndex, 1);
    EXPECT_TRUE(m_messages.GetTexts().empty());
    g_DialogAnswer = nullptr;
    // Clears the modified flag, so that closing the game asks nothing about saving.
    Document()->Modify(false);
}

// An empty or damaged file is listed like the others, but its preview says it cannot be read and
// neither OK, Return nor a double click takes it; the next good picture is taken as usual.
TEST_F(PuzzleBrowserTest, FileThatCannotBeReadIsSaidSoAndNotOffered)
{
    ASSERT_TRUE(StartGame());
    const wxString good = WritePicture("Autumn.png");
    for (const char* name : {"Broken.jpg", "Broken.klt"})
        ASSERT_TRUE(wxFile(m_folder + "/" + name, wxFile::write).Write("damaged"));
    // Create leaves a file of zero bytes, a different case from the two that hold bytes which are
    // no picture.
    ASSERT_TRUE(wxFile().Create(m_folder + "/Empty.png"));
    klSettings& settings = App().GetSettings();
    settings.m_puzzleDir = m_folder;
    settings.m_adjustPuzzleSettings = false;
    settings.m_browserFilterIndex = 4;  // all pictures

    g_DialogAnswer = [&](wxDialog* dialog) -> int {
        klPuzzleBrowserDialog* browser = ShowBrowser(dialog);
        if (!browser)
            return wxID_CANCEL;
        wxFileBrowserWindow* window = browser->GetBrowserWindow();
        wxTreeCtrl* tree = window->GetDirCtrl()->GetTreeCtrl();
        wxFileBrowserPreviewWindow* preview = window->GetPreviewWindow();
        wxWindow* ok = browser->FindWindow(wxID_OK);
        // The readable picture has to come last: the loop is left there, and the click on OK after
        // it takes that picture and closes the browser.
        for (const char* name : {"Broken.jpg", "Broken.klt", "Empty.png", "Autumn.png"}) {
            SCOPED_TRACE(name);
            const bool readable = wxString(name) == "Autumn.png";
            const wxTreeItemId item = FindItem(tree, name);
            wxRect bounds;
            EXPECT_TRUE(item.IsOk() && tree->GetBoundingRect(item, bounds, true));
            ClickAt(tree, bounds);
            EXPECT_EQ(browser->GetPath(), m_folder + "/" + name);
            EXPECT_EQ(preview->GetFileName(), name);
            EXPECT_EQ(preview->GetNotice(), readable ? "" : "This picture cannot be read.");
            EXPECT_EQ(ok->IsEnabled(), readable);
            if (readable)
                break;
            // Tries the three ways of accepting in turn while the unreadable file is selected.
            Click(ok);
            wxUIActionSimulator keys;
            keys.Char(WXK_RETURN);
            PumpFor(100);
            // MouseDblClick acts where the pointer stands, so this click first brings it to the
            // middle of the preview.
            ClickAt(preview, wxRect(preview->GetClientSize()));
            wxUIActionSimulator().MouseDblClick();
            PumpFor(200);
            EXPECT_TRUE(browser->IsShown());
        }
        Click(ok);
        return browser->GetReturnCode();
    };
    SendCommand(wxID_NEW);
    g_DialogAnswer = nullptr;
    ASSERT_TRUE(Document() && Document()->GetPuzzle());
    // The puzzle must come from the good picture, which shows that none of the earlier attempts
    // had an effect later on.
    EXPECT_EQ(Document()->GetPuzzle()->GetPicturePath(), good);
    EXPECT_TRUE(m_messages.GetTexts().empty()) << m_messages.GetTexts()[0];
    Document()->Modify(false);
}

// Ctrl+L and a typed path: a folder opens in the tree (also one inside a hidden folder), a missing
// path is said to be missing, and a picture typed with Return is chosen as OK chooses it.
TEST_F(PuzzleBrowserTest, TypedLocationOpensAFolderOrChoosesAPicture)
{
    ASSERT_TRUE(StartGame());
    // wxPATH_MKDIR_FULL also creates the missing parent ".kept".
    ASSERT_TRUE(wxFileName::Mkdir(m_folder + "/.kept/deep", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    // The two pictures share a name and differ in folder, so the full paths compared below show
    // which one was reached.
    const wxString hidden = WritePicture(".kept/deep/Lake.png");
    const wxString lake = WritePicture("Lake.png");
    klSettings& settings = App().GetSettings();
    settings.m_adjustPuzzleSettings = false;

    // Gets two entries for each typed path: the path selected afterwards, or "closed", and the
    // number of messages shown so far.
    std::vector<std::string> selected;
    g_DialogAnswer = [&](wxDialog* dialog) -> int {
        klPuzzleBrowserDialog* browser = ShowBrowser(dialog);
        if (!browser)
            return wxID_CANCEL;
        // The good picture comes last because it closes the browser, and nothing more can be typed
        // into it then.
        for (const wxString& typed : {wxString("~/../.kept/deep"),
                                      m_folder + "/Missing.png", m_folder + "/Lake.png"}) {
            wxUIActionSimulator keys;
            // The shortcut opens the place for typing; the short wait lets it take the focus
            // before the text arrives.
            keys.Char('l', wxMOD_CONTROL);
            PumpFor(50);
            keys.Text(typed.utf8_str());
            keys.Char(WXK_RETURN);
            PumpFor(300);
            // A closed browser is not asked for its tree any more; the word "closed" is noted in
            // place of a path.
            selected.push_back(browser->IsShown() ? browser->GetBrowserWindow()->GetDirCtrl()->GetPath().ToStdString()
                                                  : "closed");
            selected.push_back(std::to_string(m_messages.GetTexts().size()));
        }
        return browser->GetReturnCode();
    };
    // HOME is changed just for the one command and put back right after. With it "~/../.kept/deep"
    // means the folder ".kept/deep" of the test.
    const wxString home = wxGetHomeDir();
    wxSetEnv("HOME", m_folder + "/home");  // "~/.." is the test's folder
    SendCommand(wxID_NEW);
    wxSetEnv("HOME", home);
    g_DialogAnswer = nullptr;

    EXPECT_EQ(selected, (std::vector<std::string>{hidden.ToStdString(), "0", hidden.ToStdString(), "1", "closed", "1"}))
        << "the hidden folder opens on its first picture, a missing file changes nothing";
    EXPECT_EQ(m_messages.GetTexts(), std::vector<wxString>{"Sorry, cannot find this file."});
    ASSERT_TRUE(Document() && Document()->GetPuzzle());
    EXPECT_EQ(Document()->GetPuzzle()->GetPicturePath(), lake);
    Document()->Modify(false);
}

// Under the preview, the details of a picture and of a template: type, pixel size, the pieces the
// cut makes with the settings as they stand (the puzzle made afterwards has that many), the file's
// size and date.
TEST_F(PuzzleBrowserTest, DetailsOfPicturesAndTemplatesMatchWhatTheCutMakes)
{
    ASSERT_TRUE(StartGame());
    const wxString harbour = WritePicture("Harbour.png");
    const wxString castle = m_folder + "/Castle.klt";
    {
        // The template holds the very bytes of Harbour.png, so both files must show the same pixel
        // size and piece count. The enclosing block closes both files, and so writes out the
        // template, before the browser reads it.
        wxFile picture(harbour);
        std::vector<std::uint8_t> bytes(std::size_t(picture.Length()));
        picture.Read(bytes.data(), bytes.size());
        wxFileOutputStream out(castle);
        klBinaryWriter writer(out);
        // The fields follow one another without names, so their order and widths are the format.
        // The length has to stand before the picture's bytes, because it tells where they end.
        writer.WriteString("PUZZLE TEMPLATE");
        writer.WriteDouble(1.03);
        writer.WriteInt32(1);   // a grid puzzle
        writer.WriteInt32(15);  // PNG
        writer.WriteInt32(std::int32_t(bytes.size()));
        writer.WriteBytes(bytes);
    }
    klSettings& settings = App().GetSettings();
    settings.m_puzzleDir = m_folder;
    settings.m_adjustPuzzleSettings = false;
    settings.m_browserFilterIndex = 4;  // all pictures

    // Keeps each table by file name, since the checks run after the browser has closed.
    std::map<wxString, wxBrowserPropertyTable> details;
    g_DialogAnswer = [&](wxDialog* dialog) -> int {
        klPuzzleBrowserDialog* browser = ShowBrowser(dialog);
        if (!browser)
            return wxID_CANCEL;
        wxTreeCtrl* tree = browser->GetBrowserWindow()->GetDirCtrl()->GetTreeCtrl();
        // Harbour.png is clicked last, so it is the picture that OK cuts.
        for (const char* name : {"Castle.klt", "Harbour.png"}) {
            const wxTreeItemId item = FindItem(tree, name);
            wxRect bounds;
            EXPECT_TRUE(item.IsOk() && tree->GetBoundingRect(item, bounds, true));
            ClickAt(tree, bounds);
            details[name] = browser->GetBrowserWindow()->GetPropertyTable();
        }
        Click(browser->FindWindow(wxID_OK));
        return browser->GetReturnCode();
    };
    SendCommand(wxID_NEW);
    g_DialogAnswer = nullptr;
    ASSERT_TRUE(Document() && Document()->GetPuzzle());
    // Counted on the puzzle really made from Harbour.png, and used for both files, as they hold
    // the same picture and are cut with the same settings.
    const int pieces = Document()->GetPuzzle()->GetPieceCount();
    Document()->Modify(false);

    const struct {
        const char* name;
        const char* type;
        wxString path;
    } cases[] = {{"Harbour.png", "PNG picture", harbour}, {"Castle.klt", "Puzzle template", castle}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const wxBrowserPropertyTable& table = details[each.name];
        std::vector<wxString> names;
        for (const auto& entry : table.GetEntries())
            names.push_back(entry.first);
        // Compares the captions as a list, so their order under the preview is fixed as well.
        EXPECT_EQ(names, (std::vector<wxString>{"Type:", "Pixel size:", "Pieces:", "File size:", "Modified:"}));
        EXPECT_EQ(table.GetValue("Type:"), each.type);
        EXPECT_EQ(table.GetValue("Pixel size:"), "400 x 300 pixels");
        EXPECT_EQ(table.GetValue("Pieces:"), wxString::Format("%d", pieces));
        // Taken from each file itself: the template is larger than the picture by the fields
        // written before it.
        EXPECT_EQ(table.GetValue("File size:"), wxFileName::GetHumanReadableSize(wxFileName::GetSize(each.path)));
        // The time depends on when the test runs, so it is only required to be there.
        EXPECT_FALSE(table.GetValue("Modified:").empty());
    }
    EXPECT_GT(pieces, 1);
}

TEST_F(PuzzleBrowserTest, TickedBoxShowsThePropertiesOfTheChosenPictureBeforeTheCut)
{
    ASSERT_TRUE(StartGame());
    const wxString picture = WritePicture("Autumn.png");
    klSettings& settings = App().GetSettings();
    settings.m_puzzleDir = m_folder;
    settings.m_adjustPuzzleSettings = true;
    settings.m_browserFilterIndex = 1;  // PNG files

    // Stays at -1 if the properties dialog never comes, which the check for more than 1 below then
    // reports.
    int titleCount = -1;
    g_DialogAnswer = [&](wxDialog* dialog) -> int {
        // One function answers both dialogs. The properties dialog is tried first, because
        // ShowBrowser records a failure for anything but the browser.
        if (auto* properties = dynamic_cast<klPuzzlePropertiesDialog*>(dialog)) {
            titleCount = properties->GetPreview().GetPieceCount();
            return wxID_OK;
        }
        klPuzzleBrowserDialog* browser = ShowBrowser(dialog);
        if (!browser)
            return wxID_CANCEL;
        EXPECT_EQ(browser->GetPath(), picture);
        // Returning from this answer lets the game go on to the properties dialog, for which the
        // function is called a second time.
        Click(browser->FindWindow(wxID_OK));
        return browser->GetReturnCode();
    };
    SendCommand(wxID_NEW);

    ASSERT_TRUE(Document() && Document()->GetPuzzle());
    EXPECT_GT(titleCount, 1) << "the properties dialog came between the browser and the cut";
    // The pieces announced in the dialog's preview must be the number really cut.
    EXPECT_EQ(Document()->GetPuzzle()->GetPieceCount(), titleCount);
    EXPECT_TRUE(m_messages.GetTexts().empty());
    g_DialogAnswer = nullptr;
    Document()->Modify(false);
}

TEST_F(PuzzleBrowserTest, StoredFileTypeOpensTheBrowserAndOnlyKnownOnesStay)
{
    ASSERT_TRUE(StartGame());
    klSettings& settings = App().GetSettings();
    // The list has five entries, 0 to 4. The values 5 and -1 lie just outside at either end and
    // must both fall back to entry 0.
    const struct {
        int stored;
        int shown;
        const char* label;
    } cases[] = {
        {3, 3, "Puzzle templates (*.klt)"},
        {4, 4, "All pictures"},
        {5, 0, "JPEG files (*.jpg)"},
        {-1, 0, "JPEG files (*.jpg)"},
    };
    for (const auto& each : cases) {
        settings.m_browserFilterIndex = each.stored;
        // Declared anew for each case, so a label read in an earlier turn cannot make a later one
        // pass.
        wxString label;
        g_DialogAnswer = [&](wxDialog* dialog) -> int {
            if (klPuzzleBrowserDialog* browser = ShowBrowser(dialog)) {
                wxChoice* types = browser->GetBrowserWindow()->GetDirCtrl()->GetFilterListCtrl();
                EXPECT_EQ(types->GetCount(), 5u);
                label = types->GetStringSelection();
            }
            return wxID_CANCEL;
        };
        SendCommand(wxID_NEW);
        EXPECT_EQ(label, each.label) << each.stored;
        EXPECT_EQ(settings.m_browserFilterIndex, each.shown) << "written back when it names no entry";
    }
    g_DialogAnswer = nullptr;
    // Each browser was cancelled, so no document may have been opened.
    EXPECT_EQ(App().GetCurrentDocument(), nullptr);
}

TEST_F(PuzzleBrowserTest, FolderButtonsGoWhereTheSettingsSay)
{
    ASSERT_TRUE(StartGame());
    klSettings& settings = App().GetSettings();
    settings.m_browserFilterIndex = 4;  // all pictures
    const wxString packs = m_folder + "/packs", photos = m_folder + "/photos";
    for (const wxString& folder : {packs, photos})
        ASSERT_TRUE(wxFileName::Mkdir(folder));
    // Both folders are set before the browser opens and differ from each other, so mixed-up
    // buttons would show.
    settings.m_puzzlePackDir = packs;
    settings.m_myPhotosDir = photos;
    const wxString pack = WritePicture("packs/Harbour.png"), photo = WritePicture("photos/Lake.png");

    std::vector<wxString> chosen;
    g_DialogAnswer = [&](wxDialog* dialog) -> int {
        if (klPuzzleBrowserDialog* browser = ShowBrowser(dialog)) {
            // Button 530 leads to the folder of picture packs and 531 to the photos. Each folder
            // holds one picture, and its path must be the browser's choice after the click.
            for (int button : {530, 531}) {
                Click(browser->FindWindow(button));
                chosen.push_back(browser->GetPath());
            }
        }
        return wxID_CANCEL;
    };
    SendCommand(wxID_NEW);
    g_DialogAnswer = nullptr;
    EXPECT_EQ(chosen, (std::vector<wxString>{pack, photo}));
}

TEST_F(PuzzleBrowserTest, UncheckedBoxStaysOffAfterCancel)
{
    ASSERT_TRUE(StartGame());
    // Set explicitly, since the click below turns the box over: starting from off it would end up
    // on.
    App().GetSettings().m_adjustPuzzleSettings = true;
    g_DialogAnswer = [&](wxDialog* dialog) -> int {
        if (klPuzzleBrowserDialog* browser = ShowBrowser(dialog)) {
            Click(browser->FindWindow(761));
            // Cancel must give up the choice of a picture but not the box: the setting stays off
            // and no document is made.
            Click(browser->FindWindow(wxID_CANCEL));
            return browser->GetReturnCode();
        }
        return wxID_CANCEL;
    };
    SendCommand(wxID_NEW);
    g_DialogAnswer = nullptr;
    EXPECT_FALSE(App().GetSettings().m_adjustPuzzleSettings);
    EXPECT_EQ(App().GetCurrentDocument(), nullptr);
}

} // namespace
