#pragma once
// A small floating window with the whole picture of the puzzle, as a guide. A left click makes it
// larger, a right click smaller, in steps of 20 pixels; it never shows the picture larger than
// the puzzle. Its width and position are kept in the settings.

#include <wx/minifram.h>

class klPreviewPanel;
class klPuzzle;
class klPuzzleView;

/// The preview's shown width and scale for a wanted width.
struct klPreviewScale
{
    int width;
    double zoom;
};

/// A picture narrower than the wanted width is shown at its own size.
klPreviewScale klComputePreviewScale(int pictureWidth, int wantedWidth);
/// The width after one click: 20 pixels larger up to the picture's width, or 20 smaller down to 20.
int klNextPreviewWidth(int currentWidth, int pictureWidth, bool larger);

class klPreviewFrame : public wxMiniFrame
{
public:
    static constexpr int kStep = 20;
    static constexpr int kMinWidth = 20;

    klPreviewFrame(klPuzzleView* view, klPuzzle* puzzle, wxWindow* parent, wxWindowID id, const wxString& title,
                   const wxPoint& pos, const wxSize& size, long style);

    /// Shows the preview at this width (within the limits); with resize the frame follows.
    void SetPreviewWidth(int width, bool resize);
    /// One click's step larger or smaller.
    void Zoom(bool larger);
    int GetPreviewWidth() const { return m_width; }
    double GetZoom() const { return m_zoom; }

private:
    void OnClose(wxCloseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnActivate(wxActivateEvent& event);

    klPreviewPanel* m_panel = nullptr;
    klPuzzleView* m_view;
    klPuzzle* m_puzzle;
    double m_zoom = 1.0;
    int m_width = 0;

    wxDECLARE_CLASS(klPreviewFrame);
    wxDECLARE_EVENT_TABLE();
};
