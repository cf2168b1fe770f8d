#pragma once
// A game without windows over two real klTray objects: a puzzle of 16-pixel cells, a host that
// does with the trays what the game does with its windows, and a command processor for Undo.

#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/cmdproc.h>

#include "CommandHostFixture.h"
#include "PuzzleFixture.h"
#include "play/CommandHost.h"
#include "play/PuzzleCommand.h"
#include "play/Tray.h"

namespace fixture {

class TrayHost : public klCommandHost
{
public:
    explicit TrayHost(klPuzzle& puzzle) : m_puzzle(puzzle)
    {
        for (klTray& tray : trays)
            tray.SetPuzzle(&puzzle);
    }

    /// The token that stands for tray 0 or 1 in the pieces' tray field; never dereferenced.
    klPuzzleCanvas* Canvas(int i) const { return trays[i].GetOwner(); }
    klTray& Of(klPuzzleCanvas* canvas) { return canvas == Canvas(0) ? trays[0] : trays[1]; }

    klPuzzle& GetPuzzle() override { return m_puzzle; }
    std::vector<klPuzzlePiece*> GetZOrder(klPuzzleCanvas* tray) override { return Of(tray).GetPieces(); }
    void SetZOrder(klPuzzleCanvas* tray, const std::vector<klPuzzlePiece*>& order) override { Of(tray).SetZOrder(order); }
    void TakeOffTray(klPuzzlePiece* piece) override
    {
        klTray& tray = Of(piece->GetTray());
        tray.SetSelected(piece, false);
        auto& order = tray.GetPieces();
        order.erase(std::remove(order.begin(), order.end(), piece), order.end());
    }
    void PutOnTray(klPuzzlePiece* piece) override { Of(piece->GetTray()).GetPieces().push_back(piece); }
    bool IsInSelection(const klPuzzlePiece* piece) override
    {
        const auto& selection = Of(piece->GetTray()).GetSelection();
        return std::find(selection.begin(), selection.end(), piece) != selection.end();
    }
    void RedrawArea(klPuzzleCanvas*, const klRect&) override { ++redraws; }
    void Modify() override { ++modified; }
    void PlaySound(const wxString& eventName) override { sounds.push_back(eventName); }
    void RestartClock() override { ++restarts; }

    std::vector<wxString> sounds;
    int redraws = 0;
    int modified = 0;
    int restarts = 0;

private:
    char m_tokens[2] = {};
    klPuzzle& m_puzzle;

public:
    klTray trays[2] = {klTray(reinterpret_cast<klPuzzleCanvas*>(&m_tokens[0])),
                       klTray(reinterpret_cast<klPuzzleCanvas*>(&m_tokens[1]))};
};

constexpr int kTrayCell = 16;

/// A cut puzzle of columns x rows pieces, all on tray 0 in id order, at (1000, 1000) apart.
struct TrayGame {
    TempFolder temp;
    std::unique_ptr<klEdgeSet> edges = MakeEdgeSet(temp, kTrayCell);
    klRandom random{11};
    klPuzzleGrid puzzle{random};
    TrayHost host{puzzle};
    wxCommandProcessor processor;

    TrayGame(int columns, int rows)
    {
        EXPECT_TRUE(Cut(puzzle, WritePicture(temp, columns * kTrayCell, rows * kTrayCell), edges.get()));
        host.trays[0].FillFromPuzzle(puzzle);
        for (const auto& piece : puzzle.GetPieces())
            piece->SetPosition(wxPoint(1000, 1000));
    }
    klPuzzlePiece* Piece(int id) { return puzzle.GetPiece(id); }
    klTray& Tray(int i) { return host.trays[i]; }
    /// Connects a and b on their facing sides.
    void Connect(int a, int b)
    {
        klPuzzlePiece* pa = Piece(a);
        klPuzzlePiece* pb = Piece(b);
        pa->SetConnected(pa->IndexOfNeighbour(*pb), true);
        pb->SetConnected(pb->IndexOfNeighbour(*pa), true);
    }
    /// Puts the group of pieces at their places in the picture, offset by origin, connected.
    void Assemble(const std::vector<int>& ids, wxPoint origin)
    {
        for (int id : ids)
            Piece(id)->SetPosition(origin + Piece(id)->GetHomePosition());
        for (int a : ids)
            for (int b : ids)
                if (a < b && Piece(a)->IndexOfNeighbour(*Piece(b)) >= 0)
                    Connect(a, b);
    }
    /// Moves a piece to tray 1, on top of its stacking.
    void MoveToTray1(int id)
    {
        host.TakeOffTray(Piece(id));
        Piece(id)->SetTray(host.Canvas(1));
        host.PutOnTray(Piece(id));
    }
    /// Submits a command when there is one; false for none.
    bool Submit(klPuzzleCommand* command) { return command && processor.Submit(command); }
};

/// The state of every piece of the game's puzzle, in id order.
inline std::vector<PieceState> States(TrayGame& game)
{
    std::vector<PieceState> states;
    for (const auto& piece : game.puzzle.GetPieces())
        states.emplace_back(*piece);
    return states;
}

} // namespace fixture
