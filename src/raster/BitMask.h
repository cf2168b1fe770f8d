#pragma once
// A mask of one bit per pixel, each row in 64-bit words. The cutter draws and fills one piece's
// slot in it: a slot row is one or two words, so finding where a run ends, filling a span and
// listing a row's runs take a few word operations instead of a pass over the row's bytes.

#include "raster/RasterMask.h"
#include "raster/Rect.h"

#include <cstdint>
#include <vector>

class klBitMask
{
public:
    klBitMask() = default;
    /// All pixels unset.
    klBitMask(int width, int height);
    /// The same pixels as mask.
    explicit klBitMask(const klRasterMask& mask);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    bool IsEmpty() const { return m_width <= 0 || m_height <= 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    klRect GetBounds() const { return klRect(0, 0, m_width, m_height); }
    /// Words per row; bits past the width are always unset.
    int GetStride() const { return m_stride; }

    bool Get(int x, int y) const { return (Row(y)[x >> 6] >> (x & 63)) & 1u; }
    void Set(int x, int y) { Row(y)[x >> 6] |= std::uint64_t(1) << (x & 63); }

    /// Pixel x of the row is bit x % 64 of word x / 64.
    std::uint64_t* Row(int y) { return m_bits.data() + std::size_t(y) * std::size_t(m_stride); }
    const std::uint64_t* Row(int y) const { return m_bits.data() + std::size_t(y) * std::size_t(m_stride); }

    /// Unsets every pixel.
    void Clear();
    /// Sets the pixels of rect (clipped to the mask).
    void SetRect(const klRect& rect);
    /// Sets the pixels of this mask where src is set, src's top-left pixel at (x, y); the part
    /// of src outside this mask is left out.
    void Stamp(int x, int y, const klBitMask& src);

private:
    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;
    std::vector<std::uint64_t> m_bits;
};

/// Bit operations on one row of a bit mask (pixel x is bit x % 64 of word x / 64). They are
/// inline: the flood fill and the run lists call them once or twice for every row.
namespace klBitRow
{
constexpr std::uint64_t kAll = ~std::uint64_t(0);

/// The bits of word number word that stand for pixels from .. to - 1.
inline std::uint64_t SpanBits(int word, int from, int to)
{
    const int a = from - word * 64 > 0 ? from - word * 64 : 0;
    const int b = to - word * 64 < 64 ? to - word * 64 : 64;
    if (a >= b)
        return 0;
    return (b == 64 ? kAll : (std::uint64_t(1) << b) - 1) & (kAll << a);
}

/// Sets pixels from .. to - 1. The span fill sets one for every row it explores; most lie in one
/// word or across two, which this handles without a loop.
inline void SetSpan(std::uint64_t* row, int from, int to)
{
    if (from >= to)
        return;
    const int first = from >> 6, last = (to - 1) >> 6;
    const std::uint64_t head = kAll << (from & 63), tail = kAll >> (63 - ((to - 1) & 63));
    if (first == last)
    {
        row[first] |= head & tail;
        return;
    }
    row[first] |= head;
    for (int w = first + 1; w < last; ++w)
        row[w] = kAll;
    row[last] |= tail;
}

/// The first x from x on (below end) whose bit, flipped by invert, is set; end when none.
inline int NextFlipped(const std::uint64_t* row, int x, int end, std::uint64_t invert)
{
    if (x >= end)
        return end;
    int w = x >> 6;
    const int last = (end - 1) >> 6;
    std::uint64_t v = (row[w] ^ invert) & (kAll << (x & 63));
    while (!v)
    {
        if (++w > last)
            return end;
        v = row[w] ^ invert;
    }
    const int found = w * 64 + __builtin_ctzll(v);
    return found < end ? found : end;
}

/// The first x from x on (below end) that is set, or end when there is none.
inline int NextSet(const std::uint64_t* row, int x, int end)
{
    return NextFlipped(row, x, end, 0);
}

/// The first x from x on (below end) that is unset, or end when there is none.
inline int NextUnset(const std::uint64_t* row, int x, int end)
{
    return NextFlipped(row, x, end, kAll);
}

/// The last x from x down (not below first) that is set, or first - 1.
inline int PreviousSet(const std::uint64_t* row, int x, int first)
{
    if (x < first)
        return first - 1;
    int w = x >> 6;
    const int lowest = first >> 6;
    std::uint64_t v = row[w] & (kAll >> (63 - (x & 63)));
    while (!v)
    {
        if (--w < lowest)
            return first - 1;
        v = row[w];
    }
    const int found = w * 64 + 63 - __builtin_clzll(v);
    return found >= first ? found : first - 1;
}

/// Pixels x .. x + 63 (pixel x + i as bit i) of a row of the given number of words; pixels
/// outside the row are unset.
inline std::uint64_t Bits(const std::uint64_t* row, int words, int x)
{
    if (x <= -64 || x >= words * 64)
        return 0;
    if (x < 0)
        return row[0] << -x;
    const int w = x >> 6, shift = x & 63;
    std::uint64_t v = row[w] >> shift;
    if (shift && w + 1 < words)
        v |= row[w + 1] << (64 - shift);
    return v;
}
} // namespace klBitRow
