#pragma once
// Shown between choosing a picture and cutting it: the player picks the puzzle set, puzzle size,
// piece size, edge style, initial layout and timer, watches a preview of the puzzle on a
// maximised game window, and reads how many pieces it will have. The dialog works on the live
// settings, so that preview and count follow every choice; Cancel puts back the settings it
// opened with, "&Create Puzzle" keeps them.

#include <wx/dialog.h>

#include "settings/Settings.h"
#include "dialogs/PuzzlePreview.h"
#include "platform/ControlHelp.h"
#include "play/TrayBackground.h"

class klPuzzlePreviewPanel;
class klPuzzleSets;
class wxChoice;
class wxStaticBox;

class klPuzzlePropertiesDialog : public wxDialog
{
public:
    /// The ids of its controls; the buttons are the library's OK, Cancel and Help.
    enum {
        kSettingsBoxId = 852,
        kPuzzleSetLabelId = 801,
        kPuzzleSizeLabelId = 802,
        kPieceSizeLabelId = 803,
        kPuzzleSetId = 804,
        kPuzzleSizeId = 805,
        kPieceSizeId = 806,
        kEdgeStyleId = 2001,
        kLayoutId = 2005,
        kTimerModeId = 810,
        kDurationId = 811,
        kDurationLabelId = 812
    };

    /// Opens on the picture or template at picturePath; a picture that cannot be decoded still
    /// opens the dialog, with the preview showing the background only.
    /// It edits settings, takes its puzzle sets from library and opens the help book through
    /// showHelp.
    klPuzzlePropertiesDialog(const wxString& picturePath, klSettings& settings, const klPuzzleSets& library,
                             klShowHelpFunction showHelp, wxWindow* parent, wxWindowID id, const wxString& title,
                             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                             long style = wxDEFAULT_DIALOG_STYLE);

    const klPuzzlePreview& GetPreview() const { return m_preview; }

private:
    void CreateControls();
    void AddPuzzleChoices(wxSizer& grid);
    void AddLookChoices(wxSizer& grid);
    wxSizer* CreateTimerBox();
    wxSizer* CreateButtons();
    /// Brings preview and piece count up to the settings as they now stand.
    void UpdatePreview();

    void OnPuzzleSet(wxCommandEvent& event);
    void OnPieceSize(wxCommandEvent& event);
    void OnPuzzleSize(wxCommandEvent& event);
    void OnUpdateDuration(wxUpdateUIEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);

    klSettings& m_settings;
    const klPuzzleSets& m_library;
    klShowHelpFunction m_showHelp;
    const klSettings m_savedSettings;
    klPuzzlePreview m_preview;
    klTrayBackground m_background;
    klPuzzlePreviewPanel* m_panel = nullptr;
    wxStaticBox* m_settingsBox = nullptr;
    wxChoice* m_pieceSizes = nullptr;
    wxChoice* m_timerMode = nullptr;
};
