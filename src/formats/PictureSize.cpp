#include "formats/PictureSize.h"

#include <cstring>

namespace {

class Bytes
{
public:
    explicit Bytes(const std::vector<std::uint8_t>& data) : m_data(data) {}

    bool Has(std::size_t at, std::size_t count) const { return at <= m_data.size() && count <= m_data.size() - at; }
    std::uint32_t U8(std::size_t at) const { return m_data[at]; }
    std::uint32_t Le16(std::size_t at) const { return U8(at) | U8(at + 1) << 8; }
    std::uint32_t Be16(std::size_t at) const { return U8(at) << 8 | U8(at + 1); }
    std::uint32_t Le32(std::size_t at) const { return Le16(at) | Le16(at + 2) << 16; }
    std::uint32_t Be32(std::size_t at) const { return Be16(at) << 16 | Be16(at + 2); }
    bool Starts(const char* magic) const
    {
        const std::size_t n = std::strlen(magic);
        return Has(0, n) && std::memcmp(m_data.data(), magic, n) == 0;
    }

private:
    const std::vector<std::uint8_t>& m_data;
};

bool Store(long long w, long long h, int& width, int& height)
{
    if (w <= 0 || h <= 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF)
        return false;
    width = int(w);
    height = int(h);
    return true;
}

bool Png(const Bytes& b, int& width, int& height)
{
    if (!b.Starts("\x89PNG\r\n\x1a\n") || !b.Has(12, 12) || b.Be32(12) != 0x49484452u) // "IHDR"
        return false;
    return Store(b.Be32(16), b.Be32(20), width, height);
}

bool Jpeg(const Bytes& b, int& width, int& height)
{
    if (!b.Starts("\xFF\xD8"))
        return false;
    std::size_t at = 2;
    while (b.Has(at, 4)) {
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

bool Gif(const Bytes& b, int& width, int& height)
{
    if (!(b.Starts("GIF87a") || b.Starts("GIF89a")) || !b.Has(6, 4))
        return false;
    return Store(b.Le16(6), b.Le16(8), width, height);
}

bool Bmp(const Bytes& b, int& width, int& height)
{
    if (!b.Starts("BM") || !b.Has(14, 12))
        return false;
    if (b.Le32(14) == 12) // the old OS/2 header
        return Store(b.Le16(18), b.Le16(20), width, height);
    const long long h = std::int32_t(b.Le32(22));
    return Store(std::int32_t(b.Le32(18)), h < 0 ? -h : h, width, height);
}

bool Pcx(const Bytes& b, int& width, int& height)
{
    if (!b.Has(0, 12) || b.U8(0) != 0x0A)
        return false;
    return Store((long long)b.Le16(8) - b.Le16(4) + 1, (long long)b.Le16(10) - b.Le16(6) + 1, width, height);
}

bool Tiff(const Bytes& b, int& width, int& height)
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
    const std::size_t ifd = u32(4);
    if (!b.Has(ifd, 2))
        return false;
    const std::size_t count = u16(ifd);
    long long w = 0, h = 0;
    for (std::size_t i = 0; i < count && b.Has(ifd + 2 + 12 * i, 12); ++i) {
        const std::size_t entry = ifd + 2 + 12 * i;
        const std::uint32_t tag = u16(entry), type = u16(entry + 2);
        const long long value = type == 3 ? u16(entry + 8) : type == 4 ? u32(entry + 8) : 0;
        if (tag == 256)
            w = value;
        else if (tag == 257)
            h = value;
    }
    return Store(w, h, width, height);
}

} // namespace

bool klPictureSizeFromHeader(const std::vector<std::uint8_t>& head, int imageType, int& width, int& height)
{
    const Bytes b(head);
    switch (imageType) {
    case 1:
        return Bmp(b, width, height);
    case 11:
        return Tiff(b, width, height);
    case 13:
        return Gif(b, width, height);
    case 15:
        return Png(b, width, height);
    case 17:
        return Jpeg(b, width, height);
    case 21:
        return Pcx(b, width, height);
    default:
        return false;
    }
}
