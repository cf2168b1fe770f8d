#pragma once
// The row of buttons under the game's dialogs that make something: the default OK button with
// the dialog's own label, Cancel and Help, each with its help text and tool tip.

#include <wx/string.h>

class wxDialog;
class wxSizer;

wxSizer* klCreateDialogButtons(wxDialog* dialog, const wxString& okLabel, const wxString& okHelp,
                               const wxString& cancelHelp);
