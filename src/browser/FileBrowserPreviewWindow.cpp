#include "browser/FileBrowserPreviewWindow.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/utils.h>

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
constexpr int kRedrawDelayMs = 150;

} // namespace

wxFileBrowserPreviewWindow::wxFileBrowserPreviewWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                       const wxSize& size, long style, const wxString& name)
    : wxScrolledWindow(parent, id, pos, size, style, name), m_redrawTimer(this)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &wxFileBrowserPreviewWindow::OnPaint, this);
    Bind(wxEVT_SIZE, &wxFileBrowserPreviewWindow::OnSize, this);
    Bind(wxEVT_TIMER, &wxFileBrowserPreviewWindow::OnRedrawTimer, this);
    Bind(wxEVT_LEFT_DOWN, &wxFileBrowserPreviewWindow::OnMouse, this);
    Bind(wxEVT_LEFT_DCLICK, &wxFileBrowserPreviewWindow::OnMouse, this);
    Bind(wxEVT_RIGHT_DOWN, &wxFileBrowserPreviewWindow::OnMouse, this);
}

wxSize wxFileBrowserPreviewWindow::FitPreviewSize(const wxSize& client)
{
    return wxSize(std::max(kMinimumPreview, client.x - 2 * kCaptionMargin),
                  std::max(kMinimumPreview, client.y - kCaptionSpace - 2 * kCaptionMargin));
}

wxRect wxFileBrowserPreviewWindow::GetPictureBox(const wxSize& client, const wxSize& preview)
{
    return wxRect(std::max(0, (client.x - preview.x) / 2), std::max(0, (client.y - preview.y - kCaptionSpace) / 2),
                  preview.x, preview.y);
}

wxRect wxFileBrowserPreviewWindow::GetCaptionBox(const wxSize& client, const wxSize& preview)
{
    const wxRect picture = GetPictureBox(client, preview);
    return wxRect(kCaptionMargin, picture.GetTop() + preview.y + kCaptionMargin, client.x - 2 * kCaptionMargin,
                  kCaptionHeight);
}

wxFileBrowserWindow* wxFileBrowserPreviewWindow::GetBrowser() const
{
    for (wxWindow* window = GetParent(); window; window = window->GetParent())
        if (auto* browser = dynamic_cast<wxFileBrowserWindow*>(window))
            return browser;
    return nullptr;
}

wxSize wxFileBrowserPreviewWindow::GetPreviewSize() const
{
    return FitPreviewSize(GetClientSize());
}

void wxFileBrowserPreviewWindow::EnsureBitmap()
{
    const wxSize size = GetPreviewSize();
    if (!m_bitmap.IsOk() || m_bitmap.GetSize() != size)
        m_bitmap.Create(size);
}

bool wxFileBrowserPreviewWindow::ShowPreview(const wxString& path, wxFileBrowserPlugin* plugin,
                                             wxFileBrowserCacheItem** item)
{
    wxBusyCursor busy;
    m_fileName = wxFileNameFromPath(path);
    m_notice.clear();
    EnsureBitmap();
    wxMemoryDC dc(m_bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const bool drawn = plugin->DrawPreview(GetBrowser(), path, dc, wxRect(m_bitmap.GetSize()), item);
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
    m_fileName.clear();
    m_notice.clear();
    FillBitmap(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
}

void wxFileBrowserPreviewWindow::ShowUnreadable(const wxString& path)
{
    m_fileName = wxFileNameFromPath(path);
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
    const wxRect box = GetPictureBox(client, GetPreviewSize());
    dc.DrawBitmap(m_bitmap, box.x + std::max(0, box.width - m_bitmap.GetWidth()) / 2,
                  box.y + std::max(0, box.height - m_bitmap.GetHeight()) / 2);

    if (!m_notice.empty())
        wxFileBrowserPlugin::DrawCentredName(m_notice, dc, box);

    const wxRect caption = GetCaptionBox(client, GetPreviewSize());
    wxFileBrowserWindow* browser = GetBrowser();
    wxFileBrowserPlugin* plugin = browser ? browser->FindPlugin(m_fileName) : nullptr;
    if ((plugin && plugin->DrawLabel(browser, m_fileName, dc, caption)) || m_fileName.empty())
        return;
    wxFileBrowserPlugin::DrawCentredName(m_fileName, dc, caption);
}

void wxFileBrowserPreviewWindow::OnSize(wxSizeEvent& event)
{
    if (m_bitmap.IsOk() && m_bitmap.GetSize() != GetPreviewSize())
        m_redrawTimer.StartOnce(kRedrawDelayMs);
    Refresh();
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
    const wxString path = browser ? browser->GetFilePath() : wxString();
    wxFileBrowserPlugin* plugin = path.empty() ? nullptr : browser->FindPlugin(path);
    if (!plugin)
        return;
    const wxPoint point = event.GetPosition();
    if (event.GetEventType() == wxEVT_LEFT_DOWN)
        plugin->OnLeftClick(browser, path, point);
    else if (event.GetEventType() == wxEVT_LEFT_DCLICK)
        plugin->OnLeftDoubleClick(browser, path, point);
    else
        plugin->OnRightClick(browser, path, point);
}
