#pragma once
// The open puzzle as a document of the document/view framework: it makes a new puzzle (the
// new-puzzle flow) or reads one from its puzzle file, writes it back, and keeps the commands
// that can be undone. The trays show its pieces through the view (klPuzzleView).

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/docview.h>

#include "model/Puzzle.h"
#include "model/Random.h"

class klRecoveryKeeper;
struct klRecoveryNote;
struct klRecoverySnapshot;
struct klTrayOrders;

class klPuzzleDocument : public wxDocument
{
public:
    klPuzzleDocument();
    ~klPuzzleDocument() override;

    bool OnOpenDocument(const wxString& path) override;
    /// A new document gets its puzzle in OnCreate; nothing to do here.
    bool OnNewDocument() override { return true; }
    bool OnCreate(const wxString& path, long flags) override;
    /// Closing, whatever the player answered about saving, ends the game cleanly: the recovery
    /// copy goes.
    bool OnCloseDocument() override;
    /// Every change to the game passes here; a change also refreshes the recovery copy.
    void Modify(bool modified) override;
    /// Keeps the last hundred commands for Undo.
    wxCommandProcessor* OnCreateCommandProcessor() override;

    /// The puzzle, or null while none is open.
    klPuzzle* GetPuzzle() const { return m_puzzle.get(); }
    /// Starts the clock on the toolbar for the puzzle: a new puzzle takes its timer mode from the
    /// settings; a loaded one (or a restart, from zero) goes on from its saved time unless it is
    /// finished or its time is up.
    void StartClock(bool newPuzzle, bool restart);
    /// Stops the clock on the toolbar when it runs.
    void StopClock();
    /// The puzzle is finished: a timed puzzle whose time is not up keeps the time played and its
    /// clock stops for good. The time played, or -1 when there is none to take.
    int TakeFinishTime();
    /// A beat-the-clock countdown ran out: the clock stops for good unless the player wants the
    /// rest of the game timed.
    void OnTimeUp();
    /// The time played so far: the running clock's reading, else the time the puzzle has kept.
    int GetPlayingTime() const;
    /// Something the recovery copy keeps has changed (a piece, the clock, the focus went): the
    /// copy is written soon, when the player wants one.
    void KeepRecoveryCopy();
    /// The puzzle was just opened from its recovery copy: it takes back the name (and folder)
    /// the note gives, or a new puzzle's name when it was never saved, and is modified, so
    /// that saving writes the player's own file.
    void ContinueFromRecovery(const klRecoveryNote& note);

protected:
    /// Writes the puzzle file. The library's save around it marks the document saved to path, so
    /// the next save goes there without asking.
    bool DoSaveDocument(const wxString& path) override;

private:
    bool RunNewPuzzleFlow();
    /// The picture or template of the new puzzle, or empty when the player cancels.
    wxString ChoosePicture();
    /// Lets the player adjust the new puzzle's properties; false when cancelled.
    bool AdjustProperties(const wxString& path);
    bool MakePuzzle(const wxString& path, int kind);
    /// Both trays' pieces in drawing order.
    klTrayOrders GetTrayOrders() const;
    /// The puzzle takes the piece look the settings name.
    void ApplyPieceLook();
    /// Shows the pieces of a puzzle just read on their trays.
    void ShowOnTrays(const klTrayOrders& orders);
    /// The recovery copy of the game as it is now; false when there is no puzzle on the trays.
    bool TakeRecoverySnapshot(klRecoverySnapshot& snapshot);

    std::unique_ptr<klPuzzle> m_puzzle;
    klRandom m_random;
    /// The picture and edge set of m_puzzle as the recovery copies store them, encoded once.
    std::shared_ptr<const std::vector<std::uint8_t>> m_recoveryBlocks;
    /// Declared after the puzzle, so that its writing thread has stopped before the puzzle goes.
    std::unique_ptr<klRecoveryKeeper> m_recovery;

    wxDECLARE_DYNAMIC_CLASS(klPuzzleDocument);
};
