#include "play/PuzzleCanvas.h"

#include <wx/dcbuffer.h>

#include "app/App.h"
#include "frame/MainFrame.h"

wxIMPLEMENT_CLASS(klPuzzleCanvas, wxWindow);

wxBEGIN_EVENT_TABLE(klPuzzleCanvas, wxWindow)
    EVT_PAINT(klPuzzleCanvas::OnPaint)
wxEND_EVENT_TABLE()

klPuzzleCanvas::klPuzzleCanvas(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style)
    : wxWindow(parent, id, pos, size, style)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

void klPuzzleCanvas::ShowOtherTray()
{
    auto* frame = wxDynamicCast(GetParent(), klMainFrame);
    if (frame)
        frame->SetCurrentTray(frame->GetTray1() == this ? frame->GetTray2() : frame->GetTray1());
}

void klPuzzleCanvas::OnPaint(wxPaintEvent&)
{
    // An empty tray shows the player's plain background colour.
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxGetApp().GetSettings().m_backgroundColour));
    dc.Clear();
}
