/*
 * Runs the tray's menu commands that act on pieces without a drag. The constructor binds a handler
 * and an enabling rule for each id on the canvas. Transfer, lock and unlock work out their pieces
 * from the context piece or the selection, let klPieceCommands build a command and pass it to the
 * canvas through Submit, while selecting acts on the canvas directly. The update handlers set the
 * state of a menu entry and nothing else.
 */
#include "play/TrayCommands.h"

#include <algorithm>

#include <wx/event.h>

#include "play/CommandIds.h"
#include "model/Puzzle.h"
#include "model/PuzzleGrid.h"
#include "model/PuzzlePiece.h"
#include "play/PieceCommands.h"
#include "play/PuzzleCanvas.h"
#include "play/PuzzleCommand.h"

namespace {

// False for an empty list, so a caller that needs pieces tests for emptiness itself.
bool AnyLocked(const klPieceList& pieces)
{
    return std::any_of(pieces.begin(), pieces.end(), [](const klPuzzlePiece* p) { return p->IsLocked(); });
}

} // namespace

klTrayCommands::klTrayCommands(klPuzzleCanvas& canvas) : m_canvas(canvas)
{
    // Each row ties one id to its handler and its enabling rule, so an entry added here gets both.
    // The events are bound to this object, which therefore has to live as long as the canvas can
    // deliver them.
    const struct {
        int id;
        void (klTrayCommands::*command)(wxCommandEvent&);
        void (klTrayCommands::*update)(wxUpdateUIEvent&);
    } bindings[] = {
        {klID_PIECE_TRANSFER, &klTrayCommands::OnTransferPiece, &klTrayCommands::OnUpdateTransferPiece},
        {klID_PIECE_SELECT, &klTrayCommands::OnSelectPiece, &klTrayCommands::OnUpdateSelectPiece},
        {klID_SELECT_ALL, &klTrayCommands::OnSelectAll, &klTrayCommands::OnUpdateSelectAll},
        {klID_UNSELECT_ALL, &klTrayCommands::OnUnselectAll, &klTrayCommands::OnUpdateUnselectAll},
        {klID_PIECE_UNLOCK, &klTrayCommands::OnUnlockPiece, &klTrayCommands::OnUpdateUnlockPiece},
        {klID_LOCK_TO_TRAY, &klTrayCommands::OnLockPiece, &klTrayCommands::OnUpdateLockPiece},
        {klID_TRANSFER_SELECTION, &klTrayCommands::OnTransferSelection, &klTrayCommands::OnUpdateTransferSelection},
    };
    for (const auto& binding : bindings) {
        m_canvas.Bind(wxEVT_MENU, binding.command, this, binding.id);
        m_canvas.Bind(wxEVT_UPDATE_UI, binding.update, this, binding.id);
    }
}

void klTrayCommands::TransferPieces(const klPieceList& pieces)
{
    klCommandHost* host = m_canvas.GetCommandHost();
    if (!host || pieces.empty() || AnyLocked(pieces))
        return;
    // The pieces leave the selection before they change trays. A caller must pass a list of its
    // own and not the tray's selection, because SetSelected changes the selection while this loop
    // walks the list.
    for (klPuzzlePiece* piece : pieces)
        m_canvas.GetTray().SetSelected(piece, false);
    m_canvas.Submit(klPieceCommands(host, *m_canvas.GetPuzzle()).Transfer(pieces, m_canvas.GetOtherTray()));
}

void klTrayCommands::TransferSelection()
{
    klPieceList pieces;
    // Null means that no piece was pressed, so the selection alone decides what is collected. If
    // the list stays empty, TransferPieces does nothing.
    m_canvas.CollectDragGroup(nullptr, pieces);
    TransferPieces(pieces);
}

klPuzzlePiece* klTrayCommands::ContextPiece() const
{
    // The puzzle is tested first, so a remembered context piece is not handed out once there is no
    // puzzle. A non-null result therefore also tells the handlers that GetPuzzle can be
    // dereferenced.
    return m_canvas.GetPuzzle() ? m_canvas.GetContextPiece() : nullptr;
}

// Needs a non-null piece and an open puzzle; a piece from ContextPiece meets both.
klPieceList klTrayCommands::ContextTargets(klPuzzlePiece* piece) const
{
    klPieceList targets;
    if (piece->IsSelected())
        m_canvas.CollectDragGroup(piece, targets);
    else
        m_canvas.GetPuzzle()->CollectGroup(piece, targets);
    return targets;
}

