#pragma once
// The window inside the preview frame: the puzzle's picture at the frame's zoom.

#include <wx/bitmap.h>
#include <wx/scrolwin.h>

class klPuzzle;

class klPreviewPanel : public wxScrolledWindow
{
public:
    klPreviewPanel(wxWindow* parent, wxWindowID id, klPuzzle* puzzle);

    /// Scales the puzzle's picture by zoom for painting.
    void RebuildPicture(double zoom);
    const wxBitmap& GetPicture() const { return m_picture; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);

    klPuzzle* m_puzzle;
    wxBitmap m_picture;

    wxDECLARE_EVENT_TABLE();
};
