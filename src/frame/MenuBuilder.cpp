/*
 * Builds the menus from short tables of items. The Make functions list their items in braces,
 * MakeMenu puts them into a new wxMenu, and AppendItems turns each one into a wx entry, looking up
 * its translation on the way. A table cannot hold a sub-menu, so a menu that has one is built in
 * stages: items, AppendSubMenu, then further items. Nothing is kept between calls, so each call
 * gives fresh menus in the language active at that moment, and an entry is tied to its handler
 * only by its command id.
 */
#include "frame/MenuBuilder.h"

#include <initializer_list>
#include <wx/intl.h>
#include <wx/menu.h>

#include "play/CommandIds.h"

namespace {

// Normal and Check choose the wx item kind; for Separator, AppendItems looks at neither id nor
// label.
enum class Kind { Normal, Check, Separator };

// One row of a menu table. The label is the untranslated text, with "&" before the mnemonic letter
// and an optional shortcut after a tab. Only the pointer is stored, so the text must outlive the
// item, as string literals do.
struct Item {
    int id;
    const char* label;
    Kind kind;
    bool mouseHint = false;  ///< after the tab stands a mouse gesture, not a key
};

const Item separator = {wxID_SEPARATOR, "", Kind::Separator};

// The label should come wrapped in wxTRANSLATE, which only marks the text for the message
// catalogue; the lookup itself happens in ShownLabel. mouseHint keeps its default of false.
Item Normal(int id, const char* label) { return {id, label, Kind::Normal}; }
Item Check(int id, const char* label) { return {id, label, Kind::Check}; }
// Works on its own copy, so it can wrap the result of Normal or Check right inside a table.
Item WithMouseHint(Item item)
{
    item.mouseHint = true;
    return item;
}

// wx would take the text after the tab for a key and drop what it cannot parse ("Ctrl+RClick"),
// so a mouse hint becomes part of the label.
wxString ShownLabel(const Item& item)
{
    // The lookup comes before the tab is replaced because the catalogue key is the whole literal,
    // tab and shortcut included. Changing a shortcut therefore changes the key, and the
    // translations must follow.
    wxString label = wxGetTranslation(item.label);
    // For example "&Select\tCtrl+LClick" becomes "&Select    Ctrl+LClick": the player still reads
    // the gesture, but no tab is left for wx to parse.
    if (item.mouseHint)
        label.Replace("\t", "    ");
    return label;
}

// Adds to the end of the menu, whatever it already holds, so it can be called again after a
// sub-menu has been appended.
void AppendItems(wxMenu* menu, std::initializer_list<Item> items)
{
    for (const Item& item : items) {
        if (item.kind == Kind::Separator)
            menu->AppendSeparator();
        else
            menu->Append(item.id, ShownLabel(item), wxEmptyString,
                         item.kind == Kind::Check ? wxITEM_CHECK : wxITEM_NORMAL);
    }
}

// The new menu belongs to the caller until it is attached to a menu bar or a parent menu, which
// then deletes it.
wxMenu* MakeMenu(std::initializer_list<Item> items)
{
    auto* menu = new wxMenu;
    AppendItems(menu, items);
    return menu;
}

// The edge sub-menu; the pop-up spells its items with mnemonics, the Edit menu without.
wxMenu* MakeEdgeMenu(bool withMnemonics)
{
    // Both variants use the same ids, so the same handlers serve them. "&Top" and "Top" are
    // separate catalogue keys, however, and each needs its own translation.
    if (withMnemonics)
        return MakeMenu({Normal(klID_EDGE_TOP, wxTRANSLATE("&Top")),
                         Normal(klID_EDGE_BOTTOM, wxTRANSLATE("&Bottom")),
                         Normal(klID_EDGE_LEFT, wxTRANSLATE("&Left")),
                         Normal(klID_EDGE_RIGHT, wxTRANSLATE("&Right")),
                         Normal(klID_EDGE_CORNERS, wxTRANSLATE("&Corners"))});
    return MakeMenu({Normal(klID_EDGE_TOP, wxTRANSLATE("Top")),
                     Normal(klID_EDGE_BOTTOM, wxTRANSLATE("Bottom")),
                     Normal(klID_EDGE_LEFT, wxTRANSLATE("Left")),
                     Normal(klID_EDGE_RIGHT, wxTRANSLATE("Right")),
                     Normal(klID_EDGE_CORNERS, wxTRANSLATE("Corners"))});
}

// Used by the Edit menu and the background pop-up. Each needs a menu of its own, since a wxMenu
// can hang under only one parent.
wxMenu* MakeArrangeMenu()
{
    return MakeMenu({Normal(klID_BRING_TO_FRONT, wxTRANSLATE("Bring to &Front\tCtrl+Shift+F")),
                     Normal(klID_SEND_TO_BACK, wxTRANSLATE("Send to &Back\tCtrl+Shift+B")),
                     Normal(klID_SINGLETONS_TO_FRONT, wxTRANSLATE("Bring &Singletons to Front\tCtrl+J")),
                     separator,
                     Normal(klID_AUTO_ARRANGE, wxTRANSLATE("&Auto Arrange\tCtrl+K")),
                     Normal(klID_FIND_LOST_PIECES, wxTRANSLATE("Find &Lost Pieces\tCtrl+L")),
                     separator,
                     Normal(klID_GATHER_EDGE_PIECES, wxTRANSLATE("Gather &Edge Pieces\tCtrl+E")),
                     Normal(klID_GATHER_EDGE_PIECES_HERE, wxTRANSLATE("Gather Edge Pieces &Here\tCtrl+Shift+E")),
                     Normal(klID_SPREAD_OUT, wxTRANSLATE("Spread &Out\tCtrl+D"))});
}

// The View menu and both pop-up menus zoom the shown tray alike. Ctrl+= zooms in too, for the
// keyboards where the plus sign needs Shift (the main frame's accelerators).
void AppendZoomItems(wxMenu* menu)
{
    // Only the first tab matters to wx: in "Ctrl++" the first plus joins the modifier to the key
    // and the second is the key itself.
    AppendItems(menu, {Normal(klID_ZOOM_IN, wxTRANSLATE("Zoom &In\tCtrl++")),
                       Normal(klID_ZOOM_OUT, wxTRANSLATE("Zoom &Out\tCtrl+-")),
                       Normal(klID_ZOOM_TO_FIT, wxTRANSLATE("Zoom to &Fit\tCtrl+0")),
                       Normal(klID_ACTUAL_SIZE, wxTRANSLATE("&Actual Size\tCtrl+Shift+0"))});
}

// The id belongs to the entry that opens the sub-menu, so the whole sub-menu can be enabled or
// disabled through it. The label does not pass through ShownLabel and is translated here; the
// parent menu takes ownership of subMenu.
void AppendSubMenu(wxMenu* menu, int id, const char* label, wxMenu* subMenu)
{
    menu->Append(id, wxGetTranslation(label), subMenu, wxEmptyString);
}

// These are wx's stock ids, which the document manager and the document parent frame handle by
// themselves; other ids would lose that built-in handling.
wxMenu* MakeFileMenu()
{
    return MakeMenu({Normal(wxID_NEW, wxTRANSLATE("&New...\tCtrl+N")),
                     Normal(wxID_OPEN, wxTRANSLATE("&Open...\tCtrl+O")),
                     separator,
                     Normal(wxID_CLOSE, wxTRANSLATE("&Close\tCtrl+W")),
                     Normal(wxID_SAVE, wxTRANSLATE("&Save\tCtrl+S")),
                     Normal(wxID_SAVEAS, wxTRANSLATE("Save &As...")),
                     separator,
                     Normal(wxID_EXIT, wxTRANSLATE("E&xit\tAlt+F4"))});
}

// The table ends with a separator because the edge sub-menu, appended after it, starts a new
// group.
wxMenu* MakeEditMenu()
{
    wxMenu* menu = MakeMenu({Normal(wxID_UNDO, wxTRANSLATE("&Undo\tCtrl+Z")),
                             Normal(wxID_REDO, wxTRANSLATE("&Redo\tCtrl+Y")),
                             separator,
                             Normal(klID_PASTE_NEW_PUZZLE, wxTRANSLATE("&Paste New Puzzle\tCtrl+V")),
                             separator,
                             Normal(klID_SELECT_ALL, wxTRANSLATE("Select A&ll\tCtrl+A")),
                             Normal(klID_UNSELECT_ALL, wxTRANSLATE("U&nselect All")),
                             separator,
                             Normal(klID_TRANSFER_SELECTION, wxTRANSLATE("&Transfer To Other Tray\tCtrl+F")),
                             Normal(klID_AUTOCOMPLETE, wxTRANSLATE("&Autocomplete Puzzle\tCtrl+U")),
                             Normal(klID_RESTART, wxTRANSLATE("Restart Pu&zzle\tCtrl+R")),
                             separator});
    AppendSubMenu(menu, klID_SHOW_EDGE, wxTRANSLATE("Show &Edge"), MakeEdgeMenu(false));
    menu->AppendSeparator();
    AppendSubMenu(menu, klID_ARRANGE, wxTRANSLATE("&Arrange"), MakeArrangeMenu());
    return menu;
}

// The check items are created unticked. The main frame declares update handlers for the trays,
// full screen, toolbar and large buttons, so a tick follows the state instead of being set here.
wxMenu* MakeViewMenu()
{
    wxMenu* menu = MakeMenu({Check(klID_SHOW_TRAY1, wxTRANSLATE("Show Tray &1\tCtrl+1")),
                             Check(klID_SHOW_TRAY2, wxTRANSLATE("Show Tray &2\tCtrl+2")),
                             Normal(klID_TOGGLE_TRAY, wxTRANSLATE("&Toggle Tray\tSpace")),
                             separator});
    AppendZoomItems(menu);
    // The leading separator closes the zoom group, which AppendZoomItems leaves open at its end.
    AppendItems(menu, {separator,
                       Check(klID_FULL_SCREEN, wxTRANSLATE("Show &Full Screen\tCtrl+G")),
                       Check(klID_SHOW_TOOLBAR, wxTRANSLATE("Show Tool&bar")),
                       Check(klID_LARGE_BUTTONS, wxTRANSLATE("Show &Large Buttons")),
                       separator,
                       Normal(klID_SHOW_PREVIEW, wxTRANSLATE("Show &Preview\tCtrl+P")),
                       Normal(klID_SHOW_SCORES, wxTRANSLATE("Show S&cores..\tCtrl+H")),
                       separator,
                       Normal(klID_SETTINGS, wxTRANSLATE("&Settings...\tCtrl+T"))});
    return menu;
}

wxMenu* MakeWebMenu()
{
    return MakeMenu({Normal(klID_HOME_PAGE, wxTRANSLATE("&Mosaiko Home Page")),
                     separator,
                     Normal(klID_GLIMMERWALL_HOME_PAGE, wxTRANSLATE("&Glimmerwall Home Page")),
                     Normal(klID_CLOCK_HOME_PAGE, wxTRANSLATE("&Chronelle Clock Home Page"))});
}

wxMenu* MakeHelpMenu()
{
    wxMenu* menu = MakeMenu({Normal(wxID_HELP, wxTRANSLATE("&Contents")),
                             Normal(klID_STARTER_TIPS, wxTRANSLATE("Starter Ti&ps"))});
    // The inner MakeMenu is complete before AppendSubMenu attaches it, so the Help menu becomes
    // its owner in the same statement.
    AppendSubMenu(menu, klID_TROUBLESHOOTING, wxTRANSLATE("T&roubleshooting"),
                  MakeMenu({Normal(klID_FAQ, wxTRANSLATE("Frequently Asked &Questions")),
                            Normal(klID_HOW_TO, wxTRANSLATE("How &To")),
                            separator,
                            Normal(klID_BUG_REPORT_ONLINE, wxTRANSLATE("&Submit a Bug Report Online")),
                            Normal(klID_GENERATE_REPORT, wxTRANSLATE("&Generate a Bug Report"))}));
    AppendItems(menu, {separator, Normal(klID_ABOUT, wxTRANSLATE("&About..."))});
    return menu;
}

}  // namespace

