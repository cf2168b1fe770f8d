/*
 * Each test starts the game and then looks at the main window from outside. Menus, pop-up menus
 * and the toolbar are compared with written-out lists, so a change of order, label, shortcut or id
 * fails. The other tests send commands, toolbar clicks, real key presses or file drops, and read
 * the result back from the frame, the two trays, the settings and the state the menu items would
 * show. Two tests send a command from inside a running one, record what they see there, and judge
 * it after the outer command has returned. StartGame has to succeed before the frame or the
 * application is used.
 */
#include <algorithm>

#include <wx/dnd.h>
#include <wx/file.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stockitem.h>
#include <wx/testing.h>
#include <wx/splash.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include "GameTest.h"
#include "app/App.h"
#include "play/CommandGuard.h"
#include "play/CommandIds.h"
#include "frame/MainFrame.h"
#include "model/Puzzle.h"
#include "app/PuzzleDocument.h"
#include "play/PuzzleCanvas.h"
#include "play/StopWatch.h"

namespace {

// A menu as lines: "id label", "id label (check)", "----" for a separator; a sub-menu's items
// follow its item, indented.
void Describe(const wxMenu& menu, const wxString& indent, std::vector<wxString>& lines)
{
    // The items come in menu order and one line is added for each, so comparing the finished list
    // checks positions as well as presence.
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        // Separators are dealt with first, so the id, label and help checks below see real items
        // alone.
        if (item->IsSeparator()) {
            lines.push_back(indent + "----");
            continue;
        }
        // GetItemLabel keeps the "&" of the mnemonic and the tab before the shortcut, unlike
        // GetItemLabelText. Item 604 becomes "604 Show Tray &1\tCtrl+1 (check)", so a changed
        // shortcut or a lost check mark shows up in the comparison.
        lines.push_back(indent + wxString::Format("%d %s%s", item->GetId(), item->GetItemLabel(),
                                                  item->IsCheckable() ? " (check)" : ""));
        // wx insists on its own help texts for its standard ids; the frame has no status bar
        // to show them in.
        if (!wxIsStockID(item->GetId())) {
            // A failed EXPECT in this helper is recorded without stopping it, so the caller still
            // gets a complete list; the streamed label tells which item carries the help text.
            EXPECT_TRUE(item->GetHelp().empty()) << item->GetItemLabel();
        }
        // Each level adds two spaces, which is how "  706 Top" is told from an item of the menu
        // above it.
        if (item->GetSubMenu())
            Describe(*item->GetSubMenu(), indent + "  ", lines);
    }
}

// Starts the recursion with no indentation and returns one vector, which EXPECT_EQ can compare and
// print as a whole.
std::vector<wxString> Describe(const wxMenu& menu)
{
    std::vector<wxString> lines;
    Describe(menu, "", lines);
    return lines;
}

// The lines of the sub-menu below item 624, already indented by one level, so they can be put
// straight behind that item's line. The line of 624 itself stays with the tests because its
// mnemonic differs: "&Arrange" in the menu bar, "A&rrange" in the pop-up menu.
const std::vector<wxString> arrangeMenu = {
    "  621 Bring to &Front\tCtrl+Shift+F", "  622 Send to &Back\tCtrl+Shift+B",
    "  623 Bring &Singletons to Front\tCtrl+J", "  ----", "  626 &Auto Arrange\tCtrl+K",
    "  635 Find &Lost Pieces\tCtrl+L", "  ----", "  640 Gather &Edge Pieces\tCtrl+E",
    "  641 Gather Edge Pieces &Here\tCtrl+Shift+E", "  642 Spread &Out\tCtrl+D"};

