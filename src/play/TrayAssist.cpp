/*
 * Carries out the commands that help the player with a tray: changing the drawing order,
 * arranging, finding and flashing pieces, completing the puzzle and restarting. The constructor
 * binds menu and update events to the canvas; the handlers lead to actions that check for an open
 * puzzle, let klArrangeRules work out the change and, except for flashing, submit the resulting
 * command to the canvas. Autocomplete lasts longer than one call: it runs from StartAutocomplete
 * through repeated AutocompleteStep calls to StopAutocomplete, with other commands blocked in
 * between.
 */
#include "play/TrayAssist.h"

#include <random>

#include <wx/utils.h>

#include "play/CommandIds.h"
#include "settings/Settings.h"
#include "model/NewPuzzle.h"
#include "model/Puzzle.h"
#include "model/PuzzlePiece.h"
#include "platform/MessageBox.h"
#include "play/CommandHost.h"
#include "play/Autocomplete.h"
#include "play/AutocompleteTimer.h"
#include "play/PuzzleCanvas.h"
#include "play/PuzzleCommand.h"
#include "play/TrayHost.h"

namespace {

/// Flashing blinks twice, 100 milliseconds each way.
constexpr int kFlashPasses = 2;
constexpr int kFlashPause = 100;

/// The border or corners each Show Edge entry flashes.
int EdgeKind(int id)
{
    // klID_EDGE_CORNERS has no case of its own and takes the default.
    switch (id) {
    case klID_EDGE_TOP:
        return klArrangeRules::kEdgeTop;
    case klID_EDGE_RIGHT:
        return klArrangeRules::kEdgeRight;
    case klID_EDGE_BOTTOM:
        return klArrangeRules::kEdgeBottom;
    case klID_EDGE_LEFT:
        return klArrangeRules::kEdgeLeft;
    default:
        return klArrangeRules::kCorners;
    }
}

} // namespace

klTrayAssist::klTrayAssist(klPuzzleCanvas& canvas) : m_canvas(canvas), m_random(std::random_device{}())
{
    using Command = void (klTrayAssist::*)(wxCommandEvent&);
    using Update = void (klTrayAssist::*)(wxUpdateUIEvent&);
    // Each row binds a range of ids to one command and one update handler, so the ids from first
    // to last must be consecutive and hold nothing else: a new id placed between klID_EDGE_TOP and
    // klID_EDGE_CORNERS would flash pieces too.
    const struct {
        int first, last;
        Command command;
        Update update;
    } bindings[] = {
        {klID_SHOW_ADJACENT, klID_SHOW_ADJACENT, &klTrayAssist::OnShowAdjacent, &klTrayAssist::OnUpdateContextPiece},
        {klID_PIECE_TO_FRONT, klID_PIECE_TO_BACK, &klTrayAssist::OnPieceZOrder, &klTrayAssist::OnUpdateContextPiece},
        {klID_BRING_TO_FRONT, klID_SEND_TO_BACK, &klTrayAssist::OnSelectionZOrder, &klTrayAssist::OnUpdateSelection},
        {klID_SINGLETONS_TO_FRONT, klID_SINGLETONS_TO_FRONT, &klTrayAssist::OnSingletonsToFront,
         &klTrayAssist::OnUpdatePieces},
        {klID_AUTO_ARRANGE, klID_AUTO_ARRANGE, &klTrayAssist::OnAutoArrange, &klTrayAssist::OnUpdatePieces},
        {klID_FIND_LOST_PIECES, klID_FIND_LOST_PIECES, &klTrayAssist::OnFindLostPieces, &klTrayAssist::OnUpdatePuzzle},
        {klID_EDGE_TOP, klID_EDGE_CORNERS, &klTrayAssist::OnShowEdge, &klTrayAssist::OnUpdateShowEdge},
        {klID_AUTOCOMPLETE, klID_AUTOCOMPLETE, &klTrayAssist::OnAutocomplete, &klTrayAssist::OnUpdateAutocomplete},
        {klID_RESTART, klID_RESTART, &klTrayAssist::OnRestart, &klTrayAssist::OnUpdatePuzzle},
    };
    for (const auto& binding : bindings) {
        m_canvas.Bind(wxEVT_MENU, binding.command, this, binding.first, binding.last);
        m_canvas.Bind(wxEVT_UPDATE_UI, binding.update, this, binding.first, binding.last);
    }
    // These two ids get only an enabled state here, no command of their own.
    m_canvas.Bind(wxEVT_UPDATE_UI, &klTrayAssist::OnUpdateShowEdge, this, klID_SHOW_EDGE);
    m_canvas.Bind(wxEVT_UPDATE_UI, &klTrayAssist::OnUpdatePuzzle, this, klID_ARRANGE);
}

