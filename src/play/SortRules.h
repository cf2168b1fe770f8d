#pragma once
// The commands that sort pieces for the player: gathering the border pieces in rows, and spreading
// a pile out so that no piece hides another. Both lay pieces where the grid layout would put its
// cells on the target table, never on such a slot that a piece staying where it is comes near. Each change is one ready-to-submit command, so
// one Undo puts every piece back; plain code over klTray, so the rules run without a window.

#include "play/Tray.h"

class klCommandHost;
class klPuzzle;
class klPuzzleCommand;

class klSortRules
{
public:
    /// Rules for the pieces of tray, which shows a puzzle.
    klSortRules(klTray& tray, klCommandHost* host);

    /// "Gather Edge Pieces": every border piece of this tray that is joined to no other piece and
    /// not locked goes to target (the other tray, or this one), laid out where nothing lies on
    /// target's table of targetTable's size: the corners in a row first, then the top, right, bottom and left sides,
    /// each starting a row of its own. Pieces that leave this tray leave its selection. Null when
    /// there is no such piece.
    klPuzzleCommand* GatherEdgePieces(klTray& target, const wxSize& targetTable);

    /// "Spread Out": the pieces (each with its group; every unlocked piece of the tray when the
    /// list is empty) are laid on a table of that size so that none overlaps another or a piece
    /// that stays: the topmost of a pile stays where it lies (unless the table is too crowded
    /// for that), every other moves to the nearest free place, a group as a whole. Null when
    /// nothing has to move.
    klPuzzleCommand* SpreadOut(const klPieceList& pieces, const wxSize& table) const;

    /// The border pieces a gathering takes, in the order they are laid out, with where each
    /// kind's row starts: corners, then top, right, bottom and left.
    struct EdgeRows {
        klPieceList pieces;
        std::vector<std::size_t> rowStarts;
    };
    EdgeRows FreeEdgePieces() const;

private:
    klTray& m_tray;
    klCommandHost* m_host;
    klPuzzle& m_puzzle;
};
