#pragma once
// Finishing the puzzle for the player: every piece that is not yet where it belongs in the
// assembled picture (centred in the window) flies there, one after the other in random order,
// 25 pixels further on each tick, and connects to the neighbours it meets. The pieces are moved
// directly; one "Autocomplete" command, already done, keeps every piece's state from before, so a
// single Undo puts everything back, also after an early stop. The tray's timer drives the ticks;
// everything here runs without a window.

#include <deque>
#include <functional>
#include <memory>

#include <wx/gdicmn.h>

#include "play/Tray.h"

class klCommandHost;
class klPuzzle;
class klPuzzleCommand;
class klRandom;

class klAutocomplete
{
public:
    /// How far a flying piece gets each tick, in pixels.
    static constexpr int kStep = 25;
    /// The assembled picture keeps this far from the centre's margins when there is room.
    static constexpr int kAllowance = 15;

    /// Submits a command to the document's command processor, which takes it over.
    using Submitter = std::function<void(klPuzzleCommand*)>;

    /// Autocomplete on tray (a token the pieces name, for the host) of puzzle.
    klAutocomplete(klPuzzle& puzzle, klCommandHost* host, klPuzzleCanvas* tray, Submitter submit);
    ~klAutocomplete();

    /// Records every piece's state and queues, in random insertion order, the pieces that are not
    /// at their target in a window of area, lie on the other tray, or are not yet connected to
    /// all their neighbours (a piece lying in place unconnected arrives at once and connects).
    void Start(const wxSize& area, klRandom& random);
    bool IsRunning() const { return m_command != nullptr; }
    /// The pieces still to fly, the next first.
    const std::deque<klPuzzlePiece*>& GetQueue() const { return m_queue; }
    /// Where the piece's bitmap belongs: its place in the picture moved by the margins.
    wxPoint GetTarget(const klPuzzlePiece& piece) const;

    /// One tick: the head of the queue flies kStep pixels further, or arrives and connects.
    /// False when nothing is left to fly, so autocomplete should stop.
    bool Step();
    /// Ends autocomplete. When the puzzle is now complete it is marked so, with the records that
    /// take that back on Undo, and completed is set. Returns the "Autocomplete" command to submit;
    /// null when not running.
    klPuzzleCommand* Finish(bool& completed);

    /// Moves piece's whole group so that piece's bitmap lies at bitmapPoint, and redraws.
    void MoveGroupTo(klPuzzlePiece* piece, const wxPoint& bitmapPoint);

private:
    /// Makes the head of the queue the flying piece: onto this tray, on top.
    void TakeOff(klPuzzlePiece* piece);
    /// Whether the piece has a neighbour it is not connected to.
    bool HasFreeSide(const klPuzzlePiece& piece) const;
    /// Connects every free side of piece's group whose neighbour now lies exactly in place.
    void ConnectArrived(klPuzzlePiece* piece);

    klPuzzle& m_puzzle;
    klCommandHost* m_host;
    klPuzzleCanvas* m_tray;
    Submitter m_submit;
    std::unique_ptr<klPuzzleCommand> m_command;
    std::deque<klPuzzlePiece*> m_queue;
    wxPoint m_margin;
    bool m_nextPending = true;
    int m_travelled = 0;
    wxPoint m_start;
};
