#pragma once
// The size of a picture read from its file's header, so that a picture too large to hold can be
// refused before a decoder allocates its pixels. Knows the headers of BMP, TIFF, GIF, PNG, JPEG
// and PCX (image type numbers 1, 11, 13, 15, 17, 21).

#include <cstddef>
#include <cstdint>
#include <vector>

/// How much of a file's start klPictureSizeFromHeader wants to see.
constexpr std::size_t klPictureHeaderBytes = 256 * 1024;

/// The width and height the header of the given image type declares; false when the bytes hold
/// no header of that type that can be read.
bool klPictureSizeFromHeader(const std::vector<std::uint8_t>& head, int imageType, int& width, int& height);