// Defined here, where klAutocomplete and klAutocompleteTimer are complete types, as destroying a
// unique_ptr to them requires.
klTrayAssist::~klTrayAssist() = default;

// Built anew on each call, so that it gets the command host and table size of that moment.
klArrangeRules klTrayAssist::Rules()
{
    // Everything is arranged over the table, and lost means off the table.
    return klArrangeRules(m_canvas.GetTray(), m_canvas.GetCommandHost(), m_canvas.GetView().GetTableSize(), m_random);
}

bool klTrayAssist::HasPieces() const
{
    return m_canvas.GetCommandHost() && m_canvas.GetPuzzle() && !m_canvas.GetPieces().empty();
}

void klTrayAssist::ChangeZOrder(const klPieceList& list, bool toFront)
{
    if (m_canvas.GetCommandHost())
        m_canvas.Submit(Rules().ChangeZOrder(list, toFront));
}

void klTrayAssist::BringSingletonsToFront()
{
    if (HasPieces())
        m_canvas.Submit(Rules().BringSingletonsToFront());
}

// One rules object serves both steps: hidden pieces are shown and redrawn first, then lost ones
// are looked for. The rectangle is empty when nothing was hidden, and the redraw is skipped.
void klTrayAssist::FindLostPieces()
{
    if (!HasPieces())
        return;
    wxBusyCursor busy;
    klArrangeRules rules = Rules();
    const klRect shown = klTray::BoundingRect(rules.ShowHiddenPieces());
    if (!shown.IsEmpty())
        m_canvas.RedrawArea(&shown);
    m_canvas.ResetDragState();
    m_canvas.Submit(rules.FindLostPieces());
}

void klTrayAssist::AutoArrange()
{
    if (IsAutocompleteRunning() || !HasPieces())
        return;
    wxBusyCursor busy;
    m_canvas.ResetDragState();
    // Both commands come from one call, worked out before either is submitted; sendToBack goes in
    // first.
    const klArrangement arrangement = Rules().AutoArrange();
    m_canvas.Submit(arrangement.sendToBack);
    m_canvas.Submit(arrangement.arrange);
}

// Inverts the pieces' selected flag 2 * passes times. The count is even, so each flag ends as it
// began, and since it is set on the piece itself the tray's selection list is left alone. The call
// blocks for all the pauses: 2 passes of 100 milliseconds take 4 * 100 = 400.
void klTrayAssist::FlashPieces(const klPieceList& list, int passes, int pause)
{
    if (list.empty())
        return;
    Rules().RaiseOnTray(list);
    klPieceList here;
    for (klPuzzlePiece* piece : list)
        if (piece->GetTray() == &m_canvas)
            here.push_back(piece);
    const klRect area = klTray::BoundingRect(list);
    for (int pass = 0; pass < 2 * passes; ++pass) {
        for (klPuzzlePiece* piece : here)
            piece->SetSelected(!piece->IsSelected());
        m_canvas.RedrawArea(&area);
        wxMilliSleep(static_cast<unsigned long>(pause));
    }
}

