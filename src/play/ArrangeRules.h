#pragma once
// The assisting commands of a tray that rearrange pieces: restacking (to the front, to the back,
// single pieces to the front), bringing back pieces that lie outside the window, laying the tray
// out automatically, the pieces a flash shows, and restarting the puzzle. Each change is built as
// a ready-to-submit command over the tray's pieces; plain code, so every rule runs without a
// window.

#include <wx/gdicmn.h>

#include "play/Tray.h"

class klCommandHost;
class klPuzzle;
class klPuzzleCommand;
class klRandom;

/// The two undo steps of an automatic layout, each null when it has nothing to do; the caller
/// submits sendToBack first.
struct klArrangement
{
    klPuzzleCommand* sendToBack = nullptr;
    klPuzzleCommand* arrange = nullptr;
};

class klArrangeRules
{
public:
    /// Kinds of ShowEdge: the border rows and columns, and the four corners.
    enum { kEdgeTop = 0, kEdgeRight = 1, kEdgeBottom = 2, kEdgeLeft = 3, kCorners = 5 };

    /// Rules for the pieces of tray (which shows a puzzle) in a window of clientSize.
    klArrangeRules(klTray& tray, klCommandHost* host, const wxSize& clientSize, klRandom& random);

    /// "Bring to front" or "Send to back" for list; null when the stacking would not change.
    klPuzzleCommand* ChangeZOrder(const klPieceList& list, bool toFront) const;
    /// Every piece of the tray connected on no side, in random insertion order.
    klPieceList Singletons() const;
    /// The single pieces brought to the front; null when there are none.
    klPuzzleCommand* BringSingletonsToFront() const;

    /// Makes every hidden piece of the tray visible again and returns them.
    klPieceList ShowHiddenPieces();
    /// "Move Piece": every single piece lying wholly outside the window is put back in rows from
    /// the top-left corner. Null when nothing is lost.
    klPuzzleCommand* FindLostPieces() const;
    /// Centres the largest unlocked group (sent to the back as its own step) and lays the other
    /// unlocked groups and single pieces out in rows around it, all inside a theme's frame.
    klArrangement AutoArrange() const;

    /// The pieces of a border (kEdge...) or the corners, in the order they flash; empty when the
    /// puzzle is not a grid.
    klPieceList EdgePieces(int kind) const;
    /// The neighbours of piece that lie on this tray, in neighbour order.
    klPieceList AdjacentPieces(const klPuzzlePiece& piece) const;
    /// Puts the pieces of list that lie on this tray on top of it, in list order; not undoable.
    void RaiseOnTray(const klPieceList& list);

    /// Starts the puzzle again: every piece comes back to this tray (locked pieces on the other
    /// tray stay there), loses its connections and is laid out afresh; the puzzle takes the edge
    /// effect, is no longer completed and the clock mode returns to how it was made. Returns the
    /// "Restart" command holding the state before, already done.
    klPuzzleCommand* Restart(int edgeEffect, bool randomLayout);

private:
    /// Whether the piece's cell lies wholly outside the window.
    bool IsLost(const klPuzzlePiece& piece) const;

    klTray& m_tray;
    klCommandHost* m_host;
    klPuzzle& m_puzzle;
    wxSize m_client;
    klRandom& m_random;
};
