#include "play/DragImage.h"

#include "model/Puzzle.h"
#include "model/PuzzlePiece.h"

namespace {

/// Sets the puzzle's edge effect for as long as it lives, then puts the old one back.
class klEdgeEffectScope
{
public:
    klEdgeEffectScope(klPuzzle& puzzle, int effect) : m_puzzle(puzzle), m_saved(puzzle.GetEdgeEffect())
    {
        m_puzzle.SetEdgeEffect(effect);
    }
    ~klEdgeEffectScope() { m_puzzle.SetEdgeEffect(m_saved); }

private:
    klPuzzle& m_puzzle;
    int m_saved;
};

} // namespace

klDragImage::klDragImage(klPuzzle& puzzle, const std::vector<klPuzzlePiece*>& pieces, const klRect& bounds,
                         bool quickDrag, klMaskedBlitter* blitter)
    : m_puzzle(puzzle), m_pieces(pieces), m_bounds(bounds), m_quickDrag(quickDrag), m_blitter(blitter)
{
}

void klDragImage::BeginDrag(const wxPoint& hotSpot, const wxPoint& point)
{
    m_hotSpot = hotSpot;
    m_point = point;
}

std::vector<klRect> klDragImage::Move(const wxPoint& point)
{
    const klRect before = GetImageRect();
    m_point = point;
    const klRect after = GetImageRect();
    // Small moves overlap; one rectangle then costs less than two.
    if (!before.Intersect(after).IsEmpty())
        return {before.Union(after)};
    return {before, after};
}

klRect klDragImage::GetImageRect() const
{
    return klRect(m_point.x - m_hotSpot.x, m_point.y - m_hotSpot.y, m_bounds.width, m_bounds.height);
}

void klDragImage::DrawOverlay(klRasterImage& target, const klRect& area)
{
    const klRect image = GetImageRect();
    if (image.Intersect(area).IsEmpty())
        return;
    // The pieces keep their places relative to the image; area's corner is target's origin.
    const wxPoint shift(image.x - m_bounds.x - area.x, image.y - m_bounds.y - area.y);
    const klRect clip = target.GetBounds();
    // Drawing without strokes is what makes a quick drag quick; the puzzle keeps its effect.
    klEdgeEffectScope effect(m_puzzle, m_quickDrag ? klEDGE_NONE : m_puzzle.GetEdgeEffect());
    for (const klPuzzlePiece* piece : m_pieces)
        m_puzzle.DrawPiece(*piece, target, piece->GetBitmapPos() + shift, 0, &clip, m_blitter);
}
