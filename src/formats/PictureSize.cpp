#include "formats/PictureSize.h"

#include <algorithm>
#include <cstring>
#include <wx/file.h>
#include <wx/log.h>

namespace {

// Where the bytes of a picture come from: memory, or a file read a window at a time.
class Source
{
public:
    virtual ~Source() = default;
    /// Copies up to count bytes from offset at; returns how many there were.
    virtual std::size_t Read(std::uint64_t at, std::size_t count, std::uint8_t* out) = 0;
};

class MemorySource : public Source
{
public:
    explicit MemorySource(const std::vector<std::uint8_t>& data) : m_data(data) {}
    std::size_t Read(std::uint64_t at, std::size_t count, std::uint8_t* out) override
    {
        if (at >= m_data.size())
            return 0;
        count = std::min<std::uint64_t>(count, m_data.size() - at);
        std::memcpy(out, m_data.data() + at, count);
        return count;
    }

private:
    const std::vector<std::uint8_t>& m_data;
};

class FileSource : public Source
{
public:
    explicit FileSource(wxFile& file) : m_file(file) {}
    std::size_t Read(std::uint64_t at, std::size_t count, std::uint8_t* out) override
    {
        if (m_file.Seek(wxFileOffset(at)) == wxInvalidOffset)
            return 0;
        const ssize_t read = m_file.Read(out, count);
        return read > 0 ? std::size_t(read) : 0;
    }

private:
    wxFile& m_file;
};

// The parsers below ask Has for a few bytes and then read those bytes: Has loads a window that
// starts there, so a file is read a few kilobytes at a time, only where the size lies.
class Bytes
{
public:
    explicit Bytes(Source& source) : m_source(source) {}

    bool Has(std::uint64_t at, std::size_t count)
    {
        if (at >= m_start && at - m_start <= m_size && count <= m_size - (at - m_start))
            return true;
        m_start = at;
        m_size = m_source.Read(at, kWindow, m_window);
        return count <= m_size;
    }
    std::uint32_t U8(std::uint64_t at) const { return m_window[at - m_start]; }
    std::uint32_t Le16(std::uint64_t at) const { return U8(at) | U8(at + 1) << 8; }
    std::uint32_t Be16(std::uint64_t at) const { return U8(at) << 8 | U8(at + 1); }
    std::uint32_t Le32(std::uint64_t at) const { return Le16(at) | Le16(at + 2) << 16; }
    std::uint32_t Be32(std::uint64_t at) const { return Be16(at) << 16 | Be16(at + 2); }
    bool Starts(const char* magic)
    {
        const std::size_t n = std::strlen(magic);
        return Has(0, n) && std::memcmp(m_window, magic, n) == 0;
    }

private:
    static constexpr std::size_t kWindow = 4096;

    Source& m_source;
    std::uint8_t m_window[kWindow];
    std::uint64_t m_start = 0;
    std::size_t m_size = 0;
};

bool Store(long long w, long long h, int& width, int& height)
{
    if (w <= 0 || h <= 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF)
        return false;
    width = int(w);
    height = int(h);
    return true;
}

bool Png(Bytes& b, int& width, int& height)
{
    if (!b.Starts("\x89PNG\r\n\x1a\n") || !b.Has(12, 12) || b.Be32(12) != 0x49484452u) // "IHDR"
        return false;
    return Store(b.Be32(16), b.Be32(20), width, height);
}

bool Jpeg(Bytes& b, int& width, int& height)
{
    if (!b.Starts("\xFF\xD8"))
        return false;
    // Fill bytes may pad every marker; a file that pads more than this hides its size.
    int steps = 1 << 20;
    std::uint64_t at = 2;
    while (b.Has(at, 4) && --steps > 0) {
        if (b.U8(at) != 0xFF)
            return false;
        const std::uint32_t marker = b.U8(at + 1);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += 2;
            continue;
        }
        const std::uint32_t length = b.Be16(at + 2);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame)
            return b.Has(at + 5, 4) && Store(b.Be16(at + 7), b.Be16(at + 5), width, height);
        if (length < 2)
            return false;
        at += 2 + length;
    }
    return false;
}

// Skips the sub-blocks that follow a GIF extension or frame header; false when the file ends first.
bool SkipGifSubBlocks(Bytes& b, std::uint64_t& at)
{
    while (b.Has(at, 1)) {
        const std::uint32_t length = b.U8(at);
        at += 1 + length;
        if (length == 0)
            return true;
    }
    return false;
}

std::uint64_t GifColourTableBytes(std::uint32_t flags)
{
    return flags & 0x80 ? 3u << ((flags & 7) + 1) : 0;
}

