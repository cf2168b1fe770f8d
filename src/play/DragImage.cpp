#include "play/DragImage.h"

#include "model/Puzzle.h"
#include "model/PuzzlePiece.h"
#include "raster/MaskedCopy.h"
#include "raster/RasterMask.h"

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
                         bool quickDrag, klMaskedBlitter* blitter, const klViewScale& scale)
    : m_puzzle(puzzle), m_pieces(pieces), m_bounds(bounds), m_quickDrag(quickDrag), m_blitter(blitter), m_scale(scale)
{
}

void klDragImage::BeginDrag(const wxPoint& hotSpot, const wxPoint& point)
{
    m_hotSpot = hotSpot;
    m_point = point;
    Compose();
}

// Every motion of a drag repaints the image, and a drag of every piece covers the whole tray:
// drawing a thousand pieces per motion is what made such drags stutter. The pieces are drawn once,
// twice in fact, over black and over white: the pixels that come out the same in both are the
// ones the pieces cover, whatever they show, outlines included.
void klDragImage::Compose()
{
    // Drawing without strokes is what makes a quick drag quick; the puzzle keeps its effect.
    klEdgeEffectScope effect(m_puzzle, m_quickDrag ? klEDGE_NONE : m_puzzle.GetEdgeEffect());
    // The image's top-left pixel is the window's pixel at the bounds' corner.
    klViewScale scale = m_scale;
    scale.originX += m_bounds.x / scale.zoom;
    scale.originY += m_bounds.y / scale.zoom;
    klRasterImage overWhite(m_bounds.width, m_bounds.height, klRgb(255, 255, 255));
    m_image.Resize(m_bounds.width, m_bounds.height, klRgb(0, 0, 0));
    for (klRasterImage* image : {&m_image, &overWhite}) {
        const klRect clip = image->GetBounds();
        for (const klPuzzlePiece* piece : m_pieces)
            m_puzzle.DrawPieceScaled(*piece, *image, piece->GetPosition(), scale, &clip, m_blitter);
    }
    klRasterMask cover(m_bounds.width, m_bounds.height);
    for (int y = 0; y < m_bounds.height; ++y) {
        const klPixel* black = m_image.Row(y);
        const klPixel* white = overWhite.Row(y);
        std::uint8_t* covered = cover.Row(y);
        for (int x = 0; x < m_bounds.width; ++x)
            covered[x] = black[x] == white[x];
    }
    m_cover = klMaskRuns(cover);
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
    // area's corner is target's origin.
    klMaskedCopy(target, image.x - area.x, image.y - area.y, m_image, m_image.GetBounds(), m_cover, 0, 0);
}
