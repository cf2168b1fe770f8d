#pragma once
// Decodes a JPEG held in memory straight into the game's pixel layer. libjpeg-turbo writes each
// row as blue, green, red and alpha bytes, which on this little-endian machine is exactly a raster
// pixel (0xAARRGGBB): no intermediate picture is filled and converted, which for a new puzzle of a
// large photo saves a picture-sized buffer and a pass over every pixel.

#include <cstddef>
#include <cstdint>

#include "raster/RasterImage.h"

/// The declared size of the JPEG in bytes; false when its header cannot be read.
bool klReadJpegSize(const std::uint8_t* bytes, std::size_t size, int& width, int& height);

/// Decodes the JPEG into picture. False, with picture left empty, when the data is not a JPEG the
/// decoder can read, when its colours are stored as CMYK (which it cannot turn into RGB), or when
/// it holds more than maxPixels pixels (checked before any pixel is allocated). Damage that the
/// decoder can recover from (a truncated file) gives the pixels it could read, as other viewers
/// show them.
bool klDecodeJpeg(const std::uint8_t* bytes, std::size_t size, long long maxPixels, klRasterImage& picture);

/// Decodes the JPEG as klDecodeJpeg does, but at the smallest of the decoder's reduced scales
/// (1/8, 2/8, ... 8/8 of its size) that still gives at least minWidth x minHeight pixels, or at
/// its own size when none does. Reduced scales are decoded at a fraction of the work and memory,
/// for pictures that are only shown small. maxPixels limits the JPEG's own size, not the result.
bool klDecodeJpegAtLeast(const std::uint8_t* bytes, std::size_t size, long long maxPixels, int minWidth,
                         int minHeight, klRasterImage& picture);
