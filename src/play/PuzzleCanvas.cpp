/*
 * Shows a tray in a window by copying from the backing image that m_tray keeps. A change to the
 * pieces goes through RedrawArea, which maps a table rectangle to window pixels, rebuilds that
 * part of the backing and forces a paint; OnPaint copies the damaged parts and lays the overlay
 * over them. Mouse events are offered to m_scroll before m_mouse, and commands go to the host.
 * View and table sizes have to be current before the backing is rebuilt, which is why OnSize
 * updates them first.
 */
#include "play/PuzzleCanvas.h"

#include "model/TableSize.h"
#include "platform/MessageBox.h"
#include "platform/RasterDrawing.h"
#include "platform/TimeStamp.h"
#include "play/PuzzleCommand.h"
#include "play/TrayHost.h"
#include "play/TrayOverlay.h"

#include <algorithm>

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
    : wxWindow(parent, id, pos, size, style | wxHSCROLL | wxVSCROLL), m_tray(this)
{
    // Every pixel comes from the backing image, so there is nothing to erase first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(*wxBLACK);
    SetCursor(wxCursor(wxCURSOR_HAND));
}

void klPuzzleCanvas::SetPuzzle(klPuzzle* puzzle)
{
    // The helpers drop their state while the old puzzle is still set in m_tray. Setting the same
    // puzzle again leaves a drag under way alone.
    if (puzzle != GetPuzzle()) {
        m_assist.StopAutocomplete();
        m_mouse.ResetDragState();
        m_mouse.ForgetContextPiece();
        m_piecesShown = false;
    }
    m_tray.SetPuzzle(puzzle);
    if (!puzzle) {
        // Without pieces the tray is a plain window again, scroll bars gone.
        m_tableFollowsWindow = true;
        // This reads m_tableFollowsWindow, so the flag is set before the call and the table
        // shrinks to the client area.
        FollowWindowSize();
        GetView().ActualSize(wxPoint(0, 0));
        m_scroll.ViewChanged(false);
    }
}

void klPuzzleCanvas::OnMouse(wxMouseEvent& event)
{
    // The view stays still while pieces or the band follow the pointer.
    if (GetPuzzle() && !IsDragging() && !m_assist.IsAutocompleteRunning() && m_scroll.OnMouse(event))
        return;
    // While the view is being panned, m_mouse gets no events, even those that m_scroll did not
    // consume.
    if (!m_scroll.IsPanning())
        m_mouse.OnMouse(event);
}

void klPuzzleCanvas::StartTable()
{
    const wxSize client = GetClientSize();
    const klPuzzle* puzzle = GetPuzzle();
    const wxSize table = puzzle ? klGetTableSize(*puzzle, client) : client;
    // Getting the client size back means that the puzzle fits. This flag then decides the table
    // size, the zoom and how later window sizes are handled.
    m_tableFollowsWindow = table == client;
    klTableView& view = GetView();
    view.SetWindowSize(client);
    view.SetPieceBounds(klRect());
    // A puzzle that fits the window keeps today's tray: pieces stored outside it are lost, for
    // Find Lost Pieces to bring back.
    view.SetTableSize(m_tableFollowsWindow ? client : klGetTableSizeHolding(table, GetPieces()));
    view.ActualSize(wxPoint(0, 0));
    // A table of the window's size stays at the 1:1 view set above; a larger one is zoomed once
    // both sizes are known to the view.
    if (!m_tableFollowsWindow)
        m_scroll.ZoomToFit();
    m_scroll.ViewChanged();
}

void klPuzzleCanvas::FollowWindowSize()
{
    const wxSize client = GetClientSize();
    klTableView& view = GetView();
    view.SetWindowSize(client);
    // A large table grows with the window but does not shrink, so pieces near its edges stay on
    // it. A table of 2000 by 1500 in a client area of 2200 by 1000 becomes 2200 by 1500.
    if (m_tableFollowsWindow)
        view.SetTableSize(client);
    else
        view.SetTableSize(wxSize(std::max(view.GetTableSize().x, client.x), std::max(view.GetTableSize().y, client.y)));
}

