/*
 * Decides where dropped pieces end up and records the result as one undoable command. BuildDrop
 * shifts copies of the dragged pieces, lets TryConnect look for a snap, and wraps the copies and
 * the sounds in a command. A snap moves one group into place, joins it to the neighbour and then
 * has ConnectFitting join the other sides that fit. Positions, connections and locks change in the
 * shared copies only, so later steps read a piece through Current to see what earlier ones did.
 */
#include "play/DropRules.h"

#include <algorithm>
#include <unordered_set>

#include "model/Puzzle.h"
#include "model/PuzzlePiece.h"
#include "play/PieceChange.h"
#include "play/PieceCopies.h"
#include "play/PuzzleCommand.h"

namespace {

bool Contains(const klPieceList& list, const klPuzzlePiece* piece)
{
    return std::find(list.begin(), list.end(), piece) != list.end();
}

} // namespace

void klDropRules::CollectDragGroup(klPuzzlePiece* piece, const klPieceList& selection, klPieceList& out) const
{
    if (piece)
        out.push_back(piece);
    // The pressed piece is already listed, so it is passed over when the selection holds it too.
    if (!piece || piece->IsSelected())
        for (klPuzzlePiece* selected : selection)
            if (selected != piece)
                out.push_back(selected);
    // The list grows while it is walked: index, not iterators. A piece met as a member of a
    // group collected before adds nothing, so each group is collected once.
    std::unordered_set<const klPuzzlePiece*> listed(out.begin(), out.end()), grouped;
    // With A and B in one group and only A listed, the pass at index 0 collects both and appends
    // B; the pass at index 1 finds B in grouped and skips it.
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (grouped.count(out[i]))
            continue;
        klPieceList group;
        m_puzzle.CollectGroup(out[i], group);
        for (klPuzzlePiece* member : group) {
            grouped.insert(member);
            if (listed.insert(member).second)
                out.push_back(member);
        }
    }
}

bool klDropRules::TryConnect(const klPieceList& dragList, klPieceCopies& copies) const
{
    // The mark is a quick test for a dragged piece in the search below. It goes back to 0 before
    // the function returns, since the next search takes 0 to mean not dragged.
    for (klPuzzlePiece* piece : dragList)
        piece->SetMark(1);
    klPuzzlePiece* dropped = nullptr;
    klPuzzlePiece* neighbour = nullptr;
    int side = -1;
    for (klPuzzlePiece* candidate : dragList) {
        const klPuzzlePiece& seen = copies.Current(candidate);
        klPieceList group;
        m_puzzle.CollectGroup(candidate, group);
        for (int i = 0; i < candidate->GetNeighbourCount() && !dropped; ++i) {
            klPuzzlePiece* other = candidate->IsConnected(i) ? nullptr : candidate->GetNeighbour(m_puzzle, i);
            int mySide = -1, otherSide = -1;
            // The copies supply the pending positions, but the group comes from the live piece: a
            // neighbour already linked to it through other pieces is no snap target.
            if (other && other->GetMark() == 0 &&
                seen.CanSnap(copies.Current(other), mySide, otherSide, m_snapDistance) && !Contains(group, other)) {
                dropped = candidate;
                neighbour = other;
                side = mySide;
            }
        }
        if (dropped)
            break;
    }
    for (klPuzzlePiece* piece : dragList)
        piece->SetMark(0);
    if (!dropped)
        return false;

    klPuzzlePiece* copy = copies.GetCopy(dropped);
    const klPuzzlePiece* anchor = copies.GetCopy(neighbour);
    // Keeping the offset the two pieces have at home gives the exact place: with homes (100,50)
    // and (150,50) and the anchor at (353,210), the target is (303,210). A piece dropped at
    // (300,214) takes its group along by (3,-4).
    MoveGroupInCopies(dropped, copy, copy->GetHomePosition() + anchor->GetPosition() - anchor->GetHomePosition(), copies);
    Join(dropped, side, neighbour, copies);
    ConnectFitting(dragList, copies);
    return true;
}

