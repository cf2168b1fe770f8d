#pragma once
// The tray's help for the player: restacking pieces, finding pieces outside the window, laying
// the tray out, flashing pieces to show where they lie (neighbours, borders, corners), finishing
// the puzzle automatically and restarting it. The handlers are bound on the tray itself, so its
// pop-up menus and the main frame (which passes its menu commands to the shown tray) reach them
// alike, each with the rule that enables its entry. The rules themselves are klArrangeRules and
// klAutocomplete; this class adds the window's part.

#include <memory>
#include <optional>

#include "play/CommandGuard.h"
#include "model/Random.h"
#include "play/ArrangeRules.h"

class klAutocomplete;
class klAutocompleteTimer;
class klPuzzleCanvas;
class wxCommandEvent;
class wxUpdateUIEvent;

class klTrayAssist
{
public:
    explicit klTrayAssist(klPuzzleCanvas& canvas);
    ~klTrayAssist();

    /// "Bring to front" or "Send to back" for list, as one undo step.
    void ChangeZOrder(const klPieceList& list, bool toFront);
    void BringSingletonsToFront();
    /// Single pieces lying wholly outside the table come back in rows at its top-left corner.
    void FindLostPieces();
    /// Centres the largest group and lays everything else out around it.
    void AutoArrange();
    /// Makes the pieces of list on this tray blink passes times in negative colours, pausing
    /// pause milliseconds at each change; the game waits meanwhile.
    void FlashPieces(const klPieceList& list, int passes, int pause);
    /// Flashes the neighbours of the piece the piece menu was opened on.
    void ShowAdjacentPieces();
    /// Flashes a border or the corners (klArrangeRules::kEdge...).
    void ShowEdge(int kind);

    /// Starts flying the pieces home; false when it cannot run (told to the player).
    bool StartAutocomplete();
    /// One tick of autocomplete.
    void AutocompleteStep();
    /// Stops autocomplete and records it for Undo; false when there was no puzzle any more.
    bool StopAutocomplete();
    bool IsAutocompleteRunning() const { return m_autocomplete != nullptr; }

    /// Starts the puzzle again, after asking unless the player switched the question off.
    void Restart();

private:
    klArrangeRules Rules();
    bool HasPieces() const;
    /// No command runs while autocomplete does; the menus and the toolbar show it.
    void BlockCommands(bool block);

    void OnShowAdjacent(wxCommandEvent& event);
    void OnPieceZOrder(wxCommandEvent& event);
    void OnSelectionZOrder(wxCommandEvent& event);
    void OnSingletonsToFront(wxCommandEvent& event);
    void OnAutoArrange(wxCommandEvent& event);
    void OnFindLostPieces(wxCommandEvent& event);
    void OnShowEdge(wxCommandEvent& event);
    void OnAutocomplete(wxCommandEvent& event);
    void OnRestart(wxCommandEvent& event);

    void OnUpdateContextPiece(wxUpdateUIEvent& event);
    void OnUpdateSelection(wxUpdateUIEvent& event);
    void OnUpdatePieces(wxUpdateUIEvent& event);
    void OnUpdatePuzzle(wxUpdateUIEvent& event);
    void OnUpdateShowEdge(wxUpdateUIEvent& event);
    void OnUpdateAutocomplete(wxUpdateUIEvent& event);

    klPuzzleCanvas& m_canvas;
    klRandom m_random;
    std::unique_ptr<klAutocomplete> m_autocomplete;
    std::unique_ptr<klAutocompleteTimer> m_timer;
    /// Held while autocomplete runs: no command may start meanwhile.
    std::optional<klCommandScope> m_runningCommand;
};
