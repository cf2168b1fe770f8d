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
