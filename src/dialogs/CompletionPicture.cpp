/*
 * Scales the picture once in the constructor and from then on draws only that copy, so the puzzle
 * is not needed again after construction. Without a picture the bitmap stays invalid and painting
 * leaves the panel blank.
 */
#include "dialogs/CompletionPicture.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/settings.h>

#include "model/Puzzle.h"
#include "platform/RasterConversion.h"

wxBEGIN_EVENT_TABLE(klCompletionPicture, wxPanel)
    EVT_PAINT(klCompletionPicture::OnPaint)
wxEND_EVENT_TABLE()

klCompletionPicture::klCompletionPicture(wxWindow* parent, wxWindowID id, const klPuzzle& puzzle,
                                         const wxSize& size)
    : wxPanel(parent, id, wxDefaultPosition, size, wxBORDER_NONE)
{
    const klRasterImage& picture = puzzle.GetBitmap();
    if (picture.IsEmpty())
        return;
    wxImage image = klImageFromRaster(picture);
    // The smaller ratio keeps the whole picture inside: 1400 by 1050 in a 350 by 210 panel gives
    // min(0.25, 0.2), hence 280 by 210. A smaller picture is enlarged by the same rule, and the
    // lower bound of 1 keeps a very thin one from losing a dimension.
    const double scale = std::min(double(size.x) / image.GetWidth(), double(size.y) / image.GetHeight());
    const int width = std::max(1, int(image.GetWidth() * scale));
    const int height = std::max(1, int(image.GetHeight() * scale));
    m_picture = wxBitmap(image.Scale(width, height, wxIMAGE_QUALITY_HIGH));
}

void klCompletionPicture::OnPaint(wxPaintEvent&)
{
    // The paint DC must exist even when nothing is drawn, or Windows keeps sending paint events.
    wxPaintDC dc(this);
    if (!m_picture.IsOk())
        return;
    const wxSize client = GetClientSize();
    const int x = std::max(0, (client.x - m_picture.GetWidth()) / 2);
    const int y = std::max(0, (client.y - m_picture.GetHeight()) / 2);
    dc.DrawBitmap(m_picture, x, y, false);

    // A sunken edge one pixel wide over the picture's outermost pixels: shadow above and left,
    // light below and right.
    const int right = x + m_picture.GetWidth() - 1, bottom = y + m_picture.GetHeight() - 1;
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_3DSHADOW)));
    dc.DrawLine(x, y, right, y);
    dc.DrawLine(x, y, x, bottom);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_3DHIGHLIGHT)));
    // DrawLine leaves out its end point, so one pixel more is needed to cover the bottom right
    // corner.
    dc.DrawLine(x, bottom, right + 1, bottom);
    dc.DrawLine(right, y, right, bottom);
}
