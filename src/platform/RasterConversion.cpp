/*
 * Converts between wxImage, the game's rasters and masks, and wxBitmap. A raster pixel carries
 * alpha in its top byte and colour below it, while wxImage keeps RGB triples and alpha in separate
 * arrays, so the loops step through both in parallel. Bitmaps are written through wx's raw pixel
 * access, after klCopyToBitmap has clipped the block to both raster and bitmap.
 */
#include "platform/RasterConversion.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/image.h>
#include <wx/rawbmp.h>

#include <cstring>

// Transparency comes from the alpha channel if there is one, else from the mask colour; with both
// present the mask is ignored. An invalid image gives an empty raster.
klRasterImage klRasterFromImage(const wxImage& image)
{
    if (!image.IsOk())
        return {};
    const int w = image.GetWidth(), h = image.GetHeight();
    klRasterImage raster(w, h);
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    const bool keyed = !alpha && image.HasMask();
    // Reduced to its colour part, because the pixels are compared by colour with the top byte left
    // out.
    const klPixel key = keyed ? klRgbPart(klRgb(image.GetMaskRed(), image.GetMaskGreen(), image.GetMaskBlue())) : 0;
    for (int y = 0; y < h; ++y)
    {
        klPixel* d = raster.Row(y);
        for (int x = 0; x < w; ++x, rgb += 3)
        {
            klPixel p = klRgb(rgb[0], rgb[1], rgb[2]);
            if (alpha)
                p = klRgbPart(p) | (klPixel(*alpha++) << 24);
            else if (keyed && klRgbPart(p) == key)
                p = klRgbPart(p);
            d[x] = p;
        }
    }
    return raster;
}

// Without withAlpha the top byte is dropped and the colours are copied as they are, with no
// blending.
wxImage klImageFromRaster(const klRasterImage& raster, bool withAlpha)
{
    if (raster.IsEmpty())
        return wxImage();
    const int w = raster.GetWidth(), h = raster.GetHeight();
    // The pixels are left uncleared, since the loop below writes each of them.
    wxImage image(w, h, false);
    if (withAlpha)
        image.SetAlpha();
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = withAlpha ? image.GetAlpha() : nullptr;
    for (int y = 0; y < h; ++y)
    {
        const klPixel* s = raster.Row(y);
        for (int x = 0; x < w; ++x)
        {
            *rgb++ = (unsigned char)klRed(s[x]);
            *rgb++ = (unsigned char)klGreen(s[x]);
            *rgb++ = (unsigned char)klBlue(s[x]);
            if (alpha)
                *alpha++ = (unsigned char)(s[x] >> 24);
        }
    }
    return image;
}

// The mask holds 0 where a pixel equals the transparent colour in all three channels and 1
// elsewhere; a difference of one in a single channel already gives 1.
klRasterMask klRasterMaskFromColour(const wxImage& image, const wxColour& transparent)
{
    if (!image.IsOk())
        return {};
    const int w = image.GetWidth(), h = image.GetHeight();
    klRasterMask mask(w, h);
    const unsigned char* rgb = image.GetData();
    const unsigned char r = transparent.Red(), g = transparent.Green(), b = transparent.Blue();
    for (int y = 0; y < h; ++y)
    {
        std::uint8_t* m = mask.Row(y);
        for (int x = 0; x < w; ++x, rgb += 3)
            m[x] = !(rgb[0] == r && rgb[1] == g && rgb[2] == b);
    }
    return mask;
}

// Uses the same order as klRasterFromImage: alpha first, then the mask colour. An image with
// neither gets a mask filled with 1.
klRasterMask klRasterMaskFromTransparency(const wxImage& image)
{
    if (!image.IsOk())
        return {};
    if (!image.HasAlpha())
    {
        if (image.HasMask())
            return klRasterMaskFromColour(image, wxColour(image.GetMaskRed(), image.GetMaskGreen(), image.GetMaskBlue()));
        return klRasterMask(image.GetWidth(), image.GetHeight(), 1);
    }
    klRasterMask mask(image.GetWidth(), image.GetHeight());
    const unsigned char* alpha = image.GetAlpha();
    for (int y = 0; y < mask.GetHeight(); ++y)
    {
        std::uint8_t* m = mask.Row(y);
        // Alpha is cut to two levels at wx's own threshold of 128: 127 gives 0 and 128 gives 1.
        for (int x = 0; x < mask.GetWidth(); ++x)
            m[x] = *alpha++ >= wxIMAGE_ALPHA_THRESHOLD;
    }
    return mask;
}

