#pragma once
// The settings dialog's Puzzle page: how new puzzles are made (set, size, piece size, edges,
// timer, layout) and what lies under the pieces (background style and its colour, picture or
// theme). Set, puzzle size and piece size take effect as they are chosen; the rest on OK, when a
// changed background is shown on both trays at once.

#include <wx/arrstr.h>
#include <wx/panel.h>

class klBackgroundButton;
class klSettingsHost;
class wxChoice;
class wxSpinCtrl;

class klPuzzleSettingsDialog : public wxPanel
{
public:
    klPuzzleSettingsDialog(wxWindow* parent, klSettingsHost& host);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    wxChoice* AddChoice(wxSizer* grid, int id, const wxString& label, const wxString& help, const wxString& tip,
                        wxSizer* row = nullptr);
    wxChoice* PlaceChoice(wxSizer* grid, wxChoice* choice, const wxString& label, const wxString& help,
                          const wxString& tip, wxSizer* row);
    /// A choice whose entry is copied to and from a text setting (klTextChoiceValidator).
    wxChoice* AddTextChoice(wxSizer* grid, int id, const wxString& label, const wxArrayString& entries,
                            wxString* setting, const wxString& help, const wxString& tip, wxSizer* row = nullptr);
    /// The "Snap distance" row: a number of pixels the settings keep in range.
    void AddSnapDistance(wxSizer* grid);
    void FillSizeChoices();
    void EnableMinutes();

    void OnPuzzleSet(wxCommandEvent& event);
    void OnPuzzleSize(wxCommandEvent& event);
    void OnPieceSize(wxCommandEvent& event);
    void OnTimedPlayMode(wxCommandEvent& event);
    void OnBackgroundStyle(wxCommandEvent& event);

    klSettingsHost& m_host;
    wxChoice* m_puzzleSet = nullptr;
    wxChoice* m_puzzleSize = nullptr;
    wxChoice* m_pieceSize = nullptr;
    wxChoice* m_timedPlayMode = nullptr;
    wxSpinCtrl* m_minutes = nullptr;
    wxChoice* m_backgroundStyle = nullptr;
    klBackgroundButton* m_background = nullptr;
    /// The background style the list showed last with a background to show; a theme chooser
    /// left without a theme returns to it.
    int m_shownStyle = wxNOT_FOUND;

    wxDECLARE_CLASS(klPuzzleSettingsDialog);
};
