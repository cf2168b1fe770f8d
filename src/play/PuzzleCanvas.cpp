#include "play/PuzzleCanvas.h"

#include "platform/MessageBox.h"
#include "platform/RasterDrawing.h"
#include "platform/TimeStamp.h"
#include "play/PuzzleCommand.h"
#include "play/TrayHost.h"
#include "play/TrayOverlay.h"

#include <wx/dcclient.h>
#include <wx/toplevel.h>

wxIMPLEMENT_CLASS(klPuzzleCanvas, wxWindow);

wxBEGIN_EVENT_TABLE(klPuzzleCanvas, wxWindow)
    EVT_PAINT(klPuzzleCanvas::OnPaint)
    EVT_SIZE(klPuzzleCanvas::OnSize)
    EVT_CHAR(klPuzzleCanvas::OnChar)
    EVT_MOUSE_EVENTS(klPuzzleCanvas::OnMouse)
    EVT_KILL_FOCUS(klPuzzleCanvas::OnKillFocus)
    EVT_MOUSE_CAPTURE_LOST(klPuzzleCanvas::OnCaptureLost)
wxEND_EVENT_TABLE()

klPuzzleCanvas::klPuzzleCanvas(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxWindow(parent, id, pos, size, style), m_tray(this)
{
    // Every pixel comes from the backing image, so there is nothing to erase first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(*wxBLACK);
    SetCursor(wxCursor(wxCURSOR_HAND));
}

void klPuzzleCanvas::SetPuzzle(klPuzzle* puzzle)
{
    if (puzzle != GetPuzzle()) {
        m_assist.StopAutocomplete();
        m_mouse.ResetDragState();
        m_mouse.ForgetContextPiece();
        m_piecesShown = false;
    }
    m_tray.SetPuzzle(puzzle);
}

klCommandHost* klPuzzleCanvas::GetCommandHost() const
{
    return m_host;
}

bool klPuzzleCanvas::Submit(klPuzzleCommand* command)
{
    if (!command || !m_host) {
        delete command;
        return false;
    }
    return m_host->Submit(command);
}

klPuzzleCanvas* klPuzzleCanvas::GetOtherTray() const
{
    return m_host ? m_host->GetOtherTray(this) : nullptr;
}

klRect klPuzzleCanvas::GetClientArea() const
{
    const wxSize size = GetClientSize();
    return klRect(0, 0, size.x, size.y);
}

void klPuzzleCanvas::SetBackground(const klTrayBackground& background)
{
    m_tray.SetBackground(background);
    if (m_tray.HasBacking() && UpdateBackingBitmap(GetClientArea(), true))
        Refresh();
}

bool klPuzzleCanvas::UpdateBackingBitmap(const klRect& area, bool force, const klRect* clip)
{
    if (m_tray.UpdateBacking(area, force, clip))
        return true;
    klShowMessage(_("Sorry, not enough memory to create a backing bitmap.\nPlease try a lower-colour video mode or "
                    "reduce the window size and restart Mosaiko."),
                  wxTheApp->GetAppDisplayName(), wxOK | wxICON_INFORMATION, this);
    return false;
}

bool klPuzzleCanvas::RedrawArea(const klRect* rect)
{
    if (!GetPuzzle())
        return false;
    const klRect client = GetClientArea();
    if (!UpdateBackingBitmap(client, true, rect))
        return false;
    const klRect shown = rect ? rect->Intersect(client) : client;
    if (!shown.IsEmpty()) {
        RefreshRect(wxRect(shown.x, shown.y, shown.width, shown.height), false);
        Update();
    }
    return true;
}

void klPuzzleCanvas::ShowBacking(wxDC& dc, const klRect& rect)
{
    const klRect part = rect.Intersect(m_tray.GetBacking().GetBounds());
    if (part.IsEmpty())
        return;
    if (!m_overlay) {
        klDrawRaster(dc, m_tray.GetBacking(), part, wxPoint(part.x, part.y));
        return;
    }
    klComposeOverlay(m_tray.GetBacking(), part, *m_overlay, m_composed);
    klDrawRaster(dc, m_composed, m_composed.GetBounds(), wxPoint(part.x, part.y));
}

void klPuzzleCanvas::SetPieceSelected(klPuzzlePiece* piece, bool on)
{
    m_tray.SetSelected(piece, on);
    const klRect bounds = klTray::BoundingRect({piece});
    RedrawArea(&bounds);
}

void klPuzzleCanvas::SelectAll()
{
    const klRect bounds = m_tray.SelectAll();
    if (!GetSelection().empty())
        RedrawArea(&bounds);
}

void klPuzzleCanvas::UnselectAll()
{
    if (GetSelection().empty())
        return;
    const klRect bounds = m_tray.UnselectAll();
    RedrawArea(&bounds);
}

void klPuzzleCanvas::ShowOtherTray()
{
    if (klPuzzleCanvas* other = GetOtherTray())
        m_host->ShowTray(other);
}

void klPuzzleCanvas::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const klRect client = GetClientArea();
    if (!UpdateBackingBitmap(client, false)) {
        dc.SetBackground(wxBrush(GetBackgroundColour()));
        dc.Clear();
        return;
    }
    for (wxRegionIterator it(GetUpdateRegion()); it; ++it) {
        const wxRect r = it.GetRect();
        ShowBacking(dc, klRect(r.x, r.y, r.width, r.height).Intersect(client));
    }
    if (!m_piecesShown && !m_tray.GetPieces().empty()) {
        m_piecesShown = true;
        klTimeStamp("pieces shown");
    }
}

void klPuzzleCanvas::OnSize(wxSizeEvent& event)
{
    // A theme's frame follows the window's edges, so a new size redraws everything.
    if (GetPuzzle() && UpdateBackingBitmap(GetClientArea(), true))
        Refresh(false);
    event.Skip();
}

void klPuzzleCanvas::OnKillFocus(wxFocusEvent& event)
{
    if (IsDragging())
        FinishDrag(GetLastMousePoint(), false);
    event.Skip();
}

void klPuzzleCanvas::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // Another window took the mouse (a dialog, the desktop): the drag ends where it was.
    if (IsDragging())
        FinishDrag(GetLastMousePoint(), false);
}

void klPuzzleCanvas::OnChar(wxKeyEvent& event)
{
    if (!GetPuzzle()) {
        event.Skip();
        return;
    }
    // Keys do nothing while the pieces fly; Escape, which stops them, is the main frame's.
    if (m_assist.IsAutocompleteRunning())
        return;
    switch (event.GetKeyCode()) {
    case WXK_SPACE:
        ShowOtherTray();
        break;
    case WXK_ESCAPE: {
        auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this));
        if (top && top->IsFullScreen())
            top->ShowFullScreen(false, wxFULLSCREEN_ALL);
        else
            UnselectAll();
        break;
    }
    case 'p':
        if (m_host)
            m_host->ShowPreview();
        break;
    default:
        event.Skip();
    }
}
