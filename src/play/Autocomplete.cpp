/*
 * Flies the queued pieces to their targets, one Step per tick. Start records the state of all
 * pieces, sets the margins and fills the queue; each Step moves the group of the piece at the
 * head, and on arrival connects it and drops that piece from the queue. Finish may come at any
 * time and hands over the command that Start created, whose presence also means autocomplete is
 * running.
 */
#include "play/Autocomplete.h"

#include <algorithm>
#include <cmath>

#include "model/Puzzle.h"
#include "model/PuzzlePiece.h"
#include "model/RandomInsertion.h"
#include "play/CommandHost.h"
#include "play/PieceChange.h"
#include "play/PieceCopies.h"
#include "play/PuzzleCommand.h"

klAutocomplete::klAutocomplete(klPuzzle& puzzle, klCommandHost* host, klPuzzleCanvas* tray, Submitter submit)
    : m_puzzle(puzzle), m_host(host), m_tray(tray), m_submit(std::move(submit))
{
}

// Defined here, where klPuzzleCommand is a complete type, as the unique_ptr needs to delete it.
klAutocomplete::~klAutocomplete() = default;

void klAutocomplete::Start(const wxSize& area, klRandom& random)
{
    m_command = std::make_unique<klPuzzleCommand>(_("Autocomplete"), m_host, nullptr, true);
    const wxSize size = m_puzzle.GetSize(false);
    // Must be set before the loop, because GetTarget adds it. A picture 700 wide in an area of
    // 1000 gets 150 - 15 = 135; one 980 wide would get -5 and is held at 0.
    m_margin = wxPoint(std::max(0, (area.x - size.x) / 2 - kAllowance), std::max(0, (area.y - size.y) / 2 - kAllowance));

    klPieceList queue;
    for (const auto& piece : m_puzzle.GetPieces()) {
        if (piece->GetBitmapPos() != GetTarget(*piece) || piece->GetTray() != m_tray || HasFreeSide(*piece))
            queue.push_back(piece.get());
        m_command->Add(new klPieceChange(klCHANGE_PIECE, piece.get(), std::make_unique<klPuzzlePiece>(*piece)));
    }
    const klPieceList order = klShuffleByInsertion(queue, random);
    m_queue.assign(order.begin(), order.end());
    m_nextPending = true;
}

bool klAutocomplete::HasFreeSide(const klPuzzlePiece& piece) const
{
    for (int side = 0; side < piece.GetNeighbourCount(); ++side)
        if (!piece.IsConnected(side) && piece.GetNeighbour(m_puzzle, side))
            return true;
    return false;
}

wxPoint klAutocomplete::GetTarget(const klPuzzlePiece& piece) const
{
    return piece.GetBitmapHome() + m_margin;
}

bool klAutocomplete::Step()
{
    if (m_queue.empty())
        return false;
    klPuzzlePiece* piece = m_queue.front();
    const wxPoint target = GetTarget(*piece);
    if (m_nextPending)
        TakeOff(piece);

    const wxPoint way = target - m_start;
    const double distance = std::hypot(double(way.x), double(way.y));
    // Positions are worked out from the start point and the total travelled, so rounding does not
    // add up. A way of (60, 80) is 100 long: the ticks reach (15, 20), (30, 40) and (45, 60), and
    // the fourth arrives. A distance of 0 arrives at once and never reaches the division.
    m_travelled += kStep;
    if (distance <= m_travelled) {
        MoveGroupTo(piece, target);
        ConnectArrived(piece);
        // Collects the group again, now including neighbours just connected, so their area is
        // redrawn too.
        MoveGroupTo(piece, target);
        m_nextPending = true;
        m_queue.pop_front();
    } else {
        const double part = m_travelled / distance;
        MoveGroupTo(piece, m_start + wxPoint(int(way.x * part), int(way.y * part)));
    }
    m_host->Modify();
    return !m_queue.empty();
}

void klAutocomplete::TakeOff(klPuzzlePiece* piece)
{
    if (piece->GetTray() != m_tray) {
        // The whole group comes along: connected pieces always share a tray. Locked pieces too,
        // or the puzzle could never be finished.
        klPieceList group;
        m_puzzle.CollectGroup(piece, group);
        klPieceCopies copies;
        for (klPuzzlePiece* member : group)
            copies.GetCopy(member)->SetTray(m_tray);
        auto* transfer = new klPuzzleCommand(_("Transfer Piece"), m_host);
        transfer->AddCopies(copies, klCHANGE_TRANSFER);
        m_submit(transfer);
    }
    // Read after the transfer, so that the order is that of the tray the piece now lies on.
    std::vector<klPuzzlePiece*> order = m_host->GetZOrder(m_tray);
    order.erase(std::remove(order.begin(), order.end(), piece), order.end());
    order.push_back(piece);
    m_host->SetZOrder(m_tray, order);
    m_nextPending = false;
    m_travelled = 0;
    m_start = piece->GetBitmapPos();
}

// The group is collected once, before connecting. Neighbours that join during the loop do not have
// their own other sides checked here. Each connection is set on both pieces to keep them in
// agreement.
void klAutocomplete::ConnectArrived(klPuzzlePiece* piece)
{
    klPieceList group;
    m_puzzle.CollectGroup(piece, group);
    for (klPuzzlePiece* member : group) {
        for (int side = 0; side < member->GetNeighbourCount(); ++side) {
            klPuzzlePiece* neighbour = member->GetNeighbour(m_puzzle, side);
            if (!neighbour || member->IsConnected(side) || !member->IsExactlyPlaced(m_puzzle, side))
                continue;
            member->SetConnected(side, true);
            neighbour->SetConnected(neighbour->IndexOfNeighbour(*member), true);
        }
    }
}

void klAutocomplete::MoveGroupTo(klPuzzlePiece* piece, const wxPoint& bitmapPoint)
{
    const wxPoint delta = piece->BitmapToCellPos(bitmapPoint) - piece->GetPosition();
    klPieceList group;
    m_puzzle.CollectGroup(piece, group);
    // Taken before the move, so the redraw also clears the place the group leaves.
    const klRect before = klTray::BoundingRect(group);
    for (klPuzzlePiece* member : group)
        member->SetPosition(member->GetPosition() + delta);
    m_host->RedrawArea(m_tray, before.Union(klTray::BoundingRect(group)));
}

klPuzzleCommand* klAutocomplete::Finish(bool& completed)
{
    completed = false;
    m_queue.clear();
    if (!m_command)
        return nullptr;
    if (m_puzzle.IsComplete()) {
        completed = true;
        m_puzzle.SetCompleted(true);
        m_command->Add(klPieceChange::Completed(false));
        m_command->Add(klPieceChange::Sounds("Finish Puzzle", "Disconnect Piece"));
    }
    // Ownership passes to the caller, and a second call returns null.
    return m_command.release();
}