// The first list is taken by value and extended, so calls can be nested and the constants passed
// as second list stay unchanged.
std::vector<wxString> Join(std::vector<wxString> a, const std::vector<wxString>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

using MainFrame = klGameTest;

TEST_F(MainFrame, MenuBarHasEveryMenuItemInOrder)
{
    ASSERT_TRUE(StartGame());
    const wxMenuBar& bar = *Frame().GetMenuBar();
    // The ids are written as numbers, so a renumbered command fails here even if its constant
    // keeps its name. Those from 5000 on are wxWidgets' standard ids, for example 5002 for
    // wxID_NEW.
    const std::vector<std::pair<wxString, std::vector<wxString>>> expected = {
        {"&File",
         {"5002 &New...\tCtrl+N", "5000 &Open...\tCtrl+O", "----", "5001 &Close\tCtrl+W",
          "5003 &Save\tCtrl+S", "5004 Save &As...", "----", "5006 E&xit\tAlt+F4"}},
        {"&Edit",
         Join({"5007 &Undo\tCtrl+Z", "5008 &Redo\tCtrl+Y", "----", "5032 &Paste New Puzzle\tCtrl+V",
               "----", "5036 Select A&ll\tCtrl+A", "625 U&nselect All", "----",
               "607 &Transfer To Other Tray\tCtrl+F", "610 &Autocomplete Puzzle\tCtrl+U",
               "611 Restart Pu&zzle\tCtrl+R", "----", "705 Show &Edge", "  706 Top", "  708 Bottom",
               "  709 Left", "  707 Right", "  710 Corners", "----", "624 &Arrange"},
              arrangeMenu)},
        {"&View",
         {"604 Show Tray &1\tCtrl+1 (check)", "605 Show Tray &2\tCtrl+2 (check)",
          "606 &Toggle Tray\tSpace", "----", "645 Zoom &In\tCtrl++", "646 Zoom &Out\tCtrl+-",
          "647 Zoom to &Fit\tCtrl+0", "648 &Actual Size\tCtrl+Shift+0", "----",
          "631 Show &Full Screen\tCtrl+G (check)",
          "603 Show Tool&bar (check)", "528 Show &Large Buttons (check)", "----",
          "601 Show &Preview\tCtrl+P", "620 Show S&cores..\tCtrl+H", "----",
          "602 &Settings...\tCtrl+T"}},
        {"&Web",
         {"609 &Mosaiko Home Page", "----", "524 &Glimmerwall Home Page",
          "525 &Chronelle Clock Home Page"}},
        {"&Help",
         {"5009 &Contents", "630 Starter Ti&ps", "637 T&roubleshooting",
          "  636 Frequently Asked &Questions", "  638 How &To", "  ----",
          "  629 &Submit a Bug Report Online", "  632 &Generate a Bug Report", "----",
          // About keeps the library's own About id (see CommandIds.h).
          wxString::Format("%d &About...", wxID_ABOUT)}},
    };
    // This has to be an ASSERT: the loop asks the bar for as many menus as expected has, and with
    // fewer it would ask for one that does not exist.
    ASSERT_EQ(bar.GetMenuCount(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // GetMenuLabel returns the title with its "&", so the Alt key of each menu is checked too.
        EXPECT_EQ(bar.GetMenuLabel(i), expected[i].first);
        EXPECT_EQ(Describe(*bar.GetMenu(i)), expected[i].second) << expected[i].first;
    }
}

// No tray is clicked here; both menus are read from the application right after the start.
TEST_F(MainFrame, PopUpMenusOfTheTraysAreBuiltAtStartUp)
{
    ASSERT_TRUE(StartGame());
    // The mouse hints ("Ctrl+RClick") are no keys: they are shown as part of the label.
    const std::vector<wxString> pieceMenu = {
        "700 &Transfer To Other Tray    Ctrl+RClick", "701 &Select    Ctrl+LClick (check)",
        "5036 Select &All\tCtrl+A", "625 &Unselect All", "702 Un&lock", "627 L&ock to Tray (check)",
        "----", "704 Show Adjacent &Pieces", "----", "711 Bring to &Front", "712 Send to &Back", "----",
        "645 Zoom &In\tCtrl++", "646 Zoom &Out\tCtrl+-", "647 Zoom to &Fit\tCtrl+0",
        "648 &Actual Size\tCtrl+Shift+0", "----", "631 Show F&ull Screen\tCtrl+G (check)", "----",
        "751 Puzzle S&ettings..."};
    // The inner Join comes first and puts the shared sub-menu directly under "624 A&rrange"; the
    // outer one then adds the zoom, full screen and settings items. In any other order the
    // indented lines would belong to the wrong item.
    const std::vector<wxString> backgroundMenu =
        Join(Join({"5036 Select &All\tCtrl+A", "625 &Unselect All", "705 Show &Edge", "  706 &Top",
                   "  708 &Bottom", "  709 &Left", "  707 &Right", "  710 &Corners",
                   "624 A&rrange"},
                  arrangeMenu),
             {"----", "645 Zoom &In\tCtrl++", "646 Zoom &Out\tCtrl+-", "647 Zoom to &Fit\tCtrl+0",
              "648 &Actual Size\tCtrl+Shift+0", "----", "631 Show F&ull Screen\tCtrl+G (check)", "----",
              "751 Puzzle S&ettings..."});
    EXPECT_EQ(Describe(*App().GetPieceMenu()), pieceMenu);
    EXPECT_EQ(Describe(*App().GetBackgroundMenu()), backgroundMenu);
}

TEST_F(MainFrame, ToolBarHasItsButtonsInOrder)
{
    ASSERT_TRUE(StartGame());
    wxToolBar* bar = Frame().GetToolBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetId(), 500);
    EXPECT_EQ(bar->GetName(), "toolbar");
    // 40 x 40 belongs to the large buttons, the state the game starts in here; small buttons are
    // 16 x 15.
    EXPECT_EQ(bar->GetToolBitmapSize(), wxSize(40, 40));

    // One row for each position, gaps included. For a wxID_SEPARATOR row the toggle and tooltip
    // fields are not read.
    const struct {
        int id;
        bool toggle;
        const char* tooltip;
    } expected[] = {
        {wxID_NEW, false, "New puzzle"},  {wxID_OPEN, false, "Open puzzle"},
        {wxID_SAVE, false, "Save puzzle"}, {wxID_SEPARATOR, false, ""},
        {wxID_UNDO, false, "Undo"},        {wxID_REDO, false, "Redo"},
        {wxID_SEPARATOR, false, ""},       {604, true, "Show Tray 1"},
        {605, true, "Show Tray 2"},        {wxID_SEPARATOR, false, ""},
        {609, false, "Go to the Mosaiko home page"}, {wxID_HELP, false, "Help"},
    };
    // After the buttons, a stretching space keeps the clock at the right end.
    ASSERT_EQ(bar->GetToolsCount(), WXSIZEOF(expected) + 2);
    // The table has 12 rows at positions 0 to 11, so the space is expected at 12 and the clock at
    // 13, which makes the 14 tools counted above.
    const wxToolBarToolBase* space = bar->GetToolByPos(int(WXSIZEOF(expected)));
    EXPECT_TRUE(space->IsStretchableSpace());
    const wxToolBarToolBase* clock = bar->GetToolByPos(int(WXSIZEOF(expected)) + 1);
    // GetControl may be asked only of a tool that holds a control, so the test ends here if this
    // one does not.
    ASSERT_TRUE(clock->IsControl());
    // Compares addresses: the toolbar must hold the very clock the frame hands out, not a second
    // one.
    EXPECT_EQ(clock->GetControl(), static_cast<wxControl*>(Frame().GetStopWatch()));
    EXPECT_EQ(clock->GetId(), 518);
    for (size_t i = 0; i < WXSIZEOF(expected); ++i) {
        const wxToolBarToolBase* tool = bar->GetToolByPos(static_cast<int>(i));
        // Adds the position to the message of any check that fails in this turn of the loop.
        SCOPED_TRACE(i);
        if (expected[i].id == wxID_SEPARATOR) {
            EXPECT_TRUE(tool->IsSeparator());
            continue;
        }
        EXPECT_EQ(tool->GetId(), expected[i].id);
        // The two tray buttons are the toggles; the other buttons must be plain ones.
        EXPECT_EQ(tool->CanBeToggled(), expected[i].toggle);
        EXPECT_EQ(tool->GetShortHelp(), expected[i].tooltip);
        EXPECT_TRUE(tool->GetLongHelp().empty());
        EXPECT_EQ(tool->GetNormalBitmap().GetSize(), wxSize(40, 40));
    }
}

TEST_F(MainFrame, ToolBarAndButtonSizeSwitchesFollowTheMenu)
{
    ASSERT_TRUE(StartGame());
    EXPECT_TRUE(QueryCommand(603).checked);
    EXPECT_TRUE(QueryCommand(528).checked);

    // The menu item speaks of large buttons and the setting of a small toolbar, so false for the
    // command must appear as true in m_smallToolbar.
    SendCommand(528, false);  // small buttons
    // The bar is asked of the frame again after each switch, since a pointer from before need not
    // be the bar shown now.
    ASSERT_NE(Frame().GetToolBar(), nullptr);
    EXPECT_EQ(Frame().GetToolBar()->GetToolBitmapSize(), wxSize(16, 15));
    // The size the bar reports and the size of a button's own bitmap are separate values, and both
    // have to change.
    EXPECT_EQ(Frame().GetToolBar()->FindById(wxID_NEW)->GetNormalBitmap().GetSize(), wxSize(16, 15));
    EXPECT_TRUE(App().GetSettings().m_smallToolbar);
    EXPECT_FALSE(QueryCommand(528).checked);

    SendCommand(603, false);  // no toolbar
    EXPECT_EQ(Frame().GetToolBar(), nullptr);
    EXPECT_FALSE(App().GetSettings().m_showToolBar);
    EXPECT_FALSE(QueryCommand(603).checked);
    // The tray takes the room the toolbar left.
    EXPECT_EQ(Frame().GetCurrentTray()->GetSize(), Frame().GetClientSize());

    // Choosing a size while the bar is hidden must not bring the bar back; command 603 does that,
    // and the bar then has the size chosen meanwhile.
    SendCommand(528, true);  // large buttons remembered for the next toolbar
    EXPECT_EQ(Frame().GetToolBar(), nullptr);
    SendCommand(603, true);
    ASSERT_NE(Frame().GetToolBar(), nullptr);
    EXPECT_EQ(Frame().GetToolBar()->GetToolBitmapSize(), wxSize(40, 40));
    EXPECT_TRUE(QueryCommand(603).checked);
}

// Run once as usual and once more with GDK_SCALE=2 (tests/CMakeLists.txt): at scale 2 every
// button shows the installed picture of twice its pixels, not an enlargement of the plain one,
// and at scale 1 the plain picture as always. The bar keeps its logical size either way.
TEST_F(MainFrame, ToolBarButtonsShowPicturesDrawnForTheScreensScale)
{
    ASSERT_TRUE(StartGame());
    const double scale = Frame().GetContentScaleFactor();
    // The file names and sizes below are worked out for scales 1 and 2, so at another scale the
    // comparison would mean nothing and the test stops.
    ASSERT_TRUE(scale == 1 || scale == 2) << scale;
    const wxString twin = scale == 2 ? "_2x" : "";
    // Small buttons come first, so the second turn also switches back to the large ones.
    for (bool small : {true, false}) {
        // Command 528 stands for large buttons, hence the negation.
        SendCommand(528, !small);
        wxToolBar* bar = Frame().GetToolBar();
        ASSERT_NE(bar, nullptr);
        const wxSize logical = small ? wxSize(16, 15) : wxSize(40, 40);
        EXPECT_EQ(bar->GetToolBitmapSize(), logical);
        const struct {
            int id;
            const char* picture;
        } buttons[] = {{wxID_NEW, "new"}, {wxID_UNDO, "undo"}, {604, "window1"}, {605, "window2"}, {wxID_HELP, "help"}};
        for (const auto& button : buttons) {
            SCOPED_TRACE(button.picture);
            const wxBitmap shown = bar->FindById(button.id)->GetNormalBitmapBundle().GetBitmapFor(bar);
            // At scale 2 the large picture must have 80 x 80 pixels and the small one 32 x 30; at
            // scale 1 they have the bar's logical size.
            ASSERT_EQ(shown.GetSize(), logical * scale);
            // The name is put together from size and scale: the small undo button at scale 1 reads
            // icons/undo.png, the large one at scale 2 icons/undo_large_2x.png.
            wxImage installed(App().MakeProgramPath(wxString("icons/") + button.picture + (small ? "" : "_large") + twin + ".png"));
            ASSERT_TRUE(installed.IsOk());
            // Resize does not scale: it cuts or pads from the top left corner, so the remaining
            // pixels keep their exact values and can be compared byte by byte.
            installed.Resize(shown.GetSize(), wxPoint(0, 0));  // the small set is cut to 16 x 15
            const wxImage pixels = shown.ConvertToImage();
            // Without an alpha channel GetAlpha returns null, and the comparison below would read
            // through it.
            ASSERT_TRUE(pixels.HasAlpha() && installed.HasAlpha());
            // wxImage keeps colour and alpha apart, three bytes and one byte a pixel. For 80 x 80
            // pixels that is 19200 colour bytes here and 6400 alpha bytes below.
            EXPECT_TRUE(std::equal(pixels.GetData(), pixels.GetData() + 3 * pixels.GetWidth() * pixels.GetHeight(),
                                   installed.GetData()));
            EXPECT_TRUE(std::equal(pixels.GetAlpha(), pixels.GetAlpha() + pixels.GetWidth() * pixels.GetHeight(),
                                   installed.GetAlpha()));
        }
    }
}

TEST_F(MainFrame, TraysSwitchByMenuToolbarAndToggle)
{
    ASSERT_TRUE(StartGame());
    klPuzzleCanvas* tray1 = Frame().GetTray1();
    klPuzzleCanvas* tray2 = Frame().GetTray2();
    ASSERT_TRUE(tray1 && tray2);
    EXPECT_EQ(tray1->GetId(), 504);
    EXPECT_EQ(tray2->GetId(), 505);
    EXPECT_EQ(Frame().GetCurrentTray(), tray1);
    EXPECT_TRUE(tray1->IsShown());
    EXPECT_FALSE(tray2->IsShown());
    EXPECT_EQ(tray1->GetSize(), Frame().GetClientSize());

    wxToolBar* toolBar = Frame().GetToolBar();
    ASSERT_TRUE(toolBar);
    // Each step starts from the tray the step before left, so the order matters. From tray 1 the
    // menu item 605 shows tray 2, pressing the 605 button then leads back to tray 1, and 606 goes
    // there and back. The 604 button pressed on tray 1 shows tray 2, and the menu item 604 returns
    // to tray 1 and then stays.
    const struct {
        int command;
        bool fromToolBar;
        klPuzzleCanvas* expected;
    } steps[] = {
        {605, false, tray2},  // Show Tray 2
        {605, true, tray1},   // the pressed toolbar toggle shows the other tray
        {606, false, tray2},  // Toggle Tray
        {606, false, tray1},
        {604, true, tray2},
        {604, false, tray1},
        {604, false, tray1},  // the menu item of the shown tray keeps it
    };
    for (const auto& step : steps) {
        if (step.fromToolBar) {
            // What a click on a toolbar button calls.
            toolBar->OnLeftClick(step.command, false);
            // This path does not go through SendCommand, so events still waiting after the click
            // are let through before the state is read.
            Pump();
        } else {
            SendCommand(step.command);
        }
        // Exactly one tray may be visible and exactly one of the two menu items checked, so the
        // other tray is looked at as well.
        klPuzzleCanvas* other = step.expected == tray1 ? tray2 : tray1;
        EXPECT_EQ(Frame().GetCurrentTray(), step.expected) << step.command;
        EXPECT_TRUE(step.expected->IsShown());
        EXPECT_FALSE(other->IsShown());
        EXPECT_EQ(QueryCommand(604).checked, step.expected == tray1);
        EXPECT_EQ(QueryCommand(605).checked, step.expected == tray2);
    }
}

TEST_F(MainFrame, CtrlOneAndCtrlTwoShowTheirOwnTrayHoweverLateTheyAreHandled)
{
    ASSERT_TRUE(StartGame());
    klPuzzleCanvas* tray1 = Frame().GetTray1();
    klPuzzleCanvas* tray2 = Frame().GetTray2();
    // Simulated keys go to whatever has the keyboard focus on the desktop. The frame is raised and
    // a tray focused first, and the wait gives the window manager time to do it.
    Frame().Raise();
    tray1->SetFocus();
    PumpFor(100);

    // The first, third and fifth press ask for the tray already shown, so a shortcut that merely
    // toggled would fail there.
    const struct {
        char key;
        klPuzzleCanvas* expected;
    } presses[] = {{'1', tray1}, {'2', tray2}, {'2', tray2}, {'1', tray1}, {'1', tray1}};
    wxUIActionSimulator keys;
    for (const auto& press : presses) {
        // The whole press, Control released, reaches the X server before the game looks at it.
        keys.Char(press.key, wxMOD_CONTROL);
        PumpFor(100);
        EXPECT_EQ(Frame().GetCurrentTray(), press.expected) << "Ctrl+" << press.key;
    }
}

TEST_F(MainFrame, FullScreenSwitchesOnAndOff)
{
    ASSERT_TRUE(StartGame());
    // The same command is sent twice and has to give opposite results, so it must go by the state
    // the frame is in.
    SendCommand(631);
    EXPECT_TRUE(Frame().IsFullScreen());
    EXPECT_TRUE(QueryCommand(631).checked);
    SendCommand(631);
    EXPECT_FALSE(Frame().IsFullScreen());
    EXPECT_FALSE(QueryCommand(631).checked);
}

TEST_F(MainFrame, CommandsWithoutATargetYetAreDisabled)
{
    ASSERT_TRUE(StartGame());
    // Nothing to act on without a puzzle: piece commands, preview, report.
    for (int id : {5036, 625, 607, 610, 611, 705, 706, 707, 708, 709, 710, 621, 622, 623, 624, 626,
                   635, 601, 632}) {
        EXPECT_FALSE(QueryCommand(id).enabled) << id;
    }
    // The counterpart to the list above: these need no puzzle, and they show that the query does
    // not simply answer "disabled" for everything.
    for (int id : {604, 605, 606, 631, 603, 528, 609, 524, 525, 5009, 630, 636, 638, 629})
        EXPECT_TRUE(QueryCommand(id).enabled) << id;
}

namespace {

// Runs an action while a message box is "shown" (wx's dialog testing answers it with OK).
class WhileMessageBoxShows : public wxExpectModalBase<wxMessageDialog, WhileMessageBoxShows>
{
public:
    // The action may capture the test's local variables by reference, because it runs before the
    // tested statement ends.
    explicit WhileMessageBoxShows(std::function<void()> action) : m_action(std::move(action)) {}

protected:
    // wx calls this in place of showing the dialog. The action therefore runs while the ShowModal
    // of the outer command has not returned, and the return value becomes the result of that
    // ShowModal.
    int OnInvoked(wxMessageDialog*) const override
    {
        m_action();
        return wxID_OK;
    }

private:
    std::function<void()> m_action;
};

// A file dragged from the file manager onto the tray: a picture makes a new puzzle, a puzzle file
// is opened, a file the game does not take is refused and changes nothing.
TEST_F(MainFrame, DroppedPictureStartsAPuzzleAndDroppedPuzzleFileOpens)
{
    const wxString saved = m_folder + "/Kept.mko";
    ASSERT_TRUE(StartGame({WritePicture("Harbour.png")}));
    // Saving creates the file for the last drop and gives the open document its name, which the
    // refused first drop must leave as it is.
    ASSERT_EQ(SaveFromMenu(saved), 1);
    const wxString meadow = WritePicture("Meadow.png");
    const wxString notes = m_folder + "/notes.txt";
    ASSERT_TRUE(wxFile(notes, wxFile::write).Write("notes"));
    // With the setting on, the properties dialog would come between the picture and the cut.
    App().GetSettings().m_adjustPuzzleSettings = false;

    // The rows build on one another: the text file leaves Kept.mko open, the picture replaces it,
    // and the saved file brings it back. An empty picture or file skips that check.
    const struct {
        wxArrayString files;
        bool taken;
        wxString picture, file;  // of the puzzle open afterwards, when it matters
    } drops[] = {
        {wxArrayString(1, &notes), false, "", saved},
        {wxArrayString(1, &meadow), true, meadow, ""},
        {wxArrayString(1, &saved), true, "", saved},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.files[0]);
        // OnDropFiles is what wx calls at the end of a drag, so no real drag is needed. The target
        // is fetched anew for each drop from the tray then shown.
        auto* target = dynamic_cast<wxFileDropTarget*>(Frame().GetCurrentTray()->GetDropTarget());
        ASSERT_TRUE(target);
        EXPECT_EQ(target->OnDropFiles(20, 20, drop.files), drop.taken);
        Pump();
        ASSERT_TRUE(Document() && Document()->GetPuzzle());
        if (!drop.picture.empty()) {
            EXPECT_EQ(Document()->GetPuzzle()->GetPicturePath(), drop.picture);
        }
        if (!drop.file.empty()) {
            EXPECT_EQ(Document()->GetFilename(), drop.file);
        }
        // Both trays are counted together: pieces left over from the previous puzzle would make
        // the sum too large, lost ones too small.
        EXPECT_EQ(int(Frame().GetTray1()->GetPieces().size() + Frame().GetTray2()->GetPieces().size()),
                  Document()->GetPuzzle()->GetPieceCount());
        // The streamed part is evaluated only when the check fails, so element 0 is not read from
        // an empty list.
        EXPECT_TRUE(m_messages.GetTexts().empty()) << m_messages.GetTexts()[0];
        // Clears the modified flag, so that replacing the document with the next drop brings no
        // question about saving.
        Document()->Modify(false);
    }
}

}  // namespace

