#pragma once
// The one view of the open puzzle. It has no window of its own: the main frame's two trays show
// the document's pieces, and the view ties them to the document while it is open, as their host.
// Undoable piece commands change the game through it (the trays' stacking and selections,
// redraws, the document's modified flag, sounds and the clock), and the trays reach the rest of
// the game through it: the command processor, the main frame, the menus, the preview and what
// follows a finished puzzle.

#include <wx/docview.h>

#include "play/TrayHost.h"

class klMainFrame;
class klPreviewFrame;

class klPuzzleView : public wxView, public klTrayHost
{
public:
    klPuzzleView() = default;

    klPuzzle& GetPuzzle() override;
    void Modify() override;
    void PlaySound(const wxString& eventName) override;
    void RestartClock() override;

    bool Submit(klPuzzleCommand* command) override;
    klPuzzleCanvas* GetOtherTray(const klPuzzleCanvas* tray) override;
    void ShowTray(klPuzzleCanvas* tray) override;
    void ShowPreview() override;
    bool IsGamePaused() override;
    wxWindow* GetMessageParent() override;
    wxMenu* GetPieceMenu() override;
    wxMenu* GetBackgroundMenu() override;
    const wxCursor& GetDragCursor() override;
    klSettings& GetSettings() override;
    void BlockCommands(bool block) override;
    bool ConfirmRestart() override;
    void PuzzleCompleted(klPuzzleCanvas& tray) override;
    void StopClockAtFinish() override;

    void OnDraw(wxDC* dc) override;
    void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;
    void OnChangeFilename() override;
    bool OnCreate(wxDocument* doc, long flags) override;
    bool OnClose(bool deleteWindow = true) override;

    /// The open preview, or null.
    klPreviewFrame* GetPreviewFrame() const { return m_previewFrame; }

private:
    void OnShowPreview(wxCommandEvent& event);

    klMainFrame* m_mainFrame = nullptr;
    klPreviewFrame* m_previewFrame = nullptr;

    wxDECLARE_DYNAMIC_CLASS(klPuzzleView);
    wxDECLARE_EVENT_TABLE();
};