namespace
{
/// Writes the block of raster starting at (sx, sy) into the bitmap's pixels at (dx, dy).
template <class PixelData>
void WritePixels(PixelData& data, const klRasterImage& raster, int sx, int sy, int dx, int dy, int w, int h,
                 bool withAlpha)
{
    // Rows are reached through the iterator because a bitmap's rows may be padded or stored bottom
    // up. The row start is kept apart from p, which has moved along the row by the time OffsetY
    // steps down. The caller must have clipped the block, as nothing is checked here.
    typename PixelData::Iterator rowStart(data);
    rowStart.Offset(data, dx, dy);
    for (int j = 0; j < h; ++j)
    {
        typename PixelData::Iterator p = rowStart;
        const klPixel* s = raster.Row(sy + j) + sx;
        for (int i = 0; i < w; ++i, ++p)
        {
            p.Red() = (unsigned char)klRed(s[i]);
            p.Green() = (unsigned char)klGreen(s[i]);
            p.Blue() = (unsigned char)klBlue(s[i]);
            if constexpr (PixelData::Iterator::PixelFormat::ALPHA >= 0)
                if (withAlpha)
                    p.Alpha() = (unsigned char)(s[i] >> 24);
        }
        rowStart.OffsetY(data, 1);
    }
}
} // namespace

// False means that the bitmap is invalid, has a depth other than 24 or 32, or gives no pixel
// access. A block that is clipped away entirely still counts as success.
bool klCopyToBitmap(const klRasterImage& raster, const klRect& rect, wxBitmap& bitmap, int dstX, int dstY)
{
    if (!bitmap.IsOk())
        return false;
    // Block coordinates: (0, 0) is the first pixel of rect, in the raster and in the bitmap.
    const klRect block = klRect(0, 0, rect.width, rect.height)
                             .Intersect(raster.GetBounds().Offset(-rect.x, -rect.y))
                             .Intersect(klRect(-dstX, -dstY, bitmap.GetWidth(), bitmap.GetHeight()));
    // Clipping in block coordinates shifts source and target together. With rect (10, 10, 50, 50),
    // a 40x40 raster, a 20x20 bitmap and target (-5, 0), the raster leaves (0, 0, 30, 30) and the
    // bitmap narrows it to (5, 0, 20, 20), so copying starts at (15, 10) in the raster and (0, 0)
    // in the bitmap.
    const int sx = rect.x + block.x, sy = rect.y + block.y, dx = dstX + block.x, dy = dstY + block.y;
    if (bitmap.GetDepth() == 32)
    {
        wxAlphaPixelData data(bitmap);
        if (!data)
            return false;
        if (!block.IsEmpty())
            WritePixels(data, raster, sx, sy, dx, dy, block.width, block.height, true);
        return true;
    }
    if (bitmap.GetDepth() == 24)
    {
        wxNativePixelData data(bitmap);
        if (!data)
            return false;
        // A 24-bit bitmap has no alpha channel, so the raster's top byte is dropped.
        if (!block.IsEmpty())
            WritePixels(data, raster, sx, sy, dx, dy, block.width, block.height, false);
        return true;
    }
    return false;
}

// The bitmap takes the size of rect, not of its overlap with the raster, and has 24 bits, one of
// the two depths klCopyToBitmap accepts.
wxBitmap klBitmapFromRaster(const klRasterImage& raster, const klRect& rect)
{
    if (rect.IsEmpty())
        return wxBitmap();
    wxBitmap bitmap(rect.width, rect.height, 24);
    if (!klCopyToBitmap(raster, rect, bitmap))
        return wxBitmap();
    return bitmap;
}
