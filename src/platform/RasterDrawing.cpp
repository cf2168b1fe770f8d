#include "platform/RasterDrawing.h"

#include "platform/RasterConversion.h"

#include <wx/dc.h>

#ifdef __WXGTK3__
#include <cairo/cairo.h>
#endif

namespace {

#ifdef __WXGTK3__
/// Draws through cairo without copying; false where the context or the raster does not allow it.
bool DrawWithCairo(wxDC& dc, const klRasterImage& raster, const klRect& part, const wxPoint& at)
{
    auto* cr = static_cast<cairo_t*>(dc.GetHandle());
    const int stride = raster.GetWidth() * int(sizeof(klPixel));
    if (!cr || cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, raster.GetWidth()) != stride)
        return false;
    // cairo only reads the pixels: the surface is finished before it is released, so nothing keeps
    // pointing at the raster afterwards.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<klPixel*>(raster.Data()));
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(data, CAIRO_FORMAT_RGB24, raster.GetWidth(), raster.GetHeight(), stride);
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    if (ok) {
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, surface, at.x - part.x, at.y - part.y);
        cairo_rectangle(cr, at.x, at.y, part.width, part.height);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    return ok;
}
#endif

} // namespace

void klDrawRaster(wxDC& dc, const klRasterImage& raster, const klRect& wanted, const wxPoint& at)
{
    const klRect part = wanted.Intersect(raster.GetBounds());
    if (part.IsEmpty())
        return;
    const wxPoint shifted = at + wxPoint(part.x - wanted.x, part.y - wanted.y);
#ifdef __WXGTK3__
    if (DrawWithCairo(dc, raster, part, shifted))
        return;
#endif
    const wxBitmap bitmap = klBitmapFromRaster(raster, part);
    if (bitmap.IsOk())
        dc.DrawBitmap(bitmap, shifted.x, shifted.y, false);
}
