#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stockitem.h>
#include <wx/testing.h>
#include <wx/toolbar.h>

#include "GameTest.h"
#include "app/App.h"
#include "frame/CommandGuard.h"
#include "frame/MainFrame.h"
#include "play/PuzzleCanvas.h"

namespace {

// A menu as lines: "id label", "id label (check)", "----" for a separator; a sub-menu's items
// follow its item, indented.
void Describe(const wxMenu& menu, const wxString& indent, std::vector<wxString>& lines)
{
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSeparator()) {
            lines.push_back(indent + "----");
            continue;
        }
        lines.push_back(indent + wxString::Format("%d %s%s", item->GetId(), item->GetItemLabel(),
                                                  item->IsCheckable() ? " (check)" : ""));
        // wx insists on its own help texts for its standard ids; the frame has no status bar
        // to show them in.
        if (!wxIsStockID(item->GetId())) {
            EXPECT_TRUE(item->GetHelp().empty()) << item->GetItemLabel();
        }
        if (item->GetSubMenu())
            Describe(*item->GetSubMenu(), indent + "  ", lines);
    }
}

std::vector<wxString> Describe(const wxMenu& menu)
{
    std::vector<wxString> lines;
    Describe(menu, "", lines);
    return lines;
}

const std::vector<wxString> arrangeMenu = {
    "  621 Bring to &Front\tCtrl+Shift+F", "  622 Send to &Back\tCtrl+Shift+B",
    "  623 Bring &Singletons to Front\tCtrl+J", "  ----", "  626 &Auto Arrange\tCtrl+K",
    "  635 Find &Lost Pieces\tCtrl+L"};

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
          "606 &Toggle Tray\tSpace", "----", "631 Show &Full Screen\tCtrl+G (check)",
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
    ASSERT_EQ(bar.GetMenuCount(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(bar.GetMenuLabel(i), expected[i].first);
        EXPECT_EQ(Describe(*bar.GetMenu(i)), expected[i].second) << expected[i].first;
    }
}

TEST_F(MainFrame, PopUpMenusOfTheTraysAreBuiltAtStartUp)
{
    ASSERT_TRUE(StartGame());
    // The mouse hints ("Ctrl+RClick") are no keys; wx keeps only the labels of such items.
    const std::vector<wxString> pieceMenu = {
        "700 &Transfer To Other Tray", "701 &Select (check)",
        "5036 Select &All\tCtrl+A", "625 &Unselect All", "702 Un&lock", "627 L&ock to Tray (check)",
        "----", "704 Show Adjacent &Pieces", "----", "711 Bring to &Front", "712 Send to &Back", "----",
        "631 Show F&ull Screen\tCtrl+G (check)", "----", "751 Puzzle S&ettings..."};
    const std::vector<wxString> backgroundMenu =
        Join(Join({"5036 Select &All\tCtrl+A", "625 &Unselect All", "705 Show &Edge", "  706 &Top",
                   "  708 &Bottom", "  709 &Left", "  707 &Right", "  710 &Corners",
                   "624 A&rrange"},
                  arrangeMenu),
             {"----", "631 Show F&ull Screen\tCtrl+G (check)", "----", "751 Puzzle S&ettings..."});
    EXPECT_EQ(Describe(*App().GetPieceMenu()), pieceMenu);
    EXPECT_EQ(Describe(*App().GetBackgroundMenu()), backgroundMenu);
}
