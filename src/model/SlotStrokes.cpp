#include "model/SlotStrokes.h"

#include "library/Edge.h"
#include "library/EdgeSet.h"

namespace
{
/// edge's strokes with their top-left pixel at (x, y) of a slot 2t wide.
klSlotStrokes::Placed Place(const klEdge& edge, int t, int x, int y)
{
    klSlotStrokes::Placed placed{klBitMask(2 * t, edge.GetHeight()), y};
    placed.bits.Stamp(x, 0, edge.GetStrokeBits());
    return placed;
}
} // namespace

klSlotStrokes::klSlotStrokes(const klEdgeSet& edges, int t)
{
    // Centred on the cell's sides; the cell starts a quarter into the slot.
    const int c = t / 2;
    for (int i = 0; i < edges.GetHorizontalEdgeCount(); ++i)
    {
        const klEdge& edge = *edges.GetHorizontalEdge(i);
        const int h = edge.GetHeight();
        m_sides[0].push_back(Place(edge, t, c, c - h / 2));
        m_sides[2].push_back(Place(edge, t, c, c + t - h / 2));
    }
    for (int i = 0; i < edges.GetVerticalEdgeCount(); ++i)
    {
        const klEdge& edge = *edges.GetVerticalEdge(i);
        const int w = edge.GetWidth();
        m_sides[1].push_back(Place(edge, t, c + t - w / 2, c));
        m_sides[3].push_back(Place(edge, t, c - w / 2, c));
    }
}

const klSlotStrokes::Placed* klSlotStrokes::Get(int side, int index) const
{
    const std::vector<Placed>& placed = m_sides[side];
    return index >= 0 && index < int(placed.size()) ? &placed[std::size_t(index)] : nullptr;
}