// The three menu pointers in the result are borrowed: once appended, the menus belong to the bar
// and live as long as it does. The Web and Help menus are reachable only through the bar.
klMenuBarParts klBuildMenuBar()
{
    klMenuBarParts parts;
    parts.menuBar = new wxMenuBar;
    parts.fileMenu = MakeFileMenu();
    parts.editMenu = MakeEditMenu();
    parts.viewMenu = MakeViewMenu();
    // The order of these calls is the order on the bar. The titles are translated at once with
    // _(), since they are never stored in an Item.
    parts.menuBar->Append(parts.fileMenu, _("&File"));
    parts.menuBar->Append(parts.editMenu, _("&Edit"));
    parts.menuBar->Append(parts.viewMenu, _("&View"));
    parts.menuBar->Append(MakeWebMenu(), _("&Web"));
    parts.menuBar->Append(MakeHelpMenu(), _("&Help"));
    return parts;
}

wxMenu* klBuildPieceMenu()
{
    // Transfer, select and the two stacking commands have ids of their own here, different from
    // those of the Edit menu, while Select All and Unselect All share theirs with it. The two
    // gestures are only shown as text and create no shortcut.
    wxMenu* menu = MakeMenu(
        {WithMouseHint(Normal(klID_PIECE_TRANSFER, wxTRANSLATE("&Transfer To Other Tray\tCtrl+RClick"))),
         WithMouseHint(Check(klID_PIECE_SELECT, wxTRANSLATE("&Select\tCtrl+LClick"))),
         Normal(klID_SELECT_ALL, wxTRANSLATE("Select &All\tCtrl+A")),
         Normal(klID_UNSELECT_ALL, wxTRANSLATE("&Unselect All")),
         Normal(klID_PIECE_UNLOCK, wxTRANSLATE("Un&lock")),
         Check(klID_LOCK_TO_TRAY, wxTRANSLATE("L&ock to Tray")),
         separator,
         Normal(klID_SHOW_ADJACENT, wxTRANSLATE("Show Adjacent &Pieces")),
         separator,
         Normal(klID_PIECE_TO_FRONT, wxTRANSLATE("Bring to &Front")),
         Normal(klID_PIECE_TO_BACK, wxTRANSLATE("Send to &Back")),
         separator});
    AppendZoomItems(menu);
    // The full screen label has its mnemonic on another letter than in the View menu, which makes
    // it a separate catalogue key for the same command id.
    AppendItems(menu, {separator,
                       Check(klID_FULL_SCREEN, wxTRANSLATE("Show F&ull Screen\tCtrl+G")),
                       separator,
                       Normal(klID_PUZZLE_SETTINGS, wxTRANSLATE("Puzzle S&ettings..."))});
    return menu;
}

wxMenu* klBuildBackgroundMenu()
{
    wxMenu* menu = MakeMenu({Normal(klID_SELECT_ALL, wxTRANSLATE("Select &All\tCtrl+A")),
                             Normal(klID_UNSELECT_ALL, wxTRANSLATE("&Unselect All"))});
    // Asks for the labels with mnemonics, unlike the Edit menu, which passes false.
    AppendSubMenu(menu, klID_SHOW_EDGE, wxTRANSLATE("Show &Edge"), MakeEdgeMenu(true));
    AppendSubMenu(menu, klID_ARRANGE, wxTRANSLATE("A&rrange"), MakeArrangeMenu());
    menu->AppendSeparator();
    AppendZoomItems(menu);
    AppendItems(menu, {separator,
                       Check(klID_FULL_SCREEN, wxTRANSLATE("Show F&ull Screen\tCtrl+G")),
                       separator,
                       Normal(klID_PUZZLE_SETTINGS, wxTRANSLATE("Puzzle S&ettings..."))});
    return menu;
}
