#include "model/PuzzleLook.h"

#include "library/Edge.h"
#include "library/EdgeSet.h"
#include "raster/FloodFill.h"

#include <algorithm>

namespace {

bool IsVertical(int side)
{
    return side == klSIDE_LEFT || side == klSIDE_RIGHT;
}

/// The piece lies on the side of the outline with the larger coordinate (below or right of it).
bool PieceAfterOutline(int side)
{
    return side == klSIDE_TOP || side == klSIDE_LEFT;
}

/// The pixels of an edge image on the far side of its strokes from the piece: the region the
/// strokes close off from the piece, filled from the image's far rim.
klRasterMask FarSide(const klRasterMask& strokes, bool vertical, bool pieceAfter)
{
    klRasterMask filled = strokes;
    const int w = strokes.GetWidth(), h = strokes.GetHeight();
    const int rim = pieceAfter ? 0 : (vertical ? w - 1 : h - 1);
    const int count = vertical ? h : w;
    for (int i = 0; i < count; ++i) {
        const int x = vertical ? rim : i, y = vertical ? i : rim;
        if (!filled.Get(x, y))
            klFloodFill(filled, x, y, true, filled.GetBounds());
    }
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = filled.Row(y);
        const std::uint8_t* stroke = strokes.Row(y);
        for (int x = 0; x < w; ++x)
            row[x] = row[x] && !stroke[x];
    }
    return filled;
}

} // namespace

klSideShape klPuzzleLook::MakeShape(const klRasterMask* strokes, int side, int t, const klLookParams& params)
{
    const bool vertical = IsVertical(side);
    const bool pieceAfter = PieceAfterOutline(side);
    // A straight border side is a stroke of one pixel on the cell's rim.
    klRasterMask straight;
    if (!strokes) {
        straight = klRasterMask(vertical ? 1 : t, vertical ? t : 1, 1);
        strokes = &straight;
    }
    const int w = strokes->GetWidth(), h = strokes->GetHeight();
    const int imageAlong = vertical ? h : w, imageAcross = vertical ? w : h;
    // Where the image's first pixel across lies in the cell: an edge image is centred on the
    // cell's side, a border stroke lies on it.
    int offset = 0;
    if (strokes == &straight)
        offset = pieceAfter ? 0 : t;
    else
        offset = (pieceAfter ? 0 : t) - imageAcross / 2;
    const klRasterMask far = FarSide(*strokes, vertical, pieceAfter);

    int first = imageAcross, last = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (strokes->Get(x, y)) {
                first = std::min(first, vertical ? x : y);
                last = std::max(last, vertical ? x : y);
            }
    if (last < 0)
        first = last = imageAcross / 2;

    const int margin = params.GetBoxMargin();
    klSideShape shape;
    shape.vertical = vertical;
    shape.length = t;
    shape.ownsFarCorner = side == klSIDE_RIGHT;
    const int alongFrom = -margin, alongTo = t + margin;
    const int acrossFrom = offset + first - margin, acrossTo = offset + last + margin + 1;
    shape.box = vertical ? klRect(acrossFrom, alongFrom, acrossTo - acrossFrom, alongTo - alongFrom)
                         : klRect(alongFrom, acrossFrom, alongTo - alongFrom, acrossTo - acrossFrom);
    shape.region = klRasterMask(shape.box.width, shape.box.height);
    for (int y = 0; y < shape.box.height; ++y) {
        std::uint8_t* row = shape.region.Row(y);
        for (int x = 0; x < shape.box.width; ++x) {
            const int cellAlong = vertical ? shape.box.y + y : shape.box.x + x;
            const int cellAcross = vertical ? shape.box.x + x : shape.box.y + y;
            // Past its ends the side runs on straight, as its image's end pixels show it.
            const int along = std::clamp(cellAlong, 0, imageAlong - 1);
            const int across = cellAcross - offset;
            bool piece;
            if (across < 0)
                piece = !pieceAfter;
            else if (across >= imageAcross)
                piece = pieceAfter;
            else
                piece = vertical ? !far.Get(across, along) : !far.Get(along, across);
            row[x] = piece;
        }
    }
    return shape;
}

void klPuzzleLook::Build(const klEdgeSet& edges, int t)
{
    Clear();
    if (t <= 0)
        return;
    m_cell = t;
    m_params = klLookParams::ForCell(t);
    for (int side = 0; side < 4; ++side) {
        const bool vertical = IsVertical(side);
        const int count = vertical ? edges.GetVerticalEdgeCount() : edges.GetHorizontalEdgeCount();
        m_edges[side].reserve(std::size_t(std::max(count, 0)));
        for (int i = 0; i < count; ++i) {
            const klEdge* edge = vertical ? edges.GetVerticalEdge(i) : edges.GetHorizontalEdge(i);
            m_edges[side].push_back(edge ? klBuildSideLook(MakeShape(&edge->GetStrokes(), side, t, m_params), m_params)
                                         : klSideLook());
        }
        m_border[side] = klBuildSideLook(MakeShape(nullptr, side, t, m_params), m_params);
    }
}

void klPuzzleLook::Clear()
{
    m_cell = 0;
    for (auto& looks : m_edges)
        looks.clear();
    for (auto& look : m_border)
        look = klSideLook();
}

const klSideLook* klPuzzleLook::GetSide(int side, int edgeIndex, bool border) const
{
    if (IsEmpty() || side < 0 || side > 3)
        return nullptr;
    if (border)
        return &m_border[side];
    const auto& looks = m_edges[side];
    return edgeIndex >= 0 && std::size_t(edgeIndex) < looks.size() ? &looks[std::size_t(edgeIndex)] : nullptr;
}

std::size_t klPuzzleLook::GetByteCount() const
{
    std::size_t bytes = sizeof(*this);
    for (const auto& looks : m_edges)
        for (const klSideLook& look : looks)
            bytes += look.GetByteCount();
    for (const klSideLook& look : m_border)
        bytes += look.GetByteCount();
    return bytes;
}
