#pragma once
// The open puzzle as a document of the document/view framework: it makes a new puzzle (the
// new-puzzle flow) or reads one from its puzzle file, writes it back, and keeps the commands
// that can be undone. The trays show its pieces through the view (klPuzzleView).

#include <memory>

#include <wx/docview.h>

#include "model/Puzzle.h"
#include "model/Random.h"

struct klTrayOrders;

class klPuzzleDocument : public wxDocument
{
public:
    klPuzzleDocument();
    ~klPuzzleDocument() override;

    bool OnSaveDocument(const wxString& path) override;
    bool OnOpenDocument(const wxString& path) override;
    /// A new document gets its puzzle in OnCreate; nothing to do here.
    bool OnNewDocument() override { return true; }
    bool OnCreate(const wxString& path, long flags) override;
    /// Keeps the last hundred commands for Undo.
    wxCommandProcessor* OnCreateCommandProcessor() override;

    /// The puzzle, or null while none is open.
    klPuzzle* GetPuzzle() const { return m_puzzle.get(); }
    /// Sets the puzzle's timer from the settings for a new puzzle; the clock on the toolbar
    /// starts from it.
    void StartClock(bool newPuzzle, bool restart);

private:
    bool RunNewPuzzleFlow();
    /// The picture or template of the new puzzle, or empty when the player cancels.
    wxString ChoosePicture();
    /// Lets the player adjust the new puzzle's properties; false when cancelled.
    bool AdjustProperties(const wxString& path);
    bool MakePuzzle(const wxString& path, int kind);
    /// Both trays' pieces in drawing order.
    klTrayOrders GetTrayOrders() const;
    /// Shows the pieces of a puzzle just read on their trays.
    void ShowOnTrays(const klTrayOrders& orders);

    std::unique_ptr<klPuzzle> m_puzzle;
    klRandom m_random;

    wxDECLARE_DYNAMIC_CLASS(klPuzzleDocument);
};
