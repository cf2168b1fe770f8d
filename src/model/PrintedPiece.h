#pragma once
// A piece drawn with the printed look: the table around its free sides first (shadow, the
// smoothed outline's reach past the piece, glow, strokes), then the piece's own pixels through
// its shape, then its pixels near the free sides (smoothed coverage, bevel, glow, strokes). A
// joined side shows only the stroke "Outline" draws on every side. The same steps serve the
// plain and the zoomed drawing, which differ in how the piece's own pixels are copied and in how
// table pixels map onto the image painted on (klLookPaint).

#include "raster/LookPaint.h"

#include <functional>
#include <vector>

class klPuzzleGrid;
class klPuzzlePiece;

/// Draws piece printed; where gives its cell's place, the limit and the stroke colour, copy
/// draws the piece's own pixels, and kept is scratch space for the table under its outline.
void klDrawPrintedPiece(const klPuzzleGrid& puzzle, const klPuzzlePiece& piece, klRasterImage& dest,
                        const klLookPaint& where, std::vector<klPixel>& kept, const std::function<void()>& copy);
