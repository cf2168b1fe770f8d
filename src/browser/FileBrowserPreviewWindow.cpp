/*
 * Keeps the preview as an off-screen bitmap and paints from that, so a repaint does not run a
 * plugin's DrawPreview again. ShowPreview, ClearPreview and ShowUnreadable refill the bitmap and
 * set the name and the notice, but none of them repaints: the caller has to call Refresh. OnPaint
 * works out the layout afresh from the client size through the static box functions. After a
 * resize the old bitmap stays in use until the timer asks the browser for an update, which comes
 * back here as one of those three calls.
 */
#include "browser/FileBrowserPreviewWindow.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include "browser/BrowserPropertyTable.h"
#include "browser/FileBrowserPlugin.h"
#include "browser/FileBrowserWindow.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxFileBrowserPreviewWindow, wxScrolledWindow);

namespace {

// Room under the picture for the caption.
constexpr int kCaptionSpace = 35;
constexpr int kCaptionHeight = 30;
constexpr int kCaptionMargin = 5;
// The smallest preview picture, the size it has in the smallest picker.
constexpr int kMinimumPreview = 200;
// Each further size event starts the wait again, so only a pause this long leads to a redraw.
constexpr int kRedrawDelayMs = 150;
constexpr int kRowSpacing = 2;
constexpr int kColumnGap = 8;

} // namespace

wxFileBrowserPreviewWindow::wxFileBrowserPreviewWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                       const wxSize& size, long style, const wxString& name)
    : wxScrolledWindow(parent, id, pos, size, style, name), m_redrawTimer(this)
{
    // wxAutoBufferedPaintDC in OnPaint requires this style; OnPaint therefore has to clear the
    // background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &wxFileBrowserPreviewWindow::OnPaint, this);
    Bind(wxEVT_SIZE, &wxFileBrowserPreviewWindow::OnSize, this);
    Bind(wxEVT_TIMER, &wxFileBrowserPreviewWindow::OnRedrawTimer, this);
    Bind(wxEVT_LEFT_DOWN, &wxFileBrowserPreviewWindow::OnMouse, this);
    Bind(wxEVT_LEFT_DCLICK, &wxFileBrowserPreviewWindow::OnMouse, this);
    Bind(wxEVT_RIGHT_DOWN, &wxFileBrowserPreviewWindow::OnMouse, this);
}

wxSize wxFileBrowserPreviewWindow::FitPreviewSize(const wxSize& client, int propertiesHeight)
{
    // A client area of 600 x 500 without properties gives 590 x 455. One of 300 x 220 gives 290 x
    // 200, since the 175 left in height is below the minimum.
    return wxSize(std::max(kMinimumPreview, client.x - 2 * kCaptionMargin),
                  std::max(kMinimumPreview, client.y - kCaptionSpace - propertiesHeight - 2 * kCaptionMargin));
}

wxRect wxFileBrowserPreviewWindow::GetPictureBox(const wxSize& client, const wxSize& preview, int propertiesHeight)
{
    // Picture, caption space and properties are centred as one block. For 600 x 500 and a 590 x
    // 455 picture the corner is (5, 5). In a pane too small for the block the corner stays at 0
    // and the far end is cut off.
    return wxRect(std::max(0, (client.x - preview.x) / 2),
                  std::max(0, (client.y - preview.y - kCaptionSpace - propertiesHeight) / 2), preview.x, preview.y);
}

wxRect wxFileBrowserPreviewWindow::GetCaptionBox(const wxSize& client, const wxSize& preview, int propertiesHeight)
{
    const wxRect picture = GetPictureBox(client, preview, propertiesHeight);
    // With the picture at y 5 and 455 high, the caption runs from y 465 to 494.
    return wxRect(kCaptionMargin, picture.GetTop() + preview.y + kCaptionMargin, client.x - 2 * kCaptionMargin,
                  kCaptionHeight);
}

wxFileBrowserWindow* wxFileBrowserPreviewWindow::GetBrowser() const
{
    // The parent need not be the browser: an extra window of the factory may stand between them.
    for (wxWindow* window = GetParent(); window; window = window->GetParent())
        if (auto* browser = dynamic_cast<wxFileBrowserWindow*>(window))
            return browser;
    return nullptr;
}

wxSize wxFileBrowserPreviewWindow::GetPreviewSize() const
{
    return FitPreviewSize(GetClientSize(), GetPropertiesHeight());
}

int wxFileBrowserPreviewWindow::GetPropertiesHeight() const
{
    const wxFileBrowserWindow* browser = GetBrowser();
    if (!browser || !browser->IsShowingProperties())
        return 0;
    // The same room whatever the file, so that the picture keeps its place from file to file.
    return wxBrowserPropertyTable::kMaxRows * (GetCharHeight() + kRowSpacing);
}

void wxFileBrowserPreviewWindow::EnsureBitmap()
{
    const wxSize size = GetPreviewSize();
    // A new bitmap has no defined content, so both callers clear it right after this.
    if (!m_bitmap.IsOk() || m_bitmap.GetSize() != size)
        m_bitmap.Create(size);
}

