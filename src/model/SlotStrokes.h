#pragma once
// Every edge's strokes as the cutter draws them into a piece's slot, placed once per cut. An
// edge's own bits start at column 0, but it lands at an odd column of the slot: shifted here
// to that column in rows as wide as the slot, each side of each of a thousand slots is drawn
// by OR-ing whole words.

#include "raster/BitMask.h"

#include <vector>

class klEdgeSet;

class klSlotStrokes
{
public:
    /// One edge's strokes in slot rows, and the slot row its first row goes to.
    struct Placed
    {
        klBitMask bits;
        int y = 0;
    };

    /// The strokes of every edge of edges, for slots of 2t x 2t with the cell t / 2 in.
    klSlotStrokes(const klEdgeSet& edges, int t);

    /// The strokes of edge number index of the edge set drawn on the given side of a cell (0 top,
    /// 1 right, 2 bottom, 3 left: horizontal edges on top and bottom, vertical ones on the sides);
    /// null for an index the edge set lacks.
    const Placed* Get(int side, int index) const;

private:
    std::vector<Placed> m_sides[4];
};
