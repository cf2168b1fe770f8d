/*
 * Turns a picture file into a framed preview and rows of details; the extension alone decides
 * whether a file is taken and as which type it is read. DrawPreview goes through DrawImage, which
 * gets the pixels from GetPreviewPicture (the cache item, or else LoadPreviewPicture) and passes
 * them to DrawPicture to draw and store. A subclass with pixels of its own can start at
 * DrawPicture. Loading and drawing both fit the picture to the rect less kMargin on each side, and
 * this area is stored with the picture, so a preview of another size does not reuse it.
 */
#include "browser/FileBrowserPluginImage.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/settings.h>

#include "browser/BrowserPropertyTable.h"
#include "browser/FileBrowserCacheItemImage.h"
#include "browser/FileBrowserWindow.h"
#include "formats/PictureSize.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxFileBrowserPluginImage, wxFileBrowserPlugin);

namespace {

// The picture keeps 2 pixels from the preview's edges, room for its sunken frame.
constexpr int kMargin = 2;

} // namespace

namespace {

// Extensions must be in lower case, as GetImageType lowers the file's before comparing.
// GetImageTypeName stops at the first row of a type, so rows sharing a type need the same name.
const struct {
    const char* extension;
    wxBitmapType type;
    const char* name;
} kTypes[] = {
    {"jpg", wxBITMAP_TYPE_JPEG, "JPEG"}, {"jpeg", wxBITMAP_TYPE_JPEG, "JPEG"}, {"tif", wxBITMAP_TYPE_TIFF, "TIFF"},
    {"tiff", wxBITMAP_TYPE_TIFF, "TIFF"}, {"gif", wxBITMAP_TYPE_GIF, "GIF"},    {"bmp", wxBITMAP_TYPE_BMP, "BMP"},
    {"png", wxBITMAP_TYPE_PNG, "PNG"},    {"pnm", wxBITMAP_TYPE_PNM, "PNM"},    {"pcx", wxBITMAP_TYPE_PCX, "PCX"},
};

} // namespace

wxBitmapType wxFileBrowserPluginImage::GetImageType(const wxString& path)
{
    // Only the last part of the path counts: a dot in a folder's name, as in "/a.jpg/readme",
    // gives no extension.
    const wxString name = wxFileName(path).GetFullName();
    if (!name.Contains("."))
        return wxBITMAP_TYPE_INVALID;
    const wxString extension = name.AfterLast('.').Lower();
    for (const auto& each : kTypes)
        if (extension == each.extension)
            return each.type;
    return wxBITMAP_TYPE_INVALID;
}

wxString wxFileBrowserPluginImage::GetImageTypeName(wxBitmapType type)
{
    for (const auto& each : kTypes)
        if (type == each.type)
            return each.name;
    return wxString();
}

wxString wxFileBrowserPluginImage::FormatPixelSize(int width, int height)
{
    // TRANSLATORS: a picture's width and height in pixels.
    return wxString::Format(_("%d x %d pixels"), width, height);
}

wxSize wxFileBrowserPluginImage::AddPictureDetails(const wxString& path, wxBrowserPropertyTable& table)
{
    const wxBitmapType type = GetImageType(path);
    // TRANSLATORS: %s is a picture format such as JPEG or PNG.
    table.Add(_("Type:"), wxString::Format(_("%s picture"), GetImageTypeName(type)));
    wxSize size;
    // On failure the size is given back as 0 x 0, whatever was written to it; the type's row stays
    // in the table.
    if (!klReadPictureSize(path, type, size.x, size.y))
        return wxSize();
    table.Add(_("Pixel size:"), FormatPixelSize(size.x, size.y));
    return size;
}

void wxFileBrowserPluginImage::DescribeFile(wxFileBrowserWindow*, const wxString& path, wxBrowserPropertyTable& table)
{
    AddPictureDetails(path, table);
    AddFileDetails(path, table);
}

bool wxFileBrowserPluginImage::CanHandle(wxFileBrowserWindow*, const wxString& path)
{
    return GetImageType(path) != wxBITMAP_TYPE_INVALID;
}

bool wxFileBrowserPluginImage::DrawPreview(wxFileBrowserWindow* browser, const wxString& path, wxDC& dc,
                                           const wxRect& rect, wxFileBrowserCacheItem** item)
{
    return DrawImage(browser, path, path, dc, rect, item);
}

wxSize wxFileBrowserPluginImage::FitPreviewSize(const wxSize& picture, const wxSize& area)
{
    if (picture.x <= area.x && picture.y <= area.y)
        return picture;
    // The side that fills its room first decides: in a square area, the picture's larger side.
    const double factor = std::min(double(area.x) / picture.x, double(area.y) / picture.y);
    if (factor == 1.0)
        return picture;
    // 800 x 400 in 200 x 200 has the factors 0.25 and 0.5, and the smaller gives 200 x 100.
    // Fractions are cut off: 1000 x 3 in 100 x 100 gives 100 x 0, which is why callers raise each
    // side to at least 1 before Rescale.
    return wxSize(int(picture.x * factor), int(picture.y * factor));
}

