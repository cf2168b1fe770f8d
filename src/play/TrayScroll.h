#pragma once
// How the player moves a tray's view over its table: the zoom commands of the View menu and the
// pop-up menus, Ctrl+wheel zooming about the pointer, the wheel and Shift+wheel scrolling, the
// middle button dragging the table along, and the scroll bars. Every change redraws the window
// and sends klEVT_TRAY_VIEW up to the window that shows the zoom.

#include <wx/event.h>

class klPuzzleCanvas;

/// The view of the tray that sends it changed: another zoom, another scroll position.
wxDECLARE_EVENT(klEVT_TRAY_VIEW, wxCommandEvent);

class klTrayScroll
{
public:
    explicit klTrayScroll(klPuzzleCanvas& canvas);

    /// Handles the wheel and the middle button; false for every other mouse event.
    bool OnMouse(const wxMouseEvent& event);
    /// Whether the middle button is dragging the table.
    bool IsPanning() const { return m_panning; }
    /// Shows every piece and the whole table inside the window.
    void ZoomToFit();
    /// The scroll bars and the shown zoom follow the view, and the window unless redraw is off
    /// (the caller redraws it).
    void ViewChanged(bool redraw = true);

private:
    void OnZoom(wxCommandEvent& event);
    void OnUpdateZoom(wxUpdateUIEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void UpdateScrollBars();
    /// The window's centre, which the zoom commands zoom about.
    wxPoint Centre() const;

    klPuzzleCanvas& m_canvas;
    bool m_panning = false;
    wxPoint m_panPoint;
};
