#pragma once
// Checks that an edge set cuts sound pieces: every edge image is a one-pixel, 8-connected stroke
// from cell corner to cell corner that keeps within the half-cell margin of the piece slots, and
// the outlines the cutter draws from them close every piece, so that the pieces' filled shapes
// stay inside their slots and tile the picture without gaps, overlapping only on shared strokes.
// The edge-set generator refuses to install a set that fails, and the tests run it on every set.
//
// Terms: t is the cell size (the width of the first horizontal edge image); a piece's slot is the
// 2t x 2t square around its cell, the cell sitting t / 2 in from the slot's top-left corner.

#include "raster/RasterMask.h"

#include <cstdint>
#include <vector>
#include <wx/string.h>

class klEdge;
class klEdgeSet;

/// The edge on each side of a piece, by index into the set's lists; -1 is a straight border line.
struct klPieceSides {
    int top = -1;
    int right = -1;
    int bottom = -1;
    int left = -1;
};

/// Values of a cut piece's slot.
enum : std::uint8_t { kShapeOutside = 0, kShapeStroke = 1, kShapeInside = 2 };

/// Cuts one piece as the cutter does, in a 2t x 2t slot of its own: its outline strokes, then the
/// 4-connected fill from the cell centre. False when the fill leaked to the slot's outer ring or
/// an index is out of range.
bool klCutPieceShape(const klEdgeSet& set, int t, const klPieceSides& sides, klRasterMask& shape);

/// Problems of one edge image for cells of size t; empty when it is sound.
std::vector<wxString> klCheckEdgeStroke(const klEdge& edge, int t);

/// Problems of the whole edge set: every edge image, then cuts in which every horizontal edge meets
/// every vertical edge at each of the four quadrants of a corner, and a few larger random grids.
/// Empty when the set is sound. Stops after maxProblems.
std::vector<wxString> klCheckEdgeSet(const klEdgeSet& set, std::size_t maxProblems = 20);
