/*
 * Builds the chain of halved copies, picture and mask in step so that one level number serves
 * both, and picks the level for a zoom.
 */
#include "raster/Pyramid.h"

#include "raster/Halving.h"

#include <algorithm>
#include <cmath>

void klPyramid::Build(const klRasterImage& picture, const klBitMask& mask, int smallestSide)
{
    Clear();
    const klRasterImage* image = &picture;
    const klBitMask* bits = &mask;
    while (std::max(image->GetWidth(), image->GetHeight()) > smallestSide) {
        m_pictures.push_back(klHalveImage(*image));
        m_masks.push_back(klHalveMask(*bits));
        // Taken again after every push_back, which may move the earlier levels and leave the old
        // pointers dangling.
        image = &m_pictures.back();
        bits = &m_masks.back();
    }
}

void klPyramid::Clear()
{
    m_pictures.clear();
    m_masks.clear();
}

int klPyramid::LevelFor(double zoom) const
{
    if (zoom >= 1.0 || zoom <= 0.0)
        return 0;
    // The largest n with 1 / 2^n >= zoom; a zoom a hair below a power of two still takes it.
    const int level = int(std::floor(-std::log2(zoom) + 1e-9));
    // Zoom 0.3 gives floor(1.74) = 1, the half-size copy; a very small zoom is held to the last
    // level.
    return std::min(level, GetLevelCount());
}

std::size_t klPyramid::GetByteCount() const
{
    std::size_t bytes = 0;
    for (const klRasterImage& image : m_pictures)
        bytes += std::size_t(image.GetWidth()) * image.GetHeight() * sizeof(klPixel);
    for (const klBitMask& bits : m_masks)
        bytes += std::size_t(bits.GetStride()) * bits.GetHeight() * sizeof(std::uint64_t);
    return bytes;
}