void klDropRules::ConnectFitting(const klPieceList& dragList, klPieceCopies& copies) const
{
    for (klPuzzlePiece* piece : dragList) {
        for (int i = 0; i < piece->GetNeighbourCount(); ++i) {
            // Looked up anew for each side, because Join may just have made this piece's first
            // copy and an older reference would still show the live piece. Join sets both facing
            // sides, so two dragged pieces are not joined a second time from the other end.
            const klPuzzlePiece& seen = copies.Current(piece);
            if (seen.IsConnected(i))
                continue;
            klPuzzlePiece* other = seen.GetNeighbour(m_puzzle, i);
            if (other && seen.IsExactlyPlaced(m_puzzle, i, &copies.Current(other)))
                Join(piece, i, other, copies);
        }
    }
}

void klDropRules::MoveGroupInCopies(klPuzzlePiece* piece, klPuzzlePiece* copy, const wxPoint& target,
                                    klPieceCopies& copies) const
{
    // Taken before the loop, because copy moves along with its group there.
    const wxPoint delta = target - copy->GetPosition();
    klPieceList group;
    m_puzzle.CollectGroup(piece, group);
    for (klPuzzlePiece* member : group) {
        klPuzzlePiece* memberCopy = copies.GetCopy(member);
        memberCopy->SetPosition(memberCopy->GetPosition() + delta);
    }
}

void klDropRules::Join(klPuzzlePiece* a, int sideOfA, klPuzzlePiece* b, klPieceCopies& copies) const
{
    klPuzzlePiece* copyA = copies.GetCopy(a);
    klPuzzlePiece* copyB = copies.GetCopy(b);
    copyA->SetConnected(sideOfA, true);
    copyB->SetConnected(copyB->IndexOfNeighbour(*copyA), true);
    SpreadLock(a, b, copies);
}

void klDropRules::SpreadLock(klPuzzlePiece* liveA, klPuzzlePiece* liveB, klPieceCopies& copies) const
{
    const bool lockedA = copies.Current(liveA).IsLocked(), lockedB = copies.Current(liveB).IsLocked();
    // Equal states leave nothing to spread. Otherwise the lock wins: a join locks the free side
    // and does not release the locked one.
    if (lockedA == lockedB)
        return;
    klPuzzlePiece* unlocked = lockedA ? liveB : liveA;
    unlocked->SetLockedRecorded(m_puzzle, true, copies);
}

klPuzzleCommand* klDropRules::BuildDrop(klCommandHost* host, const klPieceList& dragList, const wxPoint& delta,
                                        bool wholeTray, bool& completing) const
{
    klPieceCopies copies;
    // Each piece is shown before its copy is made, so that the copy is visible too; a hidden copy
    // would hide the piece again when the command swaps it in.
    for (klPuzzlePiece* piece : dragList) {
        piece->SetVisible(true);
        klPuzzlePiece* copy = copies.GetCopy(piece);
        copy->SetPosition(copy->GetPosition() + delta);
    }
    wxString doText, undoText;
    completing = false;
    if (!wholeTray) {
        const bool connected = TryConnect(dragList, copies);
        // Judged on the copies, since the live pieces have not moved yet. The finish sound takes
        // precedence over the connect sound.
        if (m_puzzle.IsComplete(&copies)) {
            completing = true;
            doText = "Finish Puzzle";
            undoText = "Disconnect Piece";
        } else if (connected) {
            doText = "Connect Piece";
            undoText = "Disconnect Piece";
        }
    }
    if (doText.empty())
        doText = undoText = "Drop Piece";

    auto* command = new klPuzzleCommand(_("Move Piece"), host);
    command->AddCopies(copies, klCHANGE_PIECE);
    command->Add(klPieceChange::Sounds(doText, undoText));
    if (completing)
        command->Add(klPieceChange::Completed(true));
    return command;
}
