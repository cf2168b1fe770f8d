/*
 * Applies a change to pieces by exchanging stored and live state, so that Do and Undo share one
 * routine. Swap first notes the affected pieces and trays from both states, then executes the
 * records, and last has the host redraw the areas involved. Commands of kZOrderType branch off to
 * SwapZOrder and use no records.
 */
#include "play/PuzzleCommand.h"

#include <algorithm>

#include "model/PuzzlePiece.h"
#include "play/CommandHost.h"
#include "play/PieceChange.h"
#include "play/PieceCopies.h"
#include "play/Tray.h"

wxIMPLEMENT_ABSTRACT_CLASS(klPuzzleCommand, wxCommand);

namespace {

void AddOnce(std::vector<klPuzzleCanvas*>& trays, klPuzzleCanvas* tray)
{
    // A null tray is dropped, and a tray met through several records is redrawn once per pass.
    if (tray && std::find(trays.begin(), trays.end(), tray) == trays.end())
        trays.push_back(tray);
}

} // namespace

klPuzzleCommand::klPuzzleCommand(const wxString& name, klCommandHost* host, klPieceChange* first, bool alreadyDone)
    : wxCommand(true, name), m_host(host), m_alreadyDone(alreadyDone)
{
    if (first)
        Add(first);
}

klPuzzleCommand::klPuzzleCommand(int type, const wxString& name, klCommandHost* host)
    : wxCommand(true, name), m_host(host), m_type(type)
{
}

// Defined here because destroying the records needs the complete klPieceChange, which the header
// only declares.
klPuzzleCommand::~klPuzzleCommand() = default;

void klPuzzleCommand::Add(klPieceChange* change)
{
    // The change is dereferenced, so it must not be null; the constructor checks its optional
    // first one.
    change->SetHost(m_host);
    m_records.emplace_back(change);
}

void klPuzzleCommand::AddCopies(klPieceCopies& copies, int kind)
{
    for (std::size_t i = 0; i < copies.GetCount(); ++i)
        if (auto copy = copies.TakeCopy(i))
            Add(new klPieceChange(kind, copies.GetLive(i), std::move(copy)));
}

bool klPuzzleCommand::Do()
{
    if (m_alreadyDone) {
        // Clearing the flag makes the next Do, a Redo after Undo, swap as usual.
        m_alreadyDone = false;
        return true;
    }
    return Swap(false);
}

bool klPuzzleCommand::Undo()
{
    return Swap(true);
}

bool klPuzzleCommand::Swap(bool undo)
{
    if (m_type == kZOrderType)
        return SwapZOrder();

    // Which pieces move and which change trays is decided before the swap, from both states.
    std::vector<klPuzzlePiece*> moved, transferred;
    std::vector<klPuzzleCanvas*> trays, transferTrays;
    for (const auto& record : m_records) {
        if (!record->IsPieceChange())
            continue;
        klPuzzlePiece* live = record->GetLive();
        const klPuzzlePiece* copy = record->GetCopy();
        AddOnce(trays, live->GetTray());
        AddOnce(trays, copy->GetTray());
        if ((record->GetKind() == klCHANGE_PIECE && copy->GetPosition() != live->GetPosition()) ||
            record->GetKind() == klCHANGE_DISCONNECT)
            moved.push_back(live);
        if (record->ChangesTray()) {
            transferred.push_back(live);
            AddOnce(transferTrays, live->GetTray());
            AddOnce(transferTrays, copy->GetTray());
        }
    }
    // Taken before the records run, because the old places are unknown afterwards. Bounds from x
    // 10 to 60 before and 100 to 150 after give a redraw from 10 to 150.
    const klRect before = klTray::BoundingRect(moved);

    const std::size_t count = m_records.size();
    // With three records Do runs 0, 1, 2 and Undo runs 2, 1, 0.
    for (std::size_t n = 0; n < count; ++n)
        if (!m_records[undo ? count - 1 - n : n]->Execute(undo))
            return false;

    if (!moved.empty()) {
        const klRect area = before.Union(klTray::BoundingRect(moved));
        for (klPuzzleCanvas* tray : trays)
            m_host->RedrawArea(tray, area);
    }
    if (!transferred.empty()) {
        const klRect area = klTray::BoundingRect(transferred);
        for (klPuzzleCanvas* tray : transferTrays)
            m_host->RedrawArea(tray, area);
    }
    return true;
}

bool klPuzzleCommand::SwapZOrder()
{
    if (m_storedOrder.empty())
        return false;
    klPuzzleCanvas* tray = m_storedOrder.front()->GetTray();
    // The present order is read before it is replaced, and becomes the stored order for the
    // opposite direction.
    std::vector<klPuzzlePiece*> current = m_host->GetZOrder(tray);
    m_host->SetZOrder(tray, m_storedOrder);
    m_storedOrder = std::move(current);
    m_host->RedrawArea(tray, klTray::BoundingRect(m_affected));
    return true;
}
