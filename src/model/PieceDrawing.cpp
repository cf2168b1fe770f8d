/*
 * Draws pieces by copying the puzzle's picture through each piece's mask runs, then adding border
 * lines and edge strokes. DrawPieces picks the pieces and places them, DrawPiece settles the
 * bitmap position and the visible rectangle, and from there either the printed look or the classic
 * copy and outline takes over. Positions start as cell or bitmap corners, and the helpers convert
 * between the two. Hit testing reads the same puzzle's mask instead of its runs.
 */
#include "model/PieceDrawing.h"

#include "library/Edge.h"
#include "model/PuzzleGrid.h"
#include "model/PuzzlePiece.h"
#include "raster/MaskedBlitter.h"
#include "raster/Fill.h"
#include "raster/HitTest.h"
#include "model/PrintedPiece.h"
#include "raster/LookPaint.h"
#include "raster/MaskPixels.h"
#include "raster/MaskedCopy.h"

namespace {

// Edge images are black strokes on white; their strokes keep that black.
constexpr klPixel kStrokeColour = klRgb(0, 0, 0);

// These numbers are the side indices that IsConnected and SideEdge take.
enum { kTop = 0, kRight = 1, kBottom = 2, kLeft = 3 };

klRect ToRect(const wxRect& r)
{
    return klRect(r.x, r.y, r.width, r.height);
}

} // namespace

klPieceDrawing::klPieceDrawing(const klPuzzleGrid& puzzle, klMaskedBlitter* blitter, klPixel outlineColour)
    : m_puzzle(puzzle), m_blitter(blitter), m_outlineColour(outlineColour)
{
}

// Clipping to dest's bounds even without a clip keeps the direct pixel writes inside the image.
klRect klPieceDrawing::Limit(const klRasterImage& dest, const klRect* clip) const
{
    return clip ? clip->Intersect(dest.GetBounds()) : dest.GetBounds();
}

void klPieceDrawing::DrawPieces(const std::vector<klPuzzlePiece*>& list, klRasterImage& dest,
                                const wxPoint& offset, const klRect* clip) const
{
    // The clip is in dest's pixels, the pieces' positions before the offset.
    const wxRect clipRect = clip ? wxRect(clip->x - offset.x, clip->y - offset.y, clip->width, clip->height) : wxRect();
    for (const klPuzzlePiece* piece : list) {
        // Culling compares in piece coordinates: a clip at x 50 with an offset of 20 is tested at
        // x 30. The drawing below gets the original clip, as it works in dest's pixels.
        if (!piece->IsVisible() || (clip && !piece->Intersects(clipRect, false)))
            continue;
        DrawPiece(*piece, dest, piece->GetPosition() + offset, CellPosition, clip);
    }
}

void klPieceDrawing::DrawPiece(const klPuzzlePiece& piece, klRasterImage& dest, const wxPoint& position, int mode,
                               const klRect* clip) const
{
    // From here on only the bitmap's corner is used, whichever corner the caller gave.
    const wxPoint b = mode == CellPosition ? piece.CellToBitmapPos(position) : position;
    const wxSize size = piece.GetBitmapSize();
    const klRect drawn = klRect(b.x, b.y, size.x, size.y).Intersect(Limit(dest, clip));
    if (drawn.IsEmpty())
        return;
    // A puzzle set to the printed look but with no look data falls through to the classic drawing.
    if (m_puzzle.GetPieceLook() == klLOOK_PRINTED && !m_puzzle.GetLook().IsEmpty()) {
        DrawPrinted(piece, dest, b, drawn);
        return;
    }
    CopyThroughMask(piece, dest, b, drawn, piece.IsSelected() ? klRasterOp::InvertSource : klRasterOp::Copy);
    // Strokes go on after the copy, which would otherwise paint over them. They get the clip
    // rather than drawn, so the bitmap rectangle does not limit them.
    if (m_puzzle.GetEdgeEffect() != klEDGE_NONE)
        DrawOutline(piece, dest, b, clip);
}

void klPieceDrawing::CopyThroughMask(const klPuzzlePiece& piece, klRasterImage& dest, const wxPoint& b,
                                     const klRect& drawn, klRasterOp op) const
{
    // The source is the piece's bitmap rectangle of the picture, found from its place in the grid;
    // on the border it reaches outside the picture, where the mask is clear.
    const int columns = m_puzzle.GetColumns(), t = m_puzzle.GetCellSize().x;
    // Ids count along the rows: with 6 columns, id 14 is column 2, row 2.
    const int column = piece.GetId() % columns, row = piece.GetId() / columns;
    // How much clipping cut off at the left and top; the source and the mask runs must both skip
    // the same amount, or picture and shape drift apart.
    const int dx = drawn.x - b.x, dy = drawn.y - b.y;
    // The bitmap starts half a cell before its cell. With t 40, column 2 and 5 pixels clipped,
    // sourceX is 80 - 20 + 5 = 65; column 0 unclipped starts at -20. Only the cell's width is
    // used, so cells are taken as square.
    const int sourceX = column * t - t / 2 + dx, sourceY = row * t - t / 2 + dy;
    // Through the piece's runs, which address its slot from the bitmap rectangle's top-left. A
    // piece without a shape shows none of the picture.
    const klMaskRuns& runs = m_puzzle.GetPieceRuns(piece.GetId());
    if (!runs.IsEmpty() && m_blitter)
        m_blitter->Blit(dest, drawn, m_puzzle.GetBitmap(), sourceX, sourceY, op, &runs, dx, dy);
    else if (!runs.IsEmpty())
        klMaskedCopy(dest, drawn.x, drawn.y, m_puzzle.GetBitmap(), klRect(sourceX, sourceY, drawn.width, drawn.height),
                     runs, dx, dy, op);
}

