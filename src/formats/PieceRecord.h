#pragma once
// One piece as the puzzle file stores it. Every value is an int32, in this order:
//
//   #            value
//   1            id (column + row x columns)
//   2, 3         mask origin x, y
//   4, 5         position x, y on its tray
//   6 to 9       home position x, y, cell width, cell height
//   10 to 13     bitmap home x, y, bitmap width, bitmap height
//   14           tray: 1 for Tray 1, anything else Tray 2
//   15           neighbour count n (at most 20)
//   16..15+n     neighbour ids, side 0 first (-1: none)
//   16+n..15+2n  connected flags (non-zero: connected)
//   16+2n, 17+2n right edge, bottom edge (-1: the puzzle's border)
//
// Visible, selected and locked are not stored: a loaded piece is visible, unselected, unlocked.

#include <cstddef>
#include <cstdint>
#include <vector>

class klBinaryReader;
class klBinaryWriter;

struct klPieceRecord
{
    static constexpr int MaxSides = 20;
    /// Bytes of a record without sides: the smallest a record can be.
    static constexpr std::size_t MinBytes = 17 * 4;

    std::int32_t id = 0;
    std::int32_t maskX = 0, maskY = 0;
    std::int32_t x = 0, y = 0;
    std::int32_t homeX = 0, homeY = 0, cellW = 0, cellH = 0;
    std::int32_t bitmapHomeX = 0, bitmapHomeY = 0, bitmapW = 0, bitmapH = 0;
    /// 1 or 2; reading turns any stored value other than 1 into 2.
    std::int32_t tray = 1;
    /// One entry per side; connected has the same length.
    std::vector<std::int32_t> neighbours;
    std::vector<bool> connected;
    std::int32_t rightEdge = -1, bottomEdge = -1;

    /// Reads one record; fails on a neighbour count outside 0..20 or a record cut short.
    bool Read(klBinaryReader& reader);
    /// Fails the writer when the two side lists differ in length or hold more than 20 sides.
    void Write(klBinaryWriter& writer) const;
};
