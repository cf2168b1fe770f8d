#pragma once
// The "Scores" dialog: the high-score table as a sortable list, with a button that deletes the
// selected scores. Changes stay in the table in memory and reach the file at exit.

#include <wx/dialog.h>

#include "platform/ControlHelp.h"

class klHighScoresListCtrl;
class klSettings;

class klHighScoresDialog : public wxDialog
{
public:
    /// Shows and edits the high scores the settings hold; showHelp opens the help book.
    klHighScoresDialog(wxWindow* parent, wxWindowID id, const wxString& caption, klSettings& settings,
                       klShowHelpFunction showHelp, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxDEFAULT_DIALOG_STYLE);

    klHighScoresListCtrl* GetList() const { return m_list; }

private:
    void OnDelete(wxCommandEvent& event);
    void OnUpdateDelete(wxUpdateUIEvent& event);
    void OnHelp(wxCommandEvent& event);

    klSettings& m_settings;
    klShowHelpFunction m_showHelp;
    klHighScoresListCtrl* m_list = nullptr;

    wxDECLARE_EVENT_TABLE();
};