void klTrayAssist::ShowAdjacentPieces()
{
    if (klPuzzlePiece* piece = m_canvas.GetPuzzle() ? m_canvas.GetContextPiece() : nullptr)
        FlashPieces(Rules().AdjacentPieces(*piece), kFlashPasses, kFlashPause);
}

void klTrayAssist::ShowEdge(int kind)
{
    if (m_canvas.GetCommandHost() && m_canvas.GetPuzzle())
        FlashPieces(Rules().EdgePieces(kind), kFlashPasses, kFlashPause);
}

// Returns false without a host or puzzle, while already running, or when the timer fails to start.
// Commands are blocked only once the timer runs, so the failure path has just the two objects to
// drop and nothing to unblock.
bool klTrayAssist::StartAutocomplete()
{
    klTrayHost* host = m_canvas.GetHost();
    if (!host || !m_canvas.GetPuzzle() || IsAutocompleteRunning())
        return false;
    wxBusyCursor busy;
    // The game finishes the puzzle now: a selection would stay drawn inverted in the finished
    // picture, and the pieces fly there alone, not with the selection.
    m_canvas.UnselectAll();
    if (klPuzzleCanvas* other = m_canvas.GetOtherTray())
        other->UnselectAll();
    m_autocomplete = std::make_unique<klAutocomplete>(*m_canvas.GetPuzzle(), host, &m_canvas,
                                                      [this](klPuzzleCommand* command) { m_canvas.Submit(command); });
    m_autocomplete->Start(m_canvas.GetView().GetTableSize(), m_random);
    m_timer = std::make_unique<klAutocompleteTimer>(*this);
    if (!m_timer->Start(klAutocompleteTimer::kInterval)) {
        klShowMessage(_("Sorry, there were insufficient resources to start puzzle auto-completion."),
                      wxTheApp->GetAppDisplayName(), wxOK | wxICON_INFORMATION, host->GetMessageParent());
        m_timer.reset();
        m_autocomplete.reset();
        return false;
    }
    BlockCommands(true);
    // The pieces fly over the whole table: the player sees them all the way.
    if (m_canvas.HasLargeTable()) {
        m_canvas.GetScroll().ZoomToFit();
        m_canvas.GetScroll().ViewChanged();
    }
    // Escape must reach the game to stop the pieces, even when no window had the keyboard.
    m_canvas.SetFocus();
    return true;
}

// Moves the run on by one step; when Step returns false the run is over and ends through
// StopAutocomplete, the same way as one stopped early.
void klTrayAssist::AutocompleteStep()
{
    if (!m_autocomplete || !m_canvas.GetCommandHost())
        return;
    if (!m_autocomplete->Step())
        StopAutocomplete();
}

// Returns true only if a run was ended and its final command submitted. With the host or puzzle
// gone, the run is dropped without calling Finish.
bool klTrayAssist::StopAutocomplete()
{
    if (!m_autocomplete)
        return false;
    m_timer.reset();
    BlockCommands(false);
    // Moved out of the member first, so that a call arriving while Finish or Submit runs finds
    // nothing to stop; the object itself lives until this method returns.
    std::unique_ptr<klAutocomplete> autocomplete = std::move(m_autocomplete);
    klTrayHost* host = m_canvas.GetHost();
    if (!host || !m_canvas.GetPuzzle())
        return false;
    bool completed = false;
    klPuzzleCommand* command = autocomplete->Finish(completed);
    if (completed) {
        host->StopClockAtFinish();
        host->PlaySound("Finish Puzzle");
    }
    m_canvas.Submit(command);
    return true;
}

void klTrayAssist::BlockCommands(bool block)
{
    // Autocomplete counts as a running command, so the command guard keeps every other one out:
    // menus, their accelerators and the toolbar alike, wherever the keyboard focus is.
    if (block)
        m_runningCommand.emplace();
    else
        m_runningCommand.reset();
    if (klTrayHost* host = m_canvas.GetHost())
        host->BlockCommands(block);
}

