#pragma once
// A small floating window with the whole picture of the puzzle, as a guide. A left click makes it
// larger, a right click smaller, in steps of 20 pixels; it never shows the picture larger than
// the puzzle. Its width and position are kept in the settings; it wears its parent's icon.

#include <functional>

#include <wx/minifram.h>

#include "play/PreviewScale.h"

class klPreviewPanel;
class klPuzzle;
class klSettings;

class klPreviewFrame : public wxMiniFrame
{
public:
    /// closed runs as the frame closes, before it goes.
    klPreviewFrame(klPuzzle* puzzle, klSettings& settings, std::function<void()> closed, wxWindow* parent,
                   wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size, long style);

    /// Shows the preview at this width (within the limits); with resize the frame follows.
    void SetPreviewWidth(int width, bool resize);
    /// One click's step larger or smaller.
    void Zoom(bool larger);
    int GetPreviewWidth() const { return m_width; }

private:
    void OnClose(wxCloseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnActivate(wxActivateEvent& event);

    klPreviewPanel* m_panel = nullptr;
    klPuzzle* m_puzzle;
    klSettings& m_settings;
    std::function<void()> m_closed;
    double m_zoom = 1.0;
    int m_width = 0;

    wxDECLARE_CLASS(klPreviewFrame);
    wxDECLARE_EVENT_TABLE();
};
