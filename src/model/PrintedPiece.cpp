/*
 * Paints one piece in the printed look, in layers: shadow and outside glow on the table, then the
 * picture through the caller's copy, then bevel and smoothed edge on top. Each side is first
 * judged free or joined and stroked or not, and those answers steer every later pass. The table
 * pixels under the inside edge are saved before the copy and used after it, so the order of the
 * passes matters.
 */
#include "model/PrintedPiece.h"

#include "model/PuzzleGrid.h"
#include "model/PuzzlePiece.h"

namespace {

enum { kTop = 0, kRight = 1, kBottom = 2, kLeft = 3 };

} // namespace

void klDrawPrintedPiece(const klPuzzleGrid& puzzle, const klPuzzlePiece& piece, klRasterImage& dest,
                        const klLookPaint& where, std::vector<klPixel>& kept, const std::function<void()>& copy)
{
    const int columns = puzzle.GetColumns(), rows = puzzle.GetRows();
    const int column = piece.GetId() % columns, row = piece.GetId() / columns;
    const int effect = puzzle.GetEdgeEffect();

    // The caller's position, limit and line colour are kept; the rest is filled in from the puzzle
    // and the piece.
    klLookPaint paint = where;
    paint.picture = &puzzle.GetBitmap();
    paint.pictureX = piece.GetHomePosition().x;
    paint.pictureY = piece.GetHomePosition().y;
    paint.lifted = puzzle.IsLifted();
    paint.selected = piece.IsSelected();

    const klSideLook* looks[4];
    bool free[4], stroke[4];
    for (int side = 0; side < 4; ++side) {
        looks[side] = puzzle.SideLook(piece, row, column, side);
        const bool border = (side == kTop && row == 0) || (side == kRight && column == columns - 1)
                            || (side == kBottom && row == rows - 1) || (side == kLeft && column == 0);
        // A border side has no neighbour to join, so it is free whatever IsConnected says.
        free[side] = border || !piece.IsConnected(side);
        // Outline strokes all four sides, Smart Outline the free ones, and any other effect except
        // None just the border. Joined sides thus get a stroke only under Outline.
        stroke[side] = effect == klEDGE_OUTLINE || (effect == klEDGE_SMART_OUTLINE && free[side])
                       || (effect != klEDGE_NONE && border);
    }
    // The corner at each end of a side is free unless the next side there is joined.
    int ends[4][3];
    // Each side is painted in three parts: its middle and its two ends. A top side with the left
    // side joined and the right side free uses klLOOK_ALWAYS, klLOOK_NEAR_RUN_ON and
    // klLOOK_FAR_CORNER, so the outline runs on into the neighbour at the left and turns the
    // corner at the right.
    for (int side = 0; side < 4; ++side) {
        const bool across = side == kTop || side == kBottom;
        const int nearSide = across ? kLeft : kTop, farSide = across ? kRight : kBottom;
        ends[side][0] = klLOOK_ALWAYS;
        ends[side][1] = free[nearSide] ? klLOOK_NEAR_CORNER : klLOOK_NEAR_RUN_ON;
        ends[side][2] = free[farSide] ? klLOOK_FAR_CORNER : klLOOK_FAR_RUN_ON;
    }

    bool whole[4];
    // Worked out once per side, since every paint call below needs it.
    for (int side = 0; side < 4; ++side)
        whole[side] = looks[side] && paint.Holds(*looks[side]);
    // A lifted or selected piece also changes the table further out: its larger shadow, its glow.
    const bool extra = paint.lifted || paint.selected;
    for (int side = 0; side < 4; ++side) {
        if (!looks[side] || !free[side])
            continue;
        // All of this lies under the picture, so it has to be painted before copy().
        for (int end : ends[side]) {
            klPaintLookShadow(dest, looks[side]->Get(klSideLook::kShadow, end), paint, whole[side]);
            if (extra)
                klPaintLookOutside(dest, looks[side]->Get(klSideLook::kOutsideExtra, end), paint, whole[side], false);
            klPaintLookOutside(dest, looks[side]->Get(klSideLook::kOutsideEdge, end), paint, whole[side],
                               stroke[side]);
        }
    }
    // The buffer still holds the previous piece's pixels.
    kept.clear();
    for (int side = 0; side < 4; ++side)
        if (looks[side] && free[side])
            for (int end : ends[side])
                klKeepLookUnder(dest, looks[side]->Get(klSideLook::kInsideEdge, end), paint, whole[side], kept);
    // From here the table under the piece is overwritten; only kept still has it.
    copy();
    // Position in kept, running on across sides and ends. The loops below must visit the free
    // sides and their ends in the same order as the saving loop, or an edge blends with another
    // edge's table pixels.
    std::size_t next = 0;
    for (int side = 0; side < 4; ++side) {
        if (!looks[side])
            continue;
        for (int end : ends[side]) {
            const klSideLook::Pixels& edge = looks[side]->Get(klSideLook::kInsideEdge, end);
            if (free[side]) {
                klPaintLookBevel(dest, looks[side]->Get(klSideLook::kBevel, end), paint, whole[side]);
                klPaintLookInside(dest, edge, paint, whole[side], stroke[side], kept, next);
            } else if (stroke[side]) {
                // A joined side under Outline gets its line alone: no bevel and no table pixels,
                // since the neighbour's picture continues there.
                klPaintLookStroke(dest, edge, paint, whole[side]);
            }
        }
    }
}
