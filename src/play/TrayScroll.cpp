/*
 * Turns wheel, middle-button, scroll-bar and zoom-command input into changes of the canvas's table
 * view, which holds the zoom and scroll position. The handlers change the view first and then call
 * ViewChanged, which brings the scroll bars into line, redraws and sends klEVT_TRAY_VIEW.
 * ZoomToFit changes the view alone, so its caller has to follow it with ViewChanged. A
 * middle-button pan lives across several events in m_panning and m_panPoint.
 */
#include "play/TrayScroll.h"

#include <cstdlib>

#include "play/CommandIds.h"
#include "play/PuzzleCanvas.h"

wxDEFINE_EVENT(klEVT_TRAY_VIEW, wxCommandEvent);

namespace {

/// Window pixels one notch of the wheel scrolls, and one click on a scroll bar's arrow.
constexpr int kWheelStep = 60;
constexpr int kLineStep = 40;

} // namespace

klTrayScroll::klTrayScroll(klPuzzleCanvas& canvas) : m_canvas(canvas)
{
    // One handler serves the whole id range, so the ids for zooming out and zooming to fit have to
    // be numbered between these two.
    m_canvas.Bind(wxEVT_MENU, &klTrayScroll::OnZoom, this, klID_ZOOM_IN, klID_ACTUAL_SIZE);
    m_canvas.Bind(wxEVT_UPDATE_UI, &klTrayScroll::OnUpdateZoom, this, klID_ZOOM_IN, klID_ACTUAL_SIZE);
    for (const wxEventType type :
         {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN,
          wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
        m_canvas.Bind(wxEventTypeTag<wxScrollWinEvent>(type), &klTrayScroll::OnScroll, this);
}

bool klTrayScroll::OnMouse(const wxMouseEvent& event)
{
    if (event.GetEventType() == wxEVT_MOUSEWHEEL) {
        // Counts whole notches: a rotation of 240 with a delta of 120 gives 2. A delta of zero
        // counts as no notches, which avoids dividing by it.
        const int notches = event.GetWheelDelta() ? event.GetWheelRotation() / event.GetWheelDelta() : 0;
        klTableView& view = m_canvas.GetView();
        if (event.ControlDown()) {
            for (int i = 0; i < std::abs(notches); ++i)
                notches > 0 ? view.ZoomIn(event.GetPosition()) : view.ZoomOut(event.GetPosition());
        } else if (event.ShiftDown() || event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL) {
            // A horizontal wheel turned right means "show more to the right", as a plain wheel
            // turned towards the player means "show more below".
            const int sign = event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL ? 1 : -1;
            view.ScrollBy(sign * notches * kWheelStep, 0);
        } else {
            // Turning the wheel away from the player gives positive notches, hence the minus sign:
            // 2 notches scroll by -120, towards the top.
            view.ScrollBy(0, -notches * kWheelStep);
        }
        ViewChanged();
        return true;
    }
    if (event.MiddleDown()) {
        m_panning = true;
        m_panPoint = event.GetPosition();
        // The capture keeps mouse events coming when the pointer leaves the window during the pan.
        if (!m_canvas.HasCapture())
            m_canvas.CaptureMouse();
        return true;
    }
    // A drag without the middle button held means its release went unnoticed, so that ends the pan
    // too.
    if (m_panning && (event.MiddleUp() || (event.Dragging() && !event.MiddleIsDown()))) {
        m_panning = false;
        if (m_canvas.HasCapture())
            m_canvas.ReleaseMouse();
        return true;
    }
    if (m_panning && event.Dragging()) {
        // Old point minus new, so the table follows the pointer: moving from x = 100 to x = 90
        // scrolls by 10. The point is then renewed, so that each event adds just its own movement.
        const wxPoint moved = m_panPoint - event.GetPosition();
        m_panPoint = event.GetPosition();
        m_canvas.GetView().ScrollBy(moved.x, moved.y);
        ViewChanged();
        return true;
    }
    return event.MiddleUp() || event.MiddleDClick();
}

void klTrayScroll::ZoomToFit()
{
    klTableView& view = m_canvas.GetView();
    view.SetPieceBounds(klTray::BoundingRect(m_canvas.GetPieces()));
    view.ZoomToFit();
}

void klTrayScroll::ViewChanged(bool redraw)
{
    UpdateScrollBars();
    if (redraw)
        m_canvas.RedrawArea();
    wxCommandEvent changed(klEVT_TRAY_VIEW, m_canvas.GetId());
    changed.SetEventObject(&m_canvas);
    // Handled at once, not queued, so the handlers have run by the time ViewChanged returns. As a
    // command event it can climb to the parent windows.
    m_canvas.ProcessWindowEvent(changed);
}

void klTrayScroll::UpdateScrollBars()
{
    const klTableView& view = m_canvas.GetView();
    const wxSize range = view.GetScrollRange();
    const wxPoint position = view.GetScrollPosition();
    const wxSize window = view.GetWindowSize();
    // The window's size serves as the thumb's size, in the same units as position and range.
    m_canvas.SetScrollbar(wxHORIZONTAL, position.x, window.x, range.x);
    m_canvas.SetScrollbar(wxVERTICAL, position.y, window.y, range.y);
}

wxPoint klTrayScroll::Centre() const
{
    const wxSize size = m_canvas.GetClientSize();
    return wxPoint(size.x / 2, size.y / 2);
}

void klTrayScroll::OnZoom(wxCommandEvent& event)
{
    // A zoom command that arrives during a drag is dropped, not put off until the drag ends.
    if (!m_canvas.GetPuzzle() || m_canvas.IsDragging())
        return;
    klTableView& view = m_canvas.GetView();
    switch (event.GetId()) {
    case klID_ZOOM_IN:
        view.ZoomIn(Centre());
        break;
    case klID_ZOOM_OUT:
        view.ZoomOut(Centre());
        break;
    case klID_ZOOM_TO_FIT:
        ZoomToFit();
        break;
    default:
        view.ActualSize(Centre());
        break;
    }
    ViewChanged();
}

void klTrayScroll::OnUpdateZoom(wxUpdateUIEvent& event)
{
    const klTableView& view = m_canvas.GetView();
    bool enable = m_canvas.GetPuzzle() != nullptr;
    // Only these two commands depend on the current zoom; the others in the range need just a
    // puzzle.
    if (event.GetId() == klID_ZOOM_IN)
        enable = enable && view.CanZoomIn();
    else if (event.GetId() == klID_ZOOM_OUT)
        enable = enable && view.CanZoomOut();
    event.Enable(enable);
}

void klTrayScroll::OnScroll(wxScrollWinEvent& event)
{
    klTableView& view = m_canvas.GetView();
    const bool across = event.GetOrientation() == wxHORIZONTAL;
    const wxPoint now = view.GetScrollPosition();
    const wxSize window = view.GetWindowSize();
    const wxSize range = view.GetScrollRange();
    int position = across ? now.x : now.y;
    const int page = across ? window.x : window.y;
    const wxEventType type = event.GetEventType();
    // A page is nine tenths of the window, so 1000 pixels move by 900 and a strip of the old view
    // stays in sight. The last branch serves the thumb events, which bring the position
    // themselves.
    if (type == wxEVT_SCROLLWIN_TOP)
        position = 0;
    else if (type == wxEVT_SCROLLWIN_BOTTOM)
        position = across ? range.x : range.y;
    else if (type == wxEVT_SCROLLWIN_LINEUP)
        position -= kLineStep;
    else if (type == wxEVT_SCROLLWIN_LINEDOWN)
        position += kLineStep;
    else if (type == wxEVT_SCROLLWIN_PAGEUP)
        position -= page * 9 / 10;
    else if (type == wxEVT_SCROLLWIN_PAGEDOWN)
        position += page * 9 / 10;
    else
        position = event.GetPosition();
    // The other axis is given back the position read above, so one bar never moves the view both
    // ways.
    view.SetScrollPosition(across ? wxPoint(position, now.y) : wxPoint(now.x, position));
    ViewChanged();
}
