#include "play/DragImage.h"

#include "model/Puzzle.h"
#include "model/PuzzlePiece.h"
#include "raster/LookPaint.h"
#include "raster/MaskedCopy.h"

#include <algorithm>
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

/// Lifts the puzzle's pieces for as long as it lives: printed, they cast the larger shadow.
class klLiftedScope
{
public:
    explicit klLiftedScope(klPuzzle& puzzle) : m_puzzle(puzzle) { m_puzzle.SetLifted(true); }
    ~klLiftedScope() { m_puzzle.SetLifted(false); }

private:
    klPuzzle& m_puzzle;
};

// Every motion of a drag repaints the image, and a drag of every piece covers the whole tray:
// drawing a thousand pieces per motion is what made such drags stutter. The pieces are drawn once,
// twice in fact, over black and over white: the pixels that come out the same in both are the
// ones the pieces cover, whatever they show, outlines included. Where they differ the pieces
// cover the tray only partly (a printed piece's smoothed outline, its shadow): how much, and the
// colour they add, follow from the two.
void klDragImage::Compose()
{
    // Drawing without strokes is what makes a quick drag quick; the puzzle keeps its effect.
    klEdgeEffectScope effect(m_puzzle, m_quickDrag ? klEDGE_NONE : m_puzzle.GetEdgeEffect());
    klLiftedScope lifted(m_puzzle);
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
    m_partial.clear();
    for (int y = 0; y < m_bounds.height; ++y) {
        const klPixel* black = m_image.Row(y);
        const klPixel* white = overWhite.Row(y);
        std::uint8_t* covered = cover.Row(y);
        for (int x = 0; x < m_bounds.width; ++x) {
            covered[x] = black[x] == white[x];
            // Over black a partly covering pixel shows its colour times its coverage; over white
            // the tray's share adds the rest up to white.
            const unsigned see = klGreen(white[x]) - std::min(klGreen(white[x]), klGreen(black[x]));
            if (!covered[x] && see < 255)
                m_partial.push_back({x, y, black[x], std::uint8_t(255 - see)});
        }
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
    const int dx = image.x - area.x, dy = image.y - area.y;
    klMaskedCopy(target, dx, dy, m_image, m_image.GetBounds(), m_cover, 0, 0);
    const klRect bounds = target.GetBounds();
    for (const Partial& p : m_partial) {
        const int x = dx + p.x, y = dy + p.y;
        if (!bounds.Contains(x, y))
            continue;
        const klPixel under = klMixPixel(target.GetPixel(x, y), klRgb(0, 0, 0), p.alpha);
        const unsigned r = std::min(255u, klRed(under) + klRed(p.colour));
        const unsigned g = std::min(255u, klGreen(under) + klGreen(p.colour));
        const unsigned b = std::min(255u, klBlue(under) + klBlue(p.colour));
        target.SetPixel(x, y, klRgb(r, g, b));
    }
}