klRect klPuzzleCanvas::ToWindow(const klRect& table) const
{
    const klRect window = GetView().ToWindow(table);
    // Zoomed, a border line keeps at least one window pixel and may reach just past the pixels
    // whose centres the rectangle holds.
    if (GetView().GetScale().IsPlainShift())
        return window;
    // One pixel is added on each side: (10, 10, 20, 20) becomes (9, 9, 22, 22).
    return klRect(window.x - 1, window.y - 1, window.width + 2, window.height + 2);
}

klCommandHost* klPuzzleCanvas::GetCommandHost() const
{
    return m_host;
}

// Takes ownership in every case: the command is either deleted here or handed to the host, so the
// caller must not use it after a false result.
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
    // Without a backing there is nothing to rebuild yet; OnPaint asks for one when the window is
    // painted.
    if (m_tray.HasBacking() && UpdateBackingBitmap(GetClientArea(), true))
        Refresh();
}

// On false the callers here skip drawing from the backing.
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
    // The result is clipped to the client area, since a table rectangle may lie partly or wholly
    // out of view.
    const klRect shown = rect ? ToWindow(*rect).Intersect(client) : client;
    if (!UpdateBackingBitmap(client, true, &shown))
        return false;
    // A change out of view still counts as success but causes no paint.
    if (!shown.IsEmpty()) {
        RefreshRect(wxRect(shown.x, shown.y, shown.width, shown.height), false);
        // RefreshRect merely queues the area; Update makes OnPaint run before this returns.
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
    // The overlay is composed in a separate image, so the backing keeps the plain pieces and a
    // later paint without the overlay restores them. The composed image starts at (0, 0) and is
    // drawn at the part's own corner.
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
    // An empty tray leaves the selection empty, and then there is nothing to redraw.
    if (!GetSelection().empty())
        RedrawArea(&bounds);
}

void klPuzzleCanvas::UnselectAll()
{
    if (GetSelection().empty())
        return;
    // The rectangle comes from the call itself, because the selection is gone afterwards.
    const klRect bounds = m_tray.UnselectAll();
    RedrawArea(&bounds);
}

void klPuzzleCanvas::ShowOtherTray()
{
    // A non-null result implies that m_host is set.
    if (klPuzzleCanvas* other = GetOtherTray())
        m_host->ShowTray(other);
}

void klPuzzleCanvas::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const klRect client = GetClientArea();
    if (!UpdateBackingBitmap(client, false)) {
        // Without a backing the window is filled with its background colour.
        dc.SetBackground(wxBrush(GetBackgroundColour()));
        dc.Clear();
        return;
    }
    for (wxRegionIterator it(GetUpdateRegion()); it; ++it) {
        const wxRect r = it.GetRect();
        ShowBacking(dc, klRect(r.x, r.y, r.width, r.height).Intersect(client));
    }
    // Runs once per puzzle; SetPuzzle clears the flag when the puzzle changes.
    if (!m_piecesShown && !m_tray.GetPieces().empty()) {
        m_piecesShown = true;
        klTimeStamp("pieces shown");
    }
}

void klPuzzleCanvas::OnSize(wxSizeEvent& event)
{
    FollowWindowSize();
    // A theme's frame follows the window's edges, so a new size redraws everything.
    if (GetPuzzle() && UpdateBackingBitmap(GetClientArea(), true)) {
        m_scroll.ViewChanged(false);
        Refresh(false);
    }
    event.Skip();
}

void klPuzzleCanvas::OnKillFocus(wxFocusEvent& event)
{
    // A focus event carries no mouse position, so the drag ends at the last one seen.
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
        // In full screen the first Escape leaves that mode and keeps the selection; the next one
        // clears it.
        if (top && top->IsFullScreen())
            top->ShowFullScreen(false, wxFULLSCREEN_ALL);
        else
            UnselectAll();
        break;
    }
    // Only the lower-case letter matches; a capital P is skipped like other unhandled keys.
    case 'p':
        if (m_host)
            m_host->ShowPreview();
        break;
    default:
        event.Skip();
    }
}
