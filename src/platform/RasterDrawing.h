#pragma once
// Puts raster pixels on a window in its paint handler. On GTK 3 the paint context is a cairo
// context, and cairo's 24-bit image format stores a pixel exactly as the raster does (0xXXRRGGBB
// in a native 32-bit word), so the raster's memory is drawn as it stands: no wxBitmap is filled
// and no pixbuf converted for every frame of a drag. Other contexts get a bitmap copy.

#include "raster/RasterImage.h"
#include "raster/Rect.h"

class wxDC;
class wxPoint;

/// Draws part of raster (clipped to it) with its top-left corner at at, on dc.
void klDrawRaster(wxDC& dc, const klRasterImage& raster, const klRect& part, const wxPoint& at);
