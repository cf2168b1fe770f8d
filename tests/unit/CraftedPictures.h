#pragma once
// Small picture files that declare far more pixels than they hold, or hide their size, as a
// hostile file would: the readers must refuse them before a decoder spends the memory.

#include <cstdint>
#include <string>
#include <vector>

#include <wx/mstream.h>
#include <wx/zstream.h>

namespace crafted {

using Bytes = std::vector<std::uint8_t>;

inline void PutLe(Bytes& b, std::uint32_t v, int count)
{
    for (int i = 0; i < count; ++i)
        b.push_back(std::uint8_t(v >> (8 * i)));
}

inline void PutBe(Bytes& b, std::uint32_t v, int count)
{
    for (int i = count - 1; i >= 0; --i)
        b.push_back(std::uint8_t(v >> (8 * i)));
}

/// An 8-bit run-length BMP of any declared size whose data is only "end of bitmap": a few dozen
/// bytes that decode to width x height pixels.
inline Bytes RleBmp(std::uint32_t width, std::uint32_t height)
{
    const std::uint32_t palette = 2 * 4, data = 2, offset = 14 + 40 + palette;
    Bytes b = {'B', 'M'};
    PutLe(b, offset + data, 4);
    PutLe(b, 0, 4);
    PutLe(b, offset, 4);
    for (std::uint32_t v : {40u, width, height})
        PutLe(b, v, 4);
    PutLe(b, 1, 2);   // planes
    PutLe(b, 8, 2);   // bits per pixel
    for (std::uint32_t v : {1u, data, 2835u, 2835u, 2u, 0u})  // BI_RLE8, size, resolution, colours
        PutLe(b, v, 4);
    for (std::uint32_t colour : {0x000000u, 0xFFFFFFu})
        PutLe(b, colour, 4);
    b.push_back(0);
    b.push_back(1);  // end of bitmap
    return b;
}

inline std::uint32_t Crc32(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

inline void PutPngChunk(Bytes& png, const char* type, const Bytes& data)
{
    PutBe(png, std::uint32_t(data.size()), 4);
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    PutBe(png, Crc32(&png[start], png.size() - start), 4);
}

/// A valid one-bit grey PNG of the given size, all black: a few kilobytes per ten megapixels.
inline Bytes BlackPng(std::uint32_t width, std::uint32_t height)
{
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBe(header, width, 4);
    PutBe(header, height, 4);
    header.insert(header.end(), {1, 0, 0, 0, 0});  // depth 1, grey, deflate, filter, no interlace
    PutPngChunk(png, "IHDR", header);
    wxMemoryOutputStream packed;
    {
        wxZlibOutputStream zip(packed, 9, wxZLIB_ZLIB);
        const std::string row(1 + (width + 7) / 8, '\0');
        for (std::uint32_t y = 0; y < height; ++y)
            zip.Write(row.data(), row.size());
    }
    Bytes data(packed.GetSize());
    packed.CopyTo(data.data(), data.size());
    PutPngChunk(png, "IDAT", data);
    PutPngChunk(png, "IEND", {});
    return png;
}

/// The JPEG jpeg with comment segments of padding bytes in all inserted after its start marker,
/// so that its frame header lies beyond them.
inline Bytes JpegWithLateFrame(const Bytes& jpeg, std::size_t padding)
{
    Bytes out(jpeg.begin(), jpeg.begin() + 2);
    while (padding > 0) {
        const std::size_t length = std::min<std::size_t>(padding, 65533);
        out.insert(out.end(), {0xFF, 0xFE});
        PutBe(out, std::uint32_t(length + 2), 2);
        out.insert(out.end(), length, 'x');
        padding -= length;
    }
    out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
    return out;
}

} // namespace crafted
