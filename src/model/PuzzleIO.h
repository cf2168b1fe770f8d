#pragma once
// A puzzle as the puzzle file stores it, and back. The file keeps the puzzle-wide state, the
// picture file's bytes, the edge set the puzzle was cut with, and every piece, Tray 1's in their
// drawing order (bottom first) and then Tray 2's: the order of the records is each tray's
// stacking order. Opening decodes the stored picture at the stored size and rebuilds the mask;
// the pieces keep their edges, positions, trays and connections.

#include <memory>
#include <vector>

#include <wx/string.h>

#include "model/Puzzle.h"

class klPuzzleCanvas;
class klPuzzleGrid;
class klRandom;
struct klPuzzleFile;

/// The pieces of both trays in drawing order, the first at the bottom.
struct klTrayOrders
{
    std::vector<klPuzzlePiece*> tray1;
    std::vector<klPuzzlePiece*> tray2;
};

/// The file of a puzzle whose pieces lie on the trays in the given orders. False when the edge
/// set cannot be stored or the orders do not hold every piece of the puzzle exactly once.
bool klPuzzleToFile(const klPuzzleGrid& puzzle, const klTrayOrders& trays, klPuzzleFile& file);
/// The part of klPuzzleToFile that changes during play: the header and the piece records, with
/// no picture and no edge set. False when the orders do not hold every piece exactly once.
bool klPuzzleStateToFile(const klPuzzleGrid& puzzle, const klTrayOrders& trays, klPuzzleFile& file);

/// Rebuilds a puzzle from a file that was read and checked: each piece points at tray1 or tray2
/// as its record says, and orders receives each tray's pieces in file order. False after the
/// player has been told why (options.caption is the caption).
bool klPuzzleFromFile(klPuzzleGrid& puzzle, const klPuzzleFile& file, klPuzzleCanvas* tray1,
                      klPuzzleCanvas* tray2, const klCutOptions& options, klTrayOrders& orders);

/// The part of klPuzzleFromFile that needs no picture: the puzzle-wide state, the edge set and
/// the pieces in their grid, each pointing at tray1 or tray2 as its record says, with orders as
/// there. Enough to draw the pieces' outlines (klPieceDrawing::DrawOutline) but not the pieces,
/// whose picture and mask only Create makes. False when the edge set cannot be read; tells the
/// player nothing.
bool klPuzzleOutlinesFromFile(klPuzzleGrid& puzzle, const klPuzzleFile& file, klPuzzleCanvas* tray1,
                              klPuzzleCanvas* tray2, klTrayOrders& orders);

/// Opens the puzzle file at path: the player is told when it is missing, is no puzzle file, is of
/// a kind the game cannot make, or is damaged, and the result is then null.
std::unique_ptr<klPuzzle> klOpenPuzzleFile(const wxString& path, klRandom& random, klPuzzleCanvas* tray1,
                                           klPuzzleCanvas* tray2, const klCutOptions& options,
                                           klTrayOrders& orders);

/// Writes the puzzle to path through a temporary file beside it: the old file is replaced only
/// when every byte was written, and is left as it was on any failure. Tells the player nothing.
bool klSavePuzzleFile(const wxString& path, const klPuzzleGrid& puzzle, const klTrayOrders& trays);
