#pragma once
// The game's menus: the menu bar of the main frame and the two pop-up menus of the trays.

class wxMenu;
class wxMenuBar;

struct klMenuBarParts {
    wxMenuBar* menuBar = nullptr;
    wxMenu* fileMenu = nullptr;  ///< the file history is attached here
    wxMenu* editMenu = nullptr;  ///< Undo and Redo labels follow the document's commands
    wxMenu* viewMenu = nullptr;
};

/// The menu bar: File, Edit, View, Web, Help. The caller owns the bar until it is set on a frame.
klMenuBarParts klBuildMenuBar();
/// The menu a tray shows when a piece is right-clicked. The caller owns it.
wxMenu* klBuildPieceMenu();
/// The menu a tray shows when its empty background is right-clicked. The caller owns it.
wxMenu* klBuildBackgroundMenu();
