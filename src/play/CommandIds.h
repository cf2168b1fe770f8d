#pragma once
// Window and command ids of the main frame, its menus, its toolbar and the trays' pop-up menus.
// The document commands use wx's standard ids (wxID_NEW, wxID_OPEN, ...), which the document
// manager handles.

#include <wx/defs.h>

enum {
    klID_TOOLBAR = 500,
    klID_MAIN_FRAME = 501,
    klID_PREVIEW_FRAME = 502,
    klID_TRAY1 = 504,
    klID_TRAY2 = 505,
    klID_STOPWATCH = 518,
    klID_SCORES_DIALOG = 521,

    klID_GLIMMERWALL_HOME_PAGE = 524,
    klID_CLOCK_HOME_PAGE = 525,
    klID_LARGE_BUTTONS = 528,

    klID_SHOW_PREVIEW = 601,
    klID_SETTINGS = 602,
    klID_SHOW_TOOLBAR = 603,
    klID_SHOW_TRAY1 = 604,
    klID_SHOW_TRAY2 = 605,
    klID_TOGGLE_TRAY = 606,
    klID_TRANSFER_SELECTION = 607,
    klID_HOME_PAGE = 609,
    klID_AUTOCOMPLETE = 610,
    klID_RESTART = 611,
    klID_SHOW_SCORES = 620,
    klID_BRING_TO_FRONT = 621,
    klID_SEND_TO_BACK = 622,
    klID_SINGLETONS_TO_FRONT = 623,
    klID_ARRANGE = 624,
    klID_UNSELECT_ALL = 625,
    klID_AUTO_ARRANGE = 626,
    klID_LOCK_TO_TRAY = 627,
    klID_BUG_REPORT_ONLINE = 629,
    klID_STARTER_TIPS = 630,
    klID_FULL_SCREEN = 631,
    klID_GENERATE_REPORT = 632,
    klID_FIND_LOST_PIECES = 635,
    klID_FAQ = 636,
    klID_TROUBLESHOOTING = 637,
    klID_HOW_TO = 638,
    klID_GATHER_EDGE_PIECES = 640,
    klID_GATHER_EDGE_PIECES_HERE = 641,
    klID_SPREAD_OUT = 642,
    klID_ZOOM_IN = 645,
    klID_ZOOM_OUT = 646,
    klID_ZOOM_TO_FIT = 647,
    klID_ACTUAL_SIZE = 648,

    klID_PIECE_TRANSFER = 700,
    klID_PIECE_SELECT = 701,
    klID_PIECE_UNLOCK = 702,
    klID_SHOW_ADJACENT = 704,
    klID_SHOW_EDGE = 705,
    klID_EDGE_TOP = 706,
    klID_EDGE_RIGHT = 707,
    klID_EDGE_BOTTOM = 708,
    klID_EDGE_LEFT = 709,
    klID_EDGE_CORNERS = 710,
    klID_PIECE_TO_FRONT = 711,
    klID_PIECE_TO_BACK = 712,
    klID_PUZZLE_SETTINGS = 751,

    // Not wx's own Paste and Select All ids: the trays' commands never meant text editing.
    klID_PASTE_NEW_PUZZLE = 5032,
    klID_SELECT_ALL = 5036,
    // Today's document manager claims the old About id for print preview, so About keeps the
    // library's own About id.
    klID_ABOUT = wxID_ABOUT
};
