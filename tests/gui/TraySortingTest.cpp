// Sorting pieces in the running game with the keys a player uses: Ctrl+E gathers the edge pieces
// on the other tray, Ctrl+D spreads a pile out, and Ctrl+Z takes either back in one step.
#include <wx/cmdproc.h>
#include <wx/uiaction.h>

#include "PuzzleGameTest.h"
#include "model/PuzzlePiece.h"
#include "play/PuzzleCanvas.h"

namespace {

// Drives the sort commands through simulated key events and judges them by where the pieces end
// up. Each test piles the pieces on one spot, records their positions, presses a key and checks
// trays, overlaps and the current command's name before undoing. The snapshot has to be taken
// after the pile is made, as that is the state a single Ctrl+Z must bring back.
class TraySortingTest : public klPuzzleGameTest
{
protected:
    // The pointer goes five pixels inside the tray's bottom right corner, and events are pumped so
    // that the move is handled before the key arrives; the longer pump afterwards gives the
    // command time to run before the caller checks.
    void Type(int key, int modifiers)
    {
        wxUIActionSimulator keyboard;
        keyboard.MouseMove(tray->ClientToScreen(wxPoint(tray->GetClientSize().x - 5, tray->GetClientSize().y - 5)));
        PumpFor(30);
        keyboard.Char(key, modifiers);
        PumpFor(150);
    }
    void PileUp()
    {
        for (const auto& piece : puzzle->GetPieces())
            piece->SetPosition(wxPoint(200, 150));
        tray->RedrawArea();
        PumpFor(50);
    }
    bool IsBorder(const klPuzzlePiece& piece) const
    {
        // Ids run row by row: with 4 columns, id 6 is column 2, row 1.
        const int column = piece.GetId() % puzzle->GetColumns(), row = piece.GetId() / puzzle->GetColumns();
        return column == 0 || row == 0 || column == puzzle->GetColumns() - 1 || row == puzzle->GetRows() - 1;
    }
    // Follows the puzzle's piece order, not a tray's stacking order, so two snapshots compare
    // piece by piece.
    std::vector<wxPoint> Positions() const
    {
        std::vector<wxPoint> positions;
        for (const auto& piece : puzzle->GetPieces())
            positions.push_back(piece->GetPosition());
        return positions;
    }
    static bool AnyOverlap(const klPieceList& pieces)
    {
        for (const klPuzzlePiece* a : pieces)
            for (const klPuzzlePiece* b : pieces)
                if (a != b && a->Intersects(b->GetRect(true), true))
                    return true;
        return false;
    }
};

} // namespace

TEST_F(TraySortingTest, CtrlEGathersTheEdgePiecesOnTheOtherTrayAndCtrlZPutsThemBack)
{
    PileUp();
    const std::vector<wxPoint> before = Positions();
    Type('e', wxMOD_CONTROL);

    klPuzzleCanvas* other = Frame().GetTray2();
    for (const auto& piece : puzzle->GetPieces())
        EXPECT_EQ(piece->GetTray(), IsBorder(*piece) ? other : tray) << "piece " << piece->GetId();
    EXPECT_FALSE(AnyOverlap(other->GetPieces()));
    EXPECT_EQ(document->GetCommandProcessor()->GetCurrentCommand()->GetName(), "Gather Edge Pieces");

    Type('z', wxMOD_CONTROL);
    EXPECT_EQ(Positions(), before);
    EXPECT_TRUE(other->GetPieces().empty());
}

TEST_F(TraySortingTest, CtrlDSpreadsAPileSoThatNoPieceHidesAnother)
{
    PileUp();
    const std::vector<wxPoint> before = Positions();
    Type('d', wxMOD_CONTROL);
    EXPECT_FALSE(AnyOverlap(tray->GetPieces()));
    EXPECT_EQ(document->GetCommandProcessor()->GetCurrentCommand()->GetName(), "Spread Out");
    Type('z', wxMOD_CONTROL);
    EXPECT_EQ(Positions(), before);
}
