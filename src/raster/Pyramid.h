#pragma once
// Copies of a picture and its mask at a half, a quarter, an eighth ... of their size, each
// halved from the one before (klHalveImage, klHalveMask). A table zoomed out is drawn from the
// copy just larger than the zoom, so every window pixel shows an average of the picture rather
// than one pixel picked out of many. Level 0 is the full size, which the pyramid does not keep.

#include "raster/BitMask.h"
#include "raster/RasterImage.h"

#include <cstddef>
#include <vector>

class klPyramid
{
public:
    /// Halves picture and mask until the picture's longer side is at most smallestSide.
    void Build(const klRasterImage& picture, const klBitMask& mask, int smallestSide = 32);
    void Clear();

    /// The levels below full size: level n is 1 / 2^n of it.
    int GetLevelCount() const { return int(m_pictures.size()); }
    /// Level 1 to GetLevelCount().
    const klRasterImage& GetPicture(int level) const { return m_pictures[std::size_t(level - 1)]; }
    const klBitMask& GetMask(int level) const { return m_masks[std::size_t(level - 1)]; }
    /// The level to draw a zoom below 1 from: the smallest copy still at least as large as the
    /// zoom, or the smallest there is. 0 (full size) for zoom 1 and above.
    int LevelFor(double zoom) const;

    /// The memory the copies hold, in bytes.
    std::size_t GetByteCount() const;

private:
    std::vector<klRasterImage> m_pictures;
    std::vector<klBitMask> m_masks;
};
