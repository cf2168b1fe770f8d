/*
 * Maps between a window and the table it shows, by a zoom and an origin in table coordinates.
 * Every change of size, zoom or position ends in Clamp, which bounds both and derives the origin
 * in m_scale, rounded to window pixels. Conversions and scroll positions read that rounded origin;
 * m_originX and m_originY keep the exact one.
 */
#include "play/TableView.h"

#include <algorithm>
#include <cmath>

namespace {

/// Zoom steps are powers of this: four steps double the zoom.
const double kStep = std::pow(2.0, 0.25);
/// Zooms this close count as equal, so that a step from a rounded zoom lands on the next one.
constexpr double kSame = 1e-9;

/// The origin on one axis: the extent's start when it is smaller than what the window shows
/// (centred), else kept between the extent's start and end.
double ClampAxis(double origin, double shown, int start, int length)
{
    // Showing 300 of an extent of 100 that starts at 0 gives -100: 100 free on each side.
    if (shown >= length)
        return start - (shown - length) / 2;
    return std::clamp(origin, double(start), start + length - shown);
}

} // namespace

void klTableView::SetTableSize(const wxSize& size)
{
    m_table = size;
    Clamp();
}

void klTableView::SetPieceBounds(const klRect& bounds)
{
    m_pieces = bounds;
    Clamp();
}

void klTableView::SetWindowSize(const wxSize& size)
{
    m_window = size;
    Clamp();
}

klRect klTableView::GetExtent() const
{
    // Pieces lying beyond the table's edge count too, so they can be scrolled to.
    return klRect(0, 0, m_table.x, m_table.y).Union(m_pieces);
}

double klTableView::GetFitZoom() const
{
    const klRect extent = GetExtent();
    if (extent.IsEmpty() || m_window.x <= 0 || m_window.y <= 0)
        return 1.0;
    // The tighter axis decides: a window of 800 x 600 on an extent of 1600 x 1000 gives 0.5, not
    // 0.6.
    return std::min(double(m_window.x) / extent.width, double(m_window.y) / extent.height);
}

double klTableView::GetMinZoom() const
{
    // A table smaller than the window can still be shown at 1:1.
    return std::min(GetFitZoom(), 1.0);
}

wxPoint klTableView::ToTable(const wxPoint& window) const
{
    return wxPoint(m_scale.TableX(window.x), m_scale.TableY(window.y));
}

wxPoint klTableView::ToWindow(const wxPoint& table) const
{
    return wxPoint(m_scale.WindowX(table.x), m_scale.WindowY(table.y));
}

klRect klTableView::GetVisibleTable() const
{
    const int left = int(std::floor(m_scale.originX)), top = int(std::floor(m_scale.originY));
    // Partly visible table pixels count; the epsilon keeps a rounding error from adding one more.
    const int right = int(std::ceil(m_scale.originX + m_window.x / m_scale.zoom - klViewScale::kEpsilon));
    const int bottom = int(std::ceil(m_scale.originY + m_window.y / m_scale.zoom - klViewScale::kEpsilon));
    return klRect(left, top, right - left, bottom - top);
}

void klTableView::ZoomAbout(double zoom, const wxPoint& about)
{
    // Holds the table point under the centre of pixel about, as far as Clamp allows. From origin 0
    // and zoom 1, pixel 99 shows 99.5; at zoom 2 the origin becomes 99.5 - 49.75 = 49.75.
    const double x = m_originX + (about.x + 0.5) / m_scale.zoom, y = m_originY + (about.y + 0.5) / m_scale.zoom;
    m_scale.zoom = std::clamp(zoom, GetMinZoom(), kMaxZoom);
    m_originX = x - (about.x + 0.5) / m_scale.zoom;
    m_originY = y - (about.y + 0.5) / m_scale.zoom;
    Clamp();
}

void klTableView::ZoomIn(const wxPoint& about)
{
    // From 1.1, about 0.55 steps, this goes to step 1, about 1.19; ZoomOut goes to step 0, which
    // is 1.0.
    const double next = std::pow(kStep, std::floor(std::log(m_scale.zoom) / std::log(kStep) + kSame) + 1);
    ZoomAbout(next, about);
}

void klTableView::ZoomOut(const wxPoint& about)
{
    const double next = std::pow(kStep, std::ceil(std::log(m_scale.zoom) / std::log(kStep) - kSame) - 1);
    ZoomAbout(next, about);
}

void klTableView::ZoomToFit()
{
    m_scale.zoom = GetFitZoom();
    Clamp();
}

void klTableView::ScrollBy(int dx, int dy)
{
    // Starts from the rounded origin, so the picture moves by exactly dx window pixels.
    m_originX = m_scale.originX + dx / m_scale.zoom;
    m_originY = m_scale.originY + dy / m_scale.zoom;
    Clamp();
}

wxSize klTableView::GetScrollRange() const
{
    const klRect extent = GetExtent();
    return wxSize(std::max(int(std::lround(extent.width * m_scale.zoom)), m_window.x),
                  std::max(int(std::lround(extent.height * m_scale.zoom)), m_window.y));
}

wxPoint klTableView::GetScrollPosition() const
{
    const klRect extent = GetExtent();
    // A centred extent has its origin before its start, which would give a negative position.
    return wxPoint(std::max(int(std::lround((m_scale.originX - extent.x) * m_scale.zoom)), 0),
                   std::max(int(std::lround((m_scale.originY - extent.y) * m_scale.zoom)), 0));
}

void klTableView::SetScrollPosition(const wxPoint& position)
{
    const klRect extent = GetExtent();
    m_originX = extent.x + position.x / m_scale.zoom;
    m_originY = extent.y + position.y / m_scale.zoom;
    Clamp();
}

int klTableView::GetSnapDistance(int pixels) const
{
    if (m_scale.zoom >= 1.0)
        return pixels;
    // Zoomed out, the same distance on screen spans more of the table: 10 pixels at zoom 0.5 give
    // 20.
    return int(std::lround(pixels / m_scale.zoom));
}

void klTableView::Clamp()
{
    // The zoom comes first, as it decides how much of the extent the window shows.
    m_scale.zoom = std::clamp(m_scale.zoom, GetMinZoom(), kMaxZoom);
    const klRect extent = GetExtent();
    m_originX = ClampAxis(m_originX, m_window.x / m_scale.zoom, extent.x, extent.width);
    m_originY = ClampAxis(m_originY, m_window.y / m_scale.zoom, extent.y, extent.height);
    // Drawn on whole window pixels, so that scrolling moves the picture by whole pixels and 1:1
    // is a plain shifted copy of the table.
    m_scale.originX = std::round(m_originX * m_scale.zoom) / m_scale.zoom;
    // At zoom 2 an origin of 10.3 is drawn from 21 / 2 = 10.5.
    m_scale.originY = std::round(m_originY * m_scale.zoom) / m_scale.zoom;
}
