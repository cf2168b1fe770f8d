/*
 * Paints the puzzle preview into an off-screen raster on every paint event, then copies the
 * finished raster to the window in one step.
 */
#include "dialogs/PuzzlePreviewPanel.h"

#include <wx/dcclient.h>

#include "dialogs/PuzzlePreview.h"
#include "platform/RasterDrawing.h"

klPuzzlePreviewPanel::klPuzzlePreviewPanel(wxWindow* parent, const klPuzzlePreview& preview,
                                           const klTrayBackground& background)
    : m_preview(preview), m_background(background)
{
    // Every pixel comes from the paint handler: no erasing first, so no flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, kId, wxDefaultPosition, wxSize(klPuzzlePreview::kWidth, klPuzzlePreview::kHeight),
           wxBORDER_NONE, "panel");
    Bind(wxEVT_PAINT, &klPuzzlePreviewPanel::OnPaint, this);
}

void klPuzzlePreviewPanel::OnPaint(wxPaintEvent&)
{
    // Made before the size check: a paint handler must create its wxPaintDC even when it draws
    // nothing, or Windows keeps sending paint events.
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    const wxColour own = GetBackgroundColour();
    klRasterImage pixels(size.x, size.y, klRgb(own.Red(), own.Green(), own.Blue()));
    m_preview.Draw(pixels, m_background);
    klDrawRaster(dc, pixels, pixels.GetBounds(), wxPoint(0, 0));
}
