#pragma once
// A mask of one byte per pixel: 0 is "out", anything else is "in". Edge strokes, the opaque parts
// of theme corners and hit tests use it; the puzzle's piece mask, kept for a whole picture, is a
// klBitMask of one bit per pixel instead.

#include "raster/Rect.h"

#include <cstdint>
#include <vector>

class klRasterMask
{
public:
    klRasterMask() = default;
    klRasterMask(int width, int height, std::uint8_t fill = 0);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    bool IsEmpty() const { return m_width <= 0 || m_height <= 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    klRect GetBounds() const { return klRect(0, 0, m_width, m_height); }

    bool Get(int x, int y) const { return m_bits[Index(x, y)] != 0; }
    void Set(int x, int y, bool on) { m_bits[Index(x, y)] = on ? 1 : 0; }

    std::uint8_t* Row(int y) { return m_bits.data() + Index(0, y); }
    const std::uint8_t* Row(int y) const { return m_bits.data() + Index(0, y); }

    void Resize(int width, int height, std::uint8_t fill = 0);
    void Fill(std::uint8_t value);

private:
    std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(m_width) + std::size_t(x); }

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_bits;
};
