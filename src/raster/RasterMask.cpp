/*
 * Sizes and fills the mask's bytes; negative sides count as 0, and resizing discards the old
 * contents, setting every byte to fill.
 */
#include "raster/RasterMask.h"

#include <algorithm>

klRasterMask::klRasterMask(int width, int height, std::uint8_t fill)
{
    Resize(width, height, fill);
}

void klRasterMask::Resize(int width, int height, std::uint8_t fill)
{
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    m_bits.assign(std::size_t(m_width) * std::size_t(m_height), fill);
}

void klRasterMask::Fill(std::uint8_t value)
{
    std::fill(m_bits.begin(), m_bits.end(), value);
}
