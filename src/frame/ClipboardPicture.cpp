/*
 * Tests for and fetches the clipboard's bitmap, opening the clipboard just for each call, and
 * shrinks pictures wider than the display.
 */
#include "frame/ClipboardPicture.h"

#include <algorithm>
#include <wx/clipbrd.h>
#include <wx/log.h>

bool klClipboardHasBitmap()
{
    wxLogNull quiet;
    wxClipboardLocker locker;
    return !!locker && wxTheClipboard->IsSupported(wxDF_BITMAP);
}

wxBitmap klReadClipboardBitmap()
{
    wxLogNull quiet;
    wxBitmapDataObject data;
    wxClipboardLocker locker;
    if (!locker || !wxTheClipboard->IsSupported(wxDF_BITMAP) || !wxTheClipboard->GetData(data))
        return wxNullBitmap;
    return data.GetBitmap();
}

wxImage klFitToDisplayWidth(const wxImage& picture, int displayWidth)
{
    if (picture.GetWidth() <= displayWidth || displayWidth <= 0)
        return picture;
    const double scale = double(displayWidth) / picture.GetWidth();
    // A 4000 x 3 picture on a 1000 wide display comes to 0.75, cut to 0, so the height is raised
    // to 1.
    const int height = std::max(1, static_cast<int>(picture.GetHeight() * scale));
    return picture.Scale(displayWidth, height, wxIMAGE_QUALITY_HIGH);
}