bool klTrayCommands::HasPieces() const
{
    return m_canvas.GetPuzzle() && !m_canvas.GetPieces().empty();
}

void klTrayCommands::OnTransferPiece(wxCommandEvent&)
{
    if (klPuzzlePiece* piece = ContextPiece())
        TransferPieces(ContextTargets(piece));
}

void klTrayCommands::OnSelectPiece(wxCommandEvent&)
{
    if (klPuzzlePiece* piece = ContextPiece())
        m_canvas.SetPieceSelected(piece, !piece->IsSelected());
}

void klTrayCommands::OnSelectAll(wxCommandEvent&)
{
    if (HasPieces())
        m_canvas.SelectAll();
}

void klTrayCommands::OnUnselectAll(wxCommandEvent&)
{
    m_canvas.UnselectAll();
}

void klTrayCommands::OnUnlockPiece(wxCommandEvent&)
{
    klPuzzlePiece* piece = ContextPiece();
    klCommandHost* host = m_canvas.GetCommandHost();
    if (!piece || !host)
        return;
    // An unselected piece is unlocked alone, without its group, unlike in ContextTargets. For a
    // selected piece the list is emptied first, so that it holds just what CollectDragGroup
    // gathers.
    klPieceList targets{piece};
    if (piece->IsSelected()) {
        targets.clear();
        m_canvas.CollectDragGroup(piece, targets);
    }
    m_canvas.Submit(klPieceCommands(host, *m_canvas.GetPuzzle()).Unlock(targets));
}

void klTrayCommands::OnLockPiece(wxCommandEvent&)
{
    klPuzzlePiece* piece = ContextPiece();
    klCommandHost* host = m_canvas.GetCommandHost();
    if (!piece || !host)
        return;
    // Stays empty for an unselected piece, which ToggleLock receives separately anyway. A null
    // command from ToggleLock means there is nothing to submit.
    klPieceList dragGroup;
    if (piece->IsSelected())
        m_canvas.CollectDragGroup(piece, dragGroup);
    if (klPuzzleCommand* command = klPieceCommands(host, *m_canvas.GetPuzzle()).ToggleLock(piece, dragGroup))
        m_canvas.Submit(command);
}

void klTrayCommands::OnTransferSelection(wxCommandEvent&)
{
    // TransferPieces dereferences the puzzle without testing it, so the test belongs here.
    if (m_canvas.GetPuzzle())
        TransferSelection();
}

void klTrayCommands::OnUpdateTransferPiece(wxUpdateUIEvent& event)
{
    const klPuzzlePiece* piece = ContextPiece();
    // Looks at the clicked piece alone; TransferPieces tests the complete list and declines if
    // another member is locked.
    event.Enable(piece && !piece->IsLocked());
}

void klTrayCommands::OnUpdateSelectPiece(wxUpdateUIEvent& event)
{
    const klPuzzlePiece* piece = ContextPiece();
    event.Enable(piece != nullptr);
    event.Check(piece && piece->IsSelected());
}

void klTrayCommands::OnUpdateSelectAll(wxUpdateUIEvent& event)
{
    // wxDynamicCast gives null for a puzzle of another class, which leaves the entry disabled.
    event.Enable(HasPieces() && wxDynamicCast(m_canvas.GetPuzzle(), klPuzzleGrid));
}

void klTrayCommands::OnUpdateUnselectAll(wxUpdateUIEvent& event)
{
    event.Enable(HasPieces() && !m_canvas.GetSelection().empty());
}

void klTrayCommands::OnUpdateUnlockPiece(wxUpdateUIEvent& event)
{
    const klPuzzlePiece* piece = ContextPiece();
    event.Enable(piece && piece->IsConnected());
}

void klTrayCommands::OnUpdateLockPiece(wxUpdateUIEvent& event)
{
    const klPuzzlePiece* piece = ContextPiece();
    event.Enable(piece != nullptr);
    event.Check(piece && piece->IsLocked());
}

void klTrayCommands::OnUpdateTransferSelection(wxUpdateUIEvent& event)
{
    event.Enable(HasPieces() && !m_canvas.GetSelection().empty() && !AnyLocked(m_canvas.GetSelection()));
}
