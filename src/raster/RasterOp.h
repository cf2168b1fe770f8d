#pragma once
// How a source pixel is combined with the destination pixel it lands on. Inversion and the
// logical operations leave the alpha byte alone where they can: inverting flips only the colour,
// AND and OR work on all four bytes (the mask planes of the fallback blitter rely on that).

#include "raster/RasterImage.h"

enum class klRasterOp
{
    Copy,          ///< destination = source
    InvertSource,  ///< destination = source with its colour inverted (selected pieces)
    And,           ///< destination = source AND destination (black strokes on white stamp black)
    Or             ///< destination = source OR destination
};

namespace klRasterOps
{
struct Copy { static klPixel Apply(klPixel s, klPixel) { return s; } };
struct InvertSource { static klPixel Apply(klPixel s, klPixel) { return s ^ 0x00FFFFFFu; } };
struct And { static klPixel Apply(klPixel s, klPixel d) { return s & d; } };
struct Or { static klPixel Apply(klPixel s, klPixel d) { return s | d; } };

/// Calls body with the operation's functor type, so a loop is compiled once per operation and
/// the choice is made once per call rather than once per pixel.
template <class Body>
inline void Dispatch(klRasterOp op, Body&& body)
{
    switch (op)
    {
    case klRasterOp::Copy: body(Copy{}); break;
    case klRasterOp::InvertSource: body(InvertSource{}); break;
    case klRasterOp::And: body(And{}); break;
    case klRasterOp::Or: body(Or{}); break;
    }
}
} // namespace klRasterOps
