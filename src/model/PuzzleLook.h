#pragma once
// The printed look of a grid puzzle's pieces, worked out once when the puzzle is cut or opened.
// A piece's side is either an edge image of the edge set (a horizontal edge is the bottom side of
// the piece above it and the top side of the piece below) or a straight side on the puzzle's
// border, so the look is kept per edge image and facing, not per piece: a thousand pieces share
// the looks of a few dozen edges, and nothing is kept per pixel of the picture.

#include "raster/SideLook.h"

#include <vector>

class klEdge;
class klEdgeSet;

/// The sides of a piece, as the grid numbers them.
enum klPieceSide { klSIDE_TOP = 0, klSIDE_RIGHT = 1, klSIDE_BOTTOM = 2, klSIDE_LEFT = 3 };

class klPuzzleLook
{
public:
    /// Works out the looks of every edge of the set for cells of t pixels.
    void Build(const klEdgeSet& edges, int t);
    void Clear();
    bool IsEmpty() const { return m_cell <= 0; }

    /// The look of a side made by edge (null: a straight side on the puzzle's border); null when
    /// the index names no edge the look was built with.
    const klSideLook* GetSide(int side, int edgeIndex, bool border) const;
    const klLookParams& GetParams() const { return m_params; }
    /// The memory the looks hold.
    std::size_t GetByteCount() const;

    /// The shape of side of a piece made by the edge image with those strokes (empty: a straight
    /// border side), as klBuildSideLook takes it, for cells of t pixels.
    static klSideShape MakeShape(const klRasterMask* strokes, int side, int t, const klLookParams& params);

private:
    int m_cell = 0;
    klLookParams m_params;
    std::vector<klSideLook> m_edges[4];  ///< per side: the look of each edge index
    klSideLook m_border[4];
};
