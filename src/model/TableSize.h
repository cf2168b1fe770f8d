#pragma once
// The size of the table a tray's pieces lie on. A tray's window shows its table through a view
// that zooms and scrolls; the table is at least the window's size, and larger when the puzzle
// needs it: large enough for the assembled picture and for every piece laid out beside each
// other, as the grid layout places them (cells a gap of two fifths of a cell apart, 20 pixels from
// the table's edges). A grown table keeps the window's proportions, so that "fit" fills it.

#include <vector>

#include <wx/gdicmn.h>

class klPuzzle;
class klPuzzlePiece;

/// Pieces keep this far from the table's edges when they are laid out.
constexpr int klTABLE_MARGIN = 20;
/// No table grows past this on either axis, whatever a file stores.
constexpr int klMAX_TABLE_SIDE = 1 << 18;

/// The gap the grid layout leaves between cells of this width.
int klLayoutGap(int cellWidth);
/// How many cells of this size the grid layout lays out on a table without wrapping: columns
/// by rows.
wxSize klLayoutSlots(const wxSize& table, const wxSize& cell);
/// The table for a fresh layout of the puzzle's pieces in a window of this size: the window's
/// size when the pieces and the assembled picture fit it, otherwise the smallest table of the
/// window's proportions that holds them.
wxSize klGetTableSize(const klPuzzle& puzzle, const wxSize& window);
/// The table grown so that every piece's bitmap rectangle (where a puzzle file put it) lies on
/// it with the margin to spare.
wxSize klGetTableSizeHolding(const wxSize& table, const std::vector<klPuzzlePiece*>& pieces);
