/*
 * Carries out the command host's tray operations on the canvas concerned. TakeOffTray and
 * PutOnTray act on the tray the piece names at that moment, so a move takes the piece off, changes
 * its tray and then puts it on.
 */
#include "play/TrayHost.h"

#include <algorithm>

#include "model/PuzzlePiece.h"
#include "play/PuzzleCanvas.h"

std::vector<klPuzzlePiece*> klTrayHost::GetZOrder(klPuzzleCanvas* tray)
{
    return tray->GetPieces();
}

void klTrayHost::SetZOrder(klPuzzleCanvas* tray, const std::vector<klPuzzlePiece*>& order)
{
    tray->SetZOrder(order);
}

void klTrayHost::TakeOffTray(klPuzzlePiece* piece)
{
    klPuzzleCanvas* tray = piece->GetTray();
    if (!tray)
        return;
    tray->GetTray().SetSelected(piece, false);
    klPieceList& pieces = tray->GetPieces();
    pieces.erase(std::remove(pieces.begin(), pieces.end(), piece), pieces.end());
}

void klTrayHost::PutOnTray(klPuzzlePiece* piece)
{
    // The end of the list is the top of the stacking. No duplicate is looked for, so the piece
    // must not be in the list yet.
    if (klPuzzleCanvas* tray = piece->GetTray())
        tray->GetPieces().push_back(piece);
}

bool klTrayHost::IsInSelection(const klPuzzlePiece* piece)
{
    const klPuzzleCanvas* tray = piece->GetTray();
    if (!tray)
        return false;
    const klPieceList& selection = tray->GetSelection();
    return std::find(selection.begin(), selection.end(), piece) != selection.end();
}

void klTrayHost::RedrawArea(klPuzzleCanvas* tray, const klRect& rect)
{
    tray->RedrawArea(&rect);
}
