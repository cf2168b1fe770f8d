#pragma once
// A 32-bit pixel image in plain memory: the surface every drawing operation of the game works on.
// Pixels are 0xAARRGGBB, stored row by row with no padding.

#include "raster/Rect.h"

#include <cstdint>
#include <vector>

using klPixel = std::uint32_t;

/// Builds a pixel from its red, green and blue parts (opaque).
constexpr klPixel klRgb(unsigned r, unsigned g, unsigned b)
{
    return 0xFF000000u | ((r & 0xFFu) << 16) | ((g & 0xFFu) << 8) | (b & 0xFFu);
}
constexpr unsigned klRed(klPixel p) { return (p >> 16) & 0xFFu; }
constexpr unsigned klGreen(klPixel p) { return (p >> 8) & 0xFFu; }
constexpr unsigned klBlue(klPixel p) { return p & 0xFFu; }
/// The colour without its alpha byte, for comparing colours.
constexpr klPixel klRgbPart(klPixel p) { return p & 0x00FFFFFFu; }

class klRasterImage
{
public:
    klRasterImage() = default;
    klRasterImage(int width, int height, klPixel fill = klRgb(0, 0, 0));

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    bool IsEmpty() const { return m_width <= 0 || m_height <= 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    klRect GetBounds() const { return klRect(0, 0, m_width, m_height); }

    klPixel GetPixel(int x, int y) const { return m_pixels[Index(x, y)]; }
    void SetPixel(int x, int y, klPixel p) { m_pixels[Index(x, y)] = p; }

    klPixel* Row(int y) { return m_pixels.data() + Index(0, y); }
    const klPixel* Row(int y) const { return m_pixels.data() + Index(0, y); }
    klPixel* Data() { return m_pixels.data(); }
    const klPixel* Data() const { return m_pixels.data(); }

    /// Changes the size; the contents become undefined (filled with the given pixel).
    void Resize(int width, int height, klPixel fill = klRgb(0, 0, 0));
    /// Changes the size without writing the pixels the memory already holds, for callers that
    /// overwrite every pixel anyway (each frame of a drag): the contents are left undefined.
    void SetSize(int width, int height);
    void Fill(klPixel p);

private:
    std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(m_width) + std::size_t(x); }

    int m_width = 0;
    int m_height = 0;
    std::vector<klPixel> m_pixels;
};
