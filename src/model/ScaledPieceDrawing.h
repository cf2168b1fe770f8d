#pragma once
// Drawing pieces lying on a table into a window that shows the table zoomed (klViewScale). Each
// window pixel shows the picture and the shape at the table point under its centre: zoomed out
// from the pre-scaled copy of the picture and the mask just larger than the zoom (klPyramid),
// zoomed in from the full picture, each picture pixel filling a block of window pixels. Border
// lines stay at least one window pixel wide at any zoom; the edge strokes between pieces are drawn
// from half size up and left out below it, where they would merge into a smear. Printed pieces
// show their look's table pixels wherever the window shows those (klDrawPrintedPiece).
//
// At zoom 1 with a whole-pixel origin the trays draw with klPieceDrawing instead, pixel for pixel
// as on a plain window.

#include "raster/RasterImage.h"
#include "raster/Rect.h"
#include "raster/ViewScale.h"

#include <vector>
#include <wx/gdicmn.h>

class klMaskPixels;
class klPuzzleGrid;
class klPuzzlePiece;

class klScaledPieceDrawing
{
public:
    /// Edge strokes between pieces are drawn from this zoom up.
    static constexpr double kStrokeZoom = 0.5;

    klScaledPieceDrawing(const klPuzzleGrid& puzzle, const klViewScale& scale);

    /// Draws the visible pieces of list in order (first at the bottom) at their table positions;
    /// no pixel outside clip changes. Pieces the clip does not show are skipped before any work.
    void DrawPieces(const std::vector<klPuzzlePiece*>& list, klRasterImage& dest, const klRect* clip = nullptr);
    /// Draws one piece, visible or not, with its cell's top-left at the table point cell.
    void DrawPiece(const klPuzzlePiece& piece, klRasterImage& dest, const wxPoint& cell, const klRect& limit);

private:
    /// Asks the processor to fetch the window rows the piece will be drawn on.
    void Prefetch(const klPuzzlePiece& piece, const klRasterImage& dest, const klRect& limit) const;
    /// Fills the lookups of one axis: for window pixels from .. from + count - 1, the picture and
    /// mask pixels of the level under their centres. bitmapStart is the piece's bitmap rectangle's
    /// first table pixel, pictureStart and maskStart where that rectangle begins in the full
    /// picture and mask.
    void FillLookup(bool vertical, int from, int count, int bitmapStart, int pictureStart, int maskStart,
                    int pictureSize, int maskSize, std::vector<int>& picture, std::vector<int>& mask) const;
    void DrawOutline(const klPuzzlePiece& piece, klRasterImage& dest, const wxPoint& cell, int row, int column,
                     const klRect& limit) const;
    void DrawStroke(klRasterImage& dest, const wxPoint& at, const klMaskPixels& pixels, const klRect& limit) const;

    const klPuzzleGrid& m_puzzle;
    klViewScale m_scale;
    int m_level;
    double m_levelScale;
    std::vector<int> m_pictureColumns, m_maskColumns, m_pictureRows, m_maskRows;
    std::vector<klPixel> m_kept;  ///< table pixels under a printed piece's smoothed outline
};
