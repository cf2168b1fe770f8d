#pragma once
// A cached picture preview: the picture as it was drawn, already scaled to the preview, and the
// area it was scaled for (a preview grown since needs a larger picture).

#include <wx/image.h>

#include "browser/FileBrowserCacheItem.h"

class wxFileBrowserCacheItemImage : public wxFileBrowserCacheItem
{
public:
    explicit wxFileBrowserCacheItemImage(const wxString& path = wxString()) : wxFileBrowserCacheItem(path) {}

    const wxImage& GetImage() const { return m_image; }
    /// The area the picture was scaled to fit.
    const wxSize& GetArea() const { return m_area; }
    void SetImage(const wxImage& image, const wxSize& area)
    {
        m_image = image;
        m_area = area;
    }

private:
    wxImage m_image;
    wxSize m_area;

    wxDECLARE_CLASS(wxFileBrowserCacheItemImage);
};
