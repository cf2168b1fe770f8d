#pragma once
// The game running with a puzzle cut from a generated picture, its window large enough for the
// puzzle, and nothing to undo yet: the place to drive the trays as the player would.

#include <wx/cmdproc.h>

#include "GameTest.h"
#include "app/App.h"
#include "frame/MainFrame.h"
#include "app/PuzzleDocument.h"
#include "model/PuzzlePiece.h"
#include "play/PuzzleCanvas.h"

class klPuzzleGameTest : public klGameTest
{
protected:
    void SetUp() override
    {
        klGameTest::SetUp();
        ASSERT_TRUE(StartGame({WritePicture("Gradient.png")}));
        document = Document();
        ASSERT_TRUE(document && document->GetPuzzle());
        puzzle = document->GetPuzzle();
        tray = Frame().GetTray1();
        Frame().SetSize(900, 700);
        PumpFor(100);
        document->GetCommandProcessor()->ClearCommands();
    }

    /// The game closes without asking to save the test's puzzle.
    void TearDown() override
    {
        if (document)
            document->Modify(false);
        klGameTest::TearDown();
    }

    klPuzzlePiece* Piece(int id) { return puzzle->GetPiece(id); }
    /// Connects a and b on their facing sides.
    static void Connect(klPuzzlePiece* a, klPuzzlePiece* b)
    {
        a->SetConnected(a->IndexOfNeighbour(*b), true);
        b->SetConnected(b->IndexOfNeighbour(*a), true);
    }

    klPuzzleDocument* document = nullptr;
    klPuzzle* puzzle = nullptr;
    klPuzzleCanvas* tray = nullptr;
};
