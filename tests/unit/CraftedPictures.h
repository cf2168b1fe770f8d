#pragma once
// Small picture files that declare far more pixels than they hold, or hide their size, as a
// hostile file would: the readers must refuse them before a decoder spends the memory.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <jpeglib.h>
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

/// A GIF whose screen is screenWidth x screenHeight and whose one frame declares
/// frameWidth x frameHeight, with image data for its first pixels only (a clear code, a few
/// pixels of colour 1, the end code): a few dozen bytes.
inline Bytes GifWithFrame(std::uint32_t screenWidth, std::uint32_t screenHeight, std::uint32_t frameWidth,
                          std::uint32_t frameHeight)
{
    Bytes b = {'G', 'I', 'F', '8', '9', 'a'};
    PutLe(b, screenWidth, 2);
    PutLe(b, screenHeight, 2);
    b.insert(b.end(), {0x80, 0, 0});                   // a global table of two colours
    b.insert(b.end(), {0, 0, 0, 0xFF, 0xFF, 0xFF});    // black, white
    b.push_back(0x2C);
    PutLe(b, 0, 2);
    PutLe(b, 0, 2);
    PutLe(b, frameWidth, 2);
    PutLe(b, frameHeight, 2);
    b.push_back(0);  // no local table, not interlaced
    b.push_back(2);  // code size: codes of 3 bits, clear 4, end 5
    // Clear, 1, 1, 1, end as 3-bit codes, least significant bit first.
    b.insert(b.end(), {2, 0x4C, 0x52, 0});
    b.push_back(0x3B);
    return b;
}

/// An 8-bit PCX of width x height whose lines hold bytesPerLine bytes, each line one run of
/// colour 1, with its palette.
inline Bytes Pcx(std::uint32_t width, std::uint32_t height, std::uint32_t bytesPerLine)
{
    Bytes b = {0x0A, 5, 1, 8};
    for (std::uint32_t v : {0u, 0u, width - 1, height - 1, 72u, 72u})
        PutLe(b, v, 2);
    b.insert(b.end(), 48, 0);  // the 16-colour palette
    b.push_back(0);
    b.push_back(1);  // planes
    PutLe(b, bytesPerLine, 2);
    PutLe(b, 1, 2);
    b.resize(128, 0);
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t left = bytesPerLine; left > 0;) {
            const std::uint32_t run = std::min<std::uint32_t>(left, 63);
            b.push_back(std::uint8_t(0xC0 | run));
            b.push_back(1);
            left -= run;
        }
    b.push_back(12);
    for (int i = 0; i < 256; ++i)
        b.insert(b.end(), {std::uint8_t(i), std::uint8_t(255 - i), 7});
    return b;
}

/// A JPEG written by libjpeg itself in the colour space given (grey as scanners write it, CMYK
/// as print programs do), whose sample i of row row is sample(i, row).
inline Bytes LibjpegJpeg(int width, int height, int components, J_COLOR_SPACE space,
                         const std::function<std::uint8_t(std::size_t, unsigned)>& sample)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = components;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(std::size_t(width) * std::size_t(components));
    while (info.next_scanline < info.image_height) {
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = JSAMPLE(sample(i, info.next_scanline));
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

/// Writes bits most significant first, as JPEG's entropy-coded data holds them.
class JpegBits
{
public:
    void Put(std::uint32_t value, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            m_byte = std::uint8_t(m_byte << 1 | ((value >> i) & 1));
            if (++m_filled == 8)
                Flush();
        }
    }
    /// Pads the last byte with ones and returns the bytes.
    Bytes Finish()
    {
        while (m_filled != 0)
            Put(1, 1);
        return std::move(m_bytes);
    }

private:
    void Flush()
    {
        m_bytes.push_back(m_byte);
        if (m_byte == 0xFF)
            m_bytes.push_back(0);
        m_byte = 0;
        m_filled = 0;
    }
    Bytes m_bytes;
    std::uint8_t m_byte = 0;
    int m_filled = 0;
};

inline void PutJpegSegment(Bytes& b, std::uint8_t marker, const Bytes& data)
{
    b.insert(b.end(), {0xFF, marker});
    PutBe(b, std::uint32_t(data.size() + 2), 2);
    b.insert(b.end(), data.begin(), data.end());
}

/// A grey progressive JPEG of width x height (multiples of 8) in flat grey: one DC scan, then
/// acScans scans of the AC coefficients, all the same, each a few bytes of end-of-band runs.
/// Every scan after the first AC scan repeats it, as no encoder does.
inline Bytes ProgressiveJpeg(std::uint32_t width, std::uint32_t height, int acScans)
{
    Bytes b = {0xFF, 0xD8};
    Bytes table = {0};
    table.insert(table.end(), 64, 1);
    PutJpegSegment(b, 0xDB, table);
    Bytes frame = {8};
    PutBe(frame, height, 2);
    PutBe(frame, width, 2);
    frame.insert(frame.end(), {1, 1, 0x11, 0});
    PutJpegSegment(b, 0xC2, frame);
    // DC: one code "0", difference category 0. AC: "0" a run of 2^14 + 14 bits of end-of-bands,
    // "10" a single end-of-band.
    Bytes dc = {0x00, 1};
    dc.insert(dc.end(), 15, 0);
    dc.push_back(0x00);
    PutJpegSegment(b, 0xC4, dc);
    Bytes ac = {0x10, 1, 1};
    ac.insert(ac.end(), 14, 0);
    ac.insert(ac.end(), {0xE0, 0x00});
    PutJpegSegment(b, 0xC4, ac);

    const std::uint32_t blocks = (width / 8) * (height / 8);
    PutJpegSegment(b, 0xDA, {1, 1, 0x00, 0, 0, 0x00});
    JpegBits dcBits;
    for (std::uint32_t i = 0; i < blocks; ++i)
        dcBits.Put(0, 1);
    const Bytes dcData = dcBits.Finish();
    b.insert(b.end(), dcData.begin(), dcData.end());

    JpegBits acBits;
    for (std::uint32_t left = blocks; left > 0;) {
        if (left >= 16384) {
            const std::uint32_t run = std::min<std::uint32_t>(left, 32767);
            acBits.Put(0, 1);
            acBits.Put(run - 16384, 14);
            left -= run;
        } else {
            acBits.Put(2, 2);
            --left;
        }
    }
    const Bytes acData = acBits.Finish();
    for (int scan = 0; scan < acScans; ++scan) {
        PutJpegSegment(b, 0xDA, {1, 1, 0x00, 1, 63, 0x00});
        b.insert(b.end(), acData.begin(), acData.end());
    }
    b.insert(b.end(), {0xFF, 0xD9});
    return b;
}

} // namespace crafted
