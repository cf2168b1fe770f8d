#include "raster/MaskedCopy.h"

#include "raster/MaskBytes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace
{
/// Eight mask bytes at a time: all unset is skipped, all set is copied without looking again.
template <class Op>
void MaskedRow(klPixel* d, const klPixel* s, const std::uint8_t* m, int w)
{
    using namespace klMaskBytes;
    int i = 0;
    for (; i + 8 <= w; i += 8)
    {
        const std::uint64_t bits = Load8(m + i);
        if (bits == 0)
            continue;
        if (!HasZeroByte(bits))
        {
            for (int k = i; k < i + 8; ++k)
                d[k] = Op::Apply(s[k], d[k]);
            continue;
        }
        for (int k = i; k < i + 8; ++k)
            if (m[k])
                d[k] = Op::Apply(s[k], d[k]);
    }
    for (; i < w; ++i)
        if (m[i])
            d[i] = Op::Apply(s[i], d[i]);
}

template <class Op>
void Span(klPixel* d, const klPixel* s, int n)
{
    for (int i = 0; i < n; ++i)
        d[i] = Op::Apply(s[i], d[i]);
}

template <>
void Span<klRasterOps::Copy>(klPixel* d, const klPixel* s, int n)
{
    std::memcpy(d, s, std::size_t(n) * sizeof(klPixel));
}

/// Calls span(a, b) for the set pixels a .. b - 1 of row y of mask that lie in columns from .. to - 1.
/// A row drawn whole, as most pieces and strokes are, needs no search and no clipping of its runs.
template <class Span>
void ForEachSpan(const klMaskRuns& mask, int y, int from, int to, Span span)
{
    const klMaskRuns::Run* end = mask.RowEnd(y);
    if (from <= 0 && to >= mask.GetWidth())
    {
        for (const klMaskRuns::Run* run = mask.RowBegin(y); run != end; ++run)
            span(run->begin, run->end);
        return;
    }
    for (const klMaskRuns::Run* run = mask.FirstEndingAfter(y, from); run != end && run->begin < to; ++run)
        span(std::max(run->begin, from), std::min(run->end, to));
}

/// The part of the block that lies inside all three planes, in block coordinates: (0, 0) is the
/// block's first pixel in each of them.
klRect ClipBlock(const klRasterImage& dst, int dstX, int dstY, const klRasterImage& src, const klRect& srcRect,
                 const klRect& maskBounds, int maskX, int maskY)
{
    return klRect(0, 0, srcRect.width, srcRect.height)
        .Intersect(src.GetBounds().Offset(-srcRect.x, -srcRect.y))
        .Intersect(dst.GetBounds().Offset(-dstX, -dstY))
        .Intersect(maskBounds.Offset(-maskX, -maskY));
}
} // namespace

void klMaskedCopy(klRasterImage& dst, int dstX, int dstY, const klRasterImage& src, const klRect& srcRect,
                  const klRasterMask& mask, int maskX, int maskY, klRasterOp op)
{
    const klRect block = ClipBlock(dst, dstX, dstY, src, srcRect, mask.GetBounds(), maskX, maskY);
    if (block.IsEmpty())
        return;
    klRasterOps::Dispatch(op, [&](auto o) {
        using Op = decltype(o);
        for (int j = block.y; j < block.GetBottom(); ++j)
            MaskedRow<Op>(dst.Row(dstY + j) + dstX + block.x, src.Row(srcRect.y + j) + srcRect.x + block.x,
                          mask.Row(maskY + j) + maskX + block.x, block.width);
    });
}

void klMaskedCopy(klRasterImage& dst, int dstX, int dstY, const klRasterImage& src, const klRect& srcRect,
                  const klMaskRuns& mask, int maskX, int maskY, klRasterOp op)
{
    const klRect block = ClipBlock(dst, dstX, dstY, src, srcRect, mask.GetBounds(), maskX, maskY);
    if (block.IsEmpty())
        return;
    // Mask columns from..to of each row are in the block; a run maps to the same offset in the
    // source and destination rows.
    const int from = maskX + block.x, to = from + block.width;
    klRasterOps::Dispatch(op, [&](auto o) {
        using Op = decltype(o);
        for (int j = block.y; j < block.GetBottom(); ++j)
        {
            const int my = maskY + j;
            klPixel* d = dst.Row(dstY + j);
            const klPixel* s = src.Row(srcRect.y + j);
            ForEachSpan(mask, my, from, to,
                        [&](int a, int b) { Span<Op>(d + (dstX - maskX + a), s + (srcRect.x - maskX + a), b - a); });
        }
    });
}

void klPaintMask(klRasterImage& dst, int dstX, int dstY, const klRasterMask& mask, const klRect& maskRect,
                 klPixel colour)
{
    const klRect block = klRect(0, 0, maskRect.width, maskRect.height)
                             .Intersect(mask.GetBounds().Offset(-maskRect.x, -maskRect.y))
                             .Intersect(dst.GetBounds().Offset(-dstX, -dstY));
    for (int j = block.y; j < block.GetBottom(); ++j)
    {
        const std::uint8_t* m = mask.Row(maskRect.y + j) + maskRect.x + block.x;
        klPixel* d = dst.Row(dstY + j) + dstX + block.x;
        for (int i = 0; i < block.width; ++i)
            if (m[i])
                d[i] = colour;
    }
}

void klPaintMask(klRasterImage& dst, int dstX, int dstY, const klMaskRuns& mask, const klRect& maskRect,
                 klPixel colour)
{
    const klRect block = klRect(0, 0, maskRect.width, maskRect.height)
                             .Intersect(mask.GetBounds().Offset(-maskRect.x, -maskRect.y))
                             .Intersect(dst.GetBounds().Offset(-dstX, -dstY));
    if (block.IsEmpty())
        return;
    const int from = maskRect.x + block.x, to = from + block.width;
    for (int j = block.y; j < block.GetBottom(); ++j)
    {
        const int my = maskRect.y + j;
        klPixel* d = dst.Row(dstY + j) + dstX - maskRect.x;
        // Stroke runs are a few pixels long: a plain loop beats a call per run.
        ForEachSpan(mask, my, from, to, [&](int a, int b) {
            for (int i = a; i < b; ++i)
                d[i] = colour;
        });
    }
}
