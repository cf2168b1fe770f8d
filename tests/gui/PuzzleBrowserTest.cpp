// The puzzle browser in the game: File > New opens it, the player picks a picture in the tree and
// sees it previewed, and OK cuts the puzzle; the stored file type and the "Adjust Puzzle
// Properties" box are the player's to keep.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/dirctrl.h>
#include <wx/filename.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "GameTest.h"
#include "app/App.h"
#include "browser/FileBrowserPreviewWindow.h"
#include "browser/FileBrowserWindow.h"
#include "browser/PuzzleBrowserDialog.h"
#include "dialogs/PuzzlePropertiesDialog.h"
#include "frame/MainFrame.h"
#include "app/PuzzleDocument.h"
#include "play/PuzzleCanvas.h"

namespace {

class PuzzleBrowserTest : public klGameTest
{
protected:
    /// Clicks the middle of a rectangle of window's client area, as the player would.
    static void ClickAt(wxWindow* window, const wxRect& area)
    {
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
        const wxTreeItemId parent = tree->GetItemParent(tree->GetSelection());
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(parent, cookie); child.IsOk();
             child = tree->GetNextChild(parent, cookie))
            if (tree->GetItemText(child) == label)
                return child;
        return wxTreeItemId();
    }

    static klPuzzleBrowserDialog* ShowBrowser(wxDialog* dialog)
    {
        auto* browser = dynamic_cast<klPuzzleBrowserDialog*>(dialog);
        EXPECT_TRUE(browser) << "the puzzle browser, not \"" << dialog->GetTitle() << "\"";
        if (browser) {
            browser->Show();
            PumpFor(300);
        }
        return browser;
    }
};

TEST_F(PuzzleBrowserTest, PictureChosenInTheTreeBecomesAPuzzleOnTrayOne)
{
    ASSERT_TRUE(StartGame());
    const wxString first = WritePicture("Autumn.png");
    const wxString meadow = WritePicture("Meadow.png");
    klSettings& settings = App().GetSettings();
    settings.m_puzzleDir = m_folder;
    settings.m_adjustPuzzleSettings = true;
    settings.m_browserFilterIndex = 1;  // PNG files

    bool shown = false;
    g_DialogAnswer = [&](wxDialog* dialog) -> int {
        klPuzzleBrowserDialog* browser = ShowBrowser(dialog);
        if (!browser)
            return wxID_CANCEL;
        shown = true;
        wxFileBrowserWindow* window = browser->GetBrowserWindow();
        EXPECT_EQ(browser->GetPath(), first) << "the folder opens on its first picture";

        wxTreeCtrl* tree = window->GetDirCtrl()->GetTreeCtrl();
        const wxTreeItemId item = FindItem(tree, "Meadow.png");
        wxRect bounds;
        if (item.IsOk())
            tree->EnsureVisible(item);
        EXPECT_TRUE(item.IsOk() && tree->GetBoundingRect(item, bounds, true));
        ClickAt(tree, bounds);
        EXPECT_EQ(browser->GetPath(), meadow);

        // The 400 x 300 gradient fits the 196 x 196 area as 196 x 147, centred.
        wxFileBrowserPreviewWindow* preview = window->GetPreviewWindow();
        EXPECT_EQ(preview->GetFileName(), "Meadow.png");
        const wxImage shownPicture = preview->GetPreviewBitmap().ConvertToImage();
        for (const wxPoint& at : {wxPoint(2, 26), wxPoint(100, 100), wxPoint(197, 172)}) {
            const int x = (at.x - 2) * 400 / 196, y = (at.y - 26) * 300 / 147;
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
        return browser->GetReturnCode();
    };
    SendCommand(wxID_NEW);
    ASSERT_TRUE(shown);

    ASSERT_TRUE(Document() && Document()->GetPuzzle());
    EXPECT_EQ(int(Frame().GetTray1()->GetPieces().size()), Document()->GetPuzzle()->GetPieceCount());
    EXPECT_GT(Document()->GetPuzzle()->GetPieceCount(), 1);
    EXPECT_EQ(settings.m_lastPuzzle, meadow);
    EXPECT_EQ(settings.m_puzzleDir, m_folder);
    EXPECT_EQ(settings.m_browserFilterIndex, 1);
    EXPECT_TRUE(m_messages.GetTexts().empty());
    g_DialogAnswer = nullptr;
    Document()->Modify(false);
}

TEST_F(PuzzleBrowserTest, TickedBoxShowsThePropertiesOfTheChosenPictureBeforeTheCut)
{
    ASSERT_TRUE(StartGame());
    const wxString picture = WritePicture("Autumn.png");
    klSettings& settings = App().GetSettings();
    settings.m_puzzleDir = m_folder;
    settings.m_adjustPuzzleSettings = true;
    settings.m_browserFilterIndex = 1;  // PNG files

    int titleCount = -1;
    g_DialogAnswer = [&](wxDialog* dialog) -> int {
        if (auto* properties = dynamic_cast<klPuzzlePropertiesDialog*>(dialog)) {
            titleCount = properties->GetPreview().GetPieceCount();
            return wxID_OK;
        }
        klPuzzleBrowserDialog* browser = ShowBrowser(dialog);
        if (!browser)
            return wxID_CANCEL;
        EXPECT_EQ(browser->GetPath(), picture);
        Click(browser->FindWindow(wxID_OK));
        return browser->GetReturnCode();
    };
    SendCommand(wxID_NEW);

    ASSERT_TRUE(Document() && Document()->GetPuzzle());
    EXPECT_GT(titleCount, 1) << "the properties dialog came between the browser and the cut";
    EXPECT_EQ(Document()->GetPuzzle()->GetPieceCount(), titleCount);
    EXPECT_TRUE(m_messages.GetTexts().empty());
    g_DialogAnswer = nullptr;
    Document()->Modify(false);
}

TEST_F(PuzzleBrowserTest, StoredFileTypeOpensTheBrowserAndOnlyKnownOnesStay)
{
    ASSERT_TRUE(StartGame());
    klSettings& settings = App().GetSettings();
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
    settings.m_puzzlePackDir = packs;
    settings.m_myPhotosDir = photos;
    const wxString pack = WritePicture("packs/Harbour.png"), photo = WritePicture("photos/Lake.png");

    std::vector<wxString> chosen;
    g_DialogAnswer = [&](wxDialog* dialog) -> int {
        if (klPuzzleBrowserDialog* browser = ShowBrowser(dialog)) {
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
    App().GetSettings().m_adjustPuzzleSettings = true;
    g_DialogAnswer = [&](wxDialog* dialog) -> int {
        if (klPuzzleBrowserDialog* browser = ShowBrowser(dialog)) {
            Click(browser->FindWindow(761));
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
