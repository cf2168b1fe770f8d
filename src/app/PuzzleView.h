#pragma once
// The one view of the open puzzle. It has no window of its own: the main frame's two trays show
// the document's pieces, and the view ties them to the document while it is open.

#include <wx/docview.h>

class klMainFrame;
class klPreviewFrame;

class klPuzzleView : public wxView
{
public:
    klPuzzleView() = default;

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