bool wxFileBrowserPreviewWindow::ShowPreview(const wxString& path, wxFileBrowserPlugin* plugin,
                                             wxFileBrowserCacheItem** item)
{
    wxBusyCursor busy;
    m_fileName = wxFileNameFromPath(path);
    // A notice left from the file before would be painted over the new picture and would block its
    // clicks.
    m_notice.clear();
    EnsureBitmap();
    wxMemoryDC dc(m_bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // On false the bitmap is left as the plugin left it; the browser then calls ShowUnreadable,
    // which paints over it.
    const bool drawn = plugin->DrawPreview(GetBrowser(), path, dc, wxRect(m_bitmap.GetSize()), item);
    // The bitmap has to be out of the memory DC before OnPaint may draw it elsewhere.
    dc.SelectObject(wxNullBitmap);
    return drawn;
}

void wxFileBrowserPreviewWindow::FillBitmap(const wxColour& colour)
{
    EnsureBitmap();
    wxMemoryDC dc(m_bitmap);
    dc.SetBackground(wxBrush(colour, wxBRUSHSTYLE_SOLID));
    dc.Clear();
}

void wxFileBrowserPreviewWindow::ClearPreview()
{
    // With no name, OnPaint leaves out the plain caption.
    m_fileName.clear();
    m_notice.clear();
    FillBitmap(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
}

void wxFileBrowserPreviewWindow::ShowUnreadable(const wxString& path)
{
    m_fileName = wxFileNameFromPath(path);
    // The notice is also the mark of a failed preview: OnMouse and the browser's
    // IsSelectedFileUnreadable test whether it is empty.
    m_notice = _("This picture cannot be read.");
    FillBitmap(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
}

void wxFileBrowserPreviewWindow::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    if (!m_bitmap.IsOk())
        return;
    const wxSize client = GetClientSize();
    const wxRect box = GetPictureBox(client, GetPreviewSize(), GetPropertiesHeight());
    // Until the delayed redraw the bitmap may differ in size from the box. A smaller one is
    // centred, 390 in a box of 590 being moved in by 100; a larger one starts at the box's corner.
    dc.DrawBitmap(m_bitmap, box.x + std::max(0, box.width - m_bitmap.GetWidth()) / 2,
                  box.y + std::max(0, box.height - m_bitmap.GetHeight()) / 2);

    if (!m_notice.empty())
        wxFileBrowserPlugin::DrawCentredName(m_notice, dc, box);

    const int propertiesHeight = GetPropertiesHeight();
    const wxRect caption = GetCaptionBox(client, GetPreviewSize(), propertiesHeight);
    // A height above 0 means GetBrowser found a browser, which DrawProperties relies on without a
    // check.
    if (propertiesHeight > 0)
        DrawProperties(dc, wxRect(caption.x, caption.GetBottom() + 1, caption.width, propertiesHeight));
    wxFileBrowserWindow* browser = GetBrowser();
    wxFileBrowserPlugin* plugin = browser ? browser->FindPlugin(m_fileName) : nullptr;
    // A plugin that returns true has taken over the caption, so the plain name is not drawn on top
    // of it.
    if ((plugin && plugin->DrawLabel(browser, m_fileName, dc, caption)) || m_fileName.empty())
        return;
    wxFileBrowserPlugin::DrawCentredName(m_fileName, dc, caption);
}

void wxFileBrowserPreviewWindow::DrawProperties(wxDC& dc, const wxRect& area) const
{
    const wxFileBrowserWindow* browser = GetBrowser();
    const std::vector<wxBrowserPropertyTable::Entry>& entries = browser->GetPropertyTable().GetEntries();
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc.SetBackgroundMode(wxTRANSPARENT);
    int nameWidth = 0, valueWidth = 0;
    // The widest name and the widest value set the columns, so both passes must use the font set
    // above.
    for (const auto& [name, value] : entries) {
        nameWidth = std::max(nameWidth, dc.GetTextExtent(name).x);
        valueWidth = std::max(valueWidth, dc.GetTextExtent(value).x);
    }
    wxDCClipper clip(dc, area);
    // Names end and values start on either side of one gap. With an area at x 5, 590 wide, names
    // of 80 and values of 120, the margin is 191, values start at 284 and names end at 276.
    const int valueX = area.x + std::max(0, (area.width - nameWidth - kColumnGap - valueWidth) / 2) + nameWidth + kColumnGap;
    const int rowHeight = GetCharHeight() + kRowSpacing;
    int y = area.y;
    for (const auto& [name, value] : entries) {
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
        dc.DrawText(name, valueX - kColumnGap - dc.GetTextExtent(name).x, y);
        dc.SetTextForeground(*wxBLACK);
        dc.DrawText(value, valueX, y);
        y += rowHeight;
    }
}

void wxFileBrowserPreviewWindow::OnSize(wxSizeEvent& event)
{
    // Without a bitmap nothing has been shown yet, so there is nothing to redraw.
    if (m_bitmap.IsOk() && m_bitmap.GetSize() != GetPreviewSize())
        m_redrawTimer.StartOnce(kRedrawDelayMs);
    Refresh();
    // Lets the scrolled window handle its size event as well.
    event.Skip();
}

void wxFileBrowserPreviewWindow::OnRedrawTimer(wxTimerEvent&)
{
    if (wxFileBrowserWindow* browser = GetBrowser())
        browser->UpdatePreview();
    Refresh();
}

void wxFileBrowserPreviewWindow::OnMouse(wxMouseEvent& event)
{
    // A file that cannot be read is not chosen by a double click on its notice either.
    if (!m_notice.empty())
        return;
    wxFileBrowserWindow* browser = GetBrowser();
    // The plugin is given the full path from the tree; m_fileName holds only the name.
    const wxString path = browser ? browser->GetFilePath() : wxString();
    wxFileBrowserPlugin* plugin = path.empty() ? nullptr : browser->FindPlugin(path);
    if (!plugin)
        return;
    const wxPoint point = event.GetPosition();
    // Only three mouse events are bound to this handler, so the last branch is the right click.
    if (event.GetEventType() == wxEVT_LEFT_DOWN)
        plugin->OnLeftClick(browser, path, point);
    else if (event.GetEventType() == wxEVT_LEFT_DCLICK)
        plugin->OnLeftDoubleClick(browser, path, point);
    else
        plugin->OnRightClick(browser, path, point);
}
