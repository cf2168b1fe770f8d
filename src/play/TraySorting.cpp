/*
 * Runs the sorting commands: a handler checks CanSort, ends any drag, lets klSortRules work out
 * the move and passes the result to the canvas's Submit. Menu updates ask the same CanSort, so an
 * item is enabled under the conditions its handler accepts.
 */
#include "play/TraySorting.h"

#include <algorithm>

#include <wx/event.h>
#include <wx/utils.h>

#include "play/CommandIds.h"
#include "model/TableSize.h"
#include "play/PuzzleCanvas.h"
#include "play/SortRules.h"
#include "play/TrayAssist.h"

namespace {

/// The table a tray's pieces may be laid on: its view's, and never less than the window shows or
/// than a fresh layout of the puzzle would need.
wxSize TableOf(klPuzzleCanvas& tray)
{
    const wxSize table = tray.GetTray().GetView().GetTableSize();
    const wxSize needed = klGetTableSize(*tray.GetPuzzle(), tray.GetClientSize());
    // Each side is chosen separately: a table of 2000 by 1200 and a need of 1600 by 1400 give 2000
    // by 1400.
    return wxSize(std::max(table.x, needed.x), std::max(table.y, needed.y));
}

} // namespace

klTraySorting::klTraySorting(klPuzzleCanvas& canvas) : m_canvas(canvas)
{
    m_canvas.Bind(wxEVT_MENU, &klTraySorting::OnGatherEdgePieces, this, klID_GATHER_EDGE_PIECES,
                  klID_GATHER_EDGE_PIECES_HERE);
    m_canvas.Bind(wxEVT_MENU, &klTraySorting::OnSpreadOut, this, klID_SPREAD_OUT);
    m_canvas.Bind(wxEVT_UPDATE_UI, &klTraySorting::OnUpdate, this, klID_GATHER_EDGE_PIECES, klID_SPREAD_OUT);
}

bool klTraySorting::CanSort() const
{
    return m_canvas.GetCommandHost() && m_canvas.GetPuzzle() && !m_canvas.GetPieces().empty() &&
           !m_canvas.GetAssist().IsAutocompleteRunning();
}

void klTraySorting::OnGatherEdgePieces(wxCommandEvent& event)
{
    klPuzzleCanvas* other = m_canvas.GetOtherTray();
    // Without another tray the plain command gathers on this one as well.
    const bool here = event.GetId() == klID_GATHER_EDGE_PIECES_HERE || !other;
    if (!CanSort())
        return;
    wxBusyCursor busy;
    // Done before the rules read the tray, so that no piece is still in the middle of a drag.
    m_canvas.ResetDragState();
    klPuzzleCanvas& target = here ? m_canvas : *other;
    m_canvas.Submit(klSortRules(m_canvas.GetTray(), m_canvas.GetCommandHost())
                        .GatherEdgePieces(target.GetTray(), TableOf(target)));
}

void klTraySorting::OnSpreadOut(wxCommandEvent&)
{
    if (!CanSort())
        return;
    wxBusyCursor busy;
    m_canvas.ResetDragState();
    klPieceList selection;
    // Null asks for the selection; an empty list makes the command spread every piece.
    m_canvas.CollectDragGroup(nullptr, selection);
    m_canvas.Submit(klSortRules(m_canvas.GetTray(), m_canvas.GetCommandHost()).SpreadOut(selection, TableOf(m_canvas)));
}

void klTraySorting::OnUpdate(wxUpdateUIEvent& event)
{
    event.Enable(CanSort());
}
