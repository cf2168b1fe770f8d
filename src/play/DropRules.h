#pragma once
// What happens to pieces when the player drops them: which pieces move with a pressed piece, the
// snap search that connects a dropped piece to a neighbour lying less than the snap distance off
// its true place, the corners that then fit exactly, the locks that spread over merged groups, and
// the "Move Piece" command that records it all. Plain code over the puzzle and the pending copies,
// so every rule runs without a window.

#include <wx/gdicmn.h>

#include "model/PuzzlePiece.h"
#include "play/Tray.h"

class klCommandHost;
class klPieceCopies;
class klPuzzle;
class klPuzzleCommand;

class klDropRules
{
public:
    /// snapDistance: how many table pixels off its place a dropped piece may lie and still snap.
    explicit klDropRules(const klPuzzle& puzzle, int snapDistance = klPuzzlePiece::kSnapDistance)
        : m_puzzle(puzzle), m_snapDistance(snapDistance)
    {
    }

    /// The pieces that move with piece: piece and its group when it is not selected; otherwise
    /// (or for no piece) also every selected piece in selection order, each with its group.
    void CollectDragGroup(klPuzzlePiece* piece, const klPieceList& selection, klPieceList& out) const;
    /// The snap search: the first dragged piece (in list order) with a free side whose neighbour
    /// outside the dragged pieces and outside its own group lies within the snap distance gets its
    /// group moved onto the exact place and connected; then every side that fits exactly is
    /// connected too. False when nothing snapped.
    bool TryConnect(const klPieceList& dragList, klPieceCopies& copies) const;
    /// Connects every free side of the dragged pieces whose neighbour lies exactly in place.
    void ConnectFitting(const klPieceList& dragList, klPieceCopies& copies) const;
    /// Moves the copies of piece's whole group so that copy lands on target.
    void MoveGroupInCopies(klPuzzlePiece* piece, klPuzzlePiece* copy, const wxPoint& target, klPieceCopies& copies) const;

    /// The "Move Piece" command of a drop of dragList moved by delta; wholeTray when the dragged
    /// pieces are all the pieces of their tray (such a drop never snaps). completing tells whether
    /// the drop completes the puzzle. The dragged pieces are made visible again.
    klPuzzleCommand* BuildDrop(klCommandHost* host, const klPieceList& dragList, const wxPoint& delta, bool wholeTray,
                               bool& completing) const;

private:
    /// When exactly one of the two copies is locked, locks the other one's whole group.
    void SpreadLock(klPuzzlePiece* liveA, klPuzzlePiece* liveB, klPieceCopies& copies) const;
    /// Connects the copies of a and b on their facing sides and spreads a lock.
    void Join(klPuzzlePiece* a, int sideOfA, klPuzzlePiece* b, klPieceCopies& copies) const;

    const klPuzzle& m_puzzle;
    const int m_snapDistance;
};
