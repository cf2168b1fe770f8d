#pragma once
// A control's help: its context help text, its tool tip, and the help book a window's Help button
// opens at a keyword. Windows take the last as a function when they are built, so that they need
// not know who keeps the book.

#include <functional>
#include <wx/string.h>

class wxWindow;

/// A copy of "Misc/ShowToolTips" for the dialogs that decide whether to attach tool tips.
extern bool g_ShowToolTips;

/// Gives a dialog's control its context help, and tip (often the same text) as its tool tip
/// when the player wants tool tips.
void klExplain(wxWindow* control, const wxString& help, const wxString& tip);

/// Opens the help book at the topics indexed under a keyword.
typedef std::function<void(const wxString& keyword)> klShowHelpFunction;
