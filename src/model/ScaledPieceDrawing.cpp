#include "model/ScaledPieceDrawing.h"

#include <algorithm>
#include <cmath>

#include "library/Edge.h"
#include "model/PrintedPiece.h"
#include "model/Puzzle.h"
#include "model/PuzzleGrid.h"
#include "model/PuzzlePiece.h"
#include "raster/Fill.h"
#include "raster/MaskPixels.h"
#include "raster/ScaledCopy.h"

namespace {

// Edge images are black strokes on white; their strokes keep that black.
constexpr klPixel kStrokeColour = klRgb(0, 0, 0);
constexpr klPixel kOutlineColour = klRgb(0, 0, 0);

enum { kTop = 0, kRight = 1, kBottom = 2, kLeft = 3 };

} // namespace

klScaledPieceDrawing::klScaledPieceDrawing(const klPuzzleGrid& puzzle, const klViewScale& scale)
    : m_puzzle(puzzle), m_scale(scale), m_level(puzzle.GetPyramid().LevelFor(scale.zoom)),
      m_levelScale(std::ldexp(1.0, -m_level))
{
}

void klScaledPieceDrawing::DrawPieces(const std::vector<klPuzzlePiece*>& list, klRasterImage& dest,
                                      const klRect* clip)
{
    const klRect limit = clip ? clip->Intersect(dest.GetBounds()) : dest.GetBounds();
    if (limit.IsEmpty())
        return;
    // The table pixels the clip shows: a piece whose bitmap rectangle misses them is skipped.
    const klRect shown = m_scale.ToTable(limit);
    const wxRect shownRect(shown.x, shown.y, shown.width, shown.height);
    // Zoomed out, a full window holds thousands of small pieces scattered over it, and waiting
    // for each one's rows of the window to come from memory is what a redraw would spend most
    // of its time on: the rows of the next piece are fetched while this one is drawn.
    const klPuzzlePiece* next = nullptr;
    for (const klPuzzlePiece* piece : list) {
        if (!piece->IsVisible() || !piece->Intersects(shownRect, false))
            continue;
        Prefetch(*piece, dest, limit);
        if (next)
            DrawPiece(*next, dest, next->GetPosition(), limit);
        next = piece;
    }
    if (next)
        DrawPiece(*next, dest, next->GetPosition(), limit);
}

void klScaledPieceDrawing::Prefetch(const klPuzzlePiece& piece, const klRasterImage& dest, const klRect& limit) const
{
    const wxRect r = piece.GetRect(false);
    const klRect block = m_scale.ToWindow(klRect(r.x, r.y, r.width, r.height)).Intersect(limit);
    for (int y = block.y; y < block.GetBottom(); ++y) {
        __builtin_prefetch(dest.Row(y) + block.x, 1);
        __builtin_prefetch(dest.Row(y) + block.GetRight() - 1, 1);
    }
}

void klScaledPieceDrawing::FillLookup(bool vertical, int from, int count, int bitmapStart, int pictureStart,
                                      int maskStart, int pictureSize, int maskSize, std::vector<int>& picture,
                                      std::vector<int>& mask) const
{
    picture.resize(std::size_t(count));
    mask.resize(std::size_t(count));
    // Window pixels are 1 / zoom table pixels apart. Every coordinate here is at least 0 (the block
    // lies on the picture and the slot), so truncating is flooring; the limits only guard against
    // rounding at the very edge.
    const double first = (vertical ? m_scale.TablePointY(from) : m_scale.TablePointX(from)) - bitmapStart;
    const double step = m_levelScale / m_scale.zoom;
    const double pictureFirst = (pictureStart + first) * m_levelScale, maskFirst = (maskStart + first) * m_levelScale;
    for (int i = 0; i < count; ++i) {
        picture[std::size_t(i)] = std::min(int(pictureFirst + i * step), pictureSize - 1);
        mask[std::size_t(i)] = std::min(int(maskFirst + i * step), maskSize - 1);
    }
}

