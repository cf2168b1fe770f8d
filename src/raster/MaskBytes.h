#pragma once
// Reading mask bytes eight at a time: masks are long runs of set or unset bytes, so the loops
// over them skip whole words where they can.

#include <cstdint>
#include <cstring>

namespace klMaskBytes
{
inline std::uint64_t Load8(const std::uint8_t* p)
{
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

/// Whether any of the eight bytes is zero (unset).
inline bool HasZeroByte(std::uint64_t v)
{
    return ((v - 0x0101010101010101ull) & ~v & 0x8080808080808080ull) != 0;
}

/// The first x from x on (below end) whose byte is set, or end.
inline int SkipUnset(const std::uint8_t* row, int x, int end)
{
    while (x + 8 <= end && Load8(row + x) == 0)
        x += 8;
    while (x < end && !row[x])
        ++x;
    return x;
}

/// The first x from x on (below end) whose byte is unset, or end.
inline int SkipSet(const std::uint8_t* row, int x, int end)
{
    while (x + 8 <= end && !HasZeroByte(Load8(row + x)))
        x += 8;
    while (x < end && row[x])
        ++x;
    return x;
}
} // namespace klMaskBytes
