#pragma once
// What an undoable piece command needs from the open game while it swaps pieces: the puzzle, the
// stacking order and selection of each tray, redrawing, the document's modified flag, sounds and
// the clock. The puzzle document and its trays provide it in the game; tests provide their own, so
// the commands run with no window.

#include <vector>

#include <wx/string.h>

#include "raster/Rect.h"

class klPuzzle;
class klPuzzleCanvas;
class klPuzzlePiece;

class klCommandHost
{
public:
    virtual ~klCommandHost() = default;

    virtual klPuzzle& GetPuzzle() = 0;
    /// The tray's pieces from bottom to top.
    virtual std::vector<klPuzzlePiece*> GetZOrder(klPuzzleCanvas* tray) = 0;
    /// Replaces the tray's stacking order (the same pieces, another order).
    virtual void SetZOrder(klPuzzleCanvas* tray, const std::vector<klPuzzlePiece*>& order) = 0;
    /// Takes the piece off the tray it lies on: out of its selection (selected flag cleared) and
    /// out of its stacking order.
    virtual void TakeOffTray(klPuzzlePiece* piece) = 0;
    /// Puts the piece on top of the stacking order of the tray it now names.
    virtual void PutOnTray(klPuzzlePiece* piece) = 0;
    /// Whether the piece is in the selection of the tray it names.
    virtual bool IsInSelection(const klPuzzlePiece* piece) = 0;
    /// Redraws rect of the tray and shows it at once.
    virtual void RedrawArea(klPuzzleCanvas* tray, const klRect& rect) = 0;
    /// Marks the document modified.
    virtual void Modify() = 0;
    /// Plays the sound of a game event, without waiting for it.
    virtual void PlaySound(const wxString& eventName) = 0;
    /// Starts the stopwatch again as a restart of the puzzle does.
    virtual void RestartClock() = 0;
};
