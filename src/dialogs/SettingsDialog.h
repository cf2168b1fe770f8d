#pragma once
// The player's preferences on four notebook pages: General, Puzzle, Sounds and Performance. The
// pages edit the live settings (some choices take effect at once); the dialog keeps a copy taken
// when it opened, which Cancel puts back. It opens on the page that showed when it last closed.

#include <array>
#include <wx/dialog.h>

#include "settings/Settings.h"

class klSettingsHost;
class wxNotebook;
class wxPanel;

class klSettingsDialog : public wxDialog
{
public:
    klSettingsDialog(wxWindow* parent, klSettingsHost& host);

    /// Shows the page with this title; false when there is none.
    bool SelectPage(const wxString& title);
    wxNotebook* GetNotebook() const { return m_notebook; }

    /// The pages in their order: General, Puzzle, Sounds, Performance.
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    void CreatePages();
    void CreateButtons(wxSizer* column);
    void RememberPage();

    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);

    /// The page that showed when the dialog was last closed, for the whole run.
    static int s_lastPage;

    klSettingsHost& m_host;
    klSettings m_saved;
    wxNotebook* m_notebook = nullptr;
    std::array<wxPanel*, 4> m_pages{};

    wxDECLARE_CLASS(klSettingsDialog);
    wxDECLARE_EVENT_TABLE();
};