// ConfirmRestart comes last in the test, so the question is put only when a restart is possible.
// Both trays are redrawn whole after the command, and the clock restarts last.
void klTrayAssist::Restart()
{
    klTrayHost* host = m_canvas.GetHost();
    if (!host || !m_canvas.GetPuzzle() || !host->ConfirmRestart())
        return;
    const klSettings& settings = host->GetSettings();
    m_canvas.Submit(
        Rules().Restart(klPuzzle::EdgeEffectFromName(settings.m_edgeEffect), settings.m_initialLayout == "Random"));
    m_canvas.RedrawArea();
    if (klPuzzleCanvas* other = m_canvas.GetOtherTray())
        other->RedrawArea();
    host->RestartClock();
}

void klTrayAssist::OnShowAdjacent(wxCommandEvent&)
{
    ShowAdjacentPieces();
}

void klTrayAssist::OnPieceZOrder(wxCommandEvent& event)
{
    klPuzzlePiece* piece = m_canvas.GetPuzzle() ? m_canvas.GetContextPiece() : nullptr;
    if (!piece)
        return;
    klPieceList list;
    // A selected piece takes along the drag group; an unselected one moves only with its own
    // group, leaving the selection out.
    if (piece->IsSelected())
        m_canvas.CollectDragGroup(piece, list);
    else
        m_canvas.GetPuzzle()->CollectGroup(piece, list);
    ChangeZOrder(list, event.GetId() == klID_PIECE_TO_FRONT);
}

void klTrayAssist::OnSelectionZOrder(wxCommandEvent& event)
{
    if (!HasPieces())
        return;
    klPieceList list;
    m_canvas.CollectDragGroup(nullptr, list);
    ChangeZOrder(list, event.GetId() == klID_BRING_TO_FRONT);
}

void klTrayAssist::OnSingletonsToFront(wxCommandEvent&)
{
    BringSingletonsToFront();
}

void klTrayAssist::OnAutoArrange(wxCommandEvent&)
{
    AutoArrange();
}

void klTrayAssist::OnFindLostPieces(wxCommandEvent&)
{
    FindLostPieces();
}

void klTrayAssist::OnShowEdge(wxCommandEvent& event)
{
    ShowEdge(EdgeKind(event.GetId()));
}

void klTrayAssist::OnAutocomplete(wxCommandEvent&)
{
    StartAutocomplete();
}

// The command is ignored during autocomplete; Restart itself makes no such check, so other callers
// must.
void klTrayAssist::OnRestart(wxCommandEvent&)
{
    if (!IsAutocompleteRunning())
        Restart();
}

void klTrayAssist::OnUpdateContextPiece(wxUpdateUIEvent& event)
{
    event.Enable(m_canvas.GetPuzzle() && m_canvas.GetContextPiece());
}

void klTrayAssist::OnUpdateSelection(wxUpdateUIEvent& event)
{
    event.Enable(HasPieces() && !m_canvas.GetSelection().empty());
}

void klTrayAssist::OnUpdatePieces(wxUpdateUIEvent& event)
{
    event.Enable(HasPieces());
}

void klTrayAssist::OnUpdatePuzzle(wxUpdateUIEvent& event)
{
    event.Enable(m_canvas.GetCommandHost() && m_canvas.GetPuzzle());
}

// HasPieces comes first because it ensures there is a puzzle before GetKind is called; only
// puzzles of kind kGridKind offer these entries.
void klTrayAssist::OnUpdateShowEdge(wxUpdateUIEvent& event)
{
    event.Enable(HasPieces() && m_canvas.GetPuzzle()->GetKind() == klPuzzle::kGridKind);
}

void klTrayAssist::OnUpdateAutocomplete(wxUpdateUIEvent& event)
{
    event.Enable(HasPieces() && !m_canvas.GetPuzzle()->IsCompleted() && !IsAutocompleteRunning());
}
