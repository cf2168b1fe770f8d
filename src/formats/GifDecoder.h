#pragma once
// Decodes the first frame of a GIF held in memory. A GIF from outside may declare a frame far
// larger than its screen or end in the middle of its pixels: the frame's size is checked before
// anything is allocated, and every pixel the data does not reach is filled (with the transparent
// colour when the frame has one, else the screen's background colour), so a truncated picture
// shows what it holds and nothing else.
//
//   header      "GIF87a" or "GIF89a" | u16 width | u16 height | flags | background | aspect
//               | global colour table (3 x 2^(n+1) bytes when flags has 0x80)
//   blocks      0x21 label sub-blocks (0xF9: transparency) | 0x2C frame | 0x3B end
//   frame       u16 left | u16 top | u16 width | u16 height | flags | local table
//               | LZW code size | sub-blocks of LZW codes, least significant bit first
//   sub-blocks  u8 length L, L bytes, ... , 0

#include <cstddef>
#include <cstdint>
#include <vector>

struct klGifFrame
{
    int width = 0;
    int height = 0;
    /// Red, green and blue of each pixel, row after row.
    std::vector<std::uint8_t> rgb;
    /// One byte per pixel, 0 where the pixel is transparent; empty for a frame without
    /// transparency.
    std::vector<std::uint8_t> alpha;
};

/// False when the data is no GIF, has no frame, or its first frame holds more than maxPixels
/// pixels or none.
bool klDecodeGif(const std::uint8_t* data, std::size_t size, long long maxPixels, klGifFrame& frame);
