#pragma once
// The tray's commands on pieces that need no dragging: the piece menu's transfer, select,
// unlock and lock entries, the selection entries both menus share, and moving the selection to
// the other tray. The handlers are bound on the tray itself, so the pop-up menus and the main
// frame (which passes its menu commands to the shown tray) reach them alike, each with the rule
// that enables its entry.

#include "play/Tray.h"

class wxCommandEvent;
class wxUpdateUIEvent;
class klPuzzleCanvas;

class klTrayCommands
{
public:
    explicit klTrayCommands(klPuzzleCanvas& canvas);

    /// Moves pieces to the other tray, on top of its stacking, unselected; nothing when any of
    /// them is locked.
    void TransferPieces(const klPieceList& pieces);
    /// Moves the selection with its groups to the other tray.
    void TransferSelection();

private:
    void OnTransferPiece(wxCommandEvent& event);
    void OnSelectPiece(wxCommandEvent& event);
    void OnSelectAll(wxCommandEvent& event);
    void OnUnselectAll(wxCommandEvent& event);
    void OnUnlockPiece(wxCommandEvent& event);
    void OnLockPiece(wxCommandEvent& event);
    void OnTransferSelection(wxCommandEvent& event);

    void OnUpdateTransferPiece(wxUpdateUIEvent& event);
    void OnUpdateSelectPiece(wxUpdateUIEvent& event);
    void OnUpdateSelectAll(wxUpdateUIEvent& event);
    void OnUpdateUnselectAll(wxUpdateUIEvent& event);
    void OnUpdateUnlockPiece(wxUpdateUIEvent& event);
    void OnUpdateLockPiece(wxUpdateUIEvent& event);
    void OnUpdateTransferSelection(wxUpdateUIEvent& event);

    /// The piece the menu was opened on, or null.
    klPuzzlePiece* ContextPiece() const;
    /// The context piece's group, or the selection with its groups when the piece is selected.
    klPieceList ContextTargets(klPuzzlePiece* piece) const;
    bool HasPieces() const;

    klPuzzleCanvas& m_canvas;
};
