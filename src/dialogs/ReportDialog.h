#pragma once
// Asks the player about a problem before a report is written: their name, e-mail address and video
// card (kept in the settings for the next report) and a summary and description of this problem.
// "Create &Report" keeps what was typed, "&Cancel" leaves the settings as they were.

#include <wx/dialog.h>

#include "platform/ControlHelp.h"

class klSettings;

class klReportDialog : public wxDialog
{
public:
    /// The ids of its text fields; the buttons are the library's OK, Cancel and Help.
    enum { kNameId = 1001, kEmailId = 1002, kSummaryId = 1003, kDescriptionId = 1004, kVideoCardId = 1005 };

    /// Fills an empty reporting name from the player's name before anything is shown; the fields
    /// are those of settings, showHelp opens the help book.
    klReportDialog(wxWindow* parent, wxWindowID id, const wxString& title, klSettings& settings,
                   klShowHelpFunction showHelp, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxCAPTION | wxSYSTEM_MENU | wxRESIZE_BORDER);

    const wxString& GetSummary() const { return m_summary; }
    const wxString& GetDescription() const { return m_description; }

private:
    void CreateControls();
    wxSizer* CreateButtons();
    void OnHelp(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);

    klSettings& m_settings;
    klShowHelpFunction m_showHelp;
    wxString m_summary;
    wxString m_description;

    wxDECLARE_CLASS(klReportDialog);
};