TEST_F(MainFrame, CommandDuringAnotherCommandsModalDialogIsIgnored)
{
    ASSERT_TRUE(StartGame());
    klMainFrame& frame = Frame();
    // A fresh id cannot collide with one of the game's own commands.
    const int askingCommand = wxWindow::NewControlId();
    frame.Bind(wxEVT_MENU, [&frame](wxCommandEvent&) {
        wxMessageDialog(&frame, "Really?").ShowModal();
    }, askingCommand);

    // Filled in while the dialog is "shown" and checked afterwards. Both start with values that
    // fail, so an action that never ran cannot pass.
    klPuzzleCanvas* trayDuringDialog = nullptr;
    bool tray1CheckedDuringDialog = false;
    wxTEST_DIALOG(SendCommand(askingCommand), WhileMessageBoxShows([&] {
                      // Sent while the outer command still waits in its dialog, so the tray must
                      // not change.
                      SendCommand(605);
                      trayDuringDialog = Frame().GetCurrentTray();
                      tray1CheckedDuringDialog = QueryCommand(604).checked;
                  }));

    EXPECT_EQ(trayDuringDialog, frame.GetTray1());
    EXPECT_TRUE(tray1CheckedDuringDialog);  // update-UI requests still answered
    // The depth must be back at zero after the outer command. The same 605 then does switch the
    // tray, which shows that the dialog held the first one back.
    EXPECT_EQ(g_CommandDepth, 0);
    SendCommand(605);
    EXPECT_EQ(frame.GetCurrentTray(), frame.GetTray2());
}

