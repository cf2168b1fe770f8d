#pragma once
// A game without windows for the play tests: a 3 x 2 puzzle of 16-pixel cells, two trays kept as
// plain lists, and a host that records what the commands ask for (redraws, sounds, restarts).

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "PuzzleFixture.h"
#include "play/CommandHost.h"

namespace fixture {

/// A tray as the commands see it: its stacking order and its selection.
struct FakeTray {
    std::vector<klPuzzlePiece*> order;
    std::vector<klPuzzlePiece*> selection;
    std::vector<klRect> redraws;
};

class FakeHost : public klCommandHost
{
public:
    explicit FakeHost(klPuzzle& puzzle) : m_puzzle(puzzle) {}

    /// The token that stands for tray 0 or 1 in the pieces' tray field; never dereferenced.
    klPuzzleCanvas* Canvas(int i) { return reinterpret_cast<klPuzzleCanvas*>(&trays[i]); }
    FakeTray& Of(klPuzzleCanvas* canvas) { return *reinterpret_cast<FakeTray*>(canvas); }
    FakeTray& Of(const klPuzzlePiece* piece) { return Of(piece->GetTray()); }

    /// Puts every piece on tray 0 in id order.
    void FillTray0()
    {
        for (const auto& piece : m_puzzle.GetPieces()) {
            piece->SetTray(Canvas(0));
            trays[0].order.push_back(piece.get());
        }
    }
    void Select(klPuzzlePiece* piece)
    {
        piece->SetSelected(true);
        Of(piece).selection.push_back(piece);
    }
    void ClearRecords()
    {
        for (FakeTray& tray : trays)
            tray.redraws.clear();
        sounds.clear();
        modified = 0;
    }

    klPuzzle& GetPuzzle() override { return m_puzzle; }
    std::vector<klPuzzlePiece*> GetZOrder(klPuzzleCanvas* tray) override { return Of(tray).order; }
    void SetZOrder(klPuzzleCanvas* tray, const std::vector<klPuzzlePiece*>& order) override { Of(tray).order = order; }
    void TakeOffTray(klPuzzlePiece* piece) override
    {
        FakeTray& tray = Of(piece);
        Erase(tray.selection, piece);
        Erase(tray.order, piece);
        piece->SetSelected(false);
    }
    void PutOnTray(klPuzzlePiece* piece) override { Of(piece).order.push_back(piece); }
    bool IsInSelection(const klPuzzlePiece* piece) override
    {
        const auto& selection = Of(piece).selection;
        return std::find(selection.begin(), selection.end(), piece) != selection.end();
    }
    void RedrawArea(klPuzzleCanvas* tray, const klRect& rect) override { Of(tray).redraws.push_back(rect); }
    void Modify() override { ++modified; }
    void PlaySound(const wxString& eventName) override { sounds.push_back(eventName); }
    void RestartClock() override { ++restarts; }

    FakeTray trays[2];
    std::vector<wxString> sounds;
    int modified = 0;
    int restarts = 0;

private:
    static void Erase(std::vector<klPuzzlePiece*>& list, klPuzzlePiece* piece)
    {
        list.erase(std::remove(list.begin(), list.end(), piece), list.end());
    }

    klPuzzle& m_puzzle;
};

constexpr int kCell = 16;

/// A cut 3 x 2 puzzle (ids 0 1 2 / 3 4 5) with every piece on tray 0, far from each other.
struct SmallGame {
    TempFolder temp;
    std::unique_ptr<klEdgeSet> edges = MakeEdgeSet(temp, kCell);
    klRandom random{11};
    klPuzzleGrid puzzle{random};
    FakeHost host{puzzle};

    SmallGame()
    {
        EXPECT_TRUE(Cut(puzzle, WritePicture(temp, 3 * kCell, 2 * kCell), edges.get()));
        host.FillTray0();
        for (const auto& piece : puzzle.GetPieces())
            piece->SetPosition(wxPoint(100 + 60 * (piece->GetId() % 3), 100 + 60 * (piece->GetId() / 3)));
    }
    klPuzzlePiece* Piece(int id) { return puzzle.GetPiece(id); }
    /// Connects a and b on their facing sides.
    void Connect(int a, int b)
    {
        klPuzzlePiece* pa = Piece(a);
        klPuzzlePiece* pb = Piece(b);
        pa->SetConnected(pa->IndexOfNeighbour(*pb), true);
        pb->SetConnected(pb->IndexOfNeighbour(*pa), true);
    }
};

/// Everything a command may change on a piece, for comparing whole states.
struct PieceState {
    wxPoint position;
    klPuzzleCanvas* tray;
    bool selected, locked, visible;
    std::vector<bool> connected;

    explicit PieceState(const klPuzzlePiece& p)
        : position(p.GetPosition()), tray(p.GetTray()), selected(p.IsSelected()), locked(p.IsLocked()),
          visible(p.IsVisible())
    {
        for (int side = 0; side < p.GetNeighbourCount(); ++side)
            connected.push_back(p.IsConnected(side));
    }
    bool operator==(const PieceState& o) const
    {
        return position == o.position && tray == o.tray && selected == o.selected && locked == o.locked &&
               visible == o.visible && connected == o.connected;
    }
};

/// The state of every piece, the stacking of both trays and the completed flag.
struct GameState {
    std::vector<PieceState> pieces;
    std::vector<klPuzzlePiece*> order0, order1;
    bool completed;

    explicit GameState(SmallGame& game)
        : order0(game.host.trays[0].order), order1(game.host.trays[1].order), completed(game.puzzle.IsCompleted())
    {
        for (const auto& piece : game.puzzle.GetPieces())
            pieces.emplace_back(*piece);
    }
    bool operator==(const GameState& o) const
    {
        return pieces == o.pieces && order0 == o.order0 && order1 == o.order1 && completed == o.completed;
    }
};

} // namespace fixture
