#pragma once
// Decodes a JPEG held in memory straight into the game's pixel layer. libjpeg-turbo writes each
// row as blue, green, red and alpha bytes, which on this little-endian machine is exactly a raster
// pixel (0xAARRGGBB): no intermediate picture is filled and converted, which for a new puzzle of a
// large photo saves a picture-sized buffer and a pass over every pixel.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "raster/RasterImage.h"

/// The declared size of the JPEG in bytes; false when its header cannot be read.
bool klReadJpegSize(const std::uint8_t* bytes, std::size_t size, int& width, int& height);

/// Decodes the JPEG into picture. False, with picture left empty, when the data is not a JPEG the
/// decoder can read, when it holds more than maxPixels pixels (checked before any pixel is
/// allocated), or when it asks for more work than any real picture does (a progressive JPEG
/// that repeats its scans). CMYK colours are turned into RGB. Damage that the decoder can
/// recover from (a truncated file) gives the pixels it could read, as other viewers show them.
/// Nothing is printed.
bool klDecodeJpeg(const std::uint8_t* bytes, std::size_t size, long long maxPixels, klRasterImage& picture);

/// How decoded pixels are laid out: blue, green, red, alpha (a raster pixel), or red, green, blue
/// (a wxImage's data).
enum class klJpegLayout { Bgra, Rgb };

/// Decodes as klDecodeJpegAtLeast does into the rows of a buffer that allocate(width, height)
/// returns (rows of width pixels one after the other; null refuses the picture).
bool klDecodeJpegInto(const std::uint8_t* bytes, std::size_t size, long long maxPixels, int minWidth, int minHeight,
                      klJpegLayout layout, const std::function<std::uint8_t*(int, int)>& allocate);

/// Decodes the JPEG as klDecodeJpeg does, but at the smallest of the decoder's reduced scales
/// (1/8, 2/8, ... 8/8 of its size) that still gives at least minWidth x minHeight pixels, or at
/// its own size when none does. Reduced scales are decoded at a fraction of the work and memory,
/// for pictures that are only shown small. maxPixels limits the JPEG's own size, not the result.
bool klDecodeJpegAtLeast(const std::uint8_t* bytes, std::size_t size, long long maxPixels, int minWidth,
                         int minHeight, klRasterImage& picture);