TEST_F(MainFrame, AboutShowsTheSplashUntilClickedAndIgnoresCommandsMeanwhile)
{
    ASSERT_TRUE(StartGame());
    // All four start with the value that fails the checks below, so the test cannot pass if the
    // callback does not run.
    bool splashShown = false;
    bool versionShown = false;
    bool frameEnabledDuringSplash = true;
    klPuzzleCanvas* trayDuringSplash = nullptr;
    // Runs inside the splash screen's wait.
    App().CallAfter([&] {
        // The command does not hand out its splash window, so it is looked for among the top-level
        // windows.
        wxSplashScreen* splash = nullptr;
        for (wxWindow* window : wxTopLevelWindows) {
            if (auto* found = dynamic_cast<wxSplashScreen*>(window))
                splash = found;
        }
        ASSERT_NE(splash, nullptr);
        splashShown = splash->IsShown();
        // The picture carries the version in its bottom right corner and is the plain picture elsewhere.
        const wxImage shown = splash->GetSplashWindow()->GetBitmap().ConvertToImage();
        const wxImage plain(App().MakeProgramPath("splash256.jpg"), wxBITMAP_TYPE_JPEG);
        ASSERT_EQ(shown.GetSize(), plain.GetSize());
        const wxSize half = plain.GetSize() / 2;
        // GetSubImage copies the part into an image of its own with no gaps between rows, so one
        // run of width x height x 3 bytes covers it.
        auto same = [&](const wxRect& part) {
            const wxImage a = shown.GetSubImage(part), b = plain.GetSubImage(part);
            return std::equal(a.GetData(), a.GetData() + part.width * part.height * 3, b.GetData());
        };
        // Compares two quarters. For a picture of 400 x 300 these are 200 x 150 pixels at (0, 0),
        // which must be equal, and at (200, 150), which must differ because of the version text.
        versionShown = same(wxRect(wxPoint(0, 0), half)) && !same(wxRect(wxPoint(half.x, half.y), half));
        frameEnabledDuringSplash = Frame().IsEnabled();
        SendCommand(klID_SHOW_TRAY2);
        trayDuringSplash = Frame().GetCurrentTray();
        splash->Close(true);  // as a click does
    });
    // The callback queued above runs while this command waits for the splash to go, so the call
    // returns after the callback has closed it.
    SendCommand(klID_ABOUT);

    EXPECT_TRUE(splashShown);
    EXPECT_TRUE(versionShown);
    EXPECT_FALSE(frameEnabledDuringSplash);
    EXPECT_EQ(trayDuringSplash, Frame().GetTray1());
    EXPECT_TRUE(Frame().IsEnabled());
    SendCommand(klID_SHOW_TRAY2);
    EXPECT_EQ(Frame().GetCurrentTray(), Frame().GetTray2());
}
