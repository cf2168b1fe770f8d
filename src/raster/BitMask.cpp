#include "raster/BitMask.h"

#include <algorithm>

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
    // A word of a row here takes the same source bits in every row: one word at a time.
    for (int w = block.x >> 6; w <= (block.GetRight() - 1) >> 6; ++w)
    {
        const int from = w * 64 - x;  // the source pixel that lands on the word's first bit
        const std::uint64_t keep = klBitRow::SpanBits(w, block.x, block.GetRight());
        for (int j = block.y; j < block.GetBottom(); ++j)
            Row(j)[w] |= klBitRow::Bits(src.Row(j - y), src.m_stride, from) & keep;
    }
}
