#pragma once
// The game's only top-level window: the two trays, the toolbar with the clock and the menu bar.
// It routes commands (document commands to the document manager, piece commands to the tray that
// is shown, the rest to itself) and lets no command start while another one is running.

#include <wx/docview.h>

class klPuzzleCanvas;
class klStopWatch;
class wxMenu;
class wxStopWatchEvent;

class klMainFrame : public wxDocParentFrame
{
public:
    klMainFrame(wxDocManager* manager, wxFrame* parent, wxWindowID id, const wxString& title,
                const wxPoint& pos, const wxSize& size, long style = wxDEFAULT_FRAME_STYLE,
                const wxString& name = "frame");

    /// Creates tray 1 (shown and current) and tray 2 (hidden) over the whole client area; a
    /// picture, template or puzzle file dropped on either is opened.
    void CreateTrays();
    /// Both trays take the background the settings describe and redraw with it.
    void ApplyBackground();
    /// The open puzzle takes the piece look the settings name and both trays redraw with it.
    void ApplyPieceLook();
    /// Shows the given tray and hides the other; it gets the focus and the whole client area.
    void SetCurrentTray(klPuzzleCanvas* tray);
    /// An empty title means the document's title when a puzzle is open, else the game's name.
    void UpdateTitle(const wxString& title);
    /// (Re)creates the toolbar with the button size the settings ask for.
    void BuildToolBar();
    /// The clock, building the toolbar first when it is hidden (a timed puzzle needs its clock).
    klStopWatch& EnsureStopWatch();
    /// Whether autocomplete runs on either tray.
    bool IsAutocompleteRunning() const;
    /// Stops autocomplete on whichever tray runs it.
    void StopAutocomplete();

    klPuzzleCanvas* GetTray1() const { return m_tray1; }
    klPuzzleCanvas* GetTray2() const { return m_tray2; }
    klPuzzleCanvas* GetCurrentTray() const { return m_currentTray; }
    /// The clock on the toolbar, or null when there is no toolbar.
    klStopWatch* GetStopWatch() const { return m_stopWatch; }

    /// The command guard: a command arriving while another command (or start-up) runs is
    /// swallowed; every other event is processed as usual.
    bool ProcessEvent(wxEvent& event) override;

private:
    bool IsStopWatchRunning() const;
    void DeleteToolBar();
    void FitTrays();

    void OnClose(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnSize(wxSizeEvent& event);
    void ShowOtherTray();
    /// The status bar shows the shown tray's zoom while a puzzle is open.
    void ShowZoom();
    void OnTrayView(wxCommandEvent& event);
    void OnShowTray(wxCommandEvent& event);
    void OnUpdateShowTray(wxUpdateUIEvent& event);
    void OnToggleTray(wxCommandEvent& event);
    void OnFullScreen(wxCommandEvent& event);
    void OnUpdateFullScreen(wxUpdateUIEvent& event);
    void OnShowToolBar(wxCommandEvent& event);
    void OnUpdateShowToolBar(wxUpdateUIEvent& event);
    void OnLargeButtons(wxCommandEvent& event);
    void OnUpdateLargeButtons(wxUpdateUIEvent& event);
    void OnTimeUp(wxStopWatchEvent& event);
    void OnClockPausedOrResumed(wxStopWatchEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnShowScores(wxCommandEvent& event);
    void OnSettings(wxCommandEvent& event);
    void OnWebLink(wxCommandEvent& event);
    void OnLocalPage(wxCommandEvent& event);
    void OnHelpContents(wxCommandEvent& event);
    void OnHowTo(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnPasteNewPuzzle(wxCommandEvent& event);
    void OnUpdatePasteNewPuzzle(wxUpdateUIEvent& event);
    /// Passes a command on pieces to the shown tray, which handles it and its enabling rule.
    void OnTrayCommand(wxCommandEvent& event);
    void OnRestart(wxCommandEvent& event);
    void OnUpdateTrayCommand(wxUpdateUIEvent& event);
    void OnGenerateReport(wxCommandEvent& event);
    void OnUpdateGenerateReport(wxUpdateUIEvent& event);

    klPuzzleCanvas* m_tray1 = nullptr;
    klPuzzleCanvas* m_tray2 = nullptr;
    klPuzzleCanvas* m_currentTray = nullptr;
    klStopWatch* m_stopWatch = nullptr;

    wxDECLARE_CLASS(klMainFrame);
    wxDECLARE_EVENT_TABLE();
};
