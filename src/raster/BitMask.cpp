#include "raster/BitMask.h"

#include <algorithm>

namespace
{
/// Stamp for a source that lies wholly inside dst. Stride is the source's words per row, fixed
/// at compile time for the cutter's one- or two-word slots (0 for any): the cutter stamps every
/// piece's four sides and then the piece itself, and a row is then a few instructions.
template <int Stride>
void StampWhole(klBitMask& dst, int x, int y, const klBitMask& src)
{
    const int stride = Stride ? Stride : src.GetStride();
    const std::size_t dstStride = std::size_t(dst.GetStride());
    const int shift = x & 63;
    std::uint64_t* d = dst.Row(y) + (x >> 6);
    const std::uint64_t* s = src.Row(0);
    if (shift == 0)
    {
        for (int j = 0; j < src.GetHeight(); ++j, d += dstStride, s += stride)
            for (int k = 0; k < stride; ++k)
                d[k] |= s[k];
        return;
    }
    // Each source word lands on two neighbouring words. Bits past the source's width are unset,
    // so a word past the source's last one is written only when the source's pixels reach it.
    const bool reachesPast = (x + src.GetWidth() - 1) >> 6 > (x >> 6) + stride - 1;
    for (int j = 0; j < src.GetHeight(); ++j, d += dstStride, s += stride)
    {
        std::uint64_t spill = 0;
        for (int k = 0; k < stride; ++k)
        {
            d[k] |= s[k] << shift | spill;
            spill = s[k] >> (64 - shift);
        }
        if (reachesPast)
            d[stride] |= spill;
    }
}
} // namespace

klBitMask::klBitMask(int width, int height)
    : m_width(std::max(0, width)), m_height(std::max(0, height)), m_stride((m_width + 63) / 64),
      m_bits(std::size_t(m_stride) * std::size_t(m_height), 0)
{
}

klBitMask::klBitMask(const klRasterMask& mask) : klBitMask(mask.GetWidth(), mask.GetHeight())
{
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (mask.Get(x, y))
                Set(x, y);
}

void klBitMask::Clear()
{
    std::fill(m_bits.begin(), m_bits.end(), 0);
}

void klBitMask::SetRect(const klRect& rect)
{
    const klRect r = rect.Intersect(GetBounds());
    for (int y = r.y; y < r.GetBottom(); ++y)
        klBitRow::SetSpan(Row(y), r.x, r.GetRight());
}

void klBitMask::Stamp(int x, int y, const klBitMask& src)
{
    const klRect block = src.GetBounds().Offset(x, y).Intersect(GetBounds());
    if (block.IsEmpty())
        return;
    if (block == src.GetBounds().Offset(x, y))
    {
        switch (src.m_stride)
        {
        case 1:
            return StampWhole<1>(*this, x, y, src);
        case 2:
            return StampWhole<2>(*this, x, y, src);
        default:
            return StampWhole<0>(*this, x, y, src);
        }
    }
    // Clipped: a word of a row here takes the same source bits in every row: one word at a time.
    for (int w = block.x >> 6; w <= (block.GetRight() - 1) >> 6; ++w)
    {
        const int from = w * 64 - x;  // the source pixel that lands on the word's first bit
        const std::uint64_t keep = klBitRow::SpanBits(w, block.x, block.GetRight());
        for (int j = block.y; j < block.GetBottom(); ++j)
            Row(j)[w] |= klBitRow::Bits(src.Row(j - y), src.m_stride, from) & keep;
    }
}
