#pragma once
// Turns an edge curve into the pixels of an edge image: a one-pixel, 8-connected stroke.

#include "EdgeShapes.h"
#include "raster/RasterMask.h"

/// True when the curve keeps clear of the cell corners and of the slot margin: it stays three
/// pixels on its own side of the diagonals through the cell corners, so that it cannot meet the
/// perpendicular edges that share a corner with it (they keep to the other side), and it never
/// comes closer than three pixels to the edge of the half-cell margin.
bool klCurveFitsCell(const klEdgeCurve& curve, int cell);

/// The stroke of a horizontal edge image, cell x cell pixels, along row cell / 2 from the first
/// column to the last (v up). A vertical edge image is its transpose.
klRasterMask klRasterizeHorizontal(const klEdgeCurve& curve, int cell);
klRasterMask klTranspose(const klRasterMask& mask);
