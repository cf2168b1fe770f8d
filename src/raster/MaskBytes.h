#pragma once
// Reading mask bytes eight or sixteen at a time: masks are long runs of set or unset bytes, so
// the loops over them skip whole words where they can, and find the byte where a run ends inside
// a word from the word's bits instead of stepping through it.

#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace klMaskBytes
{
inline std::uint64_t Load8(const std::uint8_t* p)
{
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

/// The top bit of each byte of the result is set exactly where that byte of v is non-zero (set).
inline std::uint64_t SetBytes(std::uint64_t v)
{
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
    return (((v & low7) + low7) | v) & ~low7;
}

/// The top bit of each byte of the result is set exactly where that byte of v is zero (unset).
inline std::uint64_t UnsetBytes(std::uint64_t v)
{
    return SetBytes(v) ^ 0x8080808080808080ull;
}

/// Whether any of the eight bytes is zero (unset). Cheaper than UnsetBytes, whose exact flags
/// this does not give.
inline bool HasZeroByte(std::uint64_t v)
{
    return ((v - 0x0101010101010101ull) & ~v & 0x8080808080808080ull) != 0;
}

// Words are loaded little-endian on the machines the game runs on, so the lowest byte of a word
// is the first in memory.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "mask words are read little-endian");

/// The offset (0 to 7) of the first byte flagged in flags, which is not zero.
inline int FirstFlagged(std::uint64_t flags)
{
    return __builtin_ctzll(flags) >> 3;
}

/// The offset (0 to 7) of the last byte flagged in flags, which is not zero.
inline int LastFlagged(std::uint64_t flags)
{
    return (63 - __builtin_clzll(flags)) >> 3;
}

/// Bit i of the result is set exactly where byte i of the sixteen bytes at p is set.
inline unsigned SetBits16(const std::uint8_t* p)
{
#ifdef __SSE2__
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return ~unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128()))) & 0xFFFFu;
#else
    // The top bit of each byte, gathered into one byte by a multiplication that moves the
    // flag of byte k to bit 56 + k without carries.
    auto gather = [](std::uint64_t v) {
        return unsigned(((SetBytes(v) >> 7) * 0x0102040810204080ull) >> 56);
    };
    return gather(Load8(p)) | gather(Load8(p + 8)) << 8;
#endif
}

/// The first x from x on (below end) whose byte is set, or end.
inline int SkipUnset(const std::uint8_t* row, int x, int end)
{
    for (; x + 8 <= end; x += 8)
        if (const std::uint64_t v = Load8(row + x))
            return x + FirstFlagged(v);
    while (x < end && !row[x])
        ++x;
    return x;
}

/// The first x from x on (below end) whose byte is unset, or end.
inline int SkipSet(const std::uint8_t* row, int x, int end)
{
    for (; x + 8 <= end; x += 8)
        if (const std::uint64_t flags = UnsetBytes(Load8(row + x)))
            return x + FirstFlagged(flags);
    while (x < end && row[x])
        ++x;
    return x;
}

/// The last x from x down (not below first) whose byte is set, or first - 1.
inline int SkipUnsetBack(const std::uint8_t* row, int x, int first)
{
    for (; x - 7 >= first; x -= 8)
        if (const std::uint64_t v = Load8(row + x - 7))
            return x - 7 + LastFlagged(v);
    while (x >= first && !row[x])
        --x;
    return x;
}

/// The last x from x down (not below first) whose byte is unset, or first - 1.
inline int SkipSetBack(const std::uint8_t* row, int x, int first)
{
    for (; x - 7 >= first; x -= 8)
        if (const std::uint64_t flags = UnsetBytes(Load8(row + x - 7)))
            return x - 7 + LastFlagged(flags);
    while (x >= first && row[x])
        --x;
    return x;
}
} // namespace klMaskBytes