void klScaledPieceDrawing::DrawPiece(const klPuzzlePiece& piece, klRasterImage& dest, const wxPoint& cell,
                                     const klRect& limit)
{
    const wxPoint b = piece.CellToBitmapPos(cell);
    const wxSize size = piece.GetBitmapSize();
    const int columns = m_puzzle.GetColumns(), t = m_puzzle.GetCellSize().x;
    const int column = piece.GetId() % columns, row = piece.GetId() / columns;
    // The bitmap rectangle starts at (column t - t / 2, row t - t / 2) of the picture; a border
    // piece's reaches past the picture, and those pixels are left out as at 1:1.
    const wxPoint pictureStart(column * t - t / 2, row * t - t / 2);
    const klRasterImage& full = m_puzzle.GetBitmap();
    const klRect onPicture = klRect(b.x, b.y, size.x, size.y)
                                 .Intersect(klRect(b.x - pictureStart.x, b.y - pictureStart.y, full.GetWidth(), full.GetHeight()));
    // Only where the shape may show: its extent, grown by what a scaled copy's pixel can add to it.
    const int grow = (1 << m_level) - 1;
    const klRect& extent = m_puzzle.GetPieceRuns(piece.GetId()).GetExtent();
    const klRect shape(b.x + extent.x - grow, b.y + extent.y - grow, extent.width + 2 * grow, extent.height + 2 * grow);
    const klRect block = extent.IsEmpty() ? klRect() : m_scale.ToWindow(onPicture.Intersect(shape)).Intersect(limit);
    const klPyramid& pyramid = m_puzzle.GetPyramid();
    const klRasterImage& picture = m_level ? pyramid.GetPicture(m_level) : m_puzzle.GetBitmap();
    const klBitMask& mask = m_level ? pyramid.GetMask(m_level) : m_puzzle.GetMask();
    const auto copy = [&](klRasterOp op) {
        if (block.IsEmpty() || picture.IsEmpty() || mask.IsEmpty())
            return;
        const wxPoint maskOrigin = piece.GetMaskOrigin();
        FillLookup(false, block.x, block.width, b.x, pictureStart.x, maskOrigin.x, picture.GetWidth(),
                   mask.GetWidth(), m_pictureColumns, m_maskColumns);
        FillLookup(true, block.y, block.height, b.y, pictureStart.y, maskOrigin.y, picture.GetHeight(),
                   mask.GetHeight(), m_pictureRows, m_maskRows);
        klScaledMaskedCopy(dest, block, picture, mask, {m_pictureColumns.data(), m_maskColumns.data()},
                           {m_pictureRows.data(), m_maskRows.data()}, op);
    };
    if (m_puzzle.GetPieceLook() == klLOOK_PRINTED && !m_puzzle.GetLook().IsEmpty()) {
        // The look's table pixels land where the window shows them, so a zoomed printed piece is
        // the plain printed piece seen through the view.
        klLookPaint paint;
        paint.zoomed = true;
        paint.cellX = cell.x;
        paint.cellY = cell.y;
        paint.limit = m_scale.ToWindow(klRect(b.x, b.y, size.x, size.y)).Intersect(limit);
        paint.lineColour = kOutlineColour;
        paint.firstColumn = b.x;
        paint.firstRow = b.y;
        paint.windowColumns.resize(std::size_t(size.x) + 1);
        paint.windowRows.resize(std::size_t(size.y) + 1);
        for (int i = 0; i <= size.x; ++i)
            paint.windowColumns[std::size_t(i)] = m_scale.WindowX(b.x + i);
        for (int i = 0; i <= size.y; ++i)
            paint.windowRows[std::size_t(i)] = m_scale.WindowY(b.y + i);
        klDrawPrintedPiece(m_puzzle, piece, dest, paint, m_kept, [&] { copy(klRasterOp::Copy); });
        return;
    }
    copy(piece.IsSelected() ? klRasterOp::InvertSource : klRasterOp::Copy);
    if (m_puzzle.GetEdgeEffect() != klEDGE_NONE)
        DrawOutline(piece, dest, cell, row, column, limit);
}

void klScaledPieceDrawing::DrawOutline(const klPuzzlePiece& piece, klRasterImage& dest, const wxPoint& c, int row,
                                       int column, const klRect& limit) const
{
    const int t = m_puzzle.GetCellSize().x;
    const auto line = [&](const klRect& r) { klFillRect(dest, m_scale.StrokeToWindow(r).Intersect(limit), kOutlineColour); };
    if (column == 0)
        line(klRect(c.x, c.y, 1, t + 1));
    if (column == m_puzzle.GetColumns() - 1)
        line(klRect(c.x + t, c.y, 1, t + 1));
    if (row == 0)
        line(klRect(c.x, c.y, t + 1, 1));
    if (row == m_puzzle.GetRows() - 1)
        line(klRect(c.x, c.y + t, t + 1, 1));

    const int effect = m_puzzle.GetEdgeEffect();
    if ((effect != klEDGE_OUTLINE && effect != klEDGE_SMART_OUTLINE) || m_scale.zoom < kStrokeZoom)
        return;
    for (int side : {kBottom, kRight, kTop, kLeft}) {
        if (effect == klEDGE_SMART_OUTLINE && piece.IsConnected(side))
            continue;
        const klEdge* edge = m_puzzle.SideEdge(piece, row, column, side);
        if (!edge)
            continue;
        const int w = edge->GetWidth(), h = edge->GetHeight();
        switch (side) {
        case kBottom: DrawStroke(dest, wxPoint(c.x, c.y + t - h / 2), edge->GetStrokePixels(), limit); break;
        case kRight: DrawStroke(dest, wxPoint(c.x + t - w / 2, c.y), edge->GetStrokePixels(), limit); break;
        case kTop: DrawStroke(dest, wxPoint(c.x, c.y - h / 2), edge->GetStrokePixels(), limit); break;
        default: DrawStroke(dest, wxPoint(c.x - w / 2, c.y), edge->GetStrokePixels(), limit); break;
        }
    }
}

void klScaledPieceDrawing::DrawStroke(klRasterImage& dest, const wxPoint& at, const klMaskPixels& pixels,
                                      const klRect& limit) const
{
    const klRect box = pixels.GetBounds();
    if (m_scale.StrokeToWindow(klRect(at.x, at.y, box.width, box.height)).Intersect(limit).IsEmpty())
        return;
    for (const klMaskPixels::Point& p : pixels.GetPoints())
        klFillRect(dest, m_scale.StrokeToWindow(klRect(at.x + p.x, at.y + p.y, 1, 1)).Intersect(limit), kStrokeColour);
}
