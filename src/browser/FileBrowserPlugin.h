#pragma once
// What the file browser asks about a file: whether a plugin takes it, how its preview and caption
// are drawn, and what happens on selection changes, clicks on the preview and activation of the
// dialog. The browser window asks its plugins newest first; the first that takes a file handles it.

#include <wx/gdicmn.h>
#include <wx/object.h>
#include <wx/string.h>

class wxBrowserPropertyTable;
class wxDC;
class wxFileBrowserCacheItem;
class wxFileBrowserWindow;

class wxFileBrowserPlugin : public wxObject
{
public:
    /// Whether this plugin takes the file at path.
    virtual bool CanHandle(wxFileBrowserWindow* browser, const wxString& path) = 0;
    /// Draws the preview of path into rect (the whole preview bitmap). item points at the cache's
    /// item for path (or at null); a plugin that fills or makes one stores it there. False when
    /// nothing could be drawn.
    virtual bool DrawPreview(wxFileBrowserWindow* browser, const wxString& path, wxDC& dc, const wxRect& rect,
                             wxFileBrowserCacheItem** item) = 0;
    /// Draws the caption under the preview: the name centred in rect, black on transparent.
    /// False lets the preview window draw it itself.
    virtual bool DrawLabel(wxFileBrowserWindow* browser, const wxString& name, wxDC& dc, const wxRect& rect);
    /// The plain caption: name in black, centred in rect and clipped to it.
    static void DrawCentredName(const wxString& name, wxDC& dc, const wxRect& rect);
    /// Adds the details of the file at path to table: here those of AddFileDetails.
    virtual void DescribeFile(wxFileBrowserWindow* browser, const wxString& path, wxBrowserPropertyTable& table)
    {
        AddFileDetails(path, table);
    }
    /// The file's size and when it was last changed.
    static void AddFileDetails(const wxString& path, wxBrowserPropertyTable& table);

    // Notifications; their results are not used by the browser.
    virtual bool OnSelect(wxFileBrowserWindow* browser, const wxString& path) { return false; }
    virtual bool OnDeselect(wxFileBrowserWindow* browser, const wxString& path) { return false; }
    virtual bool OnLeftClick(wxFileBrowserWindow* browser, const wxString& path, const wxPoint& point)
    {
        return false;
    }
    virtual bool OnLeftDoubleClick(wxFileBrowserWindow* browser, const wxString& path, const wxPoint& point)
    {
        return false;
    }
    virtual bool OnRightClick(wxFileBrowserWindow* browser, const wxString& path, const wxPoint& point)
    {
        return false;
    }
    /// The dialog holding the browser started or was activated with path selected.
    virtual bool OnActivate(wxFileBrowserWindow* browser, const wxString& path) { return false; }

    wxDECLARE_ABSTRACT_CLASS(wxFileBrowserPlugin);
};
