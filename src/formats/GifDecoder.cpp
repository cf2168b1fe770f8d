/*
 * Decodes the first image of a GIF held in memory into RGB pixels, plus an alpha plane when a
 * transparent index applies. klDecodeGif walks the header, global palette and extension blocks in
 * file order, since each read moves the Reader's position. DecodeLzw then turns the image's joined
 * sub-blocks into palette indices, and a last pass maps these to colours and puts interlaced rows
 * in place. Compressed data that ends early or is damaged still gives a frame; a bad header or a
 * missing image returns false and leaves the frame reset.
 */
#include "formats/GifDecoder.h"

#include <cstring>

namespace {

class Reader
{
public:
    Reader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool Has(std::size_t count) const { return count <= m_size - m_at; }
    // Gives 0 past the end without moving, so a caller that must tell a real zero from missing
    // data asks Has first.
    std::uint32_t U8() { return Has(1) ? m_data[m_at++] : 0; }
    std::uint32_t Le16()
    {
        // The low byte is read in its own statement because the operands of | have no fixed order
        // of evaluation.
        const std::uint32_t low = U8();
        return low | U8() << 8;
    }
    const std::uint8_t* Take(std::size_t count)
    {
        if (!Has(count))
            return nullptr;
        m_at += count;
        return m_data + m_at - count;
    }
    /// The sub-blocks from here to their terminator (or the end of the data), joined.
    std::vector<std::uint8_t> SubBlocks()
    {
        std::vector<std::uint8_t> joined;
        while (Has(1)) {
            const std::size_t length = U8();
            if (length == 0)
                break;
            // A sub-block that claims more than is left is cut: a length of 200 with 50 bytes
            // remaining adds 50 and ends the loop.
            const std::size_t available = Has(length) ? length : m_size - m_at;
            joined.insert(joined.end(), m_data + m_at, m_data + m_at + available);
            m_at += available;
        }
        return joined;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

struct Palette
{
    const std::uint8_t* colours = nullptr;
    std::size_t count = 0;
};

Palette ReadTable(Reader& in, std::uint32_t flags)
{
    if (!(flags & 0x80))
        return {};
    // The low three bits give the size: 7 means 2 << 7 = 256 colours, or 768 bytes. A table that
    // is cut short counts as no table.
    const std::size_t count = std::size_t(2) << (flags & 7);
    const std::uint8_t* colours = in.Take(3 * count);
    return colours ? Palette{colours, count} : Palette{};
}

// LZW codes of variable width, least significant bit first.
class CodeReader
{
public:
    explicit CodeReader(const std::vector<std::uint8_t>& bytes) : m_bytes(bytes) {}
    /// -1 at the end of the data.
    int Next(int width)
    {
        // With width at most 12, the buffer holds at most 11 + 8 = 19 bits, so 32 are enough.
        // Reading 9 bits from an empty buffer takes two bytes and leaves 7 bits for the next code.
        while (m_bits < width) {
            if (m_at == m_bytes.size())
                return -1;
            m_buffer |= std::uint32_t(m_bytes[m_at++]) << m_bits;
            m_bits += 8;
        }
        const int code = int(m_buffer & ((1u << width) - 1));
        m_buffer >>= width;
        m_bits -= width;
        return code;
    }

private:
    const std::vector<std::uint8_t>& m_bytes;
    std::size_t m_at = 0;
    std::uint32_t m_buffer = 0;
    int m_bits = 0;
};

// Decodes LZW codes into indices until the end code, the end of the data or a full frame;
// returns how many indices were written.
std::size_t DecodeLzw(const std::vector<std::uint8_t>& bytes, int minimumSize, std::vector<std::uint8_t>& indices)
{
    constexpr int kMaxCodes = 4096;
    // For a minimumSize of 8, codes 0 to 255 are plain indices, 256 clears, 257 ends and new
    // strings start at 258 with 9-bit codes.
    const int clear = 1 << minimumSize, end = clear + 1;
    // Each string is stored as the code of the string before it (prefix) plus its last index
    // (suffix). first keeps the string's first index, so that it need not be found by walking the
    // chain.
    std::vector<std::uint16_t> prefix(kMaxCodes);
    std::vector<std::uint8_t> suffix(kMaxCodes), first(kMaxCodes), stack;
    for (int code = 0; code < clear; ++code) {
        suffix[std::size_t(code)] = first[std::size_t(code)] = std::uint8_t(code);
    }
    CodeReader codes(bytes);
    int width = minimumSize + 1, next = end + 1, previous = -1;
    std::size_t written = 0;
    while (written < indices.size()) {
        const int code = codes.Next(width);
        if (code < 0 || code == end)
            break;
        if (code == clear) {
            width = minimumSize + 1;
            next = end + 1;
            previous = -1;
            continue;
        }
        // The first code after a clear must be a plain index, and it adds no table entry because
        // there is no previous string to extend.
        if (previous < 0) {
            if (code >= clear)
                break;  // a code before any string: damaged
            indices[written++] = std::uint8_t(code);
            previous = code;
            continue;
        }
        int string = code;
        if (code >= next) {
            if (code > next)
                break;
            string = previous;  // the string about to be made: previous plus its own first index
        }
        stack.clear();
        // The stack is unwound in reverse, so the index pushed first comes out last. With 5 as the
        // previous code, a code equal to next stands for 5 5.
        if (code >= next)
            stack.push_back(first[std::size_t(previous)]);
        // A prefix is always lower than the code it belongs to and never the clear or end code, so
        // the walk ends at a plain index.
        for (; string >= clear; string = prefix[std::size_t(string)])
            stack.push_back(suffix[std::size_t(string)]);
        stack.push_back(std::uint8_t(string));
        for (auto it = stack.rbegin(); it != stack.rend() && written < indices.size(); ++it)
            indices[written++] = *it;
        // Once all 4096 codes are used the table stays as it is, and decoding goes on with it
        // until a clear code.
        if (next < kMaxCodes) {
            prefix[std::size_t(next)] = std::uint16_t(previous);
            // The index pushed last is the first one of the current string, which is what extends
            // the previous string.
            suffix[std::size_t(next)] = stack.back();
            first[std::size_t(next)] = first[std::size_t(previous)];
            ++next;
            // Codes grow as soon as the next free one needs another bit: at 512 the width goes
            // from 9 to 10.
            if (next == 1 << width && width < 12)
                ++width;
        }
        previous = code;
    }
    return written;
}

// The row each decoded row of an interlaced frame belongs to: rows 0, 8, 16, ..., then 4, 12,
// ..., then 2, 6, ..., then 1, 3, ...
std::vector<int> InterlacedRows(int height)
{
    std::vector<int> rows;
    // For a height of 10 the passes give 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9, so each row
    // appears once.
    for (const auto& pass : {std::pair<int, int>{0, 8}, {4, 8}, {2, 4}, {1, 2}})
        for (int y = pass.first; y < height; y += pass.second)
            rows.push_back(y);
    return rows;
}

} // namespace

bool klDecodeGif(const std::uint8_t* data, std::size_t size, long long maxPixels, klGifFrame& frame)
{
    frame = klGifFrame();
    Reader in(data, size);
    const std::uint8_t* magic = in.Take(6);
    if (!magic || (std::memcmp(magic, "GIF87a", 6) != 0 && std::memcmp(magic, "GIF89a", 6) != 0) || !in.Has(7))
        return false;
    // The screen's width and height are skipped: the frame takes the size of the image itself, and
    // its offset on the screen is skipped further down.
    in.Le16();
    in.Le16();
    const std::uint32_t screenFlags = in.U8(), background = in.U8();
    in.U8();
    const Palette global = ReadTable(in, screenFlags);

    int transparent = -1;
    for (;;) {
        if (!in.Has(1))
            return false;
        const std::uint32_t block = in.U8();
        if (block == 0x2C)
            break;
        if (block != 0x21)
            return false;  // the end, or bytes that are no block: no frame
        const std::uint32_t label = in.U8();
        const std::vector<std::uint8_t> extension = in.SubBlocks();
        // A later control extension replaces an earlier one, and one without the transparency bit
        // sets the index back to -1, meaning none.
        if (label == 0xF9 && extension.size() >= 4)
            transparent = extension[0] & 1 ? extension[3] : -1;
    }
    if (!in.Has(9))
        return false;
    in.Le16();
    in.Le16();
    const int width = int(in.Le16()), height = int(in.Le16());
    const std::uint32_t flags = in.U8();
    // The product is taken in 64 bits because 65535 x 65535 does not fit an int, and it is tested
    // before any pixel memory is allocated.
    if (width == 0 || height == 0 || (long long)width * height > maxPixels)
        return false;
    const Palette local = ReadTable(in, flags);
    // An image without its own complete table uses the global one.
    const Palette& palette = local.colours ? local : global;
    const int minimumSize = int(in.U8());
    if (minimumSize < 1 || minimumSize > 8)
        return false;

    // What the data does not reach keeps the fill: transparent where the frame can be, else the
    // background colour.
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    std::vector<std::uint8_t> indices(pixels, std::uint8_t(transparent >= 0 ? transparent : int(background)));
    DecodeLzw(in.SubBlocks(), minimumSize, indices);

    frame.width = width;
    frame.height = height;
    frame.rgb.resize(pixels * 3);
    if (transparent >= 0)
        frame.alpha.resize(pixels);
    const std::vector<int> rows = flags & 0x40 ? InterlacedRows(height) : std::vector<int>();
    for (int decoded = 0; decoded < height; ++decoded) {
        const std::size_t row = std::size_t(rows.empty() ? decoded : rows[std::size_t(decoded)]);
        for (int x = 0; x < width; ++x) {
            // Indices lie in decoding order, so they are read by decoded row and stored by the
            // row's final place.
            const std::uint8_t index = indices[std::size_t(decoded) * std::size_t(width) + std::size_t(x)];
            const std::size_t at = row * std::size_t(width) + std::size_t(x);
            // An index beyond the palette shows black, as the palette's missing entries would.
            const std::uint8_t* colour = index < palette.count ? palette.colours + 3 * index : nullptr;
            for (int c = 0; c < 3; ++c)
                frame.rgb[3 * at + std::size_t(c)] = colour ? colour[c] : 0;
            if (!frame.alpha.empty())
                frame.alpha[at] = index == transparent ? 0 : 255;
        }
    }
    return true;
}
