/*
 * Carries out one step of a command, forwards or backwards. Piece and completed-flag records trade
 * their stored value with the live one, so each execution leaves behind what the next one needs,
 * and Do and Undo must alternate. Sounds and the clock restart look at the undo flag instead.
 * SetHost has to come before Execute, which otherwise returns false.
 */
#include "play/PieceChange.h"

#include <utility>

#include "model/Puzzle.h"
#include "model/PuzzlePiece.h"
#include "play/CommandHost.h"

wxIMPLEMENT_ABSTRACT_CLASS(klPieceChange, wxObject);

klPieceChange::klPieceChange(int kind, klPuzzlePiece* live, std::unique_ptr<klPuzzlePiece> copy)
    : m_copy(std::move(copy)), m_live(live), m_kind(kind)
{
}

klPieceChange::~klPieceChange() = default;

klPieceChange* klPieceChange::Sounds(const wxString& doText, const wxString& undoText)
{
    auto* change = new klPieceChange(klCHANGE_SOUNDS);
    change->m_doText = doText;
    change->m_undoText = undoText;
    return change;
}

klPieceChange* klPieceChange::Completed(bool completed)
{
    auto* change = new klPieceChange(klCHANGE_COMPLETED);
    change->m_value = completed;
    return change;
}

klPieceChange* klPieceChange::RestartTimer()
{
    return new klPieceChange(klCHANGE_RESTART_TIMER);
}

bool klPieceChange::ChangesTray() const
{
    // The test for a copy comes first because the other kinds have no live piece to ask. A
    // transfer counts as a tray change without comparing trays.
    return m_copy && (m_kind == klCHANGE_TRANSFER || m_copy->GetTray() != m_live->GetTray());
}

bool klPieceChange::Execute(bool undo)
{
    if (!m_host)
        return false;
    switch (m_kind) {
    case klCHANGE_PIECE:
    case klCHANGE_TRANSFER:
    case klCHANGE_DISCONNECT:
    case klCHANGE_LOCK:
        if (!m_copy || !m_live)
            return false;
        SwapPiece();
        return true;
    case klCHANGE_SOUNDS: {
        const wxString& text = undo ? m_undoText : m_doText;
        if (!text.empty())
            m_host->PlaySound(text);
        return true;
    }
    case klCHANGE_COMPLETED: {
        klPuzzle& puzzle = m_host->GetPuzzle();
        // The old flag is kept for the way back: if the puzzle was unfinished and m_value true, Do
        // leaves true in the puzzle and false here, and Undo swaps them again.
        const bool was = puzzle.IsCompleted();
        puzzle.SetCompleted(m_value);
        m_value = was;
        return true;
    }
    case klCHANGE_RESTART_TIMER:
        // The clock is not turned back on Undo: time once played stays played.
        if (!undo) {
            klPuzzle& puzzle = m_host->GetPuzzle();
            puzzle.SetTimerMode(puzzle.GetInitialTimerMode());
            puzzle.SetTimeUp(false);
            m_host->RestartClock();
        }
        m_host->Modify();
        return true;
    }
    return false;
}

void klPieceChange::SwapPiece()
{
    // The piece leaves its tray while it still holds the old state and is put on a tray only after
    // the swap, when GetTray names the new one.
    const bool moveTray = ChangesTray();
    if (moveTray)
        m_host->TakeOffTray(m_live);
    klPuzzlePiece previous(*m_live);
    *m_live = *m_copy;
    *m_copy = previous;
    if (moveTray)
        m_host->PutOnTray(m_live);
    // The copy was made at another moment; the tray's selection is what counts now.
    m_live->SetSelected(m_host->IsInSelection(m_live));
    m_host->Modify();
}