// The decoder holds every frame at the frame's own size, whatever the screen declares: the
// pixels counted are those of all frames, read from each frame's header. A file that ends
// early counts the frames it has.
bool Gif(Bytes& b, int& width, int& height, long long& pixels)
{
    if (!(b.Starts("GIF87a") || b.Starts("GIF89a")) || !b.Has(6, 7))
        return false;
    if (!Store(b.Le16(6), b.Le16(8), width, height))
        return false;
    pixels = 0;
    std::uint64_t at = 13 + GifColourTableBytes(b.U8(10));
    while (b.Has(at, 1)) {
        const std::uint32_t block = b.U8(at);
        if (block == 0x2C) {
            if (!b.Has(at + 1, 9))
                break;
            pixels += (long long)b.Le16(at + 5) * b.Le16(at + 7);
            at += 10 + GifColourTableBytes(b.U8(at + 9)) + 1;  // and the code size
        } else if (block == 0x21) {
            at += 2;
        } else {
            break;  // the trailer, or bytes the decoder stops at too
        }
        if (!SkipGifSubBlocks(b, at))
            break;
    }
    pixels = std::max(pixels, (long long)width * height);
    return true;
}

bool Bmp(Bytes& b, int& width, int& height)
{
    if (!b.Starts("BM") || !b.Has(14, 12))
        return false;
    if (b.Le32(14) == 12) // the old OS/2 header
        return Store(b.Le16(18), b.Le16(20), width, height);
    const long long h = std::int32_t(b.Le32(22));
    return Store(std::int32_t(b.Le32(18)), h < 0 ? -h : h, width, height);
}

// A line of each colour plane holds bytesPerLine bytes; the decoder takes a row of the picture
// from it, so a line too short for the width would be read past its end.
bool Pcx(Bytes& b, int& width, int& height)
{
    if (!b.Has(0, 68) || b.U8(0) != 0x0A)
        return false;
    const long long w = (long long)b.Le16(8) - b.Le16(4) + 1, h = (long long)b.Le16(10) - b.Le16(6) + 1;
    const long long bitsPerPixel = b.U8(3), bytesPerLine = b.Le16(66);
    if (bytesPerLine * 8 < w * bitsPerPixel)
        return false;
    return Store(w, h, width, height);
}

bool Tiff(Bytes& b, int& width, int& height)
{
    if (!b.Has(0, 8))
        return false;
    const bool little = b.Le32(0) == 0x002A4949u; // "II*\0"
    if (!little && b.Be32(0) != 0x4D4D002Au)      // "MM\0*"
        return false;
    auto u16 = [&](std::size_t at) { return little ? b.Le16(at) : b.Be16(at); };
    auto u32 = [&](std::size_t at) { return little ? b.Le32(at) : b.Be32(at); };
    if (!b.Has(4, 4))
        return false;
    const std::uint64_t ifd = u32(4);
    if (!b.Has(ifd, 2))
        return false;
    const std::size_t count = u16(ifd);
    long long w = 0, h = 0;
    for (std::size_t i = 0; i < count && b.Has(ifd + 2 + 12 * i, 12); ++i) {
        const std::uint64_t entry = ifd + 2 + 12 * i;
        const std::uint32_t tag = u16(entry), type = u16(entry + 2);
        const long long value = type == 3 ? u16(entry + 8) : type == 4 ? u32(entry + 8) : 0;
        if (tag == 256)
            w = value;
        else if (tag == 257)
            h = value;
    }
    return Store(w, h, width, height);
}

// The size, and how many pixels decoding it takes (more than width x height for a GIF whose
// frames are larger than its screen).
bool SizeFrom(Source& source, int imageType, int& width, int& height, long long& pixels)
{
    Bytes b(source);
    bool known = false;
    switch (imageType) {
    case 1:
        known = Bmp(b, width, height);
        break;
    case 11:
        known = Tiff(b, width, height);
        break;
    case 13:
        return Gif(b, width, height, pixels);
    case 15:
        known = Png(b, width, height);
        break;
    case 17:
        known = Jpeg(b, width, height);
        break;
    case 21:
        known = Pcx(b, width, height);
        break;
    default:
        return false;
    }
    pixels = (long long)width * height;
    return known;
}

bool SizeFrom(Source& source, int imageType, int& width, int& height)
{
    long long pixels = 0;
    return SizeFrom(source, imageType, width, height, pixels);
}

bool IsWithinLimit(Source& source, int imageType, long long maxPixels)
{
    int width = 0, height = 0;
    long long pixels = 0;
    return SizeFrom(source, imageType, width, height, pixels) && pixels <= maxPixels;
}

template <class Read>
bool WithFile(const wxString& path, Read read)
{
    wxLogNull quiet;
    wxFile file;
    if (!wxFileExists(path) || !file.Open(path))
        return false;
    FileSource source(file);
    return read(source);
}

} // namespace

bool klPictureSizeFromHeader(const std::vector<std::uint8_t>& bytes, int imageType, int& width, int& height)
{
    MemorySource source(bytes);
    return SizeFrom(source, imageType, width, height);
}

bool klReadPictureSize(const wxString& path, int imageType, int& width, int& height)
{
    return WithFile(path, [&](Source& source) { return SizeFrom(source, imageType, width, height); });
}

bool klIsPictureWithinLimit(const wxString& path, int imageType, long long maxPixels)
{
    return WithFile(path, [&](Source& source) { return IsWithinLimit(source, imageType, maxPixels); });
}

bool klIsPictureWithinLimit(const std::vector<std::uint8_t>& bytes, int imageType, long long maxPixels)
{
    MemorySource source(bytes);
    return IsWithinLimit(source, imageType, maxPixels);
}