bool wxFileBrowserPluginImage::LoadPreviewPicture(const wxString& path, const wxSize& area, wxImage& picture)
{
    const wxBitmapType type = GetImageType(path);
    // The limit is checked before LoadFile, so a picture beyond it is refused without being
    // decoded.
    if (type == wxBITMAP_TYPE_INVALID || !klIsPictureWithinLimit(path, type))
        return false;
    // The JPEG decoder scales by 1/2, 1/4 or 1/8 while decoding, never below the size asked for;
    // the exact size is made by scaling afterwards, from the picture's original size.
    picture.SetOption(wxIMAGE_OPTION_MAX_WIDTH, area.x);
    picture.SetOption(wxIMAGE_OPTION_MAX_HEIGHT, area.y);
    wxLogNull quiet;
    if (!picture.LoadFile(path, type) || !picture.IsOk())
        return false;
    wxSize original = picture.GetSize();
    // The decoder leaves the file's own dimensions in these options; without them the decoded size
    // counts as the original.
    if (picture.HasOption(wxIMAGE_OPTION_ORIGINAL_WIDTH))
        original = wxSize(picture.GetOptionInt(wxIMAGE_OPTION_ORIGINAL_WIDTH),
                          picture.GetOptionInt(wxIMAGE_OPTION_ORIGINAL_HEIGHT));
    const wxSize fitted = FitPreviewSize(original, area);
    if (fitted != picture.GetSize())
        picture.Rescale(std::max(1, fitted.x), std::max(1, fitted.y), wxIMAGE_QUALITY_BOX_AVERAGE);
    return true;
}

bool wxFileBrowserPluginImage::GetPreviewPicture(const wxString& picturePath, const wxSize& area,
                                                 wxFileBrowserCacheItem* item, wxImage& picture, bool& fromCache)
{
    auto* cached = dynamic_cast<wxFileBrowserCacheItemImage*>(item);
    // A null item or one of another kind fails the cast and counts as a miss, as does an item
    // without a picture or one made for another area.
    fromCache = cached && cached->GetImage().IsOk() && cached->GetArea() == area && cached->IsValid();
    if (fromCache) {
        picture = cached->GetImage();
        return true;
    }
    return LoadPreviewPicture(picturePath, area, picture);
}

bool wxFileBrowserPluginImage::DrawImage(wxFileBrowserWindow*, const wxString& keyPath, const wxString& picturePath,
                                         wxDC& dc, const wxRect& rect, wxFileBrowserCacheItem** item)
{
    wxImage picture;
    bool fromCache = false;
    // Deflate changes the rect it is called on, hence the copy. A rect of 104 x 104 gives 100 x
    // 100, and DrawPicture must arrive at the same area, or its stored pictures would never match
    // here.
    const wxSize area = wxRect(rect).Deflate(kMargin).GetSize();
    if (!GetPreviewPicture(picturePath, area, item ? *item : nullptr, picture, fromCache))
        return false;
    return DrawPicture(keyPath, picture, fromCache, dc, rect, item);
}

bool wxFileBrowserPluginImage::DrawPicture(const wxString& keyPath, wxImage picture, bool fromCache, wxDC& dc,
                                           const wxRect& rect, wxFileBrowserCacheItem** item)
{
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    dc.SetLogicalFunction(wxCOPY);
    dc.SetBackground(wxBrush(face, wxBRUSHSTYLE_SOLID));
    dc.SetPen(wxPen(face, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(face, wxBRUSHSTYLE_SOLID));
    dc.Clear();

    const wxRect area = wxRect(rect).Deflate(kMargin);
    // Pictures loaded for this area normally pass unchanged; one handed over at full size by a
    // subclass is scaled here, on this method's own copy.
    const wxSize fitted = FitPreviewSize(picture.GetSize(), area.GetSize());
    if (fitted != picture.GetSize())
        picture.Rescale(std::max(1, fitted.x), std::max(1, fitted.y), wxIMAGE_QUALITY_BOX_AVERAGE);

    const wxBitmap bitmap(picture);
    const int x = area.x + std::max(0, area.width - picture.GetWidth()) / 2;
    const int y = area.y + std::max(0, area.height - picture.GetHeight()) / 2;
    dc.DrawBitmap(bitmap, x, y);
    // A sunken edge one pixel wide: dark above and left, light below and right.
    const wxRect frame(x - 2, y - 2, picture.GetWidth() + 4, picture.GetHeight() + 4);
    // A picture 60 wide at x = 20 covers 20 to 79 and its frame lines lie at 18 and 81, one pixel
    // of background between. The frame reaches out 2 pixels, as much as kMargin, so even a picture
    // filling the area keeps it inside rect.
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_3DSHADOW)));
    dc.DrawLine(frame.GetLeft(), frame.GetBottom(), frame.GetLeft(), frame.GetTop());
    dc.DrawLine(frame.GetLeft(), frame.GetTop(), frame.GetRight(), frame.GetTop());
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_3DHIGHLIGHT)));
    dc.DrawLine(frame.GetRight(), frame.GetTop(), frame.GetRight(), frame.GetBottom());
    // DrawLine leaves out its end point, so the line runs one pixel further to include the left
    // corner.
    dc.DrawLine(frame.GetRight(), frame.GetBottom(), frame.GetLeft() - 1, frame.GetBottom());

    // A null item means no caching. A new item is handed to the caller through the pointer; one of
    // another kind is left alone, and so is one the picture came from.
    if (item) {
        if (!*item) {
            *item = new wxFileBrowserCacheItemImage(keyPath);
            (*item)->UpdateTimeStamp();
        }
        auto* cached = dynamic_cast<wxFileBrowserCacheItemImage*>(*item);
        if (cached && !fromCache) {
            cached->SetImage(picture, area.GetSize());
            cached->UpdateTimeStamp();
        }
    }
    return true;
}

bool wxFileBrowserPluginImage::OnLeftDoubleClick(wxFileBrowserWindow* browser, const wxString&, const wxPoint&)
{
    // EndModal is valid only while a dialog runs modally; in any other parent the double click
    // does nothing.
    if (auto* dialog = dynamic_cast<wxDialog*>(browser->GetParent()))
        if (dialog->IsModal())
            dialog->EndModal(wxID_OK);
    return true;
}
