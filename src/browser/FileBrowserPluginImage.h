#pragma once
// Previews pictures: the picture scaled down (never up) to fit the preview with a 2-pixel margin,
// centred, in a sunken frame. Scaled previews are kept in the browser's cache; a double click on
// the preview chooses the file in a modal dialog.

#include <wx/bitmap.h>
#include <wx/image.h>

#include "browser/FileBrowserPlugin.h"

class wxFileBrowserPluginImage : public wxFileBrowserPlugin
{
public:
    /// True for the picture types of GetImageType.
    bool CanHandle(wxFileBrowserWindow* browser, const wxString& path) override;
    bool DrawPreview(wxFileBrowserWindow* browser, const wxString& path, wxDC& dc, const wxRect& rect,
                     wxFileBrowserCacheItem** item) override;
    /// Ends a modal dialog holding the browser with OK: the file is chosen.
    bool OnLeftDoubleClick(wxFileBrowserWindow* browser, const wxString& path, const wxPoint& point) override;
    /// Nothing to realise: the game runs on displays of 16 bits or more, which need no palette.
    bool OnActivate(wxFileBrowserWindow* browser, const wxString& path) override { return true; }
    /// The picture's details, then the file's.
    void DescribeFile(wxFileBrowserWindow* browser, const wxString& path, wxBrowserPropertyTable& table) override;

    /// Draws the picture at picturePath as the preview of keyPath: from the cached item when it is
    /// still valid, else loaded afresh and stored in the item (made when item points at null).
    virtual bool DrawImage(wxFileBrowserWindow* browser, const wxString& keyPath, const wxString& picturePath,
                           wxDC& dc, const wxRect& rect, wxFileBrowserCacheItem** item);

    /// The picture type of path by its extension in any case, or wxBITMAP_TYPE_INVALID.
    static wxBitmapType GetImageType(const wxString& path);
    /// The name a picture type goes by ("JPEG", "PNG", ...); empty for none.
    static wxString GetImageTypeName(wxBitmapType type);
    /// "1920 x 1280 pixels".
    static wxString FormatPixelSize(int width, int height);
    /// The picture's type and pixel size, read from its header (nothing is decoded); returns the
    /// size, 0 x 0 when the header cannot be read.
    static wxSize AddPictureDetails(const wxString& path, wxBrowserPropertyTable& table);
    /// The size a picture is drawn at in an area: scaled to fit it, never enlarged.
    static wxSize FitPreviewSize(const wxSize& picture, const wxSize& area);
    /// Loads the picture at path for a preview of that area, scaled to fit. Large JPEG files are
    /// decoded at a reduced size, which is several times faster than decoding them whole.
    static bool LoadPreviewPicture(const wxString& path, const wxSize& area, wxImage& picture);
    /// The picture of a preview of that area: a valid cached item's made for that area (fromCache
    /// set), else the one at picturePath. False when neither can be had.
    static bool GetPreviewPicture(const wxString& picturePath, const wxSize& area, wxFileBrowserCacheItem* item,
                                  wxImage& picture, bool& fromCache);

protected:
    /// Draws a picture already loaded (fromCache: already scaled) as the preview of keyPath and
    /// keeps it in the cache item.
    bool DrawPicture(const wxString& keyPath, wxImage picture, bool fromCache, wxDC& dc, const wxRect& rect,
                     wxFileBrowserCacheItem** item);

    wxDECLARE_DYNAMIC_CLASS(wxFileBrowserPluginImage);
};
