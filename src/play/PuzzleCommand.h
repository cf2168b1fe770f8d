#pragma once
// An undoable change to pieces, kept by the document's command processor. A piece command holds
// an ordered list of changes, executed first to last on Do and last to first on Undo, each a swap,
// so Undo and Redo alternate between two states. A z-order command swaps the stacking order of a
// tray instead. Its name is what the Edit menu shows after "Undo" and "Redo".

#include <memory>
#include <vector>

#include <wx/cmdproc.h>


class klCommandHost;
class klPieceChange;
class klPieceCopies;
class klPuzzlePiece;

class klPuzzleCommand : public wxCommand
{
public:
    /// Type of a command that restacks a tray.
    static constexpr int kZOrderType = 106;
    /// Commands the command processor keeps for Undo.
    static constexpr int kHistoryLimit = 100;

    /// A piece command. With alreadyDone the changes were applied before the command was
    /// submitted and the records hold the state before them: the first Do does nothing.
    klPuzzleCommand(const wxString& name, klCommandHost* host, klPieceChange* first = nullptr,
                    bool alreadyDone = false);
    /// A command of the given type (kZOrderType) without records.
    klPuzzleCommand(int type, const wxString& name, klCommandHost* host);
    ~klPuzzleCommand() override;

    /// Appends a record; the command owns it from now on.
    void Add(klPieceChange* change);
    /// Appends one record of the given kind per pair of the copy lists, in their order, taking
    /// the copies over.
    void AddCopies(klPieceCopies& copies, int kind);
    /// The stacking order to install (z-order commands).
    void SetStoredOrder(const std::vector<klPuzzlePiece*>& order) { m_storedOrder = order; }
    /// The pieces whose rectangle is redrawn (z-order commands).
    void SetAffectedPieces(const std::vector<klPuzzlePiece*>& pieces) { m_affected = pieces; }

    int GetType() const { return m_type; }
    std::size_t GetRecordCount() const { return m_records.size(); }
    const klPieceChange& GetRecord(std::size_t i) const { return *m_records[i]; }

    bool Do() override;
    bool Undo() override;

private:
    bool Swap(bool undo);
    bool SwapZOrder();

    klCommandHost* m_host;
    std::vector<std::unique_ptr<klPieceChange>> m_records;
    std::vector<klPuzzlePiece*> m_storedOrder;
    std::vector<klPuzzlePiece*> m_affected;
    bool m_alreadyDone = false;
    int m_type = 0;

    wxDECLARE_ABSTRACT_CLASS(klPuzzleCommand);
};
