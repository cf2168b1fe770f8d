#pragma once
// Drawing pieces onto a pixel image and testing points against their shapes. A piece is its
// bitmap rectangle of the puzzle's picture copied through its slot of the puzzle's mask; a
// selected piece shows its picture inverted. The edge effect adds strokes over it:
//
//   None           nothing
//   Shadow         a line along the sides that lie on the puzzle's border
//   Outline        the border lines and every inner side's edge stroke
//   Smart Outline  the border lines and the strokes of inner sides not yet connected, so a
//                  connected group shows only its outer outline
//   (unknown)      as Shadow
//
// With the printed look (klLOOK_PRINTED) a piece's free sides are smoothed, bevelled and cast a
// shadow, a selected piece glows along them instead of showing inverted colours, and the edge
// effect's strokes are drawn smoothed along the same outline; a joined side shows none of it,
// so a group looks like one piece. The classic look draws exactly as described above.
//
// A border line covers t + 1 pixels from the cell's corner: the left and top lines on the cell's
// first column and row, the right and bottom lines just past its last column and row.

#include "raster/MaskRuns.h"
#include "raster/RasterOp.h"
#include "raster/RasterImage.h"
#include "raster/Rect.h"

#include <vector>
#include <wx/gdicmn.h>

class klEdge;
class klMaskedBlitter;
class klPuzzleGrid;
class klPuzzlePiece;

class klPieceDrawing
{
public:
    /// Where a position given to DrawPiece lies: the cell's top-left corner, or the bitmap's.
    enum PositionMode { BitmapPosition = 0, CellPosition = 1 };

    /// Pieces are copied by blitter; without one, by the direct masked copy (the same pixels).
    explicit klPieceDrawing(const klPuzzleGrid& puzzle, klMaskedBlitter* blitter = nullptr,
                            klPixel outlineColour = klRgb(0, 0, 0));

    /// Draws the visible pieces of list in order (first at the bottom) at their positions plus
    /// offset. With a clip, pieces whose bitmap rectangle misses it are skipped and no pixel
    /// outside it changes.
    void DrawPieces(const std::vector<klPuzzlePiece*>& list, klRasterImage& dest, const wxPoint& offset,
                    const klRect* clip = nullptr) const;
    /// Draws one piece whatever its visible flag (the drag image draws hidden pieces).
    void DrawPiece(const klPuzzlePiece& piece, klRasterImage& dest, const wxPoint& position, int mode,
                   const klRect* clip = nullptr) const;
    /// The edge-effect strokes of one piece whose bitmap rectangle starts at bitmapPos.
    void DrawOutline(const klPuzzlePiece& piece, klRasterImage& dest, const wxPoint& bitmapPos,
                     const klRect* clip = nullptr) const;
    /// Whether point lies on the opaque part of the piece at its current position; the bitmap
    /// rectangle's last column and row are tested against the mask, the pixel past them never hits.
    bool HitTest(const klPuzzlePiece& piece, const wxPoint& point) const;

private:
    klRect Limit(const klRasterImage& dest, const klRect* clip) const;
    void DrawPrinted(const klPuzzlePiece& piece, klRasterImage& dest, const wxPoint& bitmapPos, const klRect& drawn) const;
    void CopyThroughMask(const klPuzzlePiece& piece, klRasterImage& dest, const wxPoint& bitmapPos, const klRect& drawn,
                         klRasterOp op) const;
    void DrawBorderLines(klRasterImage& dest, const wxPoint& cell, int row, int column, const klRect& limit) const;
    void DrawInnerSides(const klPuzzlePiece& piece, klRasterImage& dest, const wxPoint& cell, int row, int column,
                        const klRect& limit) const;

    const klPuzzleGrid& m_puzzle;
    klMaskedBlitter* m_blitter;
    klPixel m_outlineColour;
    mutable std::vector<klPixel> m_kept;  ///< table pixels under a printed piece's smoothed outline
};
