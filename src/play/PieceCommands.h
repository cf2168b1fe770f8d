#pragma once
// The commands of the piece menu that change pieces without dragging them: moving pieces to the
// other tray, unlocking a piece from its neighbours, and locking a group to its tray or releasing
// it. Each is built on pending copies and returned ready to submit; plain code, so the rules run
// without a window.

#include "play/Tray.h"

class klCommandHost;
class klPuzzle;
class klPuzzleCanvas;
class klPuzzleCommand;

class klPieceCommands
{
public:
    klPieceCommands(klCommandHost* host, const klPuzzle& puzzle) : m_host(host), m_puzzle(puzzle) {}

    /// "Transfer Piece": the pieces go on top of target at the same coordinates. Null when any of
    /// them is locked (a locked group stays on its tray) or the list is empty. The caller takes
    /// the pieces out of the selection first.
    klPuzzleCommand* Transfer(const klPieceList& pieces, klPuzzleCanvas* target) const;
    /// "Unlock Piece": every target loses all its connections; the puzzle is no longer complete.
    klPuzzleCommand* Unlock(const klPieceList& targets) const;
    /// "Lock to Window" or, for a locked piece, "Unlock from Window". A selected piece gives the
    /// new state to every piece of dragGroup; an unselected one to its own group. Null when
    /// nothing would change.
    klPuzzleCommand* ToggleLock(klPuzzlePiece* piece, const klPieceList& dragGroup) const;

private:
    klCommandHost* m_host;
    const klPuzzle& m_puzzle;
};
