#pragma once
// The bridge between wx pictures and the game's own pixel layer: pictures are decoded by wx and
// drawn by raster, and a tray shows its raster backing image through a wxBitmap.

#include "raster/RasterImage.h"
#include "raster/RasterMask.h"
#include "raster/Rect.h"

class wxBitmap;
class wxColour;
class wxImage;

/// The image's pixels as 0xAARRGGBB. Alpha comes from the image's alpha channel; without one,
/// pixels of the image's mask colour get alpha 0 and all others 255.
klRasterImage klRasterFromImage(const wxImage& image);

/// A wxImage of the raster's colours; with withAlpha the alpha bytes become its alpha channel.
wxImage klImageFromRaster(const klRasterImage& raster, bool withAlpha = false);

/// A mask of the image's size, unset where the pixel's colour equals transparent and set
/// elsewhere (the white of an edge image is transparent, its strokes are set).
klRasterMask klRasterMaskFromColour(const wxImage& image, const wxColour& transparent);

/// A mask of the image's size, set where the image is opaque: alpha of 128 and more, or not the
/// mask colour. An image with neither alpha nor mask is opaque everywhere.
klRasterMask klRasterMaskFromTransparency(const wxImage& image);

/// Copies rect of raster (clipped to it) into bitmap with its top-left at (dstX, dstY), clipped
/// to the bitmap, through raw pixel access. Bitmaps of 24 bits get the colours, bitmaps of
/// 32 bits the alpha too. False when the bitmap is not valid or has another depth.
bool klCopyToBitmap(const klRasterImage& raster, const klRect& rect, wxBitmap& bitmap, int dstX = 0, int dstY = 0);

/// A new 24-bit bitmap of rect's size holding rect of raster: what a paint handler draws.
wxBitmap klBitmapFromRaster(const klRasterImage& raster, const klRect& rect);
