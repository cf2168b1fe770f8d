#pragma once
// The preview pane of the file browser: a picture drawn by the plugin that takes the selected
// file, centred, with the file's name under it. The picture takes the pane's room, 200 x 200 at
// least, and is drawn again a moment after the pane changed its size. Clicks on it go to that
// plugin.

#include <wx/bitmap.h>
#include <wx/scrolwin.h>
#include <wx/timer.h>

class wxDC;
class wxFileBrowserCacheItem;
class wxFileBrowserPlugin;
class wxFileBrowserWindow;

class wxFileBrowserPreviewWindow : public wxScrolledWindow
{
public:
    wxFileBrowserPreviewWindow() = default;
    wxFileBrowserPreviewWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                               const wxString& name);

    /// Lets plugin draw the preview of path; item is the cache's item for path (in/out, may be
    /// null). False when the plugin could not draw it.
    bool ShowPreview(const wxString& path, wxFileBrowserPlugin* plugin, wxFileBrowserCacheItem** item);
    /// Shows nothing: a plain face-coloured picture and no name.
    void ClearPreview();
    /// Says that the file at path cannot be read, over a plain picture, with its name under it.
    void ShowUnreadable(const wxString& path);

    /// The preview picture as last drawn.
    const wxBitmap& GetPreviewBitmap() const { return m_bitmap; }
    /// The name (without folder) of the file shown; empty when nothing is shown.
    const wxString& GetFileName() const { return m_fileName; }
    /// The sentence shown in place of a picture; empty while a picture or nothing is shown.
    const wxString& GetNotice() const { return m_notice; }
    /// The size of the preview picture: the client area less the caption, the property table
    /// when the browser shows it, and the margins.
    wxSize GetPreviewSize() const;
    /// The room kept under the caption for the browser's property table; 0 when it is not shown.
    int GetPropertiesHeight() const;
    /// The preview picture's size in a client area of that size.
    static wxSize FitPreviewSize(const wxSize& client, int propertiesHeight = 0);
    /// Where the picture is drawn in a client area of that size.
    static wxRect GetPictureBox(const wxSize& client, const wxSize& preview, int propertiesHeight = 0);
    /// Where the caption is drawn under the picture box.
    static wxRect GetCaptionBox(const wxSize& client, const wxSize& preview, int propertiesHeight = 0);

private:
    wxFileBrowserWindow* GetBrowser() const;
    void EnsureBitmap();
    void FillBitmap(const wxColour& colour);
    /// The property table in rows of names and values, centred under the caption.
    void DrawProperties(wxDC& dc, const wxRect& area) const;
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnRedrawTimer(wxTimerEvent& event);
    void OnMouse(wxMouseEvent& event);

    wxBitmap m_bitmap;
    wxString m_fileName;
    wxString m_notice;
    /// Started by a change of size, so that a dragged sash redraws the picture once, at the end.
    wxTimer m_redrawTimer;

    wxDECLARE_DYNAMIC_CLASS(wxFileBrowserPreviewWindow);
};
