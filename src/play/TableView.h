#pragma once
// The view through which a tray's window shows its table. Pieces lie in table coordinates, as
// the puzzle file stores them; the table is at least the window's size and larger when the
// puzzle needs it. The view holds the zoom and the table point at the window's top-left corner,
// keeps that point where the table can be seen, and steps the zoom from "fit" up to 400 %.
//
// How the canvas uses it: it tells the view the client size on every size event
// (SetWindowSize) and the table's size and the bounding rectangle of its pieces whenever they
// change (SetTableSize, SetPieceBounds, both in table pixels). Mouse positions are turned into
// table coordinates once where events enter (ToTable), and every rule sees only those; the
// snapping distance a drop uses comes from GetSnapDistance. Rectangles the rules report in
// table coordinates are turned into window rectangles with ToWindow before they are redrawn or
// invalidated. The backing image stays the window's size and is drawn through GetScale
// (klTray does this). Zoom commands call ZoomIn, ZoomOut, ZoomToFit and ActualSize (about the
// pointer for Ctrl+wheel, about the window's centre for menus and keys); the wheel, Shift+wheel
// and middle-button panning call ScrollBy; scroll bars show GetScrollRange, GetScrollPosition and
// GetWindowSize and move the view with SetScrollPosition. After any of these the whole window is
// redrawn. At zoom 1 with a table the size of the window, nothing differs from a plain window.

#include "raster/Rect.h"
#include "raster/ViewScale.h"

#include <wx/gdicmn.h>

class klTableView
{
public:
    /// The most the view magnifies: 400 %.
    static constexpr double kMaxZoom = 4.0;
    /// The table's size in pixels; the view stays where the table can be seen.
    void SetTableSize(const wxSize& size);
    wxSize GetTableSize() const { return m_table; }
    /// Where the pieces lie (their bitmap rectangles' union, possibly beyond the table); the view
    /// may scroll to them, and "fit" shows them too.
    void SetPieceBounds(const klRect& bounds);
    /// The window's client size.
    void SetWindowSize(const wxSize& size);
    wxSize GetWindowSize() const { return m_window; }

    const klViewScale& GetScale() const { return m_scale; }
    double GetZoom() const { return m_scale.zoom; }
    /// The zoom that shows the whole table and every piece inside the window (1 before the
    /// sizes are known).
    double GetFitZoom() const;
    /// The smallest zoom the view allows: "fit", or 1:1 when the table fits the window anyway.
    double GetMinZoom() const;

    /// The table point a window point shows, and the first window point showing a table point.
    wxPoint ToTable(const wxPoint& window) const;
    wxPoint ToWindow(const wxPoint& table) const;
    /// The table pixels a window rectangle shows, and the window pixels showing a table rectangle.
    klRect ToTable(const klRect& window) const { return m_scale.ToTable(window); }
    klRect ToWindow(const klRect& table) const { return m_scale.ToWindow(table); }
    /// The part of the table (and beyond) the window covers now, to its last partly shown pixel.
    klRect GetVisibleTable() const;

    /// Sets the zoom (kept between GetMinZoom and kMaxZoom) so that the table point under the
    /// window point about stays under it, as far as the table's edges allow.
    void ZoomAbout(double zoom, const wxPoint& about);
    /// One step up or down the zoom ladder (2 to the power of a quarter each step; 1:1, 50 %
    /// and 25 % are on it), about a window point.
    void ZoomIn(const wxPoint& about);
    void ZoomOut(const wxPoint& about);
    /// Shows the whole table and every piece, centred.
    void ZoomToFit();
    /// 1:1 about a window point.
    void ActualSize(const wxPoint& about) { ZoomAbout(1.0, about); }
    /// Whether another ZoomIn (ZoomOut) would change the zoom.
    bool CanZoomIn() const { return m_scale.zoom < kMaxZoom; }
    bool CanZoomOut() const { return m_scale.zoom > GetMinZoom(); }

    /// Moves the view by window pixels (positive: the table moves left and up).
    void ScrollBy(int dx, int dy);
    /// The scrollable area (the table and the pieces, or the window when larger) in window
    /// pixels, and the window's top-left within it: what scroll bars show.
    wxSize GetScrollRange() const;
    wxPoint GetScrollPosition() const;
    void SetScrollPosition(const wxPoint& position);

    /// How far from its place, in table pixels, a drop at this zoom still snaps when the player's
    /// snap distance is pixels: table pixels at 1:1 and above, screen pixels below, so that a
    /// zoomed-out table asks no finer aim of the hand.
    int GetSnapDistance(int pixels) const;

private:
    /// The table and the pieces together: what the view may show and "fit" shows.
    klRect GetExtent() const;
    /// Brings the zoom into its range and the origin to where the extent can be seen; an axis
    /// on which the extent is smaller than the window shows it centred.
    void Clamp();

    wxSize m_table;
    wxSize m_window;
    klRect m_pieces;
    /// The view as it is drawn: its origin on whole window pixels.
    klViewScale m_scale;
    /// The origin before that rounding, which zooming starts from, so that steps about one point
    /// never add up their roundings.
    double m_originX = 0, m_originY = 0;
};
