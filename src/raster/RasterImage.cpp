/*
 * Sizes and fills the pixel store; negative sides become 0, giving an empty image.
 */
#include "raster/RasterImage.h"

#include <algorithm>

klRasterImage::klRasterImage(int width, int height, klPixel fill)
{
    Resize(width, height, fill);
}

void klRasterImage::Resize(int width, int height, klPixel fill)
{
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    m_pixels.assign(std::size_t(m_width) * std::size_t(m_height), fill);
}

void klRasterImage::SetSize(int width, int height)
{
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    // Old pixels stay in memory order, so a new width shifts them across rows; only added ones are
    // zeroed.
    m_pixels.resize(std::size_t(m_width) * std::size_t(m_height));
}

void klRasterImage::Fill(klPixel p)
{
    std::fill(m_pixels.begin(), m_pixels.end(), p);
}
