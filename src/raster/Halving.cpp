#include "raster/Halving.h"

#include <cstdint>

namespace {

// Two colour bytes of a pixel in the low bytes of 16-bit lanes: four of them add up without
// reaching the next lane.
constexpr std::uint32_t kLanes = 0x00FF00FFu;

/// The rounded average of n pixels (1, 2 or 4) whose lanes were added up in low and high.
klPixel Average(std::uint32_t low, std::uint32_t high, int n)
{
    if (n == 4)
        return (((low + 0x00020002u) >> 2) & kLanes) | ((((high + 0x00020002u) >> 2) & kLanes) << 8);
    if (n == 2)
        return (((low + 0x00010001u) >> 1) & kLanes) | ((((high + 0x00010001u) >> 1) & kLanes) << 8);
    return (low & kLanes) | ((high & kLanes) << 8);
}

/// Bits 0, 2, 4, ... of v packed into the low 32 bits.
std::uint64_t EvenBits(std::uint64_t v)
{
    v &= 0x5555555555555555ull;
    v = (v | (v >> 1)) & 0x3333333333333333ull;
    v = (v | (v >> 2)) & 0x0F0F0F0F0F0F0F0Full;
    v = (v | (v >> 4)) & 0x00FF00FF00FF00FFull;
    v = (v | (v >> 8)) & 0x0000FFFF0000FFFFull;
    return (v | (v >> 16)) & 0x00000000FFFFFFFFull;
}

} // namespace

klRasterImage klHalveImage(const klRasterImage& image)
{
    const int width = image.GetWidth(), height = image.GetHeight();
    klRasterImage half;
    if (image.IsEmpty())
        return half;
    half.SetSize((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.GetHeight(); ++y) {
        const klPixel* a = image.Row(2 * y);
        const bool twoRows = 2 * y + 1 < height;
        const klPixel* b = twoRows ? image.Row(2 * y + 1) : a;
        klPixel* out = half.Row(y);
        const int rows = twoRows ? 2 : 1;
        for (int x = 0; x < half.GetWidth(); ++x) {
            const int left = 2 * x, columns = left + 1 < width ? 2 : 1;
            std::uint32_t low = 0, high = 0;
            for (int i = left; i < left + columns; ++i) {
                low += (a[i] & kLanes) + (twoRows ? b[i] & kLanes : 0);
                high += ((a[i] >> 8) & kLanes) + (twoRows ? (b[i] >> 8) & kLanes : 0);
            }
            out[x] = Average(low, high, rows * columns);
        }
    }
    return half;
}

klBitMask klHalveMask(const klBitMask& mask)
{
    klBitMask half((mask.GetWidth() + 1) / 2, (mask.GetHeight() + 1) / 2);
    const int words = mask.GetStride();
    for (int y = 0; y < half.GetHeight(); ++y) {
        const std::uint64_t* a = mask.Row(2 * y);
        const std::uint64_t* b = 2 * y + 1 < mask.GetHeight() ? mask.Row(2 * y + 1) : a;
        std::uint64_t* out = half.Row(y);
        // Two source words make one word of the half row; bits past the width stay unset
        // because they are unset in the source.
        for (int w = 0; w < words; ++w) {
            const std::uint64_t both = a[w] | b[w];
            const std::uint64_t pairs = EvenBits(both | (both >> 1));
            out[w / 2] |= w % 2 ? pairs << 32 : pairs;
        }
    }
    return half;
}
