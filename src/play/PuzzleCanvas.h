#pragma once
// A tray: one of the two surfaces of the main frame on which the pieces lie.

#include <wx/window.h>

class klPuzzleCanvas : public wxWindow
{
public:
    klPuzzleCanvas(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                   long style);

    /// Shows the main frame's other tray instead of this one.
    void ShowOtherTray();

private:
    void OnPaint(wxPaintEvent& event);

    wxDECLARE_CLASS(klPuzzleCanvas);
    wxDECLARE_EVENT_TABLE();
};
