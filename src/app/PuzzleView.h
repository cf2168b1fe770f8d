#pragma once
// The one view of the open puzzle. It has no window of its own: the main frame's two trays show
// the document's pieces, and the view ties them to the document while it is open. Undoable
// piece commands change the game through it: the trays' stacking and selections, redraws, the
// document's modified flag, sounds and the clock.

#include <wx/docview.h>

#include "play/CommandHost.h"

class klMainFrame;
class klPreviewFrame;

class klPuzzleView : public wxView, public klCommandHost
{
public:
    klPuzzleView() = default;

    klPuzzle& GetPuzzle() override;
    std::vector<klPuzzlePiece*> GetZOrder(klPuzzleCanvas* tray) override;
    void SetZOrder(klPuzzleCanvas* tray, const std::vector<klPuzzlePiece*>& order) override;
    void TakeOffTray(klPuzzlePiece* piece) override;
    void PutOnTray(klPuzzlePiece* piece) override;
    bool IsInSelection(const klPuzzlePiece* piece) override;
    void RedrawArea(klPuzzleCanvas* tray, const klRect& rect) override;
    void Modify() override;
    void PlaySound(const wxString& eventName) override;
    void RestartClock() override;

    void OnDraw(wxDC* dc) override;
    void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;
    void OnChangeFilename() override;
    bool OnCreate(wxDocument* doc, long flags) override;
    bool OnClose(bool deleteWindow = true) override;

    /// Shows the preview of the puzzle's picture, creating it on first request.
    void ShowPreview();
    /// The open preview, or null.
    klPreviewFrame* GetPreviewFrame() const { return m_previewFrame; }
    /// Called by the preview as it closes.
    void ForgetPreview() { m_previewFrame = nullptr; }

private:
    void OnShowPreview(wxCommandEvent& event);

    klMainFrame* m_mainFrame = nullptr;
    klPreviewFrame* m_previewFrame = nullptr;

    wxDECLARE_DYNAMIC_CLASS(klPuzzleView);
    wxDECLARE_EVENT_TABLE();
};
