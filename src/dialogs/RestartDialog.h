#pragma once
// Asks before a restart throws the player's progress away. The player can switch the question
// off here ("Puzzle/ShowRestartDialog", also on the settings dialog's General page); "&Yes" stores
// the check box, "&No", Escape and the close box leave the setting alone and cancel the restart.

#include <wx/dialog.h>

class klSettings;

class klRestartDialog : public wxDialog
{
public:
    /// The ids the dialog ends with: "&Yes" lets the restart go ahead, anything else stops it.
    static constexpr int kYes = wxID_OK;
    static constexpr int kNo = wxID_CANCEL;

    /// The check box shows and, on "&Yes", stores the restart question of settings.
    klRestartDialog(wxWindow* parent, wxWindowID id, const wxString& title, klSettings& settings,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = wxCAPTION | wxSYSTEM_MENU);

private:
    void CreateControls(klSettings& settings);

    wxDECLARE_CLASS(klRestartDialog);
};
