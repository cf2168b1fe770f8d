/*
 * Builds the menu's piece commands without touching the live pieces: each method changes copies,
 * then hands them to a new command under the kind that fits. The live pieces change when that
 * command is executed.
 */
#include "play/PieceCommands.h"

#include <algorithm>

#include "model/PuzzlePiece.h"
#include "play/PieceChange.h"
#include "play/PieceCopies.h"
#include "play/PuzzleCommand.h"

klPuzzleCommand* klPieceCommands::Transfer(const klPieceList& pieces, klPuzzleCanvas* target) const
{
    // One locked piece refuses the whole transfer, so no part of the list moves alone.
    if (pieces.empty() || std::any_of(pieces.begin(), pieces.end(), [](const klPuzzlePiece* p) { return p->IsLocked(); }))
        return nullptr;
    klPieceCopies copies;
    for (klPuzzlePiece* piece : pieces)
        copies.GetCopy(piece)->SetTray(target);
    auto* command = new klPuzzleCommand(_("Transfer Piece"), m_host);
    command->AddCopies(copies, klCHANGE_TRANSFER);
    return command;
}

klPuzzleCommand* klPieceCommands::Unlock(const klPieceList& targets) const
{
    klPieceCopies copies;
    for (klPuzzlePiece* target : targets)
        copies.GetCopy(target)->DisconnectAllRecorded(m_puzzle, copies);
    auto* command = new klPuzzleCommand(_("Unlock Piece"), m_host);
    command->AddCopies(copies, klCHANGE_DISCONNECT);
    command->Add(klPieceChange::Sounds("Disconnect Piece", "Connect Piece"));
    // Do clears the flag, and Undo brings back whatever it was before.
    command->Add(klPieceChange::Completed(false));
    return command;
}

klPuzzleCommand* klPieceCommands::ToggleLock(klPuzzlePiece* piece, const klPieceList& dragGroup) const
{
    // The pressed piece alone decides the new state: in a mixed selection, pressing an unlocked
    // piece locks them all.
    const bool lock = !piece->IsLocked();
    klPieceCopies copies;
    if (piece->IsSelected())
        for (klPuzzlePiece* member : dragGroup)
            copies.GetCopy(member)->SetLocked(lock);
    else
        piece->SetLockedRecorded(m_puzzle, lock, copies);
    if (copies.GetCount() == 0)
        return nullptr;
    auto* command = new klPuzzleCommand(lock ? _("Lock to Window") : _("Unlock from Window"), m_host);
    command->AddCopies(copies, klCHANGE_LOCK);
    return command;
}