void klPieceDrawing::DrawPrinted(const klPuzzlePiece& piece, klRasterImage& dest, const wxPoint& b,
                                 const klRect& drawn) const
{
    // The step from the bitmap's corner to the cell's corner is the same on the table as in the
    // picture, so it is taken from the two home positions.
    const wxPoint cell = b + piece.GetHomePosition() - piece.GetBitmapHome();
    klLookPaint paint;
    paint.cellX = cell.x;
    paint.cellY = cell.y;
    // Everything stays inside the bitmap rectangle, which is what moves and redraws a piece.
    paint.limit = drawn;
    paint.lineColour = m_outlineColour;
    // The picture copy is passed as a callback because it has to happen midway, between the
    // shadows and the inside edge. It is a plain Copy even for a selected piece, whose selection
    // shows as a glow. m_kept is scratch space, a member so that its memory is reused from piece
    // to piece.
    klDrawPrintedPiece(m_puzzle, piece, dest, paint, m_kept,
                       [&] { CopyThroughMask(piece, dest, b, drawn, klRasterOp::Copy); });
}

void klPieceDrawing::DrawOutline(const klPuzzlePiece& piece, klRasterImage& dest, const wxPoint& bitmapPos,
                                 const klRect* clip) const
{
    const wxPoint cell = bitmapPos + piece.GetHomePosition() - piece.GetBitmapHome();
    const int columns = m_puzzle.GetColumns();
    const int column = piece.GetId() % columns, row = piece.GetId() / columns;
    const klRect limit = Limit(dest, clip);
    // Border lines come with any effect that reaches this point, so an unknown effect number draws
    // them and nothing more.
    DrawBorderLines(dest, cell, row, column, limit);
    const int effect = m_puzzle.GetEdgeEffect();
    if (effect == klEDGE_OUTLINE || effect == klEDGE_SMART_OUTLINE)
        DrawInnerSides(piece, dest, cell, row, column, limit);
}

void klPieceDrawing::DrawBorderLines(klRasterImage& dest, const wxPoint& c, int row, int column,
                                     const klRect& limit) const
{
    const int t = m_puzzle.GetCellSize().x;
    if (column == 0)
        klFillRect(dest, klRect(c.x, c.y, 1, t + 1).Intersect(limit), m_outlineColour);
    // With the cell at x 100 and t 40 the right line is at x 140, one past the cell's last column
    // at 139. The length t + 1 lets it meet the bottom line at their shared corner. A corner piece
    // takes several of these tests, so they are not alternatives.
    if (column == m_puzzle.GetColumns() - 1)
        klFillRect(dest, klRect(c.x + t, c.y, 1, t + 1).Intersect(limit), m_outlineColour);
    if (row == 0)
        klFillRect(dest, klRect(c.x, c.y, t + 1, 1).Intersect(limit), m_outlineColour);
    if (row == m_puzzle.GetRows() - 1)
        klFillRect(dest, klRect(c.x, c.y + t, t + 1, 1).Intersect(limit), m_outlineColour);
}

void klPieceDrawing::DrawInnerSides(const klPuzzlePiece& piece, klRasterImage& dest, const wxPoint& c, int row,
                                    int column, const klRect& limit) const
{
    const int t = m_puzzle.GetCellSize().x;
    const bool smart = m_puzzle.GetEdgeEffect() == klEDGE_SMART_OUTLINE;
    // All strokes here have one colour, so where two sides meet the order does not change the
    // pixels.
    for (int side : {kBottom, kRight, kTop, kLeft}) {
        if (smart && piece.IsConnected(side))
            continue;
        // Null where the side has no edge to draw; the side is then left without a stroke.
        const klEdge* edge = m_puzzle.SideEdge(piece, row, column, side);
        if (!edge)
            continue;
        const int w = edge->GetWidth(), h = edge->GetHeight();
        wxPoint at;
        // Each edge image is centred across the cell's boundary and starts at the cell's corner
        // along it. For a bottom side with the cell at y 100, t 40 and h 20, it starts at 100 + 40
        // - 10 = 130 and ends at 149, around the boundary at 140.
        switch (side) {
        case kBottom: at = wxPoint(c.x, c.y + t - h / 2); break;
        case kRight: at = wxPoint(c.x + t - w / 2, c.y); break;
        case kTop: at = wxPoint(c.x, c.y - h / 2); break;
        default: at = wxPoint(c.x - w / 2, c.y); break;
        }
        const klRect box(at.x, at.y, w, h);
        const klRect part = box.Intersect(limit);
        if (part.IsEmpty())
            continue;
        if (part != box) {
            // The runs are addressed from the edge image's own corner, hence the shift: an image
            // at x -3 cut off at 0 starts at its column 3.
            klPaintMask(dest, part.x, part.y, edge->GetStrokeRuns(), part.Offset(-at.x, -at.y), kStrokeColour);
            continue;
        }
        // Whole strokes, as nearly all are, need no clipping: one store per stroke pixel.
        klPaintPixels(dest, at.x, at.y, edge->GetStrokePixels(), kStrokeColour);
    }
}

bool klPieceDrawing::HitTest(const klPuzzlePiece& piece, const wxPoint& point) const
{
    // The mask holds every piece's shape in its own slot, so the test needs both the slot's origin
    // and the piece's current rectangle to map the point.
    const wxPoint mask = piece.GetMaskOrigin();
    return klHitTestMask(m_puzzle.GetMask(), mask.x, mask.y, ToRect(piece.GetRect(false)), point.x, point.y);
}
