#include "raster/ScaledCopy.h"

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
            for (int i = 0; i < block.width; ++i) {
                const int mx = columns.mask[i];
                if ((m[mx >> 6] >> (mx & 63)) & 1u)
                    d[i] = Op::Apply(s[columns.source[i]], d[i]);
            }
        }
    });
}
