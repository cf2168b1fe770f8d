#pragma once
// The browser's fallback for every file no other plugin takes: a plain box crossed from corner
// to corner.

#include "browser/FileBrowserPlugin.h"

class wxFileBrowserPluginDefault : public wxFileBrowserPlugin
{
public:
    bool CanHandle(wxFileBrowserWindow* browser, const wxString& path) override { return true; }
    bool DrawPreview(wxFileBrowserWindow* browser, const wxString& path, wxDC& dc, const wxRect& rect,
                     wxFileBrowserCacheItem** item) override;

    wxDECLARE_DYNAMIC_CLASS(wxFileBrowserPluginDefault);
};
