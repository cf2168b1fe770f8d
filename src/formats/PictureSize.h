#pragma once
// The size of a picture read from its file's header, so that a picture too large to hold can be
// refused before a decoder allocates its pixels. Knows the headers of BMP, TIFF, GIF, PNG, JPEG
// and PCX (image type numbers 1, 11, 13, 15, 17, 21). The size is looked for wherever the format
// keeps it: a JPEG's frame header after any amount of metadata, a TIFF's directory at the end.
//
// Every decoder of a picture from outside asks klIsPictureWithinLimit first: a picture whose
// size cannot be read before decoding is refused like one that is too large, and so is a PCX
// header whose lines are too short for its width, which the decoder would read past.

#include <cstddef>
#include <cstdint>
#include <vector>
#include <wx/string.h>

/// Largest picture, in pixels, that is decoded at all.
constexpr long long klMaxPicturePixels = 100LL * 1000 * 1000;
/// Largest background tile, in pixels: a tile repeats over the trays, and the game holds it
/// several times over (the decoded picture, its bitmap, each tray's copy), a few hundred
/// megabytes at this size.
constexpr long long klMaxTilePixels = 16LL * 1000 * 1000;

/// The width and height the picture file in bytes declares; false when the bytes hold no header
/// of that type that can be read.
bool klPictureSizeFromHeader(const std::vector<std::uint8_t>& bytes, int imageType, int& width, int& height);
/// The same for the file at path, reading only the parts of it that lead to the size.
bool klReadPictureSize(const wxString& path, int imageType, int& width, int& height);

/// True when the picture declares its size and decoding it takes no more than maxPixels pixels:
/// for a GIF, those of all its frames, each at the size its own header gives.
bool klIsPictureWithinLimit(const wxString& path, int imageType, long long maxPixels = klMaxPicturePixels);
bool klIsPictureWithinLimit(const std::vector<std::uint8_t>& bytes, int imageType,
                            long long maxPixels = klMaxPicturePixels);
