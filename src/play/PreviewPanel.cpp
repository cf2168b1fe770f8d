/*
 * Paints a scaled copy of the puzzle's picture and turns input into calls on the parent frame. A
 * click goes to the frame's Zoom, which calls back into RebuildPicture with the new zoom; painting
 * then uses the stored bitmap without scaling again.
 */
#include "play/PreviewPanel.h"

#include <wx/dcclient.h>
#include <wx/image.h>

#include "model/Puzzle.h"
#include "platform/RasterConversion.h"
#include "play/PreviewFrame.h"

wxBEGIN_EVENT_TABLE(klPreviewPanel, wxScrolledWindow)
    EVT_PAINT(klPreviewPanel::OnPaint)
    EVT_CHAR(klPreviewPanel::OnChar)
    EVT_LEFT_DOWN(klPreviewPanel::OnLeftDown)
    EVT_RIGHT_DOWN(klPreviewPanel::OnRightDown)
    // GTK turns the second of two quick clicks into a double click: it is one more step.
    EVT_LEFT_DCLICK(klPreviewPanel::OnLeftDown)
    EVT_RIGHT_DCLICK(klPreviewPanel::OnRightDown)
wxEND_EVENT_TABLE()

klPreviewPanel::klPreviewPanel(wxWindow* parent, wxWindowID id, klPuzzle* puzzle)
    : wxScrolledWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE), m_puzzle(puzzle)
{
}

void klPreviewPanel::RebuildPicture(double zoom)
{
    const klRasterImage& picture = m_puzzle->GetBitmap();
    if (picture.IsEmpty()) {
        // An invalid bitmap makes OnPaint draw nothing.
        m_picture = wxBitmap();
        return;
    }
    // Scaling starts from the full picture each time, so repeated clicks do not add up their
    // losses.
    wxImage image = klImageFromRaster(picture);
    // Rescale needs positive sizes: a height of 5 at zoom 0.1 truncates to 0 and is raised to 1.
    const int width = std::max(1, int(image.GetWidth() * zoom));
    const int height = std::max(1, int(image.GetHeight() * zoom));
    image.Rescale(width, height, wxIMAGE_QUALITY_HIGH);
    m_picture = wxBitmap(image);
    Refresh();
}

void klPreviewPanel::OnPaint(wxPaintEvent&)
{
    // A paint handler must create its wxPaintDC even when there is nothing to draw.
    wxPaintDC dc(this);
    PrepareDC(dc);
    if (m_puzzle && m_picture.IsOk())
        dc.DrawBitmap(m_picture, 0, 0, false);
}

void klPreviewPanel::OnChar(wxKeyEvent& event)
{
    // Closing is forced, and the frame's OnClose does the rest.
    if (event.GetKeyCode() == WXK_SPACE || event.GetKeyCode() == WXK_ESCAPE)
        GetParent()->Close(true);
    else
        event.Skip();
}

void klPreviewPanel::OnLeftDown(wxMouseEvent&)
{
    if (auto* frame = dynamic_cast<klPreviewFrame*>(GetParent()))
        frame->Zoom(true);
}

void klPreviewPanel::OnRightDown(wxMouseEvent&)
{
    if (auto* frame = dynamic_cast<klPreviewFrame*>(GetParent()))
        frame->Zoom(false);
}
