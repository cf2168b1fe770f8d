#pragma once
// What a tray holds and shows, apart from its window: the pieces in drawing order, the selection,
// the background and the backing image, an off-screen copy of everything the window shows. The
// window (klPuzzleCanvas) paints only from the backing image; everything here runs without a
// display.
//
// The backing image grows with the window and is never made smaller, so shrinking and growing a
// window back costs no allocation. Pieces lie in table coordinates; the backing image shows the
// table through the tray's view (klTableView), which at zoom 1 on a table the window's size is
// the plain window.

#include "play/TableView.h"
#include "play/TrayBackground.h"
#include "raster/RasterImage.h"
#include "raster/Rect.h"

#include <vector>
#include <wx/gdicmn.h>

class klMaskedBlitter;
class klPuzzle;
class klPuzzleCanvas;
class klPuzzlePiece;

using klPieceList = std::vector<klPuzzlePiece*>;

class klTray
{
public:
    /// owner is the window the pieces of this tray point at (null in tests without one).
    explicit klTray(klPuzzleCanvas* owner = nullptr) : m_owner(owner) {}

    /// The open puzzle; null when none is open.
    void SetPuzzle(klPuzzle* puzzle) { m_puzzle = puzzle; }
    klPuzzle* GetPuzzle() const { return m_puzzle; }
    klPuzzleCanvas* GetOwner() const { return m_owner; }
    /// Pieces are drawn through blitter; null draws them directly (the same pixels).
    void SetBlitter(klMaskedBlitter* blitter) { m_blitter = blitter; }
    klMaskedBlitter* GetBlitter() const { return m_blitter; }

    /// The view through which the window shows this tray's table; the backing image is drawn
    /// through it.
    klTableView& GetView() { return m_view; }
    const klTableView& GetView() const { return m_view; }

    void SetBackground(const klTrayBackground& background) { m_background = background; }
    const klTrayBackground& GetBackground() const { return m_background; }

    /// Every piece of this tray in drawing order: the first is at the bottom, the last on top.
    klPieceList& GetPieces() { return m_pieces; }
    const klPieceList& GetPieces() const { return m_pieces; }
    /// Replaces the pieces by every piece of the puzzle, row by row, all now lying on this tray.
    void FillFromPuzzle(klPuzzle& puzzle);
    /// Replaces the drawing order (the pieces stay the same).
    void SetZOrder(const klPieceList& pieces) { m_pieces = pieces; }
    /// Puts pieces on top of the drawing order in their list order; the others keep theirs.
    void RaiseToTop(const klPieceList& pieces);
    /// Puts pieces just beneath piece under in the drawing order, stacked among themselves as
    /// they were; the others keep their order.
    void LowerBeneath(const klPieceList& pieces, const klPuzzlePiece* under);

    /// Brings the backing image up to date over area (the whole client area). A backing image
    /// smaller than area is replaced by one of area's size; otherwise nothing is drawn unless
    /// force is set. With a clip (window pixels) only the pixels inside it are redrawn. False
    /// when the image cannot be allocated.
    bool UpdateBacking(const klRect& area, bool force, const klRect* clip = nullptr);
    bool HasBacking() const { return !m_backing.IsEmpty(); }
    const klRasterImage& GetBacking() const { return m_backing; }
    /// Frees the backing image (the puzzle was closed).
    void ReleaseBacking() { m_backing = klRasterImage(); }

    /// The topmost piece whose opaque pixels contain the table point, or null.
    klPuzzlePiece* PieceAt(const wxPoint& point) const;
    /// Every piece whose opaque pixels contain the table point, topmost first.
    klPieceList PiecesAt(const wxPoint& point) const;

    /// The selected pieces in the order they were selected.
    const klPieceList& GetSelection() const { return m_selection; }
    /// Sets or clears the piece's selected flag and its membership of the selection.
    void SetSelected(klPuzzlePiece* piece, bool on);
    /// Selects every piece; returns the bounding rectangle of the selection.
    klRect SelectAll();
    /// Clears the selection; returns the bounding rectangle of what was selected.
    klRect UnselectAll();

    /// The union of the pieces' bitmap rectangles at their current positions; empty for none.
    static klRect BoundingRect(const klPieceList& pieces);

private:
    klPuzzleCanvas* m_owner;
    klPuzzle* m_puzzle = nullptr;
    klMaskedBlitter* m_blitter = nullptr;
    klTrayBackground m_background;
    klTableView m_view;
    klPieceList m_pieces;
    klPieceList m_selection;
    klRasterImage m_backing;
};
