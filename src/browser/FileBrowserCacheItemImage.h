#pragma once
// A cached picture preview: the picture as it was drawn, already scaled to the preview.

#include <wx/image.h>

#include "browser/FileBrowserCacheItem.h"

class wxFileBrowserCacheItemImage : public wxFileBrowserCacheItem
{
public:
    explicit wxFileBrowserCacheItemImage(const wxString& path = wxString()) : wxFileBrowserCacheItem(path) {}

    const wxImage& GetImage() const { return m_image; }
    void SetImage(const wxImage& image) { m_image = image; }

private:
    wxImage m_image;

    wxDECLARE_CLASS(wxFileBrowserCacheItemImage);
};
