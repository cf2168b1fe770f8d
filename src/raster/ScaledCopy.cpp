#include "raster/ScaledCopy.h"

#include <algorithm>
#include <cstdint>

void klScaledMaskedCopy(klRasterImage& dst, const klRect& block, const klRasterImage& src, const klBitMask& mask,
                        const klScaleLookup& columns, const klScaleLookup& rows, klRasterOp op)
{
    klRasterOps::Dispatch(op, [&](auto o) {
        using Op = decltype(o);
        for (int j = 0; j < block.height; ++j) {
            const std::uint64_t* m = mask.Row(rows.mask[j]);
            const klPixel* s = src.Row(rows.source[j]);
            klPixel* d = dst.Row(block.y + j) + block.x;
            // The mask pixels of up to 64 columns are gathered into one word first, and only
            // its runs of set bits are copied: the loop neither guesses at every pixel of a
            // piece's edge nor reads the destination where the op does not need it.
            for (int c = 0; c < block.width; c += 64) {
                const int n = std::min(64, block.width - c);
                std::uint64_t bits = 0;
                for (int k = 0; k < n; ++k) {
                    const int mx = columns.mask[c + k];
                    bits |= ((m[mx >> 6] >> (mx & 63)) & 1u) << k;
                }
                while (bits) {
                    const int begin = __builtin_ctzll(bits);
                    const std::uint64_t rest = ~(bits >> begin);
                    const int length = rest ? __builtin_ctzll(rest) : 64 - begin;
                    for (int i = c + begin; i < c + begin + length; ++i)
                        d[i] = Op::Apply(s[columns.source[i]], d[i]);
                    bits = length + begin >= 64 ? 0 : bits & (~std::uint64_t(0) << (begin + length));
                }
            }
        }
    });
}
